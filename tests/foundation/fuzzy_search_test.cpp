// The text search: substrings and whole words in every kind of text, forwards and backwards from the
// selection, the loose word matchers, the class filter, the word-game rack and the style search.
#include "texttools/fuzzy_search.h"

#include "text_measure_fixture.h"

#include "foundation/error_dialog.h"
#include "macros/macro_windows.h"
#include "platform/memory.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/tool_windows.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"
#include "texttools/search_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds a length byte followed by the characters, with no terminator. The length is cut to eight
// bits, so a string must stay within 255 characters: 256 would store a length of 0. The vector
// owns the bytes, so a pointer from data() is good only while that vector lives.
std::vector<UInt8> Pascal(const std::string& s) {
    std::vector<UInt8> p(s.size() + 1);
    p[0] = UInt8(s.size());
    std::copy(s.begin(), s.end(), p.begin() + 1);
    return p;
}

// The handle is exactly as long as the text and has no terminator, so a search must take the
// length from the handle. The caller owns it; the tests store it in a program global and dispose
// of it there.
Handle TextHandle(const std::string& text) {
    Handle h = NewHandle(Size(text.size()));
    std::copy(text.begin(), text.end(), *h);
    return h;
}

// Searches a caller's buffer (source 9).
SInt32 InBuffer(const std::string& text, const std::string& pattern, bool wholeWords, bool backwards,
                UInt16 type, SInt32* length = nullptr) {
    // The temporary pattern lives until the call has returned, so its data pointer is good
    // throughout the search. The text's length is passed separately, and the last argument leaves
    // out the search options.
    return FindNextInText(kSourceBuffer, Pascal(pattern).data(), text.data(), SInt32(text.size()), wholeWords,
                          backwards, type, length, nullptr);
}

// The searched texts, their word arrays and their views are program globals, so the fixture has to
// put them back after each test. Otherwise one test's text or selection would decide where the
// next test's search begins.
class FuzzySearch : public TextMeasureTest {
  protected:
    // Counting the script's words for a search also sets the script's counts, which other tests read.
    void SetUp() override {
        TextMeasureTest::SetUp();
        // The order here is words, lines, syllables, and TearDown reads the same positions back.
        savedCounts = {gTotalWords, gTotalLines, gTotalSyllables};
    }
    void TearDown() override {
        gTotalWords = savedCounts[0];
        gTotalLines = savedCounts[1];
        gTotalSyllables = savedCounts[2];
        // Texts and the arrays counted from them go together. Setting each global to null matters
        // as much as disposing of it: an array left behind would describe a text that no longer
        // exists, and a dangling handle would be disposed of twice.
        for (Handle* h : {&myHelpText, &gHelpWordLineArray, &gDictionaryResource, &dictionaryWordLineArray,
                          &myNonverbalText, &gNonverbalWordLineArray, &myMacroEditorText,
                          &gMacroEditWordLineArray, &gSpellCheckResource, &spellcheckDictionaryWordLineArray,
                          &myTextResource, &myWordLineArray, &mySyllableArray}) {
            if (*h) DisposeHandle(*h);
            *h = nullptr;
        }
        // These globals only borrow the fixture's view, so they are cleared and not disposed of,
        // and that happens before the base class tears down.
        HelpWEHandle = ScrollWEHandle = nullptr;
        gNumBlankLinesNeeded = 0;
        TextMeasureTest::TearDown();
    }
    // The help text (source 4) holds the text; with a view, the view shows it with the selection.
    void UseHelpText(const std::string& text, bool withView = false, SInt32 selStart = 0, SInt32 selEnd = 0) {
        // The old handle is overwritten, not disposed of, so a test that calls this in a loop must
        // first dispose of the previous text and its word array.
        myHelpText = TextHandle(text);
        if (!withView) return;
        Layout(text, 2000);
        HelpWEHandle = we;
        // The selection is where a search of the help text starts, so it is set last, once the
        // view holds the text.
        WESetSelection(selStart, selEnd, 0, we);
    }
    // No text is handed over: for this source the search reads the global help text, which is why
    // null and 0 are passed.
    SInt32 InHelp(const std::string& pattern, bool wholeWords, bool backwards, UInt16 type,
                  SInt32* length = nullptr, SearchOptions* options = nullptr) {
        return FindNextInText(kSourceHelp, Pascal(pattern).data(), nullptr, 0, wholeWords, backwards, type,
                              length, options);
    }
    std::array<SInt32, 3> savedCounts{};
};

