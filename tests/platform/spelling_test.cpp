// The spell checker against a small dictionary of its own: checking, guesses, learned words kept once in the
// personal word file, forgetting, ignored words, and the fake checker the program's tests use.
#include "platform/file_io.h"
#include "platform/spelling.h"
#include "platform/state_reset.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Points the process-wide spell checker at a four-word dictionary written to a temporary folder,
// then checks lookups, guesses and the words a user adds. Because folders, personal file, ignored
// words and the fake checker are shared state, the fixture resets the platform before and after
// each test. Learned words live both in memory and in the personal file, and the tests check that
// the two agree, also when a write fails.
class SpellChecker : public ::testing::Test {
  protected:
    // Resets first, so nothing from an earlier test remains, and writes both dictionary files
    // before naming the folder, so they are there whenever the checker reads them.
    void SetUp() override {
        ResetPlatformState();
        Write("xx_XX.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwz\n");
        // The first line of a .dic file is its word count, so it has to follow changes to the
        // list.
        Write("xx_XX.dic", "4\nhello\nworld\nprompter\ncafé\n");
        SetSpellCheckerFolders({dir.path()});
    }
    void TearDown() override { ResetPlatformState(); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.path() + "/" + name, std::ios::binary) << text;
    }
    // Returns an empty string if the file cannot be opened, so a missing file shows as a failed
    // comparison.
    std::string Read(const std::string& name) {
        std::ifstream in(dir.path() + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    TempDir dir;
};

TEST_F(SpellChecker, ChecksAndGuessesWithTheDictionary) {
    ASSERT_TRUE(SpellCheckerAvailable());
    EXPECT_TRUE(SpellCheckerKnowsWord("hello"));
    EXPECT_TRUE(SpellCheckerKnowsWord("café"));
    EXPECT_FALSE(SpellCheckerKnowsWord("helo"));
    const std::vector<std::string> guesses = SpellCheckerSuggestions("wrold");
    // Looks for "world" anywhere in the list, since the dictionary library may offer other guesses
    // and choose their order.
    EXPECT_NE(std::find(guesses.begin(), guesses.end(), "world"), guesses.end());
    EXPECT_TRUE(SelectSpellCheckerLanguage(0));
    // There is one dictionary, so index 1 does not exist; the failed choice must leave the first
    // one in use.
    EXPECT_FALSE(SelectSpellCheckerLanguage(1));
    EXPECT_TRUE(SpellCheckerKnowsWord("prompter"));
}

TEST_F(SpellChecker, WithoutADictionaryNothingIsAvailable) {
    SetSpellCheckerFolders({dir.path() + "/none"});
    EXPECT_FALSE(SpellCheckerAvailable());
    EXPECT_FALSE(SpellCheckerKnowsWord("hello"));
    EXPECT_TRUE(SpellCheckerSuggestions("hello").empty());
}

TEST_F(SpellChecker, LearnedWordsAreStoredOnceInThePersonalFileAndForgotten) {
    Write("words", "zorp\n");
    SetSpellCheckerPersonalFile(dir.path() + "/words");
    EXPECT_TRUE(SpellCheckerKnowsWord("zorp"));
    ASSERT_TRUE(SpellCheckerLearnWord("orvalis"));
    // Learning a known word succeeds again without adding a second line.
    ASSERT_TRUE(SpellCheckerLearnWord("orvalis"));
    EXPECT_TRUE(SpellCheckerKnowsWord("orvalis"));
    EXPECT_TRUE(SpellCheckerHasLearnedWord("orvalis"));
    // The file is kept sorted, so the new word comes before the one that was there.
    EXPECT_EQ(Read("words"), "orvalis\nzorp\n");
    ASSERT_TRUE(SpellCheckerForgetWord("zorp"));
    EXPECT_FALSE(SpellCheckerKnowsWord("zorp"));
    EXPECT_EQ(Read("words"), "orvalis\n");
    // Read again by the next run.
    SetSpellCheckerPersonalFile(dir.path() + "/words");
    EXPECT_TRUE(SpellCheckerHasLearnedWord("orvalis"));
}

TEST_F(SpellChecker, AWordThatCannotBeWrittenIsNotLearned) {
    SetSpellCheckerPersonalFile(dir.path() + "/missing/words");
    EXPECT_FALSE(SpellCheckerLearnWord("orvalis"));
    // A word that could not be saved must not be accepted for the rest of the run either.
    EXPECT_FALSE(SpellCheckerKnowsWord("orvalis"));
}

// Learning or forgetting a word while the disk fails at any step of the write leaves the old file whole and
// alone in its folder, and the word as it was.
TEST_F(SpellChecker, AWordThatCannotBeWrittenLeavesTheOldFileWhole) {
    // A folder apart from the dictionary's, so it holds the word file alone and a leftover
    // temporary file would raise the count below.
    TempDir words;
    const std::string file = words.Write("words", "zorp\n");
    SetSpellCheckerPersonalFile(file);
    for (FileFaultStep step :
         {FileFaultStep::kOpen, FileFaultStep::kWrite, FileFaultStep::kSync, FileFaultStep::kRename}) {
        SCOPED_TRACE(int(step));
        InjectFileFault(step);
        EXPECT_FALSE(SpellCheckerLearnWord("orvalis"));
        EXPECT_FALSE(SpellCheckerHasLearnedWord("orvalis"));
        // The failed learning used up the first fault, so forgetting needs its own.
        InjectFileFault(step);
        EXPECT_FALSE(SpellCheckerForgetWord("zorp"));
        EXPECT_TRUE(SpellCheckerHasLearnedWord("zorp"));
        // A fault still pending would mean that the write never reached this step and the case had
        // proved nothing.
        EXPECT_FALSE(FileFaultPending());
        std::vector<UInt8> bytes;
        ASSERT_EQ(ReadWholeFile(file, bytes), noErr);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "zorp\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(words.path()), {}), 1);
    }
    // With no fault armed the same word can be learned, so the failures left nothing blocked.
    ASSERT_TRUE(SpellCheckerLearnWord("orvalis"));
    std::vector<UInt8> bytes;
    ASSERT_EQ(ReadWholeFile(file, bytes), noErr);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "orvalis\nzorp\n");
}

TEST_F(SpellChecker, IgnoredWordsAreAcceptedUntilRemoved) {
    SpellCheckerIgnoreWord("grok");
    // The second word shows that removing one leaves the other ignored.
    SpellCheckerIgnoreWord("zed");
    EXPECT_TRUE(SpellCheckerKnowsWord("grok"));
    SpellCheckerRemoveIgnoredWord("grok");
    EXPECT_FALSE(SpellCheckerKnowsWord("grok"));
    EXPECT_EQ(SpellCheckerIgnoredWords(), std::vector<std::string>{"zed"});
    SpellCheckerRemoveIgnoredWord("zed");
    EXPECT_TRUE(SpellCheckerIgnoredWords().empty());
}

TEST_F(SpellChecker, TheFakeKnowsOnlyItsWordsAndGuessesOneLetterApart) {
    UseFakeSpellChecker({"cat", "cart", "dog"});
    EXPECT_TRUE(SpellCheckerKnowsWord("cat"));
    EXPECT_FALSE(SpellCheckerKnowsWord("hello"));
    EXPECT_EQ(SpellCheckerSuggestions("cst"), std::vector<std::string>{"cat"});
    // Inserting an a gives "cart" and replacing the r gives "cat". For "cst" above, "cart" is two
    // edits away and is left out.
    EXPECT_EQ(SpellCheckerSuggestions("crt"), (std::vector<std::string>{"cart", "cat"}));
}

} // namespace
