// The bookmark list window: its button strip for wide and narrow windows, the page step, where it opens,
// and what each row says.
#include "scroll/bookmark_list_window.h"

#include "foundation/list_items.h"
#include "foundation/program_strings.h"
#include "foundation/window_placement.h"
#include "platform/drawing.h"
#include "platform/interface_font.h"
#include "platform/pstring.h"
#include "platform/screens.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/scroll_windows.h"

#include "prompter_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string RowText(SInt16 row) {
    Str255 text;
    GetListRow(text, row, gBookmarkListWindowState.list);
    return std::string(PStringView(text));
}

class BookmarkListWindow : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        UsePlainOutput();
        OpenAt(Rect{100, 100, 400, 700});
        SetScript("First line of the talk\rSecond line\rThird line\r");
    }
    void TearDown() override {
        CloseBookmarkWindow(0);
        CleanUpBookmarkList(1);
        if (gBookmarkNames) DisposeHandle(gBookmarkNames), gBookmarkNames = nullptr;
        gBookmarksShowingText = false;
        gBookmarkListWindowState.opacity = 100;
        PrompterFixture::TearDown();
    }
    static void OpenSized(SInt16 width, SInt16 height) {
        SetWindowPlace(gPositionPreferences, kPlaceBookmark,
                       Rect{200, 200, SInt16(200 + height), SInt16(200 + width)});
        OpenBookmarkWindow();
        ASSERT_NE(gBookmarkListWindowState.opened.window, nullptr);
    }
};

TEST(BookmarkPageStep, IsOneLessThanTheRowsShownWhenTheListOverflowsElseNothing) {
    struct Case {
        SInt32 listHeight;
        SInt16 rectHeight, rowHeight, step;
    };
    const Case cases[] = {
        {45, 137, 15, 0},  // three bookmarks in a taller list
        {300, 150, 15, 9}, // 15-pixel rows in a 150-pixel list
        {151, 150, 15, 9}, // one pixel over
        {150, 150, 15, 0}, // exactly full
        {300, 150, 0, 0},  // no row height yet: never a division by zero
        {300, 10, 15, -1}, // a list lower than a row steps back a row, as the formula gives
    };
    for (const Case& c : cases)
        EXPECT_EQ(BookmarkPageStep(c.listHeight, c.rectHeight, c.rowHeight), c.step)
            << c.listHeight << " in " << c.rectHeight << " by " << c.rowHeight;
}

// The strip's buttons stand from its right end leftwards, 2 apart, each at least 46 wide and wide enough for
// its whole title (either title of the names button) with room beside it in its frame; the opacity button
// stands at the left, clear of them in a window of the default width, and gives way in a narrow one.
TEST_F(BookmarkListWindow, TheStripsButtonsStandFromTheRightWithTheirWholeTitlesAndTheOpacityButtonGivesWay) {
    const struct {
        const Rect* rect;
        std::vector<SInt16> titles; // in 'STR#' 145
    } buttons[] = {
        {&gBookmarkListWindowState.gotoRect, {1}},       {&gBookmarkListWindowState.fillinRect, {3}},
        {&gBookmarkListWindowState.removeRect, {2}},     {&gBookmarkListWindowState.sortRect, {31}},
        {&gBookmarkListWindowState.namesRect, {32, 33}}, {&gBookmarkListWindowState.renameRect, {34}}};
    for (const SInt16 width : {352, 150}) {
        SCOPED_TRACE(width);
        CloseBookmarkWindow(0);
        OpenSized(width, 153);
        EXPECT_EQ(gBookmarkListWindowState.listRect, (Rect{0, 0, 137, width}));
        EXPECT_EQ(gBookmarkListWindowState.extraRect, (Rect{137, 0, 154, width}));
        SetPort(GetWindowPort(gBookmarkListWindowState.opened.window));
        TextFont(kInterfaceFont);
        TextSize(kInterfaceTextSize);
        TextFace(0);
        SInt16 right = SInt16(width - 15 - 2);
        for (const auto& button : buttons) {
            const Rect& r = *button.rect;
            EXPECT_EQ(r.right, right) << "2 apart from the right end";
            EXPECT_EQ(r.top, 139);
            EXPECT_EQ(r.bottom, 152);
            EXPECT_GE(RectWidth(r), 46);
            for (const SInt16 title : button.titles) {
                Str255 text;
                GetOrvalisString(kBookmarkButtonTitles, title, text);
                // The frame and its bevels take 2 pixels on each side, and the title stays 4 more clear of
                // them.
                EXPECT_LE(StringWidth(text), RectWidth(r) - 12) << std::string(PStringView(text));
            }
            right = SInt16(r.left - 2);
        }
        if (width == 352) {
            EXPECT_EQ(gBookmarkListWindowState.opacityRect, (Rect{139, 1, 152, 14}));
            EXPECT_GT(gBookmarkListWindowState.renameRect.left, gBookmarkListWindowState.opacityRect.right)
                << "clear of the opacity button";
        } else {
            // Narrow: the opacity button moves by its left less the remove button's right.
            EXPECT_EQ(gBookmarkListWindowState.opacityRect.left,
                      2 - gBookmarkListWindowState.removeRect.right);
            EXPECT_EQ(RectWidth(gBookmarkListWindowState.opacityRect), 13);
        }
    }
}

