// The spelling walk on the running program's script with the fake checker: which words are accepted, the
// text shown around a word, moving on after a correction, checking again from the start, learning and
// ignoring, the spelling menus and the spelling form of the find window.
#include "shell/program_fixture.h"

#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "platform/pstring.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "texttools/find_replace.h"
#include "texttools/fuzzy_search.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/spelling_window.h"
#include "texttools/text_tool_windows.h"

#include "foundation/word_line_arrays.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/menus.h"
#include "platform/spelling.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "session/commands.h"
#include "shell/mode_switching.h"
#include "support/prompter_pixels.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"
#include "texttools/spell_check.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the spelling walk on the prompter's script with a checker that knows only a fixed word
// list. A test puts its text in with UseScript, starts or continues the walk on ScrollWindow(),
// then reads the outcome from shared globals: gMisspelledWord holds the word stopped on,
// gSpellCheckWordFoundNum its number counted from 0, and ScrollWEHandle the selection around it.
// Those globals carry over from one call to the next, so the order of calls within a test matters.
// SpellingForm builds on this fixture to reach the same walk through the find window.
class SpellCheck : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The scripts below are written around these ten words: anything else in them, such as
        // "teh" or "zorp", is there for the walk to stop on. Adding a word here can therefore make
        // a test miss its stop.
        UseFakeSpellChecker({"The", "the", "cat", "sat", "on", "mat", "with", "a", "dog", "big"});
        Start();
        // Without this the walk finds nothing, even in a misspelt script;
        // AWindowWithoutCheckableTextFindsNothing switches it off to show that.
        gEditOn = 1;
    }
    static std::pair<SInt32, SInt32> Selection() {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        return {start, end};
    }
    // Gives the first occurrence as start and end offsets, for comparison with Selection(). "teh"
    // in "The cat sat on teh mat" gives {15, 18}. The word must be in the script and must not turn
    // up earlier inside another word.
    static std::pair<SInt32, SInt32> Place(const std::string& word) {
        const SInt32 at = SInt32(PrompterText().find(word));
        return {at, at + SInt32(word.size())};
    }
};

// The three flags are the acceptances switched on for the case, in the order capitals, proper
// nouns, non-letters; the last member is the expected answer.
struct AcceptCase {
    const char* word;
    bool capitals, properNouns, nonLetters;
    bool accepted;
};

// Each kind of word is tried with its own acceptance and also with a wrong one, so that an
// acceptance that lets too much through fails here. "McDonald" and "PARIS" have capitals after the
// first letter and so are not proper nouns, while "cat" passes on the word list alone.
TEST_F(SpellCheck, TheAcceptancesPassOverTheirKindsOfWordOnly) {
    const AcceptCase cases[] = {
        {"cat", false, false, false, true},     {"cta", false, false, false, false},
        {"NASA", true, false, false, true},     {"NASA", false, false, false, false},
        {"NASA", false, true, false, false},    {"Paris", false, true, false, true},
        {"Paris", true, false, false, false},   {"McDonald", false, true, false, false},
        {"PARIS", false, true, false, false},   {"don't", false, false, true, true},
        {"r2d2", false, false, true, true},     {"r2d2", true, true, false, false},
        {"\x80vila", false, true, false, true}, // a capital with an accent starts a proper noun
    };
    // All three flags are written for every case, so none is inherited from the case before.
    for (const AcceptCase& c : cases) {
        gSpellCheckAllCAPsValue = c.capitals;
        gSpellCheckProperNounsValue = c.properNouns;
        gSpellCheckNonAlphaValue = c.nonLetters;
        EXPECT_EQ(SpellWordAccepted(c.word, false), c.accepted)
            << c.word << " capitals " << c.capitals << " proper " << c.properNouns << " non-letters "
            << c.nonLetters;
    }
}

// The word must occur once in its text, because the test finds its place by searching for it.
struct ContextCase {
    const char* text;
    const char* word;
    const char* context;
};

