// Find and replace on the running program's script: finding forward and back, replacing, replace all with
// one undo, find all as a multiple selection, overwrite all, the replacement's case and the match kinds.
#include "program_fixture.h"

#include "foundation/word_line_arrays.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "scroll/undo.h"
#include "session/macro_state.h"
#include "session/undo_inhibit.h"
#include "shell/mode_switching.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/fuzzy_search.h"
#include "texttools/hypertext.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<SInt32, SInt32>>;

// Runs find and replace on the script of a started program by calling the commands directly, then
// reads back text, selection, bookmarks, styles or undo state. A typical test loads a script with
// UseScript, stores the replacement in gFindReplaceWindowState, and hands the search text and the
// target from Prompter() to DoFindAllCommand. The replacement and its case option travel through
// that shared state and not as arguments, so they must be set before the command. The modifiers
// argument picks the action: 0 replaces the matches, shiftKey selects them and leaves the text
// alone.
class FindReplace : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        gEditOn = 1;
    }
    // The bookmarks set by a test are cleared first, while the program's state is still up, and
    // only then does the base class take the program down.
    void TearDown() override {
        CleanUpBookmarkList(1);
        ProgramTest::TearDown();
    }
    // Goes through PickFindTarget as a real command would. The check is an EXPECT because the
    // function returns a value, which an ASSERT does not allow, so a wrong source is reported and
    // the test still runs on.
    static FindTarget Prompter() {
        const FindTarget target = PickFindTarget(ScrollWindow(), false);
        EXPECT_EQ(target.source, kSourceScript);
        return target;
    }
    // Reads the selections by index, in the order the text engine keeps them, as pairs of start
    // and end offset with the end exclusive.
    static Ranges Selection() {
        Ranges ranges;
        // The lower bound of 1 makes the loop read selection 0 even if the engine counts none, so
        // the result has at least one entry, with equal offsets for a bare caret.
        for (SInt32 i = 0; i < std::max<SInt32>(WEGetNumberSelections(ScrollWEHandle), 1); ++i) {
            SInt32 start = 0, end = 0;
            WEGetSelection(&start, &end, i, ScrollWEHandle);
            ranges.emplace_back(start, end);
        }
        return ranges;
    }
};

// The replacement holds the pattern, so the search must go on behind each inserted "aa". The three
// matches of "banana" turn 6 characters into 9; searching the inserted text again would find a new
// "a" each time and not end.
TEST_F(FindReplace, ReplaceAllDoesNotFindThePatternInItsOwnReplacementAndOneUndoTakesItBack) {
    UseScript("banana");
    gFindReplaceWindowState.replaceText = "aa";
    EXPECT_EQ(DoFindAllCommand("a", Prompter(), false, 0, kFindExact), 3);
    EXPECT_EQ(PrompterText(), "baanaanaa");
    EXPECT_TRUE(gTextHasChanged);
    // Undo must not stay inhibited once the run is over, or the RestoreUndoInfo below could not
    // stand for what the user's undo does.
    EXPECT_FALSE(gInhibitUndo);
    RestoreUndoInfo();
    EXPECT_EQ(PrompterText(), "banana");
}