// A caller's buffer has no selection, so a forward search begins at 0 and a backward one at the
// end. "at" stands at 5, 9 and 20 in this text, which gives 5 forwards and 20 backwards.
TEST_F(FuzzySearch, SubstringsInACallersTextForwardsAndBackwards) {
    const std::string text = "The cat sat on the mat.";
    struct Case {
        const char* pattern;
        bool backwards;
        UInt16 type;
        SInt32 want;
    } cases[] = {
        {"at", false, kFindExact, 5},
        {"at", true, kFindExact, 20},
        {"THE", false, kFindExact, 0}, // case-blind, at the very start
        {"THE", true, kFindExact, 15},
        {".", false, kFindExact, 22}, // at the very end
        {"mat.", true, kFindExact, 19},
        {"zz", false, kFindExact, -1},
        {"zz", true, kFindExact, -1},
        {"The cat sat on the mat. And more", false, kFindExact, -1}, // longer than the text
        {"T", false, kFindExact | kFindLowerCase, 6},                // the class filter passes only "t"
        {"T", true, kFindExact | kFindCapitals, 0},
        {"", false, kFindCapitals, 0}, // an empty pattern finds a character of a class
        {"", true, kFindPunctuation, 22},
        {"", false, kFindDigits, -1},
        {"", false, kFindExact, -1}, // no class asked for
    };
    for (const Case& c : cases) {
        // Starting from -1 shows up a match that forgets to report its length.
        SInt32 length = -1;
        EXPECT_EQ(InBuffer(text, c.pattern, false, c.backwards, c.type, &length), c.want)
            << '"' << c.pattern << "\" backwards " << c.backwards;
        if (c.want >= 0) {
            // An empty pattern with a class matches a single character, so the expected length is
            // never below 1.
            EXPECT_EQ(length, std::max<SInt32>(SInt32(std::strlen(c.pattern)), 1)) << c.pattern;
        }
    }
    SInt32 length = 0;
    EXPECT_EQ(InBuffer("xxab", "ab", false, false, kFindExact, &length), 2);
    EXPECT_EQ(length, 2);
    // The digits stand at 2 and 4, so the forward search stops at the 3 and the backward one at
    // the 9.
    EXPECT_EQ(InBuffer("ab3c9", "", false, false, kFindDigits, &length), 2);
    EXPECT_EQ(length, 1);
    EXPECT_EQ(InBuffer("ab3c9", "", false, true, kFindDigits), 4);
}