// The limits apply to each side separately. In the first case WORD starts at 14 and the sixth
// blank before it is at 3, which is included; the sixth blank after it is at 28, which is left
// out, giving 25 characters from offset 3. In the last case neither side has six blanks, so 25
// characters are taken on each: the context starts at 31 - 25 = 6, the letter g.
TEST_F(SpellCheck, TheContextStopsAtTheSixthBlankOrTwentyFiveCharacters) {
    const ContextCase cases[] = {
        {"a b c d e f g WORD h i j k l m n", "WORD", " c d e f g WORD h i j k l"},
        {"WORD h i j k l m n", "WORD", "WORD h i j k l"},
        {"one two WORD", "WORD", "one two WORD"},
        {"abcdefghijklmnopqrstuvwxyz0123 WORD 0123456789abcdefghijklmnopqrstuvwxyz", "WORD",
         "ghijklmnopqrstuvwxyz0123 WORD 0123456789abcdefghijklmn"},
    };
    for (const ContextCase& c : cases) {
        const std::string text = c.text;
        const SInt32 start = SInt32(text.find(c.word));
        const SInt32 end = start + SInt32(std::strlen(c.word));
        // Starting from -1 makes an output that was never written show up as a failure, since 0 is
        // a valid offset.
        SInt32 from = -1, length = -1;
        const UInt8* context = GetTextForShowContext(reinterpret_cast<const UInt8*>(text.data()),
                                                     SInt32(text.size()), start, end, &from, &length);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(context), size_t(length)), c.context) << c.text;
        // The context is a pointer into the caller's own text, not a copy, and the offset handed
        // back must agree with it. It is valid only as long as that text is.
        EXPECT_EQ(SInt32(reinterpret_cast<const char*>(context) - text.data()), from);
    }
}

// Word numbers shift when a correction holds more than one word. Here "wiht" is word 6 at offset
// 23 before the correction and word 7 at offset 27 after it, so a walk that kept the old count or
// offsets would stop in the wrong place.
TEST_F(SpellCheck, AfterACorrectionTheWalkGoesOnFromTheWordAfterIt) {
    UseScript("The cat sat on teh mat wiht a dog");
    ASSERT_TRUE(NewSpellCheckSearch(0, ScrollWindow()));
    EXPECT_EQ(gMisspelledWord, "teh");
    EXPECT_EQ(Selection(), Place("teh"));
    // The correction holds two words and is longer: the words are counted again and the next one checked
    // is the one after it, at its new place.
    ASSERT_TRUE(ReplaceMisspelledWord("the big", false, ScrollWindow()));
    EXPECT_EQ(PrompterText(), "The cat sat on the big mat wiht a dog");
    EXPECT_EQ(gMisspelledWord, "wiht");
    EXPECT_EQ(Selection(), Place("wiht"));
    ASSERT_TRUE(ReplaceMisspelledWord("with", false, ScrollWindow()));
    EXPECT_EQ(PrompterText(), "The cat sat on the big mat with a dog");
    // Finding no further word is still a success for the replacement, which returns true. The
    // empty word is the sign that the walk is over; the number 0 alone is not, since it is also
    // the number of the first word.
    EXPECT_TRUE(gMisspelledWord.empty());
    EXPECT_EQ(gSpellCheckWordFoundNum, 0);
}

// With true as its second argument the replacement restarts at word 0 instead of going on, so the
// "teh" that was skipped earlier is found again.
TEST_F(SpellCheck, ReplaceAndCheckFromTheStartChecksTheFirstWord) {
    UseScript("teh cat wiht");
    ASSERT_TRUE(NewSpellCheckSearch(0, ScrollWindow()));
    // Passing the found number plus one steps over a word without correcting it; passing the
    // number itself would check the same word again.
    ASSERT_TRUE(NewSpellCheckSearch(gSpellCheckWordFoundNum + 1, ScrollWindow()));
    EXPECT_EQ(gMisspelledWord, "wiht");
    ASSERT_TRUE(ReplaceMisspelledWord("with", true, ScrollWindow()));
    EXPECT_EQ(gMisspelledWord, "teh");
    EXPECT_EQ(gSpellCheckWordFoundNum, 0);
}

// Both searches after a change resume at the same word number, not the next one, so the word just
// learned or ignored is itself checked again and has to pass. The second "zorp" at the end must
// pass too, or the last search would return true.
TEST_F(SpellCheck, LearnedAndIgnoredWordsArePassedOver) {
    UseScript("zorp cat blip zorp");
    ASSERT_TRUE(NewSpellCheckSearch(0, ScrollWindow()));
    EXPECT_EQ(gMisspelledWord, "zorp");
    ASSERT_TRUE(SpellCheckerLearnWord("zorp"));
    ASSERT_TRUE(NewSpellCheckSearch(gSpellCheckWordFoundNum, ScrollWindow()));
    EXPECT_EQ(gMisspelledWord, "blip");
    SpellCheckerIgnoreWord("blip");
    EXPECT_FALSE(NewSpellCheckSearch(gSpellCheckWordFoundNum, ScrollWindow()));
}

