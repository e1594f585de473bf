// The Edit menu and its text submenus on the running program's script: each command's text, selection and
// bookmarks, and Undo bringing all three back; styled paste; the items greyed by the script's state.
#include "program_fixture.h"
#include "session/macro_state.h"

#include "foundation/word_line_arrays.h"
#include "platform/clipboard.h"
#include "platform/drawing.h"
#include "platform/lists.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "scroll/undo.h"
#include "session/commands.h"
#include "shell/command_parts.h"
#include "shell/edit_commands.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<SInt32, SInt32>>;

// Every helper here works on ScrollWEHandle, the prompter's own view, and reads selection,
// bookmarks and clipboard from the program's live state, so a test sees what a command really left
// behind. Commands go in through Run, which takes the menu's route, greying included.
class EditCommands : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        // Mode 0 is editing. While the script scrolls, the Edit items are greyed and DoCommand
        // refuses them with -1, so the tests must start from here.
        ASSERT_EQ(gShow.mode, 0);
        ClearClipboard();
    }
    void TearDown() override {
        // The bookmarks are program-wide, so they are emptied before the base class takes the
        // program down.
        CleanUpBookmarkList(1);
        ProgramTest::TearDown();
    }
    // Needs at least one range, as the first is read unchecked. That one is set with flag 0 and
    // replaces the old selection; the others are added to it with flag 1.
    static void Select(const Ranges& ranges) {
        WESetSelection(ranges[0].first, ranges[0].second, 0, ScrollWEHandle);
        for (size_t i = 1; i < ranges.size(); ++i)
            WESetSelection(ranges[i].first, ranges[i].second, 1, ScrollWEHandle);
    }
    // Gives one range, the first when several are selected: after undoing the cut of {0, 4} and
    // {8, 14} it is compared with {0, 4}.
    static std::pair<SInt32, SInt32> Selection() {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        return {start, end};
    }
    // The place in the vector is the slot number, and a negative offset leaves the slot unset: {5,
    // -1, 14} fills slots 0 and 2 with a hole between them. The old bookmarks go first, so none is
    // left over from the case before.
    static void SetSlots(const std::vector<SInt32>& slots) {
        CleanUpBookmarkList(1);
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i] >= 0) SetBookmark(SInt16(i), slots[i], 0);
    }
    // The length counts too: it is gNumBookmarks, so a list that failed to shrink or grew by a
    // slot compares unequal even when the offsets agree. A hole reads as -1.
    static std::vector<SInt32> Slots() {
        std::vector<SInt32> slots;
        for (SInt16 i = 0; i < gNumBookmarks; ++i)
            slots.push_back(GetBookmarkOffset(i));
        return slots;
    }
    // "(none)" stands for a clipboard without text, which keeps it apart from one holding an empty
    // string.
    static std::string Clipboard() {
        std::string text;
        return GetClipboardText(&text) ? text : "(none)";
    }
    // The menus are brought up to date first because DoCommand goes by their greying: with a stale
    // state it could refuse a command that is now possible, or run one that is not. The result is
    // 0 for a command that ran and -1 for a greyed one.
    static SInt32 Run(SInt16 menu, SInt16 item) {
        ConsistifyMenus();
        return DoCommand(MakeMenuCommand(menu, item));
    }
};