// Replace all lays the script out once, when the run ends: the prompter's lines are then those a fresh
// layout of the result gives, though every replacement lengthened its line past the width, every
// replacement is where its match was, the script's own copy holds the result, and the prompter breaks and
// draws its lines again afterwards.
TEST_F(FindReplace, ReplaceAllLeavesTheLinesAndTheScriptAsAFreshLayoutWould) {
    std::string script;
    for (int line = 0; line < 60; ++line)
        script += "A word, a word and " + std::to_string(line) + " words.\r";
    UseScript(script);
    gFindReplaceWindowState.replaceText = "sentence of many words";
    // "word" occurs three times in a line, the last time inside "words", and whole words are off:
    // 60 lines times 3 make 180.
    EXPECT_EQ(DoFindAllCommand("word", Prompter(), false, 0, kFindExact), 180);
    // Collects the offsets where the lines start and end, so that two layouts can be compared
    // break by break and not just by their number of lines.
    auto lines = [] {
        std::vector<std::pair<SInt32, SInt32>> ranges;
        for (SInt32 line = 0; line < WECountLines(ScrollWEHandle); ++line) {
            SInt32 start = 0, end = 0;
            WEGetLineRange(line, &start, &end, ScrollWEHandle);
            ranges.emplace_back(start, end);
        }
        return ranges;
    };
    const auto afterRun = lines();
    const SInt32 heightAfterRun = WEGetHeight(0, WECountLines(ScrollWEHandle), ScrollWEHandle);
    // Both flags must read 0 after the run. Were one still set, the engine would go on holding
    // back its line breaks or its drawing for later edits.
    EXPECT_EQ(WEFeatureFlag(weFInhibitRecal, -1, ScrollWEHandle), 0);
    EXPECT_EQ(WEFeatureFlag(weFInhibitRedraw, -1, ScrollWEHandle), 0);
    std::string expected = script;
    // Builds the expected text without the program's search. The next find starts behind the
    // replacement, because "sentence of many words" itself contains "word" and would be matched
    // again without end. The 4 is the length of "word".
    for (size_t at = expected.find("word"); at != std::string::npos;
         at = expected.find("word", at + gFindReplaceWindowState.replaceText.size())) {
        expected.replace(at, 4, gFindReplaceWindowState.replaceText);
    }
    const std::string result = PrompterText();
    EXPECT_EQ(result, expected);
    ASSERT_NE(myTextResource, nullptr);
    EXPECT_EQ(std::string(*myTextResource, size_t(GetHandleSize(myTextResource))), result);
    EXPECT_GT(afterRun.size(), size_t(60)); // the longer lines wrapped
    // Forces a full layout of the same text. Line ranges and total height must come out as they
    // were after the run, which shows that the run left no stale line behind.
    WECalText(ScrollWEHandle);
    EXPECT_EQ(lines(), afterRun);
    EXPECT_EQ(WEGetHeight(0, WECountLines(ScrollWEHandle), ScrollWEHandle), heightAfterRun);
    RestoreUndoInfo();
    EXPECT_EQ(PrompterText(), script);
}

// The bookmark sits at 8, the start of the second match. The first replacement adds two
// characters, 5 for 3, and moves it to 10; the second starts right at the bookmark and leaves it
// at the start of its "three".
TEST_F(FindReplace, ReplaceAllMovesBookmarksWithTheText) {
    UseScript("one two one two");
    SetBookmark(0, 8, 0); // the second "one"
    gFindReplaceWindowState.replaceText = "three";
    EXPECT_EQ(DoFindAllCommand("one", Prompter(), false, 0, kFindExact), 2);
    EXPECT_EQ(PrompterText(), "three two three two");
    EXPECT_EQ(GetBookmarkOffset(0), 10);
}

