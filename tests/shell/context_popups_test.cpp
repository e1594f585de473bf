// The text pop-up's items for a click in the prompter (on a word, on a bookmark, on empty space; while
// scrolling; over the background picture), what its choices do, and the tab bar's pop-up.
#include "macros/macro_editor_state.h"
#include "macros/macro_services.h"
#include "program_fixture.h"

#include "macros/macro_editor.h"
#include "macros/macro_windows.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/tab_ruler.h"
#include "scroll/tab_stops.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "session/session_globals.h"
#include "shell/context_popups.h"
#include "shell/desktop_events.h"
#include "shell/input_dispatch.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "shell/shell_services.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"

#include <string>
#include <vector>

namespace {

// Each test builds a pop-up with BuildTextPopup and reads it back through Items, or queues an
// answer with AnswerNextPopUpMenu and then runs DoTextPopup or DoTabPopup, which takes that answer
// in place of a real choice. The effects are read from program state: the two text engines'
// selections and text, the preferences, the find text and the tab list. An answer has to be queued
// before the pop-up it is meant for. The fixture gives each test a started program with the same
// two-line script open, so character offsets in the tests count into that script.
struct Item {
    std::string text;
    SInt16 code;
};

// Menu items count from 1 and gInTextPopup is read at the same index, so element k of the result
// is menu item k + 1. The codes are in a global beside the menu, so take the list before another
// pop-up is built. A null menu gives an empty list.
std::vector<Item> Items(MenuRef menu) {
    std::vector<Item> items;
    for (MenuItemIndex i = 1; menu && i <= CountMenuItems(menu); ++i) {
        Str255 text;
        GetMenuItemText(menu, i, text);
        items.push_back(Item{std::string(PStringView(text)), gInTextPopup[i]});
    }
    return items;
}

class ContextPopup : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        // Offsets used below: 0 to 5 is "First", 6 starts "words" and 8 is inside it. The line
        // feeds written here are carriage returns once the script is open, as the transfer test
        // expects.
        home.WriteFile("script.txt", "First words of the script.\nA second line.\n");
        ASSERT_EQ(OpenDocumentsEvent({home.path() + "/script.txt"}), noErr);
    }
    void TearDown() override {
        // Empties the bookmark list while the program is still up, so that the slot set by the
        // first test does not reach a later one.
        CleanUpBookmarkList(1);
        ProgramTest::TearDown();
    }
    // The window point that shows the character.
    static Point PointOf(SInt32 offset) {
        LongPoint place;
        SInt16 height = 0;
        WEGetPoint(offset, 0, &place, &height, ScrollWEHandle);
        // Half the line height down and two pixels in from the character's left edge, so the point
        // falls on the character and not on a boundary with its neighbour or the next line.
        return Point{SInt16(place.v + height / 2), SInt16(place.h + 2)};
    }
};

TEST_F(ContextPopup, ThePrompterOffersTheTextItemsThenItsOwnWhereverTheClickFalls) {
    ASSERT_EQ(gShow.mode, 0);
    // Slot 0 at offset 6 makes PointOf(6) below a click on a bookmark.
    SetBookmark(0, 6, 1);
    const std::vector<Item> expected = {
        {"Cut", kPopupCut},
        {"Copy", kPopupCopy},
        {"Paste", kPopupPaste},
        {"Extend Selection to Here", kPopupExtendSelection},
        {"Clear", kPopupClear},
        {"Find Selection", kPopupFindSelection},
        {"Pick Up Colour Here", kPopupPickUpColor},
        {"Copy to the Macro Editor", kPopupTransferToMacroEditor},
        {"Press and Hold Opens This Menu", kPopupHoldOpensMenu},
    };
    const struct {
        const char* name;
        Point point;
    } places[] = {
        {"on a word", PointOf(2)},
        {"on a bookmark", PointOf(6)},
        {"on empty space", Point{SInt16(gScrollTextRect.bottom - 4), SInt16(gScrollTextRect.right - 4)}},
    };
    for (const auto& place : places) {
        MenuRef menu = BuildTextPopup(place.point, ScrollWindow());
        const std::vector<Item> items = Items(menu);
        // Stops here on a different count, because the loop below indexes the expected list by the
        // position in the menu.
        ASSERT_EQ(items.size(), expected.size()) << place.name;
        // Item 8 is the copy to the macro editor; its text and code would be the same if it were
        // greyed.
        EXPECT_TRUE(IsMenuItemEnabled(menu, 8)) << place.name;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].text, expected[i].text) << place.name;
            EXPECT_EQ(items[i].code, expected[i].code) << place.name << " " << expected[i].text;
        }
    }
    // While scrolling the pop-up only stops.
    StartScroll(1);
    const std::vector<Item> scrolling = Items(BuildTextPopup(PointOf(2), ScrollWindow()));
    ASSERT_EQ(scrolling.size(), 1u);
    EXPECT_EQ(scrolling[0].text, "Stop Scrolling");
    EXPECT_EQ(scrolling[0].code, kPopupStopScrolling);
}