// Each case sets up script, bookmarks, clipboard and selection, runs one command, checks all of
// them, then runs Undo and checks that they are back. Commands that change no text must leave
// nothing to undo.
TEST_F(EditCommands, EachCommandMovesTextSelectionAndBookmarksAndUndoBringsThemBack) {
    // The offsets below count in this text of 18 characters: "two" is 4 to 7, "three" is 8 to 13
    // and "four" starts at 14.
    const std::string kScript = "One two three four";
    const struct {
        const char* name;
        std::string script;
        // Half-open ranges, so {4, 8} takes "two" and the space after it, and {0, 0} is a bare
        // caret. The text transforms run with such a caret work on the whole script.
        Ranges selected;
        std::vector<SInt32> slots; // -1: an empty slot
        const char* clipboard;     // before the command; null leaves it empty
        SInt16 menu, item;
        std::string text;
        std::pair<SInt32, SInt32> selection; // {-1, -1}: not checked
        // A bookmark inside removed text falls back to where the removal began, and one behind it
        // moves by the change in length. Cutting {4, 8} takes 5 to 4 and 14 to 10. Cutting {0, 4}
        // and {8, 14} takes 5 to 1, and 14 to 4, as 4 + 6 characters went before it. Pasting "XY"
        // over "two" takes 14 to 13.
        std::vector<SInt32> slotsAfter;
        // Null means not checked, unlike the null above, which starts the case with an empty
        // clipboard.
        const char* clipboardAfter;
        bool undoable;
    } cases[] = {
        {"cut",
         kScript,
         {{4, 8}},
         {5, -1, 14},
         nullptr,
         kEditMenuID,
         3,
         "One three four",
         {4, 4},
         {4, -1, 10},
         "two ",
         true},
        {"clear keeps the clipboard",
         kScript,
         {{4, 8}},
         {5, -1, 14},
         "keep",
         kEditMenuID,
         7,
         "One three four",
         {4, 4},
         {4, -1, 10},
         "keep",
         true},
        {"paste",
         kScript,
         {{4, 7}},
         {5, -1, 14},
         "XY",
         kEditMenuID,
         5,
         "One XY three four",
         {6, 6},
         {4, -1, 13},
         "XY",
         true},
        {"swap exchanges once",
         kScript,
         {{4, 7}},
         {5, -1, 14},
         "XY",
         kEditMenuID,
         6,
         "One XY three four",
         {-1, -1},
         {4, -1, 13},
         "two",
         true},
        {"copy changes nothing",
         kScript,
         {{4, 7}},
         {5, -1, 14},
         nullptr,
         kEditMenuID,
         4,
         kScript,
         {4, 7},
         {5, -1, 14},
         "two",
         false},
        {"select all",
         kScript,
         {{4, 7}},
         {5},
         nullptr,
         kEditMenuID,
         10,
         kScript,
         {0, 18},
         {5},
         "(none)",
         false},
        {"cut of two ranges moves each bookmark by what went before it",
         kScript,
         {{0, 4}, {8, 14}},
         {5, -1, 14},
         nullptr,
         kEditMenuID,
         3,
         "two four",
         {-1, -1},
         {1, -1, 4},
         nullptr,
         true},
        {"paste over the selection keeps the length",
         kScript,
         {{4, 7}, {8, 13}},
         {5, -1, 14},
         "XY",
         kPasteSpecialMenuID,
         3,
         "One XYX XYXYX four",
         {4, 7},
         {5, -1, 14},
         "XY",
         true},
        {"upper case",
         kScript,
         {{4, 7}},
         {5},
         nullptr,
         kTextTransformsMenuID,
         1,
         "One TWO three four",
         {4, 7},
         {5},
         "(none)",
         true},
        {"join lines keeps paragraph breaks",
         "a\rb\r\rc\rd",
         {{0, 0}},
         {6},
         nullptr,
         kTextTransformsMenuID,
         4,
         "a b\r\rc d",
         {0, 0},
         {6},
         "(none)",
         true},
        {"remove blank lines",
         "a\r\r\rb\nc",
         {{0, 0}},
         {4, 6},
         nullptr,
         kTextTransformsMenuID,
         5,
         "a\rb\rc",
         {0, 0},
         {2, 4},
         "(none)",
         true},
        {"plain characters",
         "caf\x8e\tx",
         {{0, 0}},
         {5},
         nullptr,
         kTextTransformsMenuID,
         6,
         "caf  x",
         {0, 0},
         {5},
         "(none)",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseScript(c.script);
        SetSlots(c.slots);
        // Slot 0 is filled in each case, so there is a bookmark to name. The name has to follow
        // SetSlots, which clears the list.
        Str255 name;
        SetPString(name, "first");
        SetBookmarkName(0, name);
        // Without this, text copied by the case before would still be there, and "select all"
        // could not expect "(none)" after "copy" left "two".
        ClearClipboard();
        if (c.clipboard) SetClipboardText(c.clipboard);
        Select(c.selected);

        EXPECT_EQ(Run(c.menu, c.item), 0);
        EXPECT_EQ(PrompterText(), c.text);
        // The script is held apart from the view that shows it. The whole handle is compared, by
        // its own size, so bytes left over at the end after a cut would show as well.
        ASSERT_NE(myTextResource, nullptr);
        EXPECT_EQ(std::string(*myTextResource, size_t(GetHandleSize(myTextResource))), c.text)
            << "the script follows its view";
        if (c.selection.first >= 0) {
            EXPECT_EQ(Selection(), c.selection);
        }
        EXPECT_EQ(Slots(), c.slotsAfter);
        if (c.clipboardAfter) {
            EXPECT_EQ(Clipboard(), c.clipboardAfter);
        }
        // Compared as zero or not, since the flag carries other values than 1.
        EXPECT_EQ(gUndoAvailable != 0, c.undoable);

        // Undo is greyed after a command that changed nothing.
        EXPECT_EQ(Run(kEditMenuID, kUndoItem), c.undoable ? 0 : -1);
        EXPECT_EQ(PrompterText(), c.undoable ? c.script : c.text) << "after undo";
        // Select all and copy have nothing to undo, so the selection stays as they made it: {0,
        // 18} after select all, not the {4, 7} it began with.
        if (c.undoable) {
            EXPECT_EQ(Selection(), c.selected[0]) << "after undo";
        }
        EXPECT_EQ(Slots(), c.slots) << "after undo";
        // The name shows that Undo restores the bookmark itself, not just its offset.
        ASSERT_NE(GetBookmarkName(0), nullptr) << "after undo";
        EXPECT_EQ(PStringView(GetBookmarkName(0)), "first");
        // One Undo uses up the record; for the two cases that made none the flag was 0 already.
        EXPECT_EQ(gUndoAvailable, 0);
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(EditCommands, PastedTextKeepsItsStylesInTheScript) {
    UseScript("plain BOLD end");
    // "BOLD" is at 6 to 10 and the script ends at 14, so the copy pasted there covers 14 to 18,
    // and offset 15 below lies inside it.
    WESetSelection(6, 10, 0, ScrollWEHandle);
    // The prompter's own format is bold: italic marks the copied word.
    WETextStyle italic{};
    italic.face = 2;
    ASSERT_EQ(WESetStyle(weDoFace, &italic, ScrollWEHandle), noErr);
    Run(kEditMenuID, kCopyItem);
    WESetSelection(14, 14, 0, ScrollWEHandle);
    Run(kEditMenuID, kPasteItem);
    EXPECT_EQ(PrompterText(), "plain BOLD endBOLD");
    WERunInfo run;
    WEGetRunInfo(15, &run, ScrollWEHandle);
    // Just the italic bit is tested, because the prompter's bold is in the same face value.
    EXPECT_EQ(run.style.style.face & 2, 2) << "the pasted word is italic";
    WEGetRunInfo(2, &run, ScrollWEHandle);
    EXPECT_EQ(run.style.style.face & 2, 0);

    // The script's own styles say the same once it is shown again from them.
    PutScrollTextInBox(false);
    WEGetRunInfo(15, &run, ScrollWEHandle);
    EXPECT_EQ(run.style.style.face & 2, 2);

    // Text only: the pasted word takes the style where it lands.
    WESetSelection(0, 0, 0, ScrollWEHandle);
    // Lands before "plain", which is not italic, so the italic of the copied word must be gone at
    // offset 1.
    Run(kPasteSpecialMenuID, kPasteTextOnlyItem);
    EXPECT_EQ(PrompterText(), "BOLDplain BOLD endBOLD");
    WEGetRunInfo(1, &run, ScrollWEHandle);
    EXPECT_EQ(run.style.style.face & 2, 0);
}

// The menu state is worked out from four things: mode, selection, clipboard and undo record. The
// last case has all that the commands need, yet scrolling alone greys every item checked.
TEST_F(EditCommands, ItemsAreGreyedBySelectionClipboardUndoAndMode) {
    UseScript("One two three four");
    const struct {
        const char* name;
        bool scrolling;
        bool selection;
        const char* clipboard;
        bool undo;
        bool cut, paste, selectAll, undoItem;
    } cases[] = {
        {"nothing selected, empty clipboard", false, false, nullptr, false, false, false, true, false},
        {"a selection", false, true, nullptr, false, true, false, true, false},
        {"text on the clipboard, after an edit", false, false, "XY", true, false, true, true, true},
        {"scrolling", true, true, "XY", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is switched just when the case differs from the present one, so neither start
        // routine runs on a state it has already set up.
        if (c.scrolling && gShow.mode == 0) StartScroll(1);
        if (!c.scrolling && gShow.mode != 0) StartEdit();
        ClearClipboard();
        if (c.clipboard) SetClipboardText(c.clipboard);
        WESetSelection(0, c.selection ? 3 : 0, 0, ScrollWEHandle);
        // Set by hand so that no real edit is needed; for the greying it matters that the value is
        // not zero.
        gUndoAvailable = c.undo ? 11 : 0;
        // Shift turns the Undo item into Repeat, so a modifier left in the event would change what
        // is being checked.
        curEvent.modifiers = 0;
        ConsistifyMenus();
        MenuRef edit = GetMenuHandle(kEditMenuID);
        for (MenuItemIndex item : {kCutItem, kCopyItem, kClearItem})
            EXPECT_EQ(IsMenuItemEnabled(edit, item), c.cut) << "item " << item;
        for (MenuItemIndex item : {kPasteItem, kSwapClipboardItem})
            EXPECT_EQ(IsMenuItemEnabled(edit, item), c.paste) << "item " << item;
        EXPECT_EQ(IsMenuItemEnabled(edit, kSelectAllItem), c.selectAll);
        EXPECT_EQ(IsMenuItemEnabled(edit, kUndoItem), c.undoItem);
        EXPECT_EQ(IsMenuItemEnabled(GetMenuHandle(kCopySpecialMenuID), kCopyWithStylesItem), c.cut);
        // Every form of paste is offered with the plain one: out of a show, with something to paste.
        MenuRef pasteSpecial = GetMenuHandle(kPasteSpecialMenuID);
        for (MenuItemIndex item = 1; item <= CountMenuItems(pasteSpecial); ++item)
            EXPECT_EQ(IsMenuItemEnabled(pasteSpecial, item), c.paste) << "Paste Special item " << item;
        EXPECT_EQ(IsMenuItemEnabled(GetMenuHandle(kTextTransformsMenuID), kSortTextItem),
                  IsMenuItemEnabled(GetMenuHandle(kTextTransformsMenuID), kPlainCharactersItem))
            << "sort is greyed as the other transforms are";
        // A greyed command does nothing when it comes by its key.
        if (!c.cut) {
            EXPECT_EQ(DoCommand(MakeMenuCommand(kEditMenuID, kCutItem)), -1);
        }
    }
}

// With Shift held, the Undo item runs the last command again. Clearing two characters twice takes
// "abcdef" to "cdef" and then "ef", where an undo would have given "abcdef" back.
TEST_F(EditCommands, RepeatRunsTheLastCommandAgainButNeverItself) {
    UseScript("abcdef");
    WESetSelection(0, 2, 0, ScrollWEHandle);
    Run(kEditMenuID, kClearItem);
    EXPECT_EQ(PrompterText(), "cdef");
    // Clear needs a selection of its own the second time, or there would be nothing to repeat it
    // on.
    WESetSelection(0, 2, 0, ScrollWEHandle);
    curEvent.modifiers = shiftKey;
    Run(kEditMenuID, kUndoItem);
    EXPECT_EQ(PrompterText(), "ef") << "clear again";
    EXPECT_TRUE(RecordedErrorMessages().empty());

    // The menu greys the item then; only a macro forcing the command reaches it.
    gLasttheMenu = kEditMenuID;
    // Now the remembered command is the Undo item itself, and Shift is still down, so repeating it
    // would call itself without end. DoEditCommand is called directly because DoCommand would stop
    // at the greyed item.
    gLasttheItem = kUndoItem;
    DoEditCommand(kEditMenuID, kUndoItem);
    curEvent.modifiers = 0;
    EXPECT_EQ(PrompterText(), "ef");
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(RecordedErrorMessages()[0], "oh oh gonna repeat this forever");
}

// gSyllableArrayCustom marks timings that were recorded, and gAutoDialogAnswer answers the
// question in the user's place. Answer 1 keeps both text and timings; answer 2 lets the edit go on
// and gives the timings up.
TEST_F(EditCommands, AnEditThatWouldLoseRecordedTimingsAsksFirst) {
    UseScript("abcdef");
    const struct {
        SInt16 answer;
        const char* text;
        bool customAfter;
    } cases[] = {{1, "abcdef", true}, {2, "cdef", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        UseScript("abcdef");
        gSyllableArrayCustom = true;
        gAutoDialogAnswer = c.answer;
        WESetSelection(0, 2, 0, ScrollWEHandle);
        Run(kEditMenuID, kClearItem);
        EXPECT_EQ(PrompterText(), c.text);
        EXPECT_EQ(gSyllableArrayCustom, c.customAfter);
    }
    // Both are globals, so they are put back for whatever runs next.
    gAutoDialogAnswer = 0;
    gSyllableArrayCustom = false;
}

TEST_F(EditCommands, WithTheBookmarkListInFrontSelectionAndRemovalWorkOnItsRows) {
    UseScript("One two three four");
    // Four bookmarks without a hole, so row numbers in the list equal slot numbers.
    SetSlots({0, 4, 8, 14});
    OpenBookmarkWindow();
    ASSERT_NE(gBookmarkListWindowState.list, nullptr);
    SelectWindow(gBookmarkListWindowState.opened.window);
    // While the script is being edited the commands go to its text; while it scrolls, to the list. It
    // scrolls in its window here: full screen hides the list from the talent's display.
    Run(kEditMenuID, kSelectAllItem);
    EXPECT_EQ(Selection(), (std::pair<SInt32, SInt32>{0, 18}));
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    StartScroll(1);
    auto selectedRows = [] {
        std::vector<SInt16> rows;
        for (SInt16 row = 0; row < LCountRows(gBookmarkListWindowState.list); ++row) {
            Cell cell{row, 0};
            // With false, LGetSelect answers for this one cell; with true it would search onward
            // and change the cell.
            if (LGetSelect(false, &cell, gBookmarkListWindowState.list)) rows.push_back(row);
        }
        return rows;
    };
    Run(kEditMenuID, kSelectAllItem);
    EXPECT_EQ(selectedRows(), (std::vector<SInt16>{0, 1, 2, 3}));
    Run(kSelectionMenuID, kSelectNoneItem);
    EXPECT_TRUE(selectedRows().empty());
    // Row 1 alone is selected, so inverting gives 0, 2 and 3. Row 0 is then taken out again, which
    // leaves rows 2 and 3 for the removal.
    LSetSelect(true, Cell{1, 0}, gBookmarkListWindowState.list);
    Run(kSelectionMenuID, kInvertSelectionItem);
    EXPECT_EQ(selectedRows(), (std::vector<SInt16>{0, 2, 3}));
    LSetSelect(false, Cell{0, 0}, gBookmarkListWindowState.list);
    Run(kBookmarkToolsMenuID, kRemoveBookmarkItem);
    EXPECT_EQ(Slots(), (std::vector<SInt32>{0, 4})) << "rows 2 and 3 unset, the empty tail dropped";
    EXPECT_EQ(PrompterText(), "One two three four") << "the script is not the target";
    StopScroll();
    CloseBookmarkWindow(0);
}

// A stand-in edit window: a window of its own with a second text of the script, in front.
class EditCommandsWithEditWindow : public EditCommands {
  protected:
    void SetUp() override {
        EditCommands::SetUp();
        const Rect bounds{100, 100, 300, 400};
        Str255 title;
        SetPString(title, "Edit");
        gEditWindowState.opened.window =
            NewCWindow(nullptr, &bounds, title, true, 0, kFirstWindowOfClass, false, 0);
        ASSERT_NE(gEditWindowState.opened.window, nullptr);
        // The text engine ties a new view to the port that is current, so the window's port has to
        // be set before WENew.
        SetPort(GetWindowPort(gEditWindowState.opened.window));
        LongRect rect;
        WESetLongRect(&rect, 0, 0, 300, 200);
        ASSERT_EQ(WENew(&rect, &rect, 0, &EditWEHandle), noErr);
    }
    // Runs even when an assertion stopped SetUp halfway, hence the null checks. The view goes
    // before the window it draws in, and both globals are cleared so that the base class's
    // teardown does not meet a disposed view or window.
    void TearDown() override {
        if (EditWEHandle) WEDispose(EditWEHandle);
        EditWEHandle = nullptr;
        if (gEditWindowState.opened.window) DisposeWindow(gEditWindowState.opened.window);
        gEditWindowState.opened.window = nullptr;
        EditCommands::TearDown();
    }
    // UseScript fills the prompter's view; here the edit view's whole text is selected and
    // replaced, so both start out equal.
    static void UseScriptInBoth(const std::string& script) {
        UseScript(script);
        WESetSelection(0, WEGetTextLength(EditWEHandle), 0, EditWEHandle);
        WEInsert(script.data(), SInt32(script.size()), nullptr, nullptr, EditWEHandle, 0);
    }
    static std::string EditText() {
        Handle text = WEGetText(EditWEHandle);
        return std::string(*text, size_t(WEGetTextLength(EditWEHandle)));
    }
};

// A command goes to the view in front, and the other view must follow without the command's side
// effects happening twice. A swap done afresh for the second view would take "two" from the
// clipboard and put it straight back into the text.
TEST_F(EditCommandsWithEditWindow, BothViewsChangeAlikeAndTheClipboardIsTouchedOnce) {
    const struct {
        const char* name;
        bool editInFront;
        SInt16 item;
        const char* text;
        const char* clipboardAfter;
        SInt32 bookmarkAfter;
    } cases[] = {
        {"swap in the prompter", false, 6, "One XY three four", "two", 13},
        {"swap in the edit window", true, 6, "One XY three four", "two", 13},
        {"cut in the edit window", true, kCutItem, "One  three four", "two", 11},
        {"paste in the edit window", true, kPasteItem, "One XY three four", "XY", 13},
        {"clear in the prompter", false, kClearItem, "One  three four", "XY", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseScriptInBoth("One two three four");
        SetSlots({14});
        SetClipboardText("XY");
        WESetSelection(4, 7, 0, ScrollWEHandle);
        WESetSelection(4, 7, 0, EditWEHandle);
        SelectWindow(c.editInFront ? gEditWindowState.opened.window : ScrollWindow());
        // Makes sure that the case really takes the route it names, as the front window decides
        // which view is focused.
        ASSERT_EQ(FocusedTextView(), c.editInFront ? EditWEHandle : ScrollWEHandle);

        EXPECT_EQ(Run(kEditMenuID, c.item), 0);
        EXPECT_EQ(PrompterText(), c.text);
        EXPECT_EQ(EditText(), c.text);
        EXPECT_EQ(Clipboard(), c.clipboardAfter);
        // The bookmark moves once though two texts change: a cut of "two" takes 14 to 11, and
        // moving it for each view would give 8.
        EXPECT_EQ(Slots(), std::vector<SInt32>{c.bookmarkAfter});
    }
}

} // namespace