// Every replacement takes the style of the first character it replaces and moves the bookmarks as its own
// insertion would; one undo brings back the text, its styles and the bookmarks together.
TEST_F(FindReplace, ReplaceAllKeepsStylesAndBookmarksAndOneUndoTakesAllBack) {
    UseScript("one two one two one");
    WETextStyle large;
    large.size = 99;
    // Several styles in one text are needed here, so the single-style feature is turned off before
    // the size is set on a part of it.
    WEFeatureFlag(weFMonoStyled, 0, ScrollWEHandle);
    WESetSelection(4, 11, kWESelectSet, ScrollWEHandle); // "two one", the second "one" large
    WESetStyle(weDoSize, &large, ScrollWEHandle);
    GetNewText(1); // the script takes the style, as the style commands have it
    const std::pair<SInt16, SInt32> marks[] = {{0, 8}, {1, 9}, {2, 12}}; // at, inside and after a match
    for (const auto& [slot, offset] : marks)
        SetBookmark(slot, offset, 0);
    // Reduces the style runs to their start offset and whether they have the size 99. That is
    // enough to see where the large part begins and ends, and it does not depend on the script's
    // normal size.
    auto faces = [] {
        std::vector<std::pair<SInt32, int>> runs;
        for (SInt32 run = 0; run < WECountRuns(ScrollWEHandle); ++run) {
            SInt32 start = 0, end = 0;
            WEGetRunRange(run, &start, &end, ScrollWEHandle);
            WERunInfo info;
            WEGetRunInfo(start, &info, ScrollWEHandle);
            runs.emplace_back(start, info.style.style.size == 99);
        }
        return runs;
    };
    const auto facesBefore = faces();
    ASSERT_EQ(facesBefore, (std::vector<std::pair<SInt32, int>>{{0, 0}, {4, 1}, {11, 0}}));
    gFindReplaceWindowState.replaceText = "three";
    EXPECT_EQ(DoFindAllCommand("one", Prompter(), false, 0, kFindExact), 3);
    EXPECT_EQ(PrompterText(), "three two three two three");
    // The large part was 4 to 11, "two one". The first match adds 2 characters before it and the
    // second adds 2 inside it, so it now runs from 6 to 15, and the whole middle "three" is large
    // like the "o" it replaced.
    EXPECT_EQ(faces(), (std::vector<std::pair<SInt32, int>>{{0, 0}, {6, 1}, {15, 0}}));
    // The mark at the start of the match moves only by the 2 characters gained before it, 8 to 10.
    // The marks inside and behind the match also move by its own 2: 9 to 13 and 12 to 16.
    EXPECT_EQ(GetBookmarkOffset(0), 10);
    EXPECT_EQ(GetBookmarkOffset(1), 13);
    EXPECT_EQ(GetBookmarkOffset(2), 16);
    RestoreUndoInfo();
    EXPECT_EQ(PrompterText(), "one two one two one");
    EXPECT_EQ(faces(), facesBefore);
    for (const auto& [slot, offset] : marks)
        EXPECT_EQ(GetBookmarkOffset(slot), offset);
}

// The link covers "link" at 4 to 8. The "a" before it grows by two characters and moves it to 6 to
// 10; the "a" after it must not stretch it.
TEST_F(FindReplace, ReplaceAllMovesHypertextLinksWithTheirText) {
    UseScript("a b link a");
    const HypertextStyle styles[2] = {HypertextStyle{1, 1, 0, 12, 0, 0, 0},
                                      HypertextStyle{1, 0, 0, 12, 0, 0, 0}};
    const HypertextInclude includes[2] = {};
    ASSERT_EQ(SetHypertext(1, kHyperOnClick, 4, 8, styles, includes, nullptr, false), 0);
    gFindReplaceWindowState.replaceText = "aaa";
    EXPECT_EQ(DoFindAllCommand("a", Prompter(), false, 0, kFindExact), 2);
    EXPECT_EQ(PrompterText(), "aaa b link aaa");
    const HypertextLink* link = HypertextLinkAt(0);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(std::make_pair(link->start, link->end), std::make_pair(SInt32(6), SInt32(10)));
    UnsetHypertext(-1);
}

// Both calls return 0, and the changed mark must stay off as well, since a run without a
// replacement is no edit of the script.
TEST_F(FindReplace, ReplaceAllWithNoMatchOrAnEmptyPatternChangesNothing) {
    UseScript("banana");
    gFindReplaceWindowState.replaceText = "x";
    EXPECT_EQ(DoFindAllCommand("z", Prompter(), false, 0, kFindExact), 0);
    EXPECT_EQ(DoFindAllCommand("", Prompter(), false, 0, kFindExact), 0);
    EXPECT_EQ(PrompterText(), "banana");
    EXPECT_FALSE(gTextHasChanged);
}

