// The toolbar: its grid for any number of buttons in any window down to one button wide, hits on cells
// and gaps, its place when opened, and what the buttons do.
#include "scroll/toolbar_window.h"

#include "foundation/error_dialog.h"
#include "macros/macro_running.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/screens.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/session_globals.h"
#include "shell/startup.h"

#include "prompter_fixture.h"
#include "session/live_show.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Checks the toolbar's geometry as plain arithmetic first, then the window built on it. The grid
// tests pass what LayOutToolbar returns to ToolbarCell and ToolbarButtonAt, with no window open.
// The fixture tests put a button list in gToolbarButtonList, open the toolbar on two fake screens
// and read back gToolbarWindowState, the preferences, the recorded error messages or the pixels
// drawn. The list has to be in place before OpenToolbarWindow, because the count and cell size are
// checked right after opening.
TEST(ToolbarGrid, EveryButtonGetsItsOwnCellForAnyCountAndWidth) {
    for (SInt16 height : {SInt16(24), SInt16(400)})
        for (SInt16 width : {SInt16(373), SInt16(358), SInt16(200), SInt16(100), SInt16(48), SInt16(24)})
            for (SInt16 n = 1; n <= 40; ++n) {
                const ToolbarGrid grid = LayOutToolbar(width, height, n);
                const std::string what =
                    std::to_string(n) + " buttons in " + std::to_string(width) + "x" + std::to_string(height);
                // Asserted, not just expected: perRow is the divisor in the lines below, so a zero
                // has to end the test here.
                ASSERT_GE(grid.perRow, 1) << what;
                ASSERT_LE(grid.perRow, n) << what;
                // The row count is a division rounded up: 15 buttons at 4 per row need (15 + 3) /
                // 4 = 4 rows.
                EXPECT_EQ(grid.rows, (n + grid.perRow - 1) / grid.perRow) << what;
                ASSERT_GT(grid.size, 4) << what;
                std::set<SInt16> found;
                for (SInt16 i = 0; i < n; ++i) {
                    // Buttons fill row by row: at 15 per row, button 17 is column 2 of row 1.
                    const Rect cell = ToolbarCell(grid, SInt16(i % grid.perRow), SInt16(i / grid.perRow));
                    // A Point holds the vertical coordinate first, then the horizontal.
                    const Point centre{SInt16((cell.top + cell.bottom) / 2),
                                       SInt16((cell.left + cell.right) / 2)};
                    found.insert(ToolbarButtonAt(grid, n, centre));
                }
                // The set drops duplicates, so n entries mean that no two centres hit the same
                // button. One entry could still be -1, a miss, which the next check rules out.
                EXPECT_EQ(found.size(), size_t(n)) << what;
                EXPECT_EQ(found.count(-1), 0u) << what;
            }
}

TEST(ToolbarGrid, TheHeightDecidesTheCellAndGapsHitNothing) {
    struct Case {
        SInt16 width, height, n;
        ToolbarGrid expected;
    };
    // One row takes the full height, 24. Fifteen rows in 400 get 400 / 15, rounded down to 26.
    // Width does not force a second row at height 24: 40 buttons stay in one row although 60 is
    // far too narrow for them. A zero width, height or count gives an all-zero grid.
    const Case cases[] = {
        {373, 24, 15, {15, 1, 24}}, // the window as it opens
        {358, 24, 15, {15, 1, 24}}, // the default place: the last cell reaches past the content
        {24, 400, 15, {1, 15, 26}}, // one button wide
        {60, 24, 40, {40, 1, 24}},  {0, 24, 3, {0, 0, 0}}, {100, 0, 3, {0, 0, 0}}, {100, 24, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const ToolbarGrid grid = LayOutToolbar(c.width, c.height, c.n);
        EXPECT_EQ(grid.perRow, c.expected.perRow) << c.width << "x" << c.height << " n " << c.n;
        EXPECT_EQ(grid.rows, c.expected.rows) << c.width << "x" << c.height << " n " << c.n;
        EXPECT_EQ(grid.size, c.expected.size) << c.width << "x" << c.height << " n " << c.n;
    }
    const ToolbarGrid grid = LayOutToolbar(373, 24, 15);
    EXPECT_EQ(ToolbarButtonAt(grid, 15, Point{12, 12}), 0);
    EXPECT_EQ(ToolbarButtonAt(grid, 15, Point{12, 24 + 12}), 1);
    EXPECT_EQ(ToolbarButtonAt(grid, 15, Point{12, 23}), -1) << "the gap between two cells";
    // 24 * 15 + 5 is 365, beyond the fifteen cells that end at 360 but still inside the 373 of the
    // window.
    EXPECT_EQ(ToolbarButtonAt(grid, 15, Point{12, 24 * 15 + 5}), -1) << "past the last button";
    // Column 5 exists in this grid, which was laid out for 15; only the count of 3 passed here
    // turns the hit into a miss.
    EXPECT_EQ(ToolbarButtonAt(grid, 3, Point{12, 24 * 5 + 12}), -1) << "a cell with no button";
    EXPECT_EQ(ToolbarButtonAt(ToolbarGrid{}, 15, Point{12, 12}), -1) << "no grid";
}

class Toolbar : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        // Rects run top, left, bottom, right: two screens 1280 wide and 800 high, side by side,
        // the second starting at 1280.
        UseFakeScreens({Rect{0, 0, 800, 1280}, Rect{0, 1280, 800, 2560}}, {});
        // The list found here is set aside and the global cleared, so TearDown disposes only of a
        // list the test made and then puts the old one back.
        saved = gToolbarButtonList;
        gToolbarButtonList = nullptr;
    }
    void TearDown() override {
        // The window goes before its list, so no open toolbar is left without the buttons it
        // shows.
        CloseToolbarWindow(0);
        if (gToolbarButtonList) DisposeHandle(gToolbarButtonList);
        gToolbarButtonList = saved;
        PrompterFixture::TearDown();
        EndFakeScreens();
    }
    // A list of n buttons showing the first toolbar picture.
    static void UseButtons(SInt16 n) {
        // An entry is three SInt16s, six bytes; the third holds the picture, so entry 1 has it at
        // index 5. The other two stay zero.
        gToolbarButtonList = NewHandleClear(Size(n) * 6);
        for (SInt16 i = 0; i < n; ++i)
            reinterpret_cast<SInt16*>(*gToolbarButtonList)[i * 3 + 2] = 360;
    }
    static Rect Content() {
        Rect r{};
        GetWindowBounds(gToolbarWindowState.opened.window, kWindowContentRgn, &r);
        return r;
    }
    Handle saved = nullptr;
};