// The count returned and the number of selection ranges must agree: "teh", "wiht" and "dgo" give
// three of each.
TEST_F(SpellCheck, FindAllSelectsEveryMisspeltWord) {
    UseScript("teh cat wiht a dgo");
    EXPECT_EQ(AllSpellCheckSearch(ScrollWindow()), 3);
    EXPECT_EQ(WEGetNumberSelections(ScrollWEHandle), 3);
    UseScript("the cat");
    EXPECT_EQ(AllSpellCheckSearch(ScrollWindow()), 0);
}

// What a search for every match selects shows in the prompter once the search ends, touching matches each
// with its own hilite, and the next change of the selection (an arrow, a click, the next search) takes all of
// it off the screen again: what is left is what a full redraw draws. Both searches that select every match
// at once: the misspelt words, and find all.
TEST_F(SpellCheck, EveryMatchFoundComesOffTheScreenWhenTheSelectionMoves) {
    // One way of selecting every match. The members are plain function pointers, so the lambdas
    // below can capture nothing and must work through globals. The second search has to select
    // something different from the first, or moving on to it would leave nothing to take off the
    // screen.
    struct Search {
        const char* name;
        const char* script;
        SInt32 (*all)();
        SInt32 (*other)();
        SInt32 found;
    };
    // In "an ant and a banana" the text "an" occurs five times, and the two in "banana" touch each
    // other, which is the case where neighbouring ranges could be merged into one. Searching for
    // "nd" then leaves a single match.
    const Search searches[] = {
        {"misspelt words", "teh cat wiht a dgo", [] { return AllSpellCheckSearch(ScrollWindow()); },
         [] {
             // Learning "teh" makes the second search select only "wiht" and "dgo", so one hilite
             // has to disappear while the others stay.
             SpellCheckerLearnWord("teh");
             return AllSpellCheckSearch(ScrollWindow());
         },
         3},
        {"find all", "an ant and a banana",
         [] {
             return DoFindAllCommand("an", PickFindTarget(ScrollWindow(), false), false, shiftKey,
                                     kFindExact);
         },
         [] {
             return DoFindAllCommand("nd", PickFindTarget(ScrollWindow(), false), false, shiftKey,
                                     kFindExact);
         },
         5},
    };
    struct Move {
        const char* name;
        void (*move)(const Search&);
    };
    const Move moves[] = {
        {"an arrow", [](const Search&) { WEKey(kRightArrowCharCode, 0, ScrollWEHandle); }},
        {"a click", [](const Search&) { WESetSelection(3, 3, kWESelectSet, ScrollWEHandle); }},
        {"the next search", [](const Search& s) { s.other(); }},
    };
    for (const Search& s : searches)
        for (const Move& m : moves) {
            SCOPED_TRACE(std::string(s.name) + " then " + m.name);
            UseScript(s.script);
            WEActivate(ScrollWEHandle);
            // The text drawn before any search, as the baseline that shows the matches really
            // changed the screen.
            const std::vector<UInt32> plain = RedrawnPrompterTextPixels();
            ASSERT_EQ(s.all(), s.found);
            EXPECT_EQ(WEGetNumberSelections(ScrollWEHandle), s.found) << "touching matches stay apart";
            EXPECT_TRUE(PrompterTextPixels() != plain) << "the matches are not shown";
            // No redraw between: the move starts from what the search itself left on the screen.
            m.move(s);
            EXPECT_TRUE(PrompterTextPixels() == RedrawnPrompterTextPixels())
                << "the screen keeps what the selection no longer holds";
            // The misspelt-words search may have learned "teh" as its next search. Left learned,
            // the fresh search below and the following rounds would find two words instead of
            // three.
            SpellCheckerForgetWord("teh");
            UseScript(s.script);
            WEActivate(ScrollWEHandle);
            ASSERT_EQ(s.all(), s.found);
            EXPECT_TRUE(PrompterTextPixels() == RedrawnPrompterTextPixels())
                << "the matches are not shown as a redraw shows them";
        }
}