// Syllable times recorded by hand belong to the text as it is: every way of replacing asks first, as
// typing does. Keeping them (answer 1) changes nothing; letting them go (answer 2) drops them once, and
// the rest of the run goes on without asking again.
TEST_F(FindReplace, ReplacingInAScriptWithRecordedTimesAsksFirst) {
    using Replace = bool (*)();
    // A lambda without captures converts to a plain function pointer, so the three ways of
    // replacing fit one table. The last one replaces a single selected "a" and so gives "bxnana",
    // while the two others change all three.
    const struct {
        const char* name;
        Replace replace;
        const char* replaced;
    } kinds[] = {
        {"replace all", [] { return DoFindAllCommand("a", Prompter(), false, 0, kFindExact) > 0; }, "bxnxnx"},
        {"overwrite all", [] { return OverwriteAllMatches("a", "x", Prompter(), false, kFindExact) > 0; },
         "bxnxnx"},
        {"replace the selection",
         [] {
             WESetSelection(1, 2, kWESelectSet, ScrollWEHandle);
             return ReplaceTargetSelection(Prompter(), "x");
         },
         "bxnana"},
    };
    for (const auto& kind : kinds) {
        for (const SInt16 answer : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << kind.name << ", answer " << answer);
            UseScript("banana");
            gFindReplaceWindowState.replaceText = "x";
            gSyllableArrayCustom = true;
            gAutoDialogAnswer = answer;
            // The result is not checked, because it depends on the answer: a refused run replaces
            // nothing. The text and the flag below tell the two outcomes apart.
            kind.replace();
            EXPECT_EQ(PrompterText(), answer == 1 ? "banana" : kind.replaced);
            // The flag outlives the run only for answer 1. For answer 2 it must be off, as the
            // recorded times no longer fit the changed text.
            EXPECT_EQ(gSyllableArrayCustom, answer == 1);
            EXPECT_FALSE(gInhibitUndo);
        }
    }
    // The stored answer and the flag are globals, so they are put back here and do not reach into
    // what runs next.
    gAutoDialogAnswer = 0;
    gSyllableArrayCustom = false;
}

TEST_F(FindReplace, FindAllSelectsEveryMatchOnce) {
    UseScript("an ant and a banana");
    // The shift modifier turns the command into find all. Inside "banana", which starts at 13, the
    // matches 14 to 16 and 16 to 18 touch but do not overlap, so both count.
    EXPECT_EQ(DoFindAllCommand("an", Prompter(), false, shiftKey, kFindExact), 5);
    EXPECT_EQ(Selection(), (Ranges{{0, 2}, {3, 5}, {7, 9}, {14, 16}, {16, 18}}));
    EXPECT_EQ(PrompterText(), "an ant and a banana");
}

// The replacement is repeated to fill the match, and the repetition carries on from one match to
// the next. The first five characters become "12312", and the second match goes on with the 3 and
// becomes "31231".
TEST_F(FindReplace, OverwriteAllKeepsTheTextLength) {
    UseScript("xabcdex abcde");
    EXPECT_EQ(OverwriteAllMatches("abcde", "123", Prompter(), false, kFindExact), 2);
    EXPECT_EQ(PrompterText(), "x12312x 31231");
}

TEST_F(FindReplace, FindGoesForwardAndBackFromTheSelectionAndReplaceUsesTheEngine) {
    UseScript("cat dog cat dog");
    gFindReplaceWindowState.findText = "dog";
    const FindTarget target = Prompter();
    WESetSelection(0, 0, 0, ScrollWEHandle);
    ASSERT_TRUE(FindInTarget(target, false));
    EXPECT_EQ(Selection(), (Ranges{{4, 7}}));
    ASSERT_TRUE(FindInTarget(target, false));
    EXPECT_EQ(Selection(), (Ranges{{12, 15}}));
    // The second "dog" is the last one, and the search does not wrap round to the match at 4. The
    // backward search that follows does reach it.
    EXPECT_FALSE(FindInTarget(target, false));
    ASSERT_TRUE(FindInTarget(target, true));
    EXPECT_EQ(Selection(), (Ranges{{4, 7}}));
    ReplaceTargetSelection(target, "cow");
    EXPECT_EQ(PrompterText(), "cat cow cat dog");
    RestoreUndoInfo();
    EXPECT_EQ(PrompterText(), "cat dog cat dog");
}

