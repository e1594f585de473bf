// The format palette's window on a fake screen: where it opens, how it fits its column as panels open and
// close, how far the column scrolls, its keys, the recent rows of a closed panel, and the text format menus.
#include "controls/control_focus.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "ebook/book_navigation.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/page_elements.h"
#include "ebook/palette_items.h"
#include "ebook/palette_media.h"
#include "ebook/recent_items.h"
#include "foundation/app_resources.h"
#include "foundation/pending_calls.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/screens.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/session_globals.h"
#include "support/port_pixels.h"

#include <climits>
#include <string>
#include <vector>

namespace {

// The tests work at two levels. The plain TEST cases call the placing, fitting, scrolling and menu
// functions directly with tables of numbers, while the PaletteWindow cases open the palette on a
// fake 1024 by 768 screen and drive it by item clicks and keys. The window cases share global
// state, namely gFormatPaletteState, the focus globals and the preference records, so the fixture
// sets the screens up before a test opens the window and closes the window before they go. A test
// that needs a certain starting place stores it before calling OpenFormatPalWindow.
std::vector<std::string> gPendingCalls;

class PaletteWindow : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        // Rect runs top, left, bottom, right, so the screen is 768 high and 1024 wide, whereas
        // DisplayMode gives the width first. The expected edges in the window tests below come
        // from these two numbers.
        UseFakeScreens({Rect{0, 0, 768, 1024}}, {DisplayMode{1024, 768, 32, 60, 0}});
        gPendingCalls.clear();
        // The lambda captures nothing, so the list it appends to has to live outside the fixture
        // object, and it is cleared first so that names from an earlier test don't stay in it.
        SetPendingCallObserver([](const char* name) { gPendingCalls.push_back(name); });
    }
    // Undoes SetUp in reverse: the window is closed while its fake screen still exists, and the
    // base class goes last. A test may already have closed the window itself, so
    // CloseFormatPalWindow also runs here with none open.
    void TearDown() override {
        SetPendingCallObserver(nullptr);
        CloseFormatPalWindow(0);
        EndFakeScreens();
        AppResources::TearDown();
    }
    // Gives the content area only, without the frame, which is why the test with a frame expects a
    // bottom of 768 - 5 and not 768.
    static Rect Content() {
        Rect r{};
        GetWindowBounds(gFormatPaletteState.opened.window, kWindowContentRgn, &r);
        return r;
    }
    // Names the control by item number and passes no event and an empty point, so a test can reach
    // a panel header without knowing where it currently stands. Clicking a header toggles its
    // panel, so the same call opens and closes.
    static void Click(SInt16 item) {
        MouseInFormatPalWindow(nullptr, gFormatPaletteState.opened.dialog, Point{}, item);
    }
    // The dialog's offset goes negative as the column moves up, so it is negated to give the
    // distance scrolled down: an offset of -30 reads as 30.
    static SInt16 Scrolled() { return SInt16(-gFormatPaletteState.opened.dialog->contentOffsetV); }
    // Returns 0 both when nothing has the focus and when the focus belongs to another dialog, so a
    // nonzero result is an item of this palette.
    static SInt16 Focused() {
        return gHasfocusDialog == gFormatPaletteState.opened.dialog && gHasfocus ? gHasfocus->itemNumber
                                                                                 : SInt16(0);
    }
    static void Key(UInt8 character, UInt16 modifiers = 0) {
        PlatformEvent key;
        key.charCode = character;
        key.modifiers = modifiers;
        KeyInFormatPalWindow(EventRecord{}, kFormatPalWindowReference, gFormatPaletteState.opened.dialog,
                             key);
    }
};