// The script does hold a misspelt word, so the empty result comes from the switched-off state
// alone. SpellCheckFindNext reports nothing found as -1, because 0 would mean the first word.
TEST_F(SpellCheck, AWindowWithoutCheckableTextFindsNothing) {
    UseScript("teh");
    gEditOn = 0;
    EXPECT_FALSE(NewSpellCheckSearch(0, ScrollWindow()));
    EXPECT_EQ(SpellCheckFindNext(false, 0, nullptr), -1);
}

// Choosing each item twice checks both directions, and expects every flag to be off at the start.
// The menu's mark must follow the flag each time.
TEST_F(SpellCheck, TheOptionsMenuTogglesEachAcceptanceWithItsMark) {
    const std::pair<SInt16, bool*> items[] = {{kAcceptCapitalisedItem, &gSpellCheckProperNounsValue},
                                              {kAcceptAllCapitalsItem, &gSpellCheckAllCAPsValue},
                                              {kAcceptNonLettersItem, &gSpellCheckNonAlphaValue}};
    MenuRef menu = GetMenuHandle(kSpellingOptionsMenuID);
    ASSERT_NE(menu, nullptr);
    for (const auto& [item, flag] : items) {
        ASSERT_EQ(DoCommand(MakeMenuCommand(kSpellingOptionsMenuID, item)), 0);
        EXPECT_TRUE(*flag);
        EXPECT_NE(GetItemMark(menu, MenuItemIndex(item)), 0);
        ASSERT_EQ(DoCommand(MakeMenuCommand(kSpellingOptionsMenuID, item)), 0);
        EXPECT_FALSE(*flag);
        EXPECT_EQ(GetItemMark(menu, MenuItemIndex(item)), 0);
    }
}

// The spelling form of the find window, driven as its clicks drive it.
class SpellingForm : public SpellCheck {
  protected:
    // The windows are closed before the base fixture ends the program they belong to.
    void TearDown() override {
        CloseFindReplaceWindow(0);
        if (gHelpWindowState.opened.window) CloseHelpWindow(0);
        SpellCheck::TearDown();
    }
    // The script window is brought to the front before the command, because the check works on the
    // window in front. A failed assertion here leaves only this helper, and the test that called
    // it carries on.
    static void Open(const std::string& script) {
        UseScript(script);
        SelectWindow(ScrollWindow());
        ASSERT_EQ(DoCommand(MakeMenuCommand(kSpellingMenuID, kCheckSpellingItem)), 0);
        ASSERT_NE(gFindReplaceWindowState.opened.dialog, nullptr);
        ASSERT_TRUE(gFindReplaceWindowState.openForSpellCheck);
    }
    // The item number goes straight to the click handler with an empty point, so the tests do not
    // depend on where the buttons lie.
    static void Press(SInt16 item, UInt16 modifiers = 0) {
        EventRecord event{};
        event.modifiers = modifiers;
        MouseInFindReplaceWindow(event, gFindReplaceWindowState.opened.dialog, Point{}, item);
    }
    // The length handed back sets the size of the result, up to 255 characters.
    static std::string Field(SInt16 item) {
        char text[256] = {};
        SInt32 length = 255, total = 0;
        GetMyControlEditText(kFindReplaceWindowReference, gFindReplaceWindowState.opened.dialog, item, 0, 255,
                             text, &length, &total);
        return std::string(text, size_t(length));
    }
    // An item that does not exist reads as an empty title, so the comparison fails instead of
    // following a null pointer.
    static std::string Title(SInt16 item) {
        const MyControlItem* record = ControlFromItemNum(gFindReplaceWindowState.opened.dialog, item);
        return record ? std::string(PStringView(record->title)) : std::string();
    }
    // The row is selected first because the click that follows carries only the item, not the row.
    static void ChooseGuess(SInt16 row) {
        SelectMyControlList(kFindReplaceWindowReference, gFindReplaceWindowState.opened.dialog,
                            kFindReplaceLettersItem, row, true);
        Press(kFindReplaceLettersItem);
    }
    static std::string HelpText() {
        const Handle text = HelpWEHandle ? WEGetText(HelpWEHandle) : nullptr;
        return text ? std::string(*text, size_t(WEGetTextLength(HelpWEHandle))) : std::string();
    }
};