// Starts with the first "one" selected, so the forward search must leave it and find the one at 8.
// The first call passes no window, with the script's window selected beforehand; the second names
// the window, and shift makes it search backward.
TEST_F(FindReplace, TheGKeyRepeatsTheStoredSearchWithoutTheWindow) {
    UseScript("one two one");
    gFindReplaceWindowState.findText = "one";
    WESetSelection(0, 3, 0, ScrollWEHandle);
    EventRecord event{};
    SelectWindow(ScrollWindow());
    FindWithoutDialog(&event, nullptr);
    EXPECT_EQ(Selection(), (Ranges{{8, 11}}));
    event.modifiers = shiftKey;
    FindWithoutDialog(&event, ScrollWindow());
    EXPECT_EQ(Selection(), (Ranges{{0, 3}}));
}

// The selected text sets the case, and its digits do not count: "dog1" still works as all lower
// case and "1DOG" as all capitals. A capital counts as a leading one only at the very start, so
// "Dog" gives "Cow" but "1Dog" leaves "cow" as it was.
TEST_F(FindReplace, TheReplacementTakesTheCaseOfTheTextItReplaces) {
    const struct {
        const char* selected;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"dog", "CoW", "cow"},  {"Dog", "cOW", "Cow"},  {"DOG", "cow", "COW"},  {"dOg", "cOw", "cOw"},
        {"dog1", "Cow", "cow"}, {"1DOG", "cow", "COW"}, {"1Dog", "cow", "cow"}, // mixed: unchanged
        {"", "CoW", "CoW"},                                                     // nothing selected
    };
    for (const auto& c : cases) {
        // The brackets put the word at offset 1 and keep it from being the whole text, so the
        // empty case is a caret between them.
        UseScript(std::string("<") + c.selected + ">");
        WESetSelection(1, 1 + SInt32(std::string(c.selected).size()), 0, ScrollWEHandle);
        EXPECT_EQ(AdjustTextCases(c.replacement, ScrollWEHandle), c.result) << c.selected;
    }
    // A selection longer than 126 characters leaves the case alone.
    UseScript(std::string(127, 'a'));
    // These two selections mark the limit: 127 characters return "CoW" as given, and 126
    // lower-case ones turn it into "cow".
    WESetSelection(0, 127, 0, ScrollWEHandle);
    EXPECT_EQ(AdjustTextCases("CoW", ScrollWEHandle), "CoW");
    WESetSelection(0, 126, 0, ScrollWEHandle);
    EXPECT_EQ(AdjustTextCases("CoW", ScrollWEHandle), "cow");
}

// The search for "dog" finds all three spellings, and the case is worked out anew for each match,
// not once for the run.
TEST_F(FindReplace, MaintainCaseAppliesToEachReplacementOfReplaceAll) {
    UseScript("Dog dog DOG");
    gFindReplaceWindowState.replaceText = "cat";
    gFindReplaceWindowState.maintainCase = true;
    EXPECT_EQ(DoFindAllCommand("dog", Prompter(), false, 0, kFindExact), 3);
    EXPECT_EQ(PrompterText(), "Cat cat CAT");
}

