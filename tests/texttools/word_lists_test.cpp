// Word lists and their user words: joining the two lists, adding words once and only those the list lacks,
// removing them with their blank, and the auxiliary file written, replaced and removed.
#include "texttools/word_lists.h"

#include "foundation/app_paths.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(WordLists, JoiningKeepsTheLastAndFirstWordsApartAndBlanksNonLetters) {
    EXPECT_EQ(JoinWordLists("apple pear", "plum"), "apple pear plum");
    EXPECT_EQ(JoinWordLists("apple pear\r", "plum"), "apple pear plum");
    EXPECT_EQ(JoinWordLists("don't 42", ""), "don t   ");
    EXPECT_EQ(MakeAuxDictionaryName("Words.en.txt"), "Words User Words.txt");
}

struct AddCase {
    const char* aux;
    const char* loaded;
    const char* words;
    const char* result;
};

TEST(WordLists, AddingAppendsOnlyMissingWordsAndEachOnce) {
    const AddCase cases[] = {
        {"", "apple pear", "plum", "plum"},
        {"plum", "apple pear plum", "kiwi apple", "plum kiwi"},
        {"plum", "apple pear plum", "kiwi kiwi", "plum kiwi"}, // a word given twice is stored once
        {"", "apple", "don't", "don t"},                       // the apostrophe splits the word
        {"plum", "apple plum", "apple plum", "plum"},          // nothing new: unchanged
        {"", "pineapple", "apple", "apple"},                   // found only as a whole word
    };
    for (const AddCase& c : cases)
        EXPECT_EQ(AddWordsToList(c.aux, c.loaded, c.words), c.result) << c.words;
}

TEST(WordLists, RemovingTakesTheWordWithOneBlank) {
    EXPECT_EQ(RemoveWordsFromList("plum kiwi fig", "kiwi"), "plum fig");
    EXPECT_EQ(RemoveWordsFromList("plum kiwi fig", "plum fig"), "kiwi ");
    EXPECT_EQ(RemoveWordsFromList("pineapple apple", "apple"), "pineapple ");
    EXPECT_EQ(RemoveWordsFromList("kiwi", "kiwi"), "");
    EXPECT_EQ(RemoveWordsFromList("kiwi", "apple"), "kiwi");
}

class WordListFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        saved[0] = gOVPaths[kApplicationSlot];
        saved[1] = gOVPaths[kFirstUserSupportSlot + 3];
        gOVPaths[kApplicationSlot] = dir.path() + "/";
        gOVPaths[kFirstUserSupportSlot + 3] = dir.path() + "/user/";
        std::ofstream(dir.path() + "/Fruit.txt") << "apple pear";
        std::filesystem::create_directories(dir.path() + "/user");
    }
    void TearDown() override {
        gOVPaths[kApplicationSlot] = saved[0];
        gOVPaths[kFirstUserSupportSlot + 3] = saved[1];
    }
    std::string saved[2];
    TempDir dir;
};

TEST_F(WordListFiles, UserWordsAreWrittenBesideTheUsersSupportAndRemovedWithTheLastWord) {
    LoadedWordList list;
    ASSERT_TRUE(LoadWordList("Fruit.txt", &list));
    EXPECT_EQ(list.text, "apple pear");
    ASSERT_EQ(AddToWordList("Fruit.txt", "plum apple", &list), noErr);
    EXPECT_EQ(list.text, "apple pear plum");
    EXPECT_EQ(list.mainSize, 10);
    const std::string aux = dir.path() + "/user/Fruit User Words.txt";
    ASSERT_TRUE(FileExists(aux));
    ASSERT_EQ(RemoveFromWordList("Fruit.txt", "apple plum", &list), noErr);
    // The main list's words stay; the auxiliary list is gone with its only word.
    EXPECT_EQ(list.text, "apple pear");
    EXPECT_FALSE(FileExists(aux));
    EXPECT_FALSE(LoadWordList("Missing.txt", &list));
}

} // namespace