TEST(PaletteWindowPlace, OpensAtItsSavedCornerOrAtTheRightEdgeOfTheMainScreen) {
    const Rect screen{0, 0, 768, 1024};
    // This window is 805 high and 200 wide. With nothing saved it goes against the right edge,
    // left = 1024 - 200 = 824, and its bottom is cut to 764, 4 above the screen's end. A saved
    // corner of 100, 50 is kept and the size added to it, giving 905 and 250, with no cut at the
    // screen's bottom here. With the size unknown the saved bottom of 300 stays and the width
    // becomes 217.
    const Rect bounds{45, 440, 850, 640};
    const struct {
        const char* name;
        Rect saved;
        bool onScreen;
        const Rect* window;
        Rect place;
        bool moved;
    } cases[] = {
        {"nothing saved", {}, false, &bounds, {45, 824, 764, 1024}, true},
        {"saved, without a dialog resource", {}, false, nullptr, {45, 824, 764, 1024}, true},
        {"saved on a screen", {100, 50, 300, 250}, true, &bounds, {100, 50, 905, 250}, false},
        {"saved, the window's size unknown", {100, 50, 300, 250}, true, nullptr, {100, 50, 300, 267}, false},
    };
    for (const auto& c : cases) {
        bool moved = false;
        const Rect place = FormatPalStartPlace(c.saved, c.onScreen, c.window, screen, &moved);
        EXPECT_EQ((std::vector<int>{place.top, place.left, place.bottom, place.right}),
                  (std::vector<int>{c.place.top, c.place.left, c.place.bottom, c.place.right}))
            << c.name;
        EXPECT_EQ(moved, c.moved) << c.name;
    }
}

// Panels of 600 or 900 pixels under a top row of 16, in a window whose top is 50 on a screen ending at 700.
TEST(PaletteWindowPlace, TheWindowTakesTheColumnTheScreenAllows) {
    const struct {
        SInt16 panels;
        SInt16 bottom;
        SInt16 scrollMaximum;
    } cases[] = {{600, 666, 0}, {900, 700, 266}, {634, 700, 0}, {635, 700, 1}};
    // The bottom is the smaller of top plus column height and the screen's end, and whatever is
    // cut off becomes the scroll maximum. For 900 the column would end at 50 + 916 = 966, so it
    // stops at 700 and leaves 266 to scroll. The cases 634 and 635 stand on either side of an
    // exact fit.
    for (const auto& c : cases) {
        const FormatPalFit fit = FitFormatPalColumn(50, 700, SInt16(16 + c.panels));
        EXPECT_EQ(fit.bottom, c.bottom) << c.panels;
        EXPECT_EQ(fit.scrollMaximum, c.scrollMaximum)
            << c.panels << ": the last panel's bottom comes into view";
    }
}