TEST_F(FuzzySearch, StringSourcesAndUnknownSources) {
    const auto name = Pascal("notes.macro.txt");
    const auto dot = Pascal(".macro");
    // The length argument is 0 here because a Pascal string carries its own length in its first
    // byte. Offsets count from the first character after that byte, so the first dot of
    // "notes.macro.txt" is at 5 and not at 6.
    EXPECT_EQ(FindNextInText(kSourcePString, dot.data(), name.data(), 0, false, false, kFindExact, nullptr,
                             nullptr),
              5);
    EXPECT_EQ(FindNextInText(kSourcePString, Pascal(".").data(), name.data(), 0, false, true, kFindExact,
                             nullptr, nullptr),
              11);
    // A C string is measured by its terminator, so 0 is passed as the length here too.
    EXPECT_EQ(
        FindNextInText(kSourceCString, dot.data(), "a.macro", 0, false, false, kFindExact, nullptr, nullptr),
        1);
    EXPECT_EQ(FindNextInText(kSourceCString, Pascal("a").data(), "a.macro", 0, false, true, kFindExact,
                             nullptr, nullptr),
              3);
    // A null buffer is no match even with a length of 5, and the check below shows that it raises
    // no error message.
    EXPECT_EQ(
        FindNextInText(kSourceBuffer, dot.data(), nullptr, 5, false, false, kFindExact, nullptr, nullptr),
        -1);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    // An unsupported source differs from a missing text: it returns the same -1 but also records
    // one message. The record is cleared in every round so that the count belongs to this source
    // alone.
    for (SInt16 source : {5, 6, 13}) {
        ClearRecordedErrorMessages();
        EXPECT_EQ(
            FindNextInText(source, dot.data(), "x.macro", 7, false, false, kFindExact, nullptr, nullptr), -1);
        // The size has to be asserted before the first message is read, as an empty list has no
        // element 0.
        ASSERT_EQ(RecordedErrorMessages().size(), 1u) << source;
        EXPECT_EQ(RecordedErrorMessages()[0], "Text type not supported in FindNextInText");
    }
    // A program text that does not exist is no match, quietly.
    ClearRecordedErrorMessages();
    EXPECT_EQ(InHelp("x", false, false, kFindExact), -1);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// In "the others, other other." the substring search stops inside "others" at 4, while the
// whole-word search goes on to 12. No view is set for these sources, so both directions start at 0
// and the backward search has nothing before it.
TEST_F(FuzzySearch, EveryProgramTextIsSearchedWithItsWords) {
    struct Source {
        SInt16 code;
        Handle* text;
    } sources[] = {
        {kSourceNonverbal, &myNonverbalText},
        {kSourceMacroEditor, &myMacroEditorText},
        {kSourceHelp, &myHelpText},
        {kSourceDictionary, &gDictionaryResource},
        {kSourceSpellCheck, &gSpellCheckResource},
        {kSourceScript, &myTextResource},
    };
    for (const Source& s : sources) {
        *s.text = TextHandle("the others, other other.");
        SInt32 length = 0;
        EXPECT_EQ(FindNextInText(s.code, Pascal("other").data(), nullptr, 0, false, false, kFindExact,
                                 &length, nullptr),
                  4)
            << s.code;
        EXPECT_EQ(FindNextInText(s.code, Pascal("other").data(), nullptr, 0, true, false, kFindExact, &length,
                                 nullptr),
                  12)
            << s.code << ": whole words skip \"others\"";
        EXPECT_EQ(length, 5);
        EXPECT_EQ(FindNextInText(s.code, Pascal("other").data(), nullptr, 0, true, true, kFindExact, &length,
                                 nullptr),
                  -1)
            << s.code << ": backwards from the start there is nothing";
    }
}

// The ends of the text count as boundaries too: "cat" alone matches at 0. In "concatenate" the
// letters at 3 to 5 have a letter on both sides and are refused, so the search goes on to the
// separate word at 16.
TEST_F(FuzzySearch, WholeWordsInACallersTextAreBoundedByNonLetters) {
    struct Case {
        const char* text;
        const char* pattern;
        bool backwards;
        SInt32 want;
    } cases[] = {
        {"concatenate the cat", "cat", false, 16},
        {"concatenate the cat", "cat", true, 16},
        {"concatenate", "cat", false, -1},
        {"cat, cat2 (cat)", "cat", true, 11},
        {"cat", "cat", false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InBuffer(c.text, c.pattern, true, c.backwards, kFindExact), c.want)
            << c.text << " / " << c.pattern << " backwards " << c.backwards;
}

// These matchers compare the pattern with one word of the text at a time, so the pairs are mostly
// given both ways round. "form" finds "from" because two places are swapped, but "acbd" against
// "abdc" differs in three places and is refused.
TEST_F(FuzzySearch, LooseWordMatchersFindTheirWordsAndNothingElse) {
    struct Case {
        const char* text;
        const char* pattern;
        UInt16 type;
        SInt32 want;
        // The length is that of the word found and not of the pattern: "colour" with extra letters
        // finds "colours" and reports 7, and "concatenate" finds "cat" and reports 3.
        SInt32 length;
    } cases[] = {
        {"I came from home", "form", kFindTransposed, 7, 4},
        {"I came form home", "form", kFindTransposed, -1, 0}, // identical is not transposed
        {"abcd badc", "abcd", kFindTransposed, 5, 4},         // two swapped pairs
        {"acbd", "abdc", kFindTransposed, -1, 0},             // differing places that do not cancel
        {"the colours fade", "colour", kFindExtraLetters, 4, 7},
        {"the colour fades", "colours", kFindExtraLetters, -1, 0},
        {"a colour here", "colours", kFindMissingLetters, 2, 6},
        {"a colours here", "colour", kFindMissingLetters, -1, 0},
        {"listen silent", "listen", kFindMixedUp, 7, 6},
        {"listen only", "listen", kFindMixedUp, -1, 0},
        {"we recieve mail", "receive", kFindMisspelled, 3, 7},
        {"we receive mail", "receive", kFindMisspelled, -1, 0}, // the word itself is not misspelled
        {"xyz", "receive", kFindMisspelled, -1, 0},
        {"the cat", "concatenate", kFindPartial, 4, 3},
        {"concatenates", "concatenate", kFindPartial, -1, 0},
        {"xyz bca", "abc", kFindAnyLetter, 4, 3},
        {"xyz", "abc", kFindAnyLetter, -1, 0},
        {"concatenate cat", "cat", kFindExact, 12, 3},
        {"Cat cat", "cat", kFindExact | kFindLowerCase, 4, 3}, // the class filter refuses the capital
        {"Cat cat", "cat", kFindExact | kFindCapitals, -1, 0}, // a word passes only when every letter does
        {"Cat cat", "cat", kFindExact | kFindCapitals | kFindConsonants | kFindVowels, 0, 3},
        {"one two", "", kFindExact, -1, 0},
    };
    for (const Case& c : cases) {
        UseHelpText(c.text);
        SInt32 length = 0;
        EXPECT_EQ(InHelp(c.pattern, true, false, c.type, &length), c.want) << c.text << " / " << c.pattern;
        if (c.want >= 0) {
            EXPECT_EQ(length, c.length) << c.text;
        }
        DisposeHandle(myHelpText);
        myHelpText = nullptr;
        // The word array holds positions in the text just disposed of. It has to go as well, so
        // that the next case has its words counted afresh.
        DisposeHandle(gHelpWordLineArray);
        gHelpWordLineArray = nullptr;
    }
}

// The three "cat" stand at 0, 8 and 16 and the two "dog" at 4 and 12. With 0-3 selected the
// forward search must answer 8, or repeating a search would stay on the same match for ever; with
// a mere caret at 0 the answer is 0.
TEST_F(FuzzySearch, ASearchStartsAtTheSelectionAndStepsPastAMatchAlreadySelected) {
    const std::string text = "cat dog cat dog cat";
    struct Case {
        // Equal values mean a caret, which has nothing selected to step past.
        SInt32 selStart, selEnd;
        bool wholeWords;
        bool backwards;
        const char* pattern;
        SInt32 want;
    } cases[] = {
        {0, 3, false, false, "cat", 8},    // the selection is the match: the next one
        {0, 0, false, false, "cat", 0},    // a caret is not a match
        {8, 11, false, true, "cat", 0},    // backwards past the selected match
        {16, 19, false, false, "cat", -1}, // the last one selected: nothing further
        {0, 3, false, true, "cat", -1},    // the first one selected: nothing before
        {9, 9, false, false, "cat", 16},   // from a caret inside a match
        {0, 3, true, false, "cat", 8},     // the same word by word
        {8, 11, true, true, "cat", 0},
        {11, 11, true, false, "cat", 16}, // a caret just after a word
                                          // looks on from there
        {11, 11, true, true, "dog", 4},   // backwards never takes the word after the caret
        {16, 19, true, false, "cat", -1},
        {0, 3, true, true, "cat", -1},
        {4, 7, true, false, "dog", 12},
    };
    for (const Case& c : cases) {
        UseHelpText(text, true, c.selStart, c.selEnd);
        EXPECT_EQ(InHelp(c.pattern, c.wholeWords, c.backwards, kFindExact), c.want)
            << "selection " << c.selStart << "-" << c.selEnd << " whole " << c.wholeWords << " backwards "
            << c.backwards;
        // The global lets go of the view before it is disposed of, and the fixture's own pointer
        // is cleared afterwards, so that nothing still refers to the dead view.
        HelpWEHandle = nullptr;
        WEDispose(we);
        we = nullptr;
        DisposeHandle(myHelpText);
        myHelpText = nullptr;
        // A substring search needs no word positions, so after such a case there may be no array
        // to dispose of.
        if (gHelpWordLineArray) DisposeHandle(gHelpWordLineArray);
        gHelpWordLineArray = nullptr;
    }
}

TEST_F(FuzzySearch, TheScriptIsSearchedInItsOwnOffsetsWhileThePrompterShowsBlankLines) {
    // While the prompter loops it shows two blank lines before the script; its selection of the second
    // "cat" is at 10-13, which is 8-11 in the script.
    const std::string script = "cat dog cat dog";
    // The global holds the bare script, while the view laid out next has two blank lines in front.
    // Every offset in the view is therefore two higher than in the script.
    myTextResource = TextHandle(script);
    Layout(script, 2000, 2);
    ScrollWEHandle = we;
    // This count has to agree with the blank lines in the layout, since it is what turns the
    // view's 10-13 into the script's 8-11.
    gNumBlankLinesNeeded = 2;
    WESetSelection(10, 13, 0, we);
    // From 8-11 the search backwards reaches the "cat" at 0 and the search forwards the "dog" at
    // 12. Taken unshifted, a backward search from 10 could stop at the selected "cat" itself.
    for (bool wholeWords : {false, true}) {
        EXPECT_EQ(FindNextInText(kSourceScript, Pascal("cat").data(), nullptr, 0, wholeWords, true,
                                 kFindExact, nullptr, nullptr),
                  0)
            << wholeWords;
        EXPECT_EQ(FindNextInText(kSourceScript, Pascal("dog").data(), nullptr, 0, wholeWords, false,
                                 kFindExact, nullptr, nullptr),
                  12)
            << wholeWords;
    }
    EXPECT_NE(myWordLineArray, nullptr) << "whole words count the script's words when they are missing";
}

// In the rack "+" is a wild tile that must be used and "-" one that may stay unused. So "AE+"
// passes over "EA" and takes "SEA", whereas "AE-" can play "EAT" with the tile as T.
TEST_F(FuzzySearch, TheWordGameRackTemplateAndLimits) {
    struct Case {
        const char* name;
        const char* text;
        const char* rack;
        const char* required;
        const char* board;
        const char* forbidden;
        const char* wordTemplate;
        // A limit counts only when its flag is set: "SEAT" passes the minimum length case although
        // the maximum there is 0.
        SInt32 minimum, maximum;
        UInt32 flags;
        SInt32 want;
        // Bit n is set when letter n of the found word is played by a wild tile. S in "SEA" gives
        // 1, T in "EAT" gives 4, and C and T around the template's own A in "CAT" give 1 + 4 = 5.
        UInt32 wildMask;
    } cases[] = {
        {"a must-use tile stands for S", "EA SEA", "AE+", "", "", "", "", 0, 0, 0, 3, 1},
        {"a must-use tile left over", "EA", "AE+", "", "", "", "", 0, 0, 0, -1, 0},
        {"a may-use tile", "EAT", "AE-", "", "", "", "", 0, 0, 0, 0, 4},
        {"too few letters", "TEETH SEAT", "SEAT", "", "", "", "", 0, 0, 0, 6, 0},
        {"forbidden letter", "TEA SEA", "SEAT", "", "", "T", "", 0, 0, kRackForbidden, 4, 0},
        {"required letter", "SEA TEA", "SEA", "T", "", "", "", 0, 0, kRackRequired, 4, 0},
        {"minimum length", "SEA SEAT", "SEAT", "", "", "", "", 4, 0, kRackMinimum, 4, 0},
        {"maximum length", "SEAT SEA", "SEAT", "", "", "", "", 0, 3, kRackMaximum, 5, 0},
        {"board word", "SEAT SAT", "S", "", "XX, AT", "", "", 0, 0, kRackBoardWord, 5, 0},
        {"template", "AT CAT CART", "---", "", "", "", "+A*", 0, 0, kRackTemplate, 3, 5},
        {"template refuses all", "AT", "---", "", "", "", "+A*", 0, 0, kRackTemplate, -1, 0},
    };
    for (const Case& c : cases) {
        UseHelpText(c.text);
        // The options keep bare pointers into these vectors, so they need names that outlive the
        // search. A temporary would be gone at the end of its assignment.
        const auto rack = Pascal(c.rack), required = Pascal(c.required), board = Pascal(c.board),
                   forbidden = Pascal(c.forbidden), wordTemplate = Pascal(c.wordTemplate);
        SearchOptions options;
        options.rack = rack.data();
        options.required = required.data();
        options.boardWords = board.data();
        options.forbidden = forbidden.data();
        options.wordTemplate = wordTemplate.data();
        options.minimumLength = c.minimum;
        options.maximumLength = c.maximum;
        options.flags = c.flags;
        EXPECT_EQ(InHelp(c.rack, true, false, kFindRack, nullptr, &options), c.want) << c.name;
        if (c.want >= 0) {
            // The search writes the mask back into the options, and it is compared only where a
            // word was found.
            EXPECT_EQ(options.wildMask, c.wildMask) << c.name;
        }
        DisposeHandle(myHelpText);
        myHelpText = nullptr;
        DisposeHandle(gHelpWordLineArray);
        gHelpWordLineArray = nullptr;
    }
    // Here 1 means no match, the reverse of the template check below, where 1 means that the word
    // fits.
    EXPECT_EQ(MatchScrabble(reinterpret_cast<const UInt8*>("SEA"), nullptr, 3), 1) << "no options: no match";
}

// "+" takes exactly one letter, "-" one or none, "*" any number including none, and a letter
// stands for itself. The template must use up the whole word: "*T" fits "CAT" but not "CATS".
// "*A*A*A*A*" needs four A's, and "BANANA" has three.
TEST_F(FuzzySearch, TemplatesFitWordsBlockByBlock) {
    struct Case {
        const char* wordTemplate;
        const char* word;
        SInt16 want;
    } cases[] = {
        {"+A*", "CAT", 1},  {"+A*", "CART", 1},     {"+A*", "AT", 0},
        {"-A*", "AT", 1},   {"-A", "AT", 0},        {"C+T", "CAT", 1},
        {"C+T", "CT", 0},   {"C-T", "CT", 1},       {"C-T", "CAT", 1},
        {"C-T", "CART", 0}, {"*T", "CAT", 1},       {"*T", "CATS", 0},
        {"", "", 1},        {"", "A", 0},           {"++", "AB", 1},
        {"++", "ABC", 0},   {"+-", "A", 1},         {"+-", "ABC", 0},
        {"*", "", 1},       {"*A*A*", "BANANA", 1}, {"*A*A*A*A*", "BANANA", 0},
        {"c+t", "CAT", 1}, // letters compare in either case
    };
    // Both lengths are passed in, so neither string needs a length byte here.
    for (const Case& c : cases)
        EXPECT_EQ(CheckForTemplateMatch(reinterpret_cast<const UInt8*>(c.wordTemplate),
                                        SInt32(std::strlen(c.wordTemplate)),
                                        reinterpret_cast<const UInt8*>(c.word), SInt32(std::strlen(c.word))),
                  c.want)
            << c.wordTemplate << " / " << c.word;
}

TEST_F(FuzzySearch, StyleSearchFindsAdjacentMatchingRunsTogether) {
    // "plain " then bold 12 px over "bold", bold 14 px over " big", then plain.
    const std::string text = "plain bold big plain";
    Layout(text, 2000);
    // The style search reads its runs from the view, so no help text handle is needed in this
    // test.
    HelpWEHandle = we;
    auto style = [&](SInt32 from, SInt32 to, UInt8 face, SInt16 size) {
        WETextStyle s;
        s.face = face;
        s.size = size;
        WESetSelection(from, to, 0, we);
        // A failed assertion leaves only the lambda: the test is marked as failed, but the lines
        // after the call still run.
        ASSERT_EQ(WESetStyle(weDoFace | weDoReplaceFace | weDoSize, &s, we), noErr);
    };
    // The whole text is styled first and the two runs after it. In the other order this call would
    // wipe out the bold again.
    style(0, 20, 0, 12);
    style(6, 10, 1, 12);
    style(10, 14, 1, 14);
    WETextStyle bold;
    bold.face = 1;
    bold.size = 14;
    // Bit 1 of the mask asks for the size and bit 2 for bold. Attributes outside the mask are
    // ignored, which is what lets runs of 12 and 14 px join into one match from 6 to 14.
    constexpr UInt16 kBoldOnly = 1 << 2;
    constexpr UInt16 kBoldAndSize = kBoldOnly | 1 << 1;
    struct Case {
        // The start and end describe a match already found, or a caret when equal. From a caret at
        // 12 the match is cut to what remains of the run, 14 - 12 = 2 characters.
        SInt32 start, end;
        bool backwards;
        UInt16 mask;
        SInt32 want, length;
    } cases[] = {
        {0, 0, false, kBoldOnly, 6, 8}, // both bold runs as one match
        {20, 20, true, kBoldOnly, 6, 8},
        {6, 14, false, kBoldOnly, -1, 0}, // the match already found: nothing after it
        {6, 14, true, kBoldOnly, -1, 0},
        {0, 0, false, kBoldAndSize, 10, 4}, // the size picks the second run alone
        {12, 12, false, kBoldOnly, 12, 2},  // from inside a match: what lies after the start
    };
    for (const Case& c : cases) {
        SInt32 length = 0;
        EXPECT_EQ(FindNextStyleInText(kSourceHelp, &bold, c.mask, &length, c.backwards, c.start, c.end),
                  c.want)
            << c.start << " backwards " << c.backwards << " mask " << c.mask;
        if (c.want >= 0) {
            EXPECT_EQ(length, c.length) << c.start;
        }
    }
    WESetSelection(0, 0, 0, we);
    SInt32 length = 0;
    // A start of -1 takes the place from the view's selection, which is why the caret was set to 0
    // just before.
    EXPECT_EQ(FindNextStyleInText(kSourceHelp, &bold, kBoldOnly, &length, false, -1, 0), 6)
        << "from the selection";
    // A supported source without a view is quietly no match; the buffer source below gives the
    // same -1 but records an error.
    EXPECT_EQ(FindNextStyleInText(kSourceMacroEditor, &bold, kBoldOnly, &length, false, 0, 0), -1)
        << "no view";
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_EQ(FindNextStyleInText(kSourceBuffer, &bold, kBoldOnly, &length, false, 0, 0), -1);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(RecordedErrorMessages()[0], "Text type not supported in FindNextStyleInText");
}

// The result is 0 for identical and 1 for different, so an empty mask gives 0: nothing is
// compared.
TEST(FuzzyMatchers, IdenticalStyleComparesOnlyTheMaskedAttributes) {
    WETextStyle a, b;
    a.font = b.font = 3;
    a.size = 12;
    b.size = 14;
    // Face bit n is tested by mask bit n + 2. Both faces have the value 1, so mask 4 finds them
    // equal; only this one has the value 4, so mask 16 finds a difference.
    a.face = 1 | 4;
    b.face = 1;
    // The colours differ by the smallest step in one channel, and mask 1 << 9 still has to report
    // that.
    a.color = {0xFFFF, 0, 0};
    b.color = {0xFFFF, 0, 1};
    struct Case {
        UInt16 mask;
        SInt16 want;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 0}, {16, 1}, {1 << 9, 1}, {1 | 4 | 8 | 32, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(IdenticalStyle(&a, &b, c.mask), c.want) << c.mask;
}

} // namespace
