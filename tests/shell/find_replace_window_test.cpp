// The find and replace window in the running program: opened from the menus, its forms' heights, its
// buttons over the script, the refusal of an empty pattern, the labels that follow the modifier keys and
// Return closing it after a find.
#include "program_fixture.h"

#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "resource_names.h"
#include "scroll/scroll_windows.h"
#include "scroll/undo.h"
#include "session/commands.h"
#include "shell/mode_switching.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <string>

namespace {

// Works the find and replace window through its own handlers, without real clicks or keys. Open()
// sends the menu command, Type() fills a field, Press() hands an item number to the mouse handler,
// and Title() and Shown() read the controls back, while the script shows what the button did. The
// helpers work on the dialog in gFindReplaceWindowState.opened, so the window has to be open
// before they are used. Heights, labels and the result line are checked as the user would see
// them.
class FindReplaceWindow : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        gEditOn = 1;
        SelectWindow(ScrollWindow());
    }
    // The window is closed before the program goes down. This also runs after tests that have
    // already closed it, so closing has to cope with no window being open.
    void TearDown() override {
        CloseFindReplaceWindow(0);
        ProgramTest::TearDown();
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the test still runs
    // on after the failure is reported.
    static void Open() {
        DoCommand(MakeMenuCommand(kEditMenuID, kFindReplaceItem));
        ASSERT_NE(gFindReplaceWindowState.opened.window, nullptr);
        ASSERT_NE(gFindReplaceWindowState.opened.dialog, nullptr);
    }
    static SInt16 Height() {
        Rect r;
        GetWindowBounds(gFindReplaceWindowState.opened.window, kWindowContentRgn, &r);
        return SInt16(r.bottom - r.top);
    }
    // Sets the field's whole text at once and replaces what it held, so no keys are sent and the
    // window's key handler is not involved.
    static void Type(SInt16 field, const std::string& text) {
        SetMyControlEditText(kFindReplaceWindowReference, gFindReplaceWindowState.opened.dialog, field,
                             text.data(), SInt32(text.size()), kMyEditText);
    }
    // The handler is given the item number directly and a point of zero, so the result does not
    // hang on where a button lies. It returns whether a find succeeded for the find buttons, which
    // the tests rely on.
    static bool Press(SInt16 item, UInt16 modifiers = 0) {
        EventRecord event{};
        event.modifiers = modifiers;
        return MouseInFindReplaceWindow(event, gFindReplaceWindowState.opened.dialog, Point{}, item);
    }
    // A missing control gives "(none)", so a comparison fails with a readable text in place of a
    // crash on a null record.
    static std::string Title(SInt16 item) {
        const MyControlItem* record = ControlFromItemNum(gFindReplaceWindowState.opened.dialog, item);
        return record ? std::string(PStringView(record->title)) : std::string("(none)");
    }
    // A control that does not exist counts as not shown, just like one with the hidden bit set in
    // its kind.
    static bool Shown(SInt16 item) {
        const MyControlItem* record = ControlFromItemNum(gFindReplaceWindowState.opened.dialog, item);
        return record && !(record->kind & kMyKindHidden);
    }
    static std::pair<SInt32, SInt32> Selection() {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        return {start, end};
    }
};

TEST_F(FindReplaceWindow, OpensFromBothMenusWithTheStoredStrings) {
    gFindReplaceWindowState.findText = "cat";
    gFindReplaceWindowState.replaceText = "dog";
    DoCommand(MakeMenuCommand(kFindToolsMenuID, kFindToolsReplaceItem));
    ASSERT_NE(gFindReplaceWindowState.opened.dialog, nullptr);
    char text[16] = {};
    // On the way in the length is the room in the buffer, and on the way out it is the number of
    // characters copied. It is therefore set to 15 again before the second field is read;
    // otherwise "cat" would leave it at 3.
    SInt32 length = 15, total = 0;
    GetMyControlEditText(kFindReplaceWindowReference, gFindReplaceWindowState.opened.dialog,
                         kFindReplaceFindField, 0, 15, text, &length, &total);
    EXPECT_EQ(std::string(text, size_t(length)), "cat");
    length = 15;
    GetMyControlEditText(kFindReplaceWindowReference, gFindReplaceWindowState.opened.dialog,
                         kFindReplaceReplaceField, 0, 15, text, &length, &total);
    EXPECT_EQ(std::string(text, size_t(length)), "dog");
    // Before a first search there is no result to report, so the result line and its label must
    // both be hidden.
    EXPECT_FALSE(Shown(kFindReplaceResultItem));
    EXPECT_FALSE(Shown(kFindReplaceCountLabelItem));
    CloseFindReplaceWindow(0);
    EXPECT_EQ(gFindReplaceWindowState.opened.window, nullptr);
    EXPECT_EQ(gFindReplaceWindowState.opened.dialog, nullptr);
}