TEST_F(BookmarkListWindow, ASavedPlaceOnNoScreenFallsBackBelowTheMenuBar) {
    // A window manager's frame, known before the window is shown.
    UseFakeWindowFrames(Rect{22, 3, 3, 3});
    SetWindowPlace(gPositionPreferences, kPlaceBookmark, Rect{-9000, -9000, -8800, -8600});
    gPositionPrefsChanged = false;
    OpenBookmarkWindow();
    ASSERT_NE(gBookmarkListWindowState.opened.window, nullptr);
    const Rect place = GetWindowPlace(gPositionPreferences, kPlaceBookmark);
    const Rect screen = GetDeviceBounds(GetMainDevice());
    Rect content{};
    GetWindowBounds(gBookmarkListWindowState.opened.window, kWindowContentRgn, &content);
    EXPECT_EQ(place, content) << "the place kept is the place the window got";
    EXPECT_EQ(content.left, screen.left + 15);
    EXPECT_EQ(RectWidth(content), 352);
    EXPECT_EQ(RectHeight(content), 153);
    // Below the toolbar's default place, the window's frame included.
    EXPECT_GE(content.top - GetWindowFrameMargins(gBookmarkListWindowState.opened.window).top,
              GetMenuBarBottom() + 37);
    EXPECT_TRUE(gPositionPrefsChanged);
}

TEST_F(BookmarkListWindow, RowsShowNamesTextOrTheEmptySlotLabel) {
    AppendStoredBookmark(0);
    AppendStoredBookmark(-1);
    AppendStoredBookmark(23);
    Str255 name;
    SetPString(name, "Opening");
    SetBookmarkName(0, name);
    OpenSized(352, 153);
    ASSERT_EQ(LCountRows(gBookmarkListWindowState.list), 3);
    EXPECT_EQ(RowText(0), "Opening");
    EXPECT_EQ(RowText(1), "(empty slot)");
    EXPECT_EQ(RowText(2).rfind("Second line", 0), 0u) << "an unnamed slot shows the text at it";

    gBookmarksShowingText = true;
    EXPECT_EQ(PutBookmarksInList(), 1);
    EXPECT_EQ(RowText(0).rfind("First line of the talk", 0), 0u);
    EXPECT_EQ(RowText(1), "(empty slot)") << "also while text is shown";
    EXPECT_LE(RowText(0).size(), size_t(kBookmarkRowTextLength));
}

TEST_F(BookmarkListWindow, TheListFollowsSlotsComingGoingAndSorted) {
    OpenSized(352, 153);
    EXPECT_EQ(LCountRows(gBookmarkListWindowState.list), 0);
    SetBookmark(-1, 23, 0);
    SetBookmark(-1, 0, 0);
    ASSERT_EQ(LCountRows(gBookmarkListWindowState.list), 2);
    EXPECT_EQ(RowText(1).rfind("First line", 0), 0u);
    SortBookmarkList();
    EXPECT_EQ(RowText(0).rfind("First line", 0), 0u);
    UnsetBookmark(1);
    EXPECT_EQ(LCountRows(gBookmarkListWindowState.list), 1);
    CleanUpBookmarkList(1);
    EXPECT_EQ(LCountRows(gBookmarkListWindowState.list), 0);
}

TEST_F(BookmarkListWindow, ALongListScrollsByPagesAndKeepsTheSelectionInView) {
    for (SInt32 i = 0; i < 40; ++i)
        AppendStoredBookmark(i % 3 == 1 ? -1 : i);
    OpenSized(352, 153);
    ASSERT_EQ(LCountRows(gBookmarkListWindowState.list), 40);
    const SInt16 row = gBookmarkListWindowState.singleSpace;
    ASSERT_GT(row, 0);
    EXPECT_EQ(gBookmarkListWindowState.pageScrollSize, 137 / row - 1);
    EXPECT_EQ(gBookmarkListWindowState.currentPos, 0);
    SelectBookmark(30);
    SInt16 chosen = -1;
    EXPECT_TRUE(GetListChoice(&chosen, gBookmarkListWindowState.list));
    EXPECT_EQ(chosen, 30);
    EXPECT_LE(LTopRow(gBookmarkListWindowState.list), 30);
    EXPECT_GT(LTopRow(gBookmarkListWindowState.list) + 137 / row, 30);
    EXPECT_EQ(gBookmarkListWindowState.currentPos, -SInt32(LTopRow(gBookmarkListWindowState.list)) * row);
}

} // namespace