TEST(PaletteWindowPlace, TheColumnScrollsNoFurtherThanItsEnds) {
    // Room limits a move down, and the offset, zero or negative, limits a move back up. A delta of
    // -50 at offset -20 gives -20, since only 20 had been scrolled. Room of -8 counts as none
    // rather than turning a downward move into an upward one, and a move up is still allowed when
    // no room is left below.
    const struct {
        SInt16 delta, room, offset, applied;
    } cases[] = {{50, 30, 0, 30}, {-50, 40, -20, -20}, {10, 0, -5, 0}, {10, -8, -5, 0},
                 {-10, 40, 0, 0}, {-10, 0, -30, -10},  {0, 30, -5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ClampFormatPalScroll(c.delta, c.room, c.offset), c.applied)
            << c.delta << " with room " << c.room << " at offset " << c.offset;
}

TEST_F(PaletteWindow, OpensOnASmallScreenAtTheRightEdgeAndRemembersThePlace) {
    // An empty rectangle and one that lies off the 1024 by 768 screen must both lead to the
    // default place at the right edge.
    for (const Rect saved : {Rect{}, Rect{3000, 3000, 3400, 3217}}) {
        SetWindowPlace(gPositionPreferences, kPlaceFormatPalette, saved);
        OpenFormatPalWindow(1);
        ASSERT_NE(gFormatPaletteState.opened.window, nullptr);
        ASSERT_NE(gFormatPaletteState.opened.dialog, nullptr);
        EXPECT_EQ(gFormatPaletteState.showingEZ, 1);
        EXPECT_EQ(CountMyControls(gFormatPaletteState.opened.dialog), kFormatPalItemCount);
        const Rect content = Content();
        EXPECT_EQ(content.top, 45);
        EXPECT_EQ(content.bottom, 764);
        EXPECT_EQ(content.right, 1024);
        // Read while the window is still open, so this shows that the place is stored by opening
        // and not only by closing.
        const Rect stored = GetWindowPlace(gPositionPreferences, kPlaceFormatPalette);
        EXPECT_EQ(stored.left, content.left);
        CloseFormatPalWindow(0);
        EXPECT_EQ(gFormatPaletteState.opened.window, nullptr);
        EXPECT_EQ(gFormatPaletteState.showingEZ, 0);
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(PaletteWindow, GrowsAndShrinksWithItsPanelsAndScrollsWithinTheColumn) {
    // Only the top of 50 matters for the heights below: the saved bottom of 500 gives way to one
    // worked out from the column.
    SetWindowPlace(gPositionPreferences, kPlaceFormatPalette, Rect{50, 700, 500, 917});
    OpenFormatPalWindow(1);
    ASSERT_NE(gFormatPaletteState.opened.dialog, nullptr);
    // With every panel closed, each adds just its 16 pixel header. The row above the panels is not
    // part of this height, so the checks below add 18 for it.
    const SInt16 closed = GetFormatPalControlsHeight();
    EXPECT_EQ(closed, 16 * kFormatPalPanelCount);

    Click(kPalCharactersPanel); // the character panel fits on the screen
    const SInt16 open = GetFormatPalControlsHeight();
    EXPECT_GT(open, closed);
    EXPECT_EQ(Content().bottom, 50 + 18 + open) << "the column under the row of items 1 and 2";
    // ScrollFormatPalWindow takes the wanted move through the pointer, writes back the move it
    // could make and returns that same value. The variable therefore has to be set again before
    // each call.
    SInt16 delta = 40;
    EXPECT_EQ(ScrollFormatPalWindow(&delta), 0) << "nothing stands below the window";

    for (SInt16 header : {41, 170, 362}) // now the column is taller than the screen
        Click(header);
    const SInt16 tall = GetFormatPalControlsHeight();
    EXPECT_EQ(Content().bottom, 768);
    delta = 10000;
    const SInt16 applied = ScrollFormatPalWindow(&delta);
    EXPECT_GT(applied, 0);
    EXPECT_EQ(delta, applied);
    EXPECT_EQ(Scrolled(), applied);
    // The whole column is 18 + tall high and 768 - 50 = 718 of it shows, so the difference is
    // exactly what can be scrolled.
    EXPECT_EQ(applied, 18 + tall - (768 - 50)) << "to the last panel's bottom and no further";
    delta = 1;
    EXPECT_EQ(ScrollFormatPalWindow(&delta), 0) << "at the bottom already";
    delta = -30;
    EXPECT_EQ(ScrollFormatPalWindow(&delta), -30);
    delta = -10000;
    // Of the distance scrolled down, 30 has already been taken back, so only applied - 30 remains
    // before the column is at its top again.
    EXPECT_EQ(ScrollFormatPalWindow(&delta), SInt16(-(applied - 30)));
    EXPECT_EQ(Scrolled(), 0);

    // Scrolled down, closing the big panels pulls the column back so no gap shows below it.
    delta = 10000;
    ScrollFormatPalWindow(&delta);
    // These must be the same four panels opened above, because a click on a closed one would open
    // it and the height would not return to its closed value.
    for (SInt16 header : {kPalSectionsPagesPanel, kPalSpecialPanel, kPalPagePanel, kPalCharactersPanel})
        Click(header);
    EXPECT_EQ(GetFormatPalControlsHeight(), closed);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(Content().bottom, 50 + 18 + closed);
    EXPECT_EQ(ControlFromItemNum(gFormatPaletteState.opened.dialog, kPalTranslucentItem)->rect.top, 2)
        << "the top row never moves";
}

// The first opening makes the book; the element pop-up lists the element its page was made with.
TEST_F(PaletteWindow, OpensWithTheElementsOfTheNewBooksPageInItsElementPopUp) {
    DisposeeBook(myeBookGlobal);
    // The global must be cleared after the book is disposed, or opening the palette would find a
    // pointer to a dead book instead of making a new one.
    myeBookGlobal = nullptr;
    OpenFormatPalWindow(1);
    ASSERT_NE(myeBookGlobal, nullptr);
    eBookPage page = GeteBookPage(myeBookGlobal, nullptr, GetRecordWord(myeBookGlobal, kBookCurrentPage));
    ASSERT_EQ(GetRecordWord(page, kPageElementCount), 1);
    Str255 name;
    GetElementName(GeteBookElement(nullptr, nullptr, page, 0), name);
    MenuRef menu = GetMyControlPopupMenu(
        kFormatPalWindowReference, ControlFromItemNum(gFormatPaletteState.opened.dialog, kPalElementItem));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(CountMenuItems(menu), 1);
    Str255 item;
    GetMenuItemText(menu, 1, item);
    EXPECT_EQ(std::string(PStringView(item)), std::string(PStringView(name)));
    // Without this check the comparison above would also pass if both names were empty.
    EXPECT_FALSE(PStringView(name).empty());
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// With a frame around the window, a column taller than the screen makes the window grow only as far as
// keeps the frame's bottom edge on the screen.
TEST_F(PaletteWindow, ATallColumnKeepsTheWholeFrameOnTheScreen) {
    // The frame sizes run top, left, bottom, right, so 5 pixels lie below the content. They are
    // set before the window opens so that the fitting takes them into account.
    UseFakeWindowFrames(Rect{22, 1, 5, 1});
    SetWindowPlace(gPositionPreferences, kPlaceFormatPalette, Rect{50, 700, 500, 917});
    OpenFormatPalWindow(1);
    ASSERT_NE(gFormatPaletteState.opened.dialog, nullptr);
    for (SInt16 header : {kPalCharactersPanel, SInt16(41), SInt16(170), SInt16(362)})
        Click(header);
    EXPECT_EQ(Content().top, 50);
    EXPECT_EQ(Content().bottom, 768 - 5);
    // The stored place follows the window as panels open, so it holds the grown bottom and not the
    // 500 saved at the start.
    EXPECT_EQ(GetWindowPlace(gPositionPreferences, kPlaceFormatPalette).bottom, 768 - 5);
}

TEST_F(PaletteWindow, TabMovesAmongShownFieldsAndReturnCommits) {
    OpenFormatPalWindow(1);
    ASSERT_NE(gFormatPaletteState.opened.dialog, nullptr);
    Key(kTabCharCode);
    EXPECT_EQ(Focused(), 0) << "no field shows while every panel is closed";
    // Opening two panels puts fields 12 and 76 in reach. Tab goes from the first straight to the
    // second, passing over fields in closed panels, and Shift-Tab goes back.
    Click(kPalCharactersPanel);
    Click(kPalPagePanel);
    Key(kTabCharCode);
    EXPECT_EQ(Focused(), 12);
    Key(kTabCharCode);
    EXPECT_EQ(Focused(), 76);
    Key(kTabCharCode, shiftKey);
    EXPECT_EQ(Focused(), 12);

    // Shift-Tab left the focus on 12, so one more Tab returns it to 76 before the text is set and
    // Return is pressed.
    Key(kTabCharCode);
    const std::string typed = "2.5";
    SetMyControlEditText(kFormatPalWindowReference, gFormatPaletteState.opened.dialog, kPalShadowHeightItem,
                         typed.data(), SInt32(typed.size()), kMyEditText);
    Key(kReturnCharCode);
    // The preference is a 16.16 fixed point number: 2.5 * 65536 = 163840, which is 0x28000.
    EXPECT_EQ(GetPref(gThePreferences, kPrefDropShadowV), 0x28000) << "Return commits the field";
    EXPECT_EQ(Focused(), 76) << "the field keeps the focus";
}

TEST_F(PaletteWindow, AClosedPanelTakesItsRecentValuesWithoutDrawingThem) {
    OpenFormatPalWindow(1);
    ASSERT_NE(gFormatPaletteState.opened.dialog, nullptr);
    CGrafPtr port = GetWindowPort(gFormatPaletteState.opened.window);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    auto pixels = [&] { return RectPixels(port, bounds, 2); };
    // Taken after opening, so the drawing done by the opening itself is part of the reference and
    // only the update of the recent items can make a difference.
    const std::vector<UInt32> before = pixels();
    Str255 name;
    SetPString(name, "Palatino");
    // The list holds four fonts, so Palatino in front pushes Courier out and leaves Geneva as the
    // last. The control titles must follow even though the panel is closed.
    AddToRecentFonts(gFMRecentItems.charFonts, 4, 1, name);
    ConsistifyRecentItems(gFormatPaletteState.opened.dialog, 1);
    Str255 title;
    GetMyControlTitle(ControlFromItemNum(gFormatPaletteState.opened.dialog, kPalFirstRecentFontItem), title);
    EXPECT_EQ(std::string(PStringView(title)), "Palatino");
    GetMyControlTitle(ControlFromItemNum(gFormatPaletteState.opened.dialog, kPalLastRecentFontItem), title);
    EXPECT_EQ(std::string(PStringView(title)), "Geneva");
    EXPECT_TRUE(pixels() == before) << "nothing of the closed panel is drawn";
}

// Makes a menu with the given number of unmarked items. The caller owns it and must dispose of it.
MenuRef MenuOf(int items) {
    MenuRef menu = nullptr;
    CreateNewMenu(999, 0, &menu);
    for (int i = 1; i <= items; ++i) {
        Str255 text;
        SetPString(text, "item " + std::to_string(i));
        AppendMenuItemText(menu, text);
    }
    return menu;
}

// Collects every marked item instead of stopping at the first, so a check left behind on an old
// choice shows up as an extra entry. Menu items count from 1.
std::vector<int> Checked(MenuRef menu) {
    std::vector<int> items;
    for (UInt16 i = 1; i <= CountMenuItems(menu); ++i)
        if (GetItemMark(menu, i) != kNoMark) items.push_back(i);
    return items;
}

TEST(PaletteMenus, SpacingAndJustificationChoicesCheckTheirOneItem) {
    // A choice of 0 picks nothing and only checks the item that matches the value. A spacing of
    // 130 checks item 2, while 120 matches no item, so the result is 0 and no check remains.
    const struct {
        SInt16 (*apply)(MenuRef, SInt16*, SInt16);
        SInt16 start, choice, value, checked;
    } cases[] = {
        {ConsistifySpacingMenu, 200, 1, 100, 1}, {ConsistifySpacingMenu, 100, 4, 200, 4},
        {ConsistifySpacingMenu, 130, 0, 130, 2}, {ConsistifySpacingMenu, 120, 0, 120, 0},
        {ConsistifyJustifyMenu, 2, 1, -2, 1},    {ConsistifyJustifyMenu, -2, 4, 2, 4},
        {ConsistifyJustifyMenu, -1, 0, -1, 3},   {ConsistifyJustifyMenu, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        MenuRef menu = MenuOf(4);
        SInt16 value = c.start;
        // This puts a check on the start value's item, so the second call has to remove it as well
        // as set the new one. From 200, item 4 is checked first and choosing 1 must leave only
        // item 1.
        c.apply(menu, &value, 0); // the start value checked first
        EXPECT_EQ(c.apply(menu, &value, c.choice), c.checked);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(Checked(menu), c.checked ? std::vector<int>{c.checked} : std::vector<int>{})
            << "from " << c.start << " choosing " << c.choice;
        DisposeMenu(menu);
    }
}

TEST(PaletteMenus, SizesStepWithinTheirLimits) {
    // Items 12 and 13 step the size up and down by one, and the result is checked if the menu
    // lists it: 11 becomes 12 and checks item 3, 10 becomes 9 and checks item 1. At SHRT_MAX a
    // step up would overflow SInt16, and at 0 a step down would go negative, so both sizes stay
    // and nothing is checked.
    const struct {
        SInt16 start, choice, value, checked;
    } cases[] = {
        {12, 4, 18, 4}, {12, 10, 74, 10}, {11, 12, 12, 3}, {SHRT_MAX, 12, SHRT_MAX, 0},
        {0, 13, 0, 0},  {10, 13, 9, 1},
    };
    for (const auto& c : cases) {
        MenuRef menu = MenuOf(15);
        SInt16 size = c.start;
        EXPECT_EQ(ConsistifySizeMenu(menu, &size, c.choice), c.checked);
        EXPECT_EQ(size, c.value) << "from " << c.start << " choosing " << c.choice;
        EXPECT_EQ(Checked(menu), c.checked ? std::vector<int>{c.checked} : std::vector<int>{});
        DisposeMenu(menu);
    }
}

} // namespace
