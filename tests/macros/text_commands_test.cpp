// The text, selection and bookmark commands typed as command lines against a script in the prompter:
// selecting, finding, inserting, typing keys, bookmarks and the texts' lengths.
#include "../scroll/prompter_fixture.h"
#include "macro_commands.h"
#include "macros/command_lines.h"
#include "macros/macro_dialog.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_texts.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/web.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/tab_stops.h"
#include "support/step_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the macro command parser against a script shown in the prompter and checks what the
// script, selection, bookmarks and tab stops become. SetUp readies the macros, opens the prompter
// and sets a 45-character text whose second line starts at offset 27; the offsets in the tests
// count on that text. A test types a line through Run, then reads the outcome from the text engine
// or from the variables of mySimpleMacro. The last test skips the parser and runs its command on
// behalf of a macro of its own, because it is the question put to the operator that matters there.
class TextCommands : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        InitializeMacros();
        GetFunctions();
        GetParameters();
        UsePlainOutput();
        OpenAt(Rect{60, 60, 460, 700});
        SetScript("One fine day the cue came.\rThen the cue went.");
    }
    static SInt32 Run(const std::string& line) { return ParseCommand(line.data(), SInt32(line.size())); }
    // The last of the four values is variable 21, where commands leave their result. With no
    // mySimpleMacro the odd number -12345 makes the comparison fail instead of the test crashing.
    static SInt32 Result() { return mySimpleMacro ? mySimpleMacro->values18to21[3] : -12345; }
    static std::pair<SInt32, SInt32> Selection() {
        SInt32 start = -1;
        SInt32 end = -1;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        return {start, end};
    }
};

TEST_F(TextCommands, SelectingMovesTheScriptSelection) {
    struct Case {
        const char* line;
        std::pair<SInt32, SInt32> before;
        std::pair<SInt32, SInt32> after;
    };
    // Offsets are clipped to the text: 9000 ends at 45, and going 10 back from 4 stops at 0.
    // Without a number, extendback moves the start by one, from 4 to 3, and caret goes to offset
    // 0. Extending moves one end and keeps the other.
    const Case cases[] = {
        {"Select 4 8", {0, 0}, {4, 8}},           {"Select 30 9000", {0, 0}, {30, 45}},
        {"Select caret", {4, 8}, {0, 0}},         {"Select everything", {4, 8}, {0, 45}},
        {"Select extendback 3", {4, 8}, {1, 8}},  {"Select extendback", {4, 8}, {3, 8}},
        {"Select extendback 10", {4, 8}, {0, 8}}, {"Select extendahead 2", {4, 8}, {4, 10}},
    };
    for (const Case& c : cases) {
        // Setting the selection afresh keeps a case from depending on the one before it.
        WESetSelection(c.before.first, c.before.second, 0, ScrollWEHandle);
        EXPECT_GE(Run(c.line), 0) << c.line;
        EXPECT_EQ(Selection(), c.after) << c.line;
    }
}

TEST_F(TextCommands, FindingSelectsTheMatchAndReportsItsOffset) {
    WESetSelection(0, 0, 0, ScrollWEHandle);
    Run("Find \"cue\"");
    EXPECT_EQ(Result(), 17);
    EXPECT_EQ(Selection(), std::make_pair(17, 20));
    Run("Find \"cue\"");
    // The first match left 17 to 20 selected, so the search goes on from there and finds the word
    // of the second line at 36.
    EXPECT_EQ(Result(), 36) << "the next search starts past the selection";
    Run("Find \"nowhere\"");
    // A miss reports -1 and keeps the last match selected.
    EXPECT_EQ(Result(), -1);
    EXPECT_EQ(Selection(), std::make_pair(36, 39));
}

TEST_F(TextCommands, InsertedTextGoesAtTheSelection) {
    WESetSelection(4, 8, 0, ScrollWEHandle);
    // The selection covers "fine", which the new word replaces; the rest of the text stays.
    Run("InsertText \"good\"");
    EXPECT_EQ(BoxText(), "One good day the cue came.\rThen the cue went.");
}

TEST_F(TextCommands, TypedKeysMoveAndDelete) {
    WESetSelection(4, 4, 0, ScrollWEHandle);
    // Three steps from 4 put the caret at 7, before the "e" of "fine". The forward delete then
    // takes that "e" and the space after it, and the caret stays at 7 for the typed character.
    Run("RightArrow 3");
    EXPECT_EQ(Selection(), std::make_pair(7, 7));
    Run("ForwardDelete 2");
    EXPECT_EQ(BoxText(), "One finday the cue came.\rThen the cue went.");
    // 88 is the character code of X, not a count.
    Run("TypeCharacter 88");
    EXPECT_EQ(BoxText().substr(0, 11), "One finXday");
}

TEST_F(TextCommands, BookmarksAreSetByOffsetOrText) {
    // Bookmarks are numbered from 0, so the count before the command is also the number of the
    // bookmark it adds. The lines below use it to name, read and remove that bookmark.
    const SInt32 before = gNumBookmarks;
    Run("SetBookmark \"Then\"");
    ASSERT_EQ(gNumBookmarks, before + 1);
    EXPECT_EQ(GetBookmarkOffset(SInt16(before)), 27);
    Run("SetBookmark \"absent phrase\"");
    EXPECT_EQ(gNumBookmarks, before + 1) << "a text the script lacks sets nothing";
    Run("NameBookmark " + std::to_string(before) + " \"Second part\"");
    const StringPtr name = GetBookmarkName(SInt16(before));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(PStringView(name)), "Second part");
    // No bookmark has this number; the removal after it must still work as usual.
    Run("GoToBookmark 99");
    Run("RemoveBookmark " + std::to_string(before));
    EXPECT_EQ(GetBookmarkOffset(SInt16(before)), -1);
}