TEST_F(ContextPopup, OverTheBackgroundPictureItsPlacingItemsComeFirstWithTheirChecks) {
    SetPref(gLivePreferences, kPrefBackgroundKind, 1);
    SetPref(gLivePreferences, kPrefPictureRotation, 2);
    SetPref(gLivePreferences, kPrefPictureFlipV, 1);
    // Set by hand, so no picture has to be loaded. The order is top, left, bottom, right: the
    // click at 60, 60 is inside, and the one at 300, 300 is outside.
    gPictureRect = Rect{20, 20, 120, 220};
    MenuRef menu = BuildTextPopup(Point{60, 60}, ScrollWindow());
    const std::vector<Item> items = Items(menu);
    // Seven text items, five for the picture, then the macro editor and press-and-hold items.
    // Outside the picture the middle five go, which leaves 9.
    ASSERT_EQ(items.size(), 7u + 5u + 2u);
    EXPECT_TRUE(gMainPopupShowingPicItems);
    const SInt16 codes[] = {kPopupTurnPictureLeft, kPopupTurnPictureRight, kPopupFlipPictureAcross,
                            kPopupFlipPictureUpright, kPopupChoosePicture};
    // List index 7 + i is menu item 8 + i, so the marks tested next on items 8 to 11 belong to the
    // first four of these codes.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(items[size_t(7 + i)].code, codes[i]);
    EXPECT_EQ(GetItemMark(menu, 8), 0);
    EXPECT_NE(GetItemMark(menu, 9), 0) << "turned right";
    EXPECT_EQ(GetItemMark(menu, 10), 0);
    EXPECT_NE(GetItemMark(menu, 11), 0) << "flipped top to bottom";
    // Away from the picture none of them.
    EXPECT_EQ(Items(BuildTextPopup(Point{300, 300}, ScrollWindow())).size(), 9u);
    EXPECT_FALSE(gMainPopupShowingPicItems);
}

TEST_F(ContextPopup, ChoicesActAndADismissedPopupDoesNothing) {
    const Point onSecond = PointOf(8); // in "words"
    WESetSelection(0, 5, 0, ScrollWEHandle);
    gPrefsChanged = false;

    // An answer of 0 is a pop-up closed without a choice.
    AnswerNextPopUpMenu(0);
    DoTextPopup(onSecond, 0, 0, ScrollWindow(), true);
    SInt32 start = -1, end = -1;
    WEGetSelection(&start, &end, 0, ScrollWEHandle);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    EXPECT_FALSE(gPrefsChanged);

    // Find selection: the selected word becomes the find text; an empty selection keeps it.
    AnswerNextPopUpMenu(kPopupFindSelection);
    DoTextPopup(onSecond, 0, 0, ScrollWindow(), true);
    // The click was in "words", so this shows that the find text comes from the selection and not
    // from the word under the pointer.
    EXPECT_EQ(gFindReplaceWindowState.findText, "First");
    WESetSelection(3, 3, 0, ScrollWEHandle);
    AnswerNextPopUpMenu(kPopupFindSelection);
    DoTextPopup(onSecond, 0, 0, ScrollWindow(), true);
    EXPECT_EQ(gFindReplaceWindowState.findText, "First");

    // Extend the selection to where the click was.
    geeMouseDownPosition = onSecond;
    AnswerNextPopUpMenu(kPopupExtendSelection);
    DoTextPopup(onSecond, 0, 0, ScrollWindow(), true);
    WEGetSelection(&start, &end, 0, ScrollWEHandle);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, GetScreenPositionCharacter(onSecond));

    // The last item switches opening by press and hold.
    const SInt16 hold = GetPref(gThePreferences, kPrefHoldOpensPopup);
    AnswerNextPopUpMenu(9);
    DoTextPopup(onSecond, 0, 0, ScrollWindow(), true);
    EXPECT_NE(GetPref(gThePreferences, kPrefHoldOpensPopup), hold);
    EXPECT_TRUE(gPrefsChanged);

    // While scrolling its one item stops.
    StartScroll(1);
    AnswerNextPopUpMenu(1);
    DoTextPopup(onSecond, 0, 0, ScrollWindow(), true);
    EXPECT_EQ(gShow.mode, 0);
}