TEST_F(FindReplace, TheMatchKindsAndClassesMakeTheSearchWord) {
    bool* const flags[] = {&gFindReplaceWindowState.exact,      &gFindReplaceWindowState.transposed,
                           &gFindReplaceWindowState.extra,      &gFindReplaceWindowState.missing,
                           &gFindReplaceWindowState.misspelled, &gFindReplaceWindowState.partial,
                           &gFindReplaceWindowState.mixedUp,    &gFindReplaceWindowState.any,
                           &gFindReplaceWindowState.upperCase,  &gFindReplaceWindowState.lowerCase,
                           &gFindReplaceWindowState.numeric,    &gFindReplaceWindowState.vowel,
                           &gFindReplaceWindowState.consonant,  &gFindReplaceWindowState.other};
    // These bits pair with the flags above by index, so the two lists must keep the same order and
    // length. The bit 0x0100 belongs to none of the flags, and the values jump from 0x0080 to
    // 0x0200.
    const UInt16 bits[] = {0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040,
                           0x0080, 0x0200, 0x0400, 0x0800, 0x1000, 0x2000, 0x4000};
    EXPECT_EQ(MakeApproxMatchWord(), 0x0001); // exact alone at start-up
    for (bool* flag : flags)
        *flag = false;
    for (size_t i = 0; i < std::size(flags); ++i) {
        *flags[i] = true;
        EXPECT_EQ(MakeApproxMatchWord(), bits[i]) << i;
        *flags[i] = false;
    }
    // Options combine by adding their bits, here 0x0002 and 0x1000. SetExactFindOptions must then
    // clear both and leave exact alone.
    gFindReplaceWindowState.transposed = gFindReplaceWindowState.vowel = true;
    EXPECT_EQ(MakeApproxMatchWord(), 0x1002);
    SetExactFindOptions();
    EXPECT_EQ(MakeApproxMatchWord(), 0x0001);
}

TEST_F(FindReplace, WholeWordApproximateReplaceAll) {
    UseScript("form from farm");
    gFindReplaceWindowState.replaceText = "X";
    EXPECT_EQ(DoFindAllCommand("form", Prompter(), true, shiftKey, kFindExact), 1);
    // The first run only selected its match, so the script is still whole here. "from" is "form"
    // with two neighbouring letters swapped and now matches too; "farm" has a different letter
    // instead and stays.
    EXPECT_EQ(DoFindAllCommand("form", Prompter(), true, 0, kFindExact | kFindTransposed), 2);
    EXPECT_EQ(PrompterText(), "X X farm");
}

// Replace all from the edit window changes the script in both views alike, and one undo takes it back.
TEST_F(FindReplace, ReplaceAllInTheEditWindowChangesBothViews) {
    const Rect bounds{100, 100, 300, 400};
    Str255 title;
    SetPString(title, "Edit");
    gEditWindowState.opened.window =
        NewCWindow(nullptr, &bounds, title, true, 0, kFirstWindowOfClass, false, 0);
    ASSERT_NE(gEditWindowState.opened.window, nullptr);
    SetPort(GetWindowPort(gEditWindowState.opened.window));
    LongRect rect;
    WESetLongRect(&rect, 0, 0, 300, 200);
    ASSERT_EQ(WENew(&rect, &rect, 0, &EditWEHandle), noErr);
    const std::string script = "red fish, blue fish";
    UseScript(script);
    // The edit window has a text engine instance of its own, so it is filled with the same script
    // before the run; the two views must agree for one replacement to fit both.
    WEInsert(script.data(), SInt32(script.size()), nullptr, nullptr, EditWEHandle, 0);
    const FindTarget target = PickFindTarget(gEditWindowState.opened.window, false);
    EXPECT_EQ(target.source, kSourceEditWindow);
    gFindReplaceWindowState.replaceText = "cat";
    // The count is 2 and not 4: a match is counted once although the text changes in both views.
    EXPECT_EQ(DoFindAllCommand("fish", target, false, 0, kFindExact), 2);
    Handle edit = WEGetText(EditWEHandle);
    EXPECT_EQ(std::string(*edit, size_t(WEGetTextLength(EditWEHandle))), "red cat, blue cat");
    EXPECT_EQ(PrompterText(), "red cat, blue cat");
    // The text goes before the window it was made in, and both globals are cleared so that nothing
    // later uses what was disposed.
    WEDispose(EditWEHandle);
    EditWEHandle = nullptr;
    DisposeWindow(gEditWindowState.opened.window);
    gEditWindowState.opened.window = nullptr;
}

} // namespace