// Learning moves the walk on without touching the script, while replacing changes it. The file at
// the end holds only the learned word, so the correction "the" must not have been stored with it.
TEST_F(SpellingForm, LearnsOneWordAndReplacesAnotherFromTheGuesses) {
    Open("zorp thw cat");
    EXPECT_EQ(Field(kFindReplaceFindField), "zorp");
    Press(kSpellLearnItem); // learn
    EXPECT_EQ(Field(kFindReplaceFindField), "thw");
    ChooseGuess(0);
    EXPECT_EQ(Field(kFindReplaceReplaceField), "the");
    Press(kFindReplaceReplaceFindItem); // replace and go on
    EXPECT_EQ(PrompterText(), "zorp the cat");
    EXPECT_EQ(Title(kFindReplaceResultItem), "No misspelt words found.");
    std::vector<UInt8> words;
    ASSERT_EQ(ReadWholeFile(PreferencesFolder() + "/spelling words", words), noErr);
    EXPECT_EQ(std::string(words.begin(), words.end()), "zorp\n");
}

// Replacing alone leaves the walk on word 0, with the corrected word now selected and shown in the
// find field. Return, character 13, then checks onward to "wiht".
TEST_F(SpellingForm, ReplaceAloneStaysOnTheWordAndReturnKeepsTheWindowOpen) {
    Open("thw cat wiht");
    EXPECT_EQ(Field(kFindReplaceFindField), "thw");
    EXPECT_EQ(Field(kFindReplaceReplaceField), "the");
    Press(kFindReplaceReplaceItem);
    EXPECT_EQ(PrompterText(), "the cat wiht");
    EXPECT_EQ(Selection(), Place("the"));
    EXPECT_EQ(Field(kFindReplaceFindField), "the");
    EXPECT_EQ(gSpellCheckWordFoundNum, 0);
    PlatformEvent key{};
    key.charCode = 13;
    KeyInFindReplaceWindow(EventRecord{}, kFindReplaceWindowReference, gFindReplaceWindowState.opened.dialog,
                           key);
    EXPECT_EQ(Field(kFindReplaceFindField), "wiht");
    EXPECT_NE(gFindReplaceWindowState.opened.window, nullptr);
}

// Both forms share one window state, told apart by openForSpellCheck. The button titles are
// brought up to date by RetitleFindReplaceButtons, which is why the find button still reads "Find"
// until the first call.
TEST_F(SpellingForm, TheFindFormAndTheSpellingFormReplaceEachOther) {
    Open("teh");
    EXPECT_EQ(Title(kFindReplaceFindItem), "Find");
    RetitleFindReplaceButtons(0);
    EXPECT_EQ(Title(kFindReplaceFindItem), "Check Next");
    DoCommand(MakeMenuCommand(kEditMenuID, kFindReplaceItem));
    ASSERT_NE(gFindReplaceWindowState.opened.dialog, nullptr);
    EXPECT_FALSE(gFindReplaceWindowState.openForSpellCheck);
    RetitleFindReplaceButtons(0);
    EXPECT_EQ(Title(kFindReplaceFindItem), "Find");
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSpellingMenuID, kCheckSpellingItem)), 0);
    EXPECT_TRUE(gFindReplaceWindowState.openForSpellCheck);
}

// The button reads one label, "Learn Word", whatever the modifiers, but for Option over a learned word.
TEST_F(SpellingForm, TheLearnButtonForgetsALearnedWordWithOption) {
    Open("blip");
    // Learned ahead of time so that the Option label has a learned word to act on further down.
    ASSERT_TRUE(SpellCheckerLearnWord("zorp"));
    const std::pair<UInt16, const char*> labels[] = {
        {0, "Learn Word"}, {optionKey, "Learn Word"}, {UInt16(optionKey | shiftKey), "Learn Word"}};
    for (const auto& [modifiers, label] : labels) {
        RetitleSpellingLearnButton(modifiers);
        EXPECT_EQ(Title(kSpellLearnItem), label);
    }
    Press(kSpellLearnItem);
    EXPECT_TRUE(SpellCheckerHasLearnedWord("blip")) << "the button learns with Option held as without";
    // The label depends on the word in the replace field as well as on Option: with the learned
    // "zorp" there, Option now gives "Forget Word".
    SetMyControlEditText(kFindReplaceWindowReference, gFindReplaceWindowState.opened.dialog,
                         kFindReplaceReplaceField, "zorp", 4, kMyEditText);
    RetitleSpellingLearnButton(optionKey);
    EXPECT_EQ(Title(kSpellLearnItem), "Forget Word");
    // This click carries no modifiers; the retitling with Option just before it is what turns it
    // into forgetting.
    Press(kSpellLearnItem);
    EXPECT_FALSE(SpellCheckerHasLearnedWord("zorp"));
    EXPECT_EQ(PrompterText(), "blip");
}