TEST_F(ContextPopup, TransferCopiesTheSelectionToTheMacroEditorAndItsPopupInsertsIntoTheScript) {
    // The text is read through a handle with its length taken separately, since nothing here
    // relies on a terminating zero.
    const auto text = [](WEReference we) { return std::string(*WEGetText(we), size_t(WEGetTextLength(we))); };
    // The selected word goes into the frame of a new macro, at the caret between its heading and its end.
    WESetSelection(0, 5, 0, ScrollWEHandle);
    AnswerNextPopUpMenu(8);
    DoTextPopup(PointOf(2), 0, 0, ScrollWindow(), true);
    ASSERT_NE(gMacroEditorState.opened.window, nullptr);
    ASSERT_NE(MacroEditWEHandle, nullptr);
    EXPECT_EQ(text(MacroEditWEHandle), "<Orvalis Macro>\r<M \"untitled.macro\">\r<D \"\">\r\rFirst<End>\r");

    // The macro editor's pop-up: the text's own items, then its text into the script.
    const std::vector<Item> items = Items(BuildTextPopup(Point{20, 20}, gMacroEditorState.opened.window));
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[7].text, "Insert into the Script");
    EXPECT_EQ(items[7].code, kPopupTransferIntoScript);
    // The first 15 characters are the heading line without its carriage return. The script's caret
    // is put at its end next, so the insertion appends and the expected text is a plain
    // concatenation.
    WESetSelection(0, 15, 0, MacroEditWEHandle);
    const SInt32 end = WEGetTextLength(ScrollWEHandle);
    WESetSelection(end, end, 0, ScrollWEHandle);
    AnswerNextPopUpMenu(8);
    DoTextPopup(Point{20, 20}, 0, 0, gMacroEditorState.opened.window, true);
    EXPECT_EQ(text(ScrollWEHandle), "First words of the script.\rA second line.\r<Orvalis Macro>");

    // From the Edit menu with nothing selected the whole script goes, after what the editor holds.
    const std::string script = text(ScrollWEHandle);
    WESetSelection(3, 3, 0, ScrollWEHandle);
    // With the editor's caret at its end, the transferred script must be the last part of the
    // editor's text.
    const SInt32 editorEnd = WEGetTextLength(MacroEditWEHandle);
    WESetSelection(editorEnd, editorEnd, 0, MacroEditWEHandle);
    DoCommand(MakeMenuCommand(kEditMenuID, kTransferItem));
    const std::string editor = text(MacroEditWEHandle);
    // Guards the unsigned subtraction below, which would wrap round if the editor held less than
    // the script.
    ASSERT_GE(editor.size(), script.size());
    EXPECT_EQ(editor.substr(editor.size() - script.size()), script);
    CloseMacroEditorWindow(0);
}

TEST_F(ContextPopup, TheTabPopupSetsTheKindAddsAndRemovesStops) {
    gTabBarShowing = true;
    const Rect content = GetScrollWindowContent();
    // Resizing to the present size lays the window out again with the tab bar showing; the point
    // below is worked out from the resulting rectangles, so this has to come first.
    NewScrollWindowSize(RectWidth(content), RectHeight(content));
    const Point empty{SInt16(gTabBarRect.top + 8), SInt16(gScrollTextRect.left + 150)};
    // A negative result means no stop at the point. The adding step relies on this, and the
    // removing step then hits the new stop at the same point.
    ASSERT_LT(FindScrollTab(empty, nullptr), 0);
    const SInt32 count = CurrentTabList().count;

    AnswerNextPopUpMenu(kRightTabItem);
    DoTabPopup(empty, ScrollWindow());
    EXPECT_EQ(gCurrentTabKind, 2);

    AnswerNextPopUpMenu(kAddTabItem);
    DoTabPopup(empty, ScrollWindow());
    const SInt16 added = FindScrollTab(empty, nullptr);
    ASSERT_GE(added, 0);
    // The new stop takes the kind chosen just before, so the order of these two choices matters.
    EXPECT_EQ(CurrentTabList().kinds[added], 2);
    EXPECT_TRUE(gLiveDocument.tabsAreCustom);

    AnswerNextPopUpMenu(kRemoveTabItem);
    DoTabPopup(empty, ScrollWindow());
    EXPECT_EQ(CurrentTabList().count, count);

    AnswerNextPopUpMenu(kRemoveAllTabsItem);
    DoTabPopup(empty, ScrollWindow());
    EXPECT_EQ(CurrentTabList().count, 0);

    // Removing every stop from a list without any changes nothing and leaves the script saved.
    gLiveDocument.changed = false;
    gLiveDocument.tabsAreCustom = false;
    AnswerNextPopUpMenu(kRemoveAllTabsItem);
    DoTabPopup(empty, ScrollWindow());
    EXPECT_FALSE(gLiveDocument.changed);
    EXPECT_FALSE(gLiveDocument.tabsAreCustom);

    AnswerNextPopUpMenu(kDefaultTabsItem);
    DoTabPopup(empty, ScrollWindow());
    EXPECT_EQ(CurrentTabList().count, count) << "the default stops again";
}

} // namespace