TEST_F(TextCommands, LengthsOfTextsAndSelections) {
    Run("TextLength \"abc\"");
    EXPECT_EQ(Result(), 3);
    WESetSelection(4, 8, 0, ScrollWEHandle);
    // With a selection in the prompter the length is that of the selection, 8 - 4 = 4, not the 45
    // of the whole script.
    Run("TextLength prompter");
    EXPECT_EQ(Result(), 4);
    // The search starts at offset 5, past the first "one", so it finds the second at 8. A start
    // beyond the 11 characters finds nothing and gives -1.
    Run("FindInText 5 \"one two one\" \"one\"");
    EXPECT_EQ(Result(), 8);
    Run("FindInText 50 \"one two one\" \"one\"");
    EXPECT_EQ(Result(), -1);
}

TEST_F(TextCommands, TabStopsAreInsertedReadAndRemoved) {
    // Gives the kind of the stop at a position, or -1 when there is none, so one call checks both
    // presence and kind.
    const auto find = [](SInt16 position) {
        const TabList& list = CurrentTabList();
        for (SInt32 i = 0; i < list.count; ++i)
            if (list.positions[i] == position) return SInt32(list.kinds[i]);
        return SInt32(-1);
    };
    Run("TabStop 250 righttab");
    EXPECT_EQ(find(250), 2);
    const TabList& list = CurrentTabList();
    // Adding and removing take a position, but reading takes the number of the stop in the list,
    // so that number is looked up first.
    SInt32 index = 0;
    while (index < list.count && list.positions[index] != 250)
        ++index;
    Run("TabStop " + std::to_string(index) + " position");
    EXPECT_EQ(mySimpleMacro->values18to21[0], 250);
    // A number past the end of the list gives -1 as the position.
    Run("TabStop 999 position");
    EXPECT_EQ(mySimpleMacro->values18to21[0], -1);
    // The stop at 250 is a right tab, yet it goes although the line names a left one: the position
    // alone decides.
    Run("TabStop 250 lefttab off");
    EXPECT_EQ(find(250), -1);
    Run("TabStop lefttab off");
    EXPECT_EQ(CurrentTabList().count, 0) << "without a position every stop goes";
    // The list is already empty, so this removes nothing; it only makes centretab the last kind
    // used. The bare command below then fills the list with that kind, 1, at multiples of the
    // spacing: 300, 600 and so on.
    Run("TabStop 50 centretab off");
    Run("TabStop 300 spacing");
    Run("TabStop");
    EXPECT_EQ(find(300), 1);
    EXPECT_EQ(find(600), 1);
    EXPECT_EQ(find(100), -1) << "the spacing and the last kind used are the defaults";
}

// A running macro asks before it opens an address: only a click on OK opens it; Return and Enter refuse
// as Escape does, so a key meant for the script cannot agree.
TEST_F(TextCommands, AMacrosAddressOpensOnlyWhenOKIsClicked) {
    struct Case {
        const char* what;
        std::function<void(DialogPtr)> answer;
        bool opened;
    };
    const auto key = [](UInt8 charCode, UInt8 keyCode) {
        return
            [=](DialogPtr d) { PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, charCode, keyCode, 0); };
    };
    const Case cases[] = {
        {"Return", key(kReturnCharCode, kKeyReturn), false},
        {"Enter", key(kEnterCharCode, kKeyEnter), false},
        {"Escape", key(kEscapeCharCode, kKeyEscape), false},
        {"Cancel", [](DialogPtr d) { PressDialogItem(d, kMacroDialogCancelItem); }, false},
        {"OK", [](DialogPtr d) { PressDialogItem(d, kMacroDialogOKItem); }, true},
    };
    // Opened addresses are collected here for comparison. The recorder keeps a pointer to this
    // vector, so it is detached at the end, before the vector goes.
    std::vector<std::string> opened;
    RecordOpenedURLs(&opened);
    auto macro = std::make_unique<MacroStruct>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        MacroSlots p;
        p.p[0].given = p.p[0].isText = true;
        // copy adds no terminating zero, so the length given leaves the last byte of the field for
        // one.
        std::string("ann@example.org").copy(p.p[0].text, sizeof p.p[0].text - 1);
        bool asked = false;
        // The answer has to be lined up before the command runs, since the dialog comes up while
        // the command is still at work.
        StepPlayer player({[&](DialogPtr d) {
            asked = true;
            c.answer(d);
        }});
        RunMacroCommand(kCmdOpenMailAddress, p, macro.get());
        // Without this check the refusing cases would also pass if no question had come up at all.
        EXPECT_TRUE(asked);
        EXPECT_EQ(opened,
                  c.opened ? std::vector<std::string>{"mailto:ann@example.org"} : std::vector<std::string>{});
    }
    RecordOpenedURLs(nullptr);
}

} // namespace