TEST_F(Toolbar, OpensAtItsSavedPlaceOrUnderTheMenuBar) {
    UseButtons(15);
    // Only the top left corner of a saved place counts. The saved 40 by 200 comes back 24 high and
    // 373 wide: 300 + 24 = 324 and 1500 + 373 = 1873.
    struct Case {
        const char* what;
        Rect saved;
        Rect expected;
    };
    // A fallback place (top 0 here) stands just below the menu bar, the window's own frame clear of it.
    const Case cases[] = {
        {"saved on the second screen", {300, 1500, 340, 1700}, {300, 1500, 324, 1873}},
        {"saved off every screen", {900, 3000, 924, 3373}, {0, 15, 24, 373}},
        {"never saved", {}, {0, 15, 24, 373}},
    };
    for (const Case& c : cases) {
        SetWindowPlace(gPositionPreferences, kPlaceToolbar, c.saved);
        OpenToolbarWindow();
        ASSERT_NE(gToolbarWindowState.opened.window, nullptr) << c.what;
        Rect expected = c.expected;
        // The offset is asked of the open window, so the expected place can be completed only
        // after opening.
        if (expected.top == 0)
            OffsetRect(&expected, 0, DefaultToolWindowTop(gToolbarWindowState.opened.window));
        const Rect content = Content();
        EXPECT_TRUE(EqualRect(&content, &expected)) << c.what;
        EXPECT_EQ(gToolbarWindowState.buttonCount, 15) << c.what;
        EXPECT_EQ(gToolbarWindowState.buttonSize, 24) << c.what;
        CloseToolbarWindow(0);
        EXPECT_EQ(gToolbarWindowState.opened.window, nullptr);
    }
}

TEST_F(Toolbar, AnEmptyListLaysOutNothing) {
    // A handle of length zero, not a null one: the list exists but holds no entries.
    gToolbarButtonList = NewHandle(0);
    OpenToolbarWindow();
    ASSERT_NE(gToolbarWindowState.opened.window, nullptr);
    EXPECT_FALSE(CreateToolbarList());
    EXPECT_EQ(gToolbarWindowState.buttonCount, 0);
    MouseInToolbar(Point{12, 12}); // nothing to track, nothing done
}

TEST_F(Toolbar, ButtonsActByTheirPlaceInTheList) {
    gLiveShow.mode = 0;
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
    // Cleared after the setup, so that the flag seen below comes from the button.
    gPrefsChanged = false;
    DoToolButtonAction(kReverseButton);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollDirection), -1);
    EXPECT_TRUE(gPrefsChanged);
    DoToolButtonAction(kReverseButton);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollDirection), 1);

    const bool paused = IsPaused();
    DoToolButtonAction(kPauseButton);
    EXPECT_EQ(IsPaused(), paused) << "pause does nothing while not scrolling";

    // Emptied first, so the seven messages counted below come from these presses alone.
    ClearRecordedErrorMessages();
    ASSERT_TRUE(CanRunMacros());
    for (SInt16 index = kFirstMacroButton; index <= kLastMacroButton; ++index) {
        EXPECT_TRUE(ToolbarButtonEnabled(index)) << index;
        DoToolButtonAction(index);
    }
    EXPECT_EQ(RecordedErrorMessages().size(), 7u) << "each macro button names its missing macro file";
    ClearRecordedErrorMessages();
    DoToolButtonAction(kLastMacroButton + 1);
    // -1 is also what ToolbarButtonAt returns for a miss.
    DoToolButtonAction(-1);
    EXPECT_TRUE(RecordedErrorMessages().empty()) << "places past the list do nothing";
}

TEST_F(Toolbar, MacroButtonsAreDrawnLikeTheOthersWhileMacrosCanRun) {
    UseButtons(15);
    OpenToolbarWindow();
    ASSERT_NE(gToolbarWindowState.opened.window, nullptr);
    UpdateToolbarWindow();
    CGrafPtr port = GetWindowPort(gToolbarWindowState.opened.window);
    // Every button shows the same picture, and macros can run, so none is washed out.
    auto cellPixels = [&](SInt16 index) {
        // The widths 373 and 358 both give 15 cells of 24 in one row, so this grid fits the
        // toolbar at either width.
        const Rect cell = ToolbarCell(LayOutToolbar(373, 24, 15), index, 0);
        return RectPixels(port, cell);
    };
    const auto first = cellPixels(0);
    EXPECT_EQ(cellPixels(1), first);
    EXPECT_EQ(cellPixels(7), first);
    for (SInt16 index = 8; index <= 14; ++index)
        EXPECT_EQ(cellPixels(index), first) << index;
}

} // namespace