TEST_F(FindReplaceWindow, TheFormsHeightFollowsWholeWordsAndTheOptionsGroup) {
    Open();
    // The steps build on one another in one open window, so their order matters. Whole words adds
    // 16 to the height, 195 to 211, and the opened options add another 150, which makes 361.
    const struct {
        SInt16 item; // pressed before the check; 0 none
        SInt16 height;
        bool optionsShown;
    } steps[] = {
        {0, 195, false},                          // whole words off
        {kFindReplaceWholeWordsItem, 211, true},  // whole words on: the options folded
        {kFindReplaceOptionsItem, 361, true},     // the options opened
        {kFindReplaceWholeWordsItem, 195, false}, // whole words off hides them though they were open
        {kFindReplaceWholeWordsItem, 361, true},  // and on again brings them back open
        {kFindReplaceOptionsItem, 211, true},     // folded again
    };
    for (const auto& step : steps) {
        if (step.item) Press(step.item);
        EXPECT_EQ(Height(), step.height) << "after item " << step.item;
        // The height worked out from the controls must agree with the real window after each step,
        // not only when it opens.
        EXPECT_EQ(GetFindReplaceWindowControlsHeight(), step.height);
        EXPECT_EQ(Shown(kFindReplaceOptionsItem), step.optionsShown) << "after item " << step.item;
    }
}

// Each form opens at the remembered corner at its own height, the dialog's width, and the place it got is
// remembered; asked for either form while it is open, it stays as it is; closing leaves the find form.
TEST_F(FindReplaceWindow, EachFormOpensAtTheRememberedCornerAtItsOwnHeight) {
    const struct {
        bool wholeWords, optionsOpen, spelling;
        SInt16 height;
        const char* title;
    } cases[] = {
        {false, false, false, 195, "Find and Replace"},
        {true, false, false, 211, "Find and Replace"},
        {true, true, false, 361, "Find and Replace"},
        {true, true, true, 195, "Check Spelling"}, // the spelling form has no options
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " at " + std::to_string(c.height));
        // The stored place is only 10 by 10, top 140 and left 90. A form that took its size from
        // there would be seen at once, as the window must come out 383 wide and at the height of
        // its own form.
        SetWindowPlace(gPositionPreferences, kPlaceFindReplace, Rect{140, 90, 150, 100});
        gFindReplaceWindowState.wholeWords = c.wholeWords;
        gFindReplaceWindowState.otherDisclosed = c.optionsOpen;
        ASSERT_TRUE(OpenFindReplaceForm(c.spelling));
        Rect content;
        GetWindowBounds(gFindReplaceWindowState.opened.window, kWindowContentRgn, &content);
        EXPECT_EQ(content.top, 140);
        EXPECT_EQ(content.left, 90);
        EXPECT_EQ(content.right - content.left, 383);
        EXPECT_EQ(Height(), c.height);
        // The place is written back with the real size, so it now equals the content bounds and no
        // longer the small rectangle stored above.
        const Rect remembered = GetWindowPlace(gPositionPreferences, kPlaceFindReplace);
        EXPECT_TRUE(EqualRect(&remembered, &content));
        Str255 title;
        GetWTitle(gFindReplaceWindowState.opened.window, title);
        EXPECT_EQ(std::string(PStringView(title)), c.title);
        // Asking for the other form while one is open must return false and leave
        // openForSpellCheck as it was; the open window is not turned into the other form.
        EXPECT_FALSE(OpenFindReplaceForm(!c.spelling));
        EXPECT_EQ(gFindReplaceWindowState.openForSpellCheck, c.spelling);
        CloseFindReplaceWindow(0);
        EXPECT_EQ(gFindReplaceWindowState.opened.window, nullptr);
        // Closing resets the form as well as the window, so the spelling case does not carry over
        // to the next opening.
        EXPECT_FALSE(gFindReplaceWindowState.openForSpellCheck);
    }
}

TEST_F(FindReplaceWindow, FindShowsFoundOrNotFoundAndReturnClosesTheWindowAfterAFind) {
    UseScript("one two one");
    Open();
    Type(kFindReplaceFindField, "one");
    // The first "one" is selected, so the search begins behind it and finds the match at 8. The
    // next press finds nothing more, as the search does not wrap, and shift then goes back to 0.
    WESetSelection(0, 3, 0, ScrollWEHandle);
    EXPECT_TRUE(Press(kFindReplaceFindItem));
    EXPECT_EQ(Selection(), std::make_pair(SInt32(8), SInt32(11)));
    EXPECT_TRUE(Shown(kFindReplaceResultItem));
    EXPECT_EQ(Title(kFindReplaceResultItem), "Found");
    EXPECT_FALSE(Press(kFindReplaceFindItem));
    EXPECT_EQ(Title(kFindReplaceResultItem), "Not found");
    EXPECT_TRUE(Press(kFindReplaceFindItem, shiftKey)); // backward
    EXPECT_EQ(Selection(), std::make_pair(SInt32(0), SInt32(3)));

    // Return, character 13, acts as the find button. The selection moves on from 0 to the match at
    // 8, and because the find succeeded the window closes.
    PlatformEvent key{};
    key.charCode = 13;
    EventRecord event{};
    KeyInFindReplaceWindow(event, kFindReplaceWindowReference, gFindReplaceWindowState.opened.dialog, key);
    EXPECT_EQ(Selection(), std::make_pair(SInt32(8), SInt32(11)));
    EXPECT_EQ(gFindReplaceWindowState.opened.window, nullptr);
}

