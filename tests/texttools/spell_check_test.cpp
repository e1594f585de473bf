// The spelling walk on the running program's script with the fake checker: which words are accepted, the
// text shown around a word, moving on after a correction, checking again from the start, learning and
// ignoring, and the spelling menus.
#include "shell/program_fixture.h"

#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/menus.h"
#include "platform/spelling.h"
#include "scroll/prompter_window.h"
#include "shell/commands.h"
#include "shell/mode_switching.h"
#include "support/dialog_player.h"
#include "support/prompter_text.h"
#include "support/step_player.h"
#include "textengine/text_engine.h"
#include "texttools/spell_check.h"

#include <cstring>
#include <string>
#include <utility>

namespace {

class SpellCheck : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseFakeSpellChecker({"The", "the", "cat", "sat", "on", "mat", "with", "a", "dog", "big"});
        Start();
        gEditOn = 1;
    }
    static std::pair<SInt32, SInt32> Selection() {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        return {start, end};
    }
    static std::pair<SInt32, SInt32> Place(const std::string& word) {
        const SInt32 at = SInt32(PrompterText().find(word));
        return {at, at + SInt32(word.size())};
    }
};

struct AcceptCase {
    const char* word;
    bool capitals, properNouns, nonLetters;
    bool accepted;
};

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
    for (const AcceptCase& c : cases) {
        gSpellCheckAllCAPsValue = c.capitals;
        gSpellCheckProperNounsValue = c.properNouns;
        gSpellCheckNonAlphaValue = c.nonLetters;
        EXPECT_EQ(SpellWordAccepted(c.word, false), c.accepted)
            << c.word << " capitals " << c.capitals << " proper " << c.properNouns << " non-letters "
            << c.nonLetters;
    }
}

struct ContextCase {
    const char* text;
    const char* word;
    const char* context;
};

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
        SInt32 from = -1, length = -1;
        const UInt8* context = GetTextForShowContext(reinterpret_cast<const UInt8*>(text.data()),
                                                     SInt32(text.size()), start, end, &from, &length);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(context), size_t(length)), c.context) << c.text;
        EXPECT_EQ(SInt32(reinterpret_cast<const char*>(context) - text.data()), from);
    }
}

TEST_F(SpellCheck, AfterACorrectionTheWalkGoesOnFromTheWordAfterIt) {
    UseScript("The cat sat on teh mat wiht a dog");
    ASSERT_TRUE(NewSpellCheckSearch(0, myScrollWindow));
    EXPECT_EQ(gMisspelledWord, "teh");
    EXPECT_EQ(Selection(), Place("teh"));
    // The correction holds two words and is longer: the words are counted again and the next one checked
    // is the one after it, at its new place.
    ASSERT_TRUE(ReplaceMisspelledWord("the big", false, myScrollWindow));
    EXPECT_EQ(PrompterText(), "The cat sat on the big mat wiht a dog");
    EXPECT_EQ(gMisspelledWord, "wiht");
    EXPECT_EQ(Selection(), Place("wiht"));
    ASSERT_TRUE(ReplaceMisspelledWord("with", false, myScrollWindow));
    EXPECT_EQ(PrompterText(), "The cat sat on the big mat with a dog");
    EXPECT_TRUE(gMisspelledWord.empty());
    EXPECT_EQ(gSpellCheckWordFoundNum, 0);
}

TEST_F(SpellCheck, ReplaceAndCheckFromTheStartChecksTheFirstWord) {
    UseScript("teh cat wiht");
    ASSERT_TRUE(NewSpellCheckSearch(0, myScrollWindow));
    ASSERT_TRUE(NewSpellCheckSearch(gSpellCheckWordFoundNum + 1, myScrollWindow));
    EXPECT_EQ(gMisspelledWord, "wiht");
    ASSERT_TRUE(ReplaceMisspelledWord("with", true, myScrollWindow));
    EXPECT_EQ(gMisspelledWord, "teh");
    EXPECT_EQ(gSpellCheckWordFoundNum, 0);
}

TEST_F(SpellCheck, LearnedAndIgnoredWordsArePassedOver) {
    UseScript("zorp cat blip zorp");
    ASSERT_TRUE(NewSpellCheckSearch(0, myScrollWindow));
    EXPECT_EQ(gMisspelledWord, "zorp");
    ASSERT_TRUE(SpellCheckerLearnWord("zorp"));
    ASSERT_TRUE(NewSpellCheckSearch(gSpellCheckWordFoundNum, myScrollWindow));
    EXPECT_EQ(gMisspelledWord, "blip");
    SpellCheckerIgnoreWord("blip");
    EXPECT_FALSE(NewSpellCheckSearch(gSpellCheckWordFoundNum, myScrollWindow));
}

TEST_F(SpellCheck, FindAllSelectsEveryMisspeltWord) {
    UseScript("teh cat wiht a dgo");
    EXPECT_EQ(AllSpellCheckSearch(myScrollWindow), 3);
    EXPECT_EQ(WEGetNumberSelections(ScrollWEHandle), 3);
    UseScript("the cat");
    EXPECT_EQ(AllSpellCheckSearch(myScrollWindow), 0);
}

TEST_F(SpellCheck, AWindowWithoutCheckableTextFindsNothing) {
    UseScript("teh");
    gEditOn = 0;
    EXPECT_FALSE(NewSpellCheckSearch(0, myScrollWindow));
    EXPECT_EQ(SpellCheckFindNext(false, 0, nullptr), -1);
}

TEST_F(SpellCheck, TheOptionsMenuTogglesEachAcceptanceWithItsMark) {
    EXPECT_EQ(CommandWaitsFor(kSpellingMenuID, 1), nullptr);
    const std::pair<SInt16, bool*> items[] = {
        {1, &gSpellCheckProperNounsValue}, {2, &gSpellCheckAllCAPsValue}, {3, &gSpellCheckNonAlphaValue}};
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

TEST_F(SpellCheck, TheSpellingWindowLearnsOneWordAndReplacesAnotherFromTheGuesses) {
    UseScript("zorp thw cat");
    SelectWindow(myScrollWindow);
    std::vector<std::string> shown;
    StepPlayer player({
        [&](DialogPtr d) {
            shown.push_back(ItemTextOf(d, 8));
            PressDialogItem(d, 5); // learn
        },
        [&](DialogPtr d) {
            shown.push_back(ItemTextOf(d, 8));
            PressDialogItem(d, 12); // the first guess into the correction field
        },
        [&](DialogPtr d) {
            shown.push_back(ItemTextOf(d, 9));
            PressDialogItem(d, 3); // replace
        },
        [&](DialogPtr d) {
            shown.push_back(ItemTextOf(d, 10));
            PressDialogItem(d, 2); // done
        },
    });
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSpellingMenuID, 1)), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"zorp", "thw", "the", "No misspelt words found."}));
    EXPECT_EQ(PrompterText(), "zorp the cat");
    std::vector<UInt8> words;
    ASSERT_EQ(ReadWholeFile(PreferencesFolder() + "/spelling words", words), noErr);
    EXPECT_EQ(std::string(words.begin(), words.end()), "zorp\n");
}

} // namespace