// Two clicks ignore "blip" and then "zorp", after which only the known "cat" is left. The help
// window lists the ignored words in that order, each followed by a blank, and a removal takes the
// blank along with the word.
TEST_F(SpellingForm, IgnoredWordsAreListedInTheHelpWindowAndRemovedFromThere) {
    Open("blip zorp cat");
    Press(kSpellIgnoreItem);
    Press(kSpellIgnoreItem);
    EXPECT_EQ(Title(kFindReplaceResultItem), "No misspelt words found.");
    Press(kSpellShowIgnoredItem);
    ASSERT_NE(gHelpWindowState.opened.window, nullptr);
    EXPECT_EQ(gSearchDictWindowState.showWhat, 4);
    EXPECT_EQ(HelpText(), "blip zorp ");
    // A selection covering one letter is enough to remove the whole word; the later removal
    // selects its word exactly.
    WESetSelection(1, 2, kWESelectSet, HelpWEHandle); // inside "blip"
    RemoveFromIgnored();
    EXPECT_EQ(HelpText(), "zorp ");
    WESetSelection(0, 4, kWESelectSet, HelpWEHandle);
    RemoveFromIgnored();
    EXPECT_EQ(HelpText(), "");
    EXPECT_TRUE(SpellCheckerIgnoredWords().empty());
}

// The correction is made in the edit window, yet the totals checked are the script's. "the big" in
// place of "thw" turns three words into four, each of one syllable.
TEST_F(SpellingForm, CheckingTheEditWindowCountsTheScriptsWordsAndSyllablesAgain) {
    UseScript("thw cat sat");
    OpenTextEditWindow();
    ASSERT_TRUE(PutEditTextInBox());
    // Open() is not used here because it would bring the prompter to the front, and the check
    // would then run there instead of in the edit window.
    SelectWindow(gEditWindowState.opened.window);
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSpellingMenuID, kCheckSpellingItem)), 0);
    ASSERT_EQ(Field(kFindReplaceFindField), "thw");
    SetMyControlEditText(kFindReplaceWindowReference, gFindReplaceWindowState.opened.dialog,
                         kFindReplaceReplaceField, "the big", 7, kMyEditText);
    Press(kFindReplaceReplaceFindItem);
    const Handle text = WEGetText(EditWEHandle);
    EXPECT_EQ(std::string(*text, size_t(WEGetTextLength(EditWEHandle))), "the big cat sat");
    EXPECT_EQ(gTotalWords, 4);
    EXPECT_EQ(gTotalSyllables, 4);
    // Closed by the test itself, since this fixture's TearDown closes just the find and help
    // windows.
    CloseEditWindow(0);
}

// The whole script appears as the context because both limits are out of reach: on each side of
// "teh" there are four blanks and 15 characters.
TEST_F(SpellingForm, ShowInContextIsKeptAndFindAllCountsInTheForm) {
    Open("The cat sat on teh mat wiht a dog");
    EXPECT_EQ(Field(kFindReplaceFindField), "teh");
    Press(kSpellContextItem);
    EXPECT_EQ(Field(kFindReplaceFindField), "The cat sat on teh mat wiht a dog");
    EXPECT_EQ(GetPref(gThePreferences, kPrefSpellCheckShowInContext), 1);
    // The fourth button finds every misspelt word and replaces none: so it is titled, and so it reports.
    RetitleFindReplaceButtons(0);
    EXPECT_EQ(Title(kFindReplaceAllItem), "Find All");
    Press(kFindReplaceAllItem);
    EXPECT_EQ(Title(kFindReplaceResultItem), "2");
    EXPECT_EQ(Title(kFindReplaceCountLabelItem), "misspelt words selected");
    EXPECT_EQ(WEGetNumberSelections(ScrollWEHandle), 2);
    EXPECT_EQ(PrompterText(), "The cat sat on teh mat wiht a dog");
    // With nothing misspelt, finding all reports the count "0", unlike the walk, which ends with a
    // sentence in the same item.
    UseScript("the cat");
    Press(kFindReplaceAllItem);
    EXPECT_EQ(Title(kFindReplaceResultItem), "0");
}

} // namespace