TEST_F(FindReplaceWindow, ReplaceAllCountsAndOneUndoTakesItBack) {
    UseScript("banana");
    Open();
    Type(kFindReplaceFindField, "a");
    Type(kFindReplaceReplaceField, "aa");
    Press(kFindReplaceAllItem);
    EXPECT_EQ(PrompterText(), "baanaanaa");
    // The count and its word read as one text, with nothing beside it.
    EXPECT_TRUE(Shown(kFindReplaceResultItem));
    EXPECT_FALSE(Shown(kFindReplaceCountLabelItem));
    EXPECT_EQ(Title(kFindReplaceResultItem), "3 matches");
    RestoreUndoInfo();
    EXPECT_EQ(PrompterText(), "banana");
}

TEST_F(FindReplaceWindow, ReplaceAndReplaceThenFindWorkOnTheSelection) {
    UseScript("cat dog cat");
    Open();
    Type(kFindReplaceFindField, "cat");
    Type(kFindReplaceReplaceField, "cow");
    // Replacing works on what is selected, so the first "cat" is selected by hand. "cow" has the
    // same length, which keeps the second match at 8 to 11.
    WESetSelection(0, 3, 0, ScrollWEHandle);
    EXPECT_TRUE(Press(kFindReplaceReplaceFindItem)); // replaces the first, finds the second
    EXPECT_EQ(PrompterText(), "cow dog cat");
    EXPECT_EQ(Selection(), std::make_pair(SInt32(8), SInt32(11)));
    // The replace button returns false although it has changed the text: it searches for nothing,
    // so there is no find to report.
    EXPECT_FALSE(Press(kFindReplaceReplaceItem));
    EXPECT_EQ(PrompterText(), "cow dog cow");
}

TEST_F(FindReplaceWindow, TheSearchingButtonsRefuseAnEmptyPattern) {
    UseScript("banana");
    Open();
    Type(kFindReplaceFindField, "");
    Type(kFindReplaceReplaceField, "x");
    // A single "a" is selected before each press. Replace and find would turn it into "x" if it
    // replaced before checking the pattern, so the unchanged text shows that the refusal comes
    // first.
    for (SInt16 item : {kFindReplaceFindItem, kFindReplaceReplaceFindItem, kFindReplaceAllItem}) {
        WESetSelection(1, 2, 0, ScrollWEHandle);
        EXPECT_FALSE(Press(item)) << item;
        EXPECT_EQ(PrompterText(), "banana") << item;
        EXPECT_EQ(Title(kFindReplaceResultItem), "Type the text to find first") << item;
    }
}

TEST_F(FindReplaceWindow, TheButtonLabelsFollowTheModifierKeys) {
    Open();
    // Shift alone decides the find label. For the other button shift goes before option, so both
    // keys together give "Find All" and not "Overwrite All".
    const struct {
        UInt16 modifiers;
        const char* find;
        const char* all;
    } cases[] = {
        {shiftKey, "Find Previous", "Find All"},
        {optionKey, "Find", "Overwrite All"},
        {shiftKey | optionKey, "Find Previous", "Find All"},
        {0, "Find", "Replace All"},
    };
    for (const auto& c : cases) {
        RetitleFindReplaceButtons(c.modifiers);
        EXPECT_EQ(Title(kFindReplaceFindItem), c.find) << c.modifiers;
        EXPECT_EQ(Title(kFindReplaceAllItem), c.all) << c.modifiers;
    }
}

TEST_F(FindReplaceWindow, FindAllWithShiftSelectsEveryMatch) {
    UseScript("an ant and");
    Open();
    Type(kFindReplaceFindField, "an");
    Press(kFindReplaceAllItem, shiftKey);
    EXPECT_EQ(WEGetNumberSelections(ScrollWEHandle), 3);
    EXPECT_EQ(Title(kFindReplaceResultItem), "3 matches");
    // The three searches cover the wording of the count: 3 and 0 take "matches", and only 1 takes
    // "match". Shift keeps the script unchanged, so they all run on the same text.
    Type(kFindReplaceFindField, "ant");
    Press(kFindReplaceAllItem, shiftKey);
    EXPECT_EQ(Title(kFindReplaceResultItem), "1 match");
    Type(kFindReplaceFindField, "x");
    Press(kFindReplaceAllItem, shiftKey);
    EXPECT_EQ(Title(kFindReplaceResultItem), "0 matches");
    EXPECT_EQ(PrompterText(), "an ant and");
}

} // namespace
