// The user's letter-point file: a short values line stops at its end, values wrap to one byte, extra
// numbers and letters between them change nothing, saving replaces, appends and removes sets, and a choice
// without a table scores every character 1.
#include "texttools/letter_points.h"

#include "foundation/app_paths.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LetterValues Counting() {
    LetterValues values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = UInt8(i + 1);
    return values;
}

TEST(LetterPoints, EachValuesLineIsReadOnItsOwn) {
    const std::vector<LetterPointSet> sets = ReadLetterPointSets(
        "Short\r1 2 3\rWrapped\r300 x256y 7\r\nLong\n" + std::string(30, '9') + "\rOrphan name\r");
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].name, "Short");
    // The missing values are 0: the next set's name and values are not read into this one.
    EXPECT_EQ(sets[0].values, (LetterValues{1, 2, 3}));
    EXPECT_EQ(sets[1].name, "Wrapped");
    EXPECT_EQ(sets[1].values, (LetterValues{44, 0, 7}));
    EXPECT_EQ(sets[2].name, "Long");
    // A number too long for any integer still wraps to one byte: 10^30 - 1 is 255 modulo 256.
    EXPECT_EQ(sets[2].values, (LetterValues{255}));
}

TEST(LetterPoints, MoreThanTwentySixNumbersAndLettersBetweenThemReadTheSame) {
    std::string plain, noisy;
    for (int i = 1; i <= 26; ++i) {
        plain += std::to_string(i) + " ";
        noisy += "a" + std::to_string(i) + "-,";
    }
    const auto a = ReadLetterPointSets("A\r" + plain + "27 28\r");
    const auto b = ReadLetterPointSets("B\r" + noisy + "\r");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].values, Counting());
    EXPECT_EQ(b[0].values, Counting());
}

TEST(LetterPoints, WrittenSetsReadBackAndCarriageReturnsLeaveTheName) {
    const std::string text = TextifyArray(Counting(), "Mine\rname");
    EXPECT_EQ(text.substr(0, 9), "Minename\r");
    const auto sets = ReadLetterPointSets(text);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].name, "Minename");
    EXPECT_EQ(sets[0].values, Counting());
}

class LetterPointFile : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = gOVPaths[kFirstUserSupportSlot + 3];
        gOVPaths[kFirstUserSupportSlot + 3] = dir.path() + "/";
        GetCharacterValue(0, 0);
    }
    void TearDown() override {
        gOVPaths[kFirstUserSupportSlot + 3] = saved;
        GetCharacterValue(0, 0);
    }
    std::string saved;
    TempDir dir;
};

TEST_F(LetterPointFile, SavingAppendsReplacesAndRemovesSets) {
    LetterValues tens{};
    tens.fill(10);
    ASSERT_EQ(SaveCharacterValues(4, Counting(), "First", false), noErr);
    ASSERT_EQ(SaveCharacterValues(5, tens, "Second", false), noErr);
    EXPECT_EQ(GetCharacterValue(4, 'c'), 3);
    EXPECT_EQ(GetCharacterValue(4, 'C'), 3);
    EXPECT_EQ(GetCharacterValue(4, '!'), 0);
    ASSERT_EQ(SaveCharacterValues(4, tens, "First again", false), noErr);
    auto sets = LoadLetterPointSets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].name, "First again");
    EXPECT_EQ(GetCharacterValue(4, 'c'), 10);
    ASSERT_EQ(SaveCharacterValues(4, {}, "", true), noErr);
    sets = LoadLetterPointSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].name, "Second");
    // Removing the only set leaves no file.
    ASSERT_EQ(SaveCharacterValues(4, {}, "", true), noErr);
    EXPECT_FALSE(FileExists(LetterPointFilePath()));
}

TEST_F(LetterPointFile, AChoiceWithoutATableScoresOneAndBuiltInSetsAreNotWritten) {
    EXPECT_EQ(GetCharacterValue(4, 'a'), 1);
    EXPECT_EQ(GetCharacterValue(9, 'z'), 1);
    EXPECT_NE(SaveCharacterValues(2, Counting(), "Built in", false), noErr);
    EXPECT_FALSE(FileExists(LetterPointFilePath()));
}

} // namespace
