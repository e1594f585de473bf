// The keyword look-up over a fixture name list in every mode, the value lists of the resource file, the
// single word, the string comparisons and the font look-ups.
#include "foundation/keyword_dictionary.h"

#include "app_resources.h"

#include "foundation/character_classes.h"
#include "macros/macro_tables.h"
#include "platform/memory.h"
#include "platform/text_drawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A macro name table: 32-byte entries each holding a NUL-terminated name.
Handle NameTable(const std::vector<std::string>& names) {
    // The size comes from the number of names, so an empty list gives a handle of no bytes.
    // Cleared memory leaves zeros behind each name's own terminator. The copy does not check
    // lengths: a name has to fit in its entry with its NUL, at most 31 characters, or it runs into
    // the next entry.
    Handle h = NewHandleClear(Size(names.size() * kMacroNameSize));
    for (size_t i = 0; i < names.size(); ++i)
        std::memcpy(*h + i * kMacroNameSize, names[i].c_str(), names[i].size() + 1);
    // The handle belongs to the caller; the fixture disposes of its two in TearDown.
    return h;
}

// Puts two small name lists in place of the global macro tables for the length of one test, so
// that an expected result is simply a position in a list written below.
class KeywordDictionary : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        // A failed assertion here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(LoadCharacterClasses());
        // The order matters, because the tests expect positions counted from zero: Beep is 0,
        // Set-Speed 1, Speed 3, Times New Roman 4, abxy 6. Adding a name anywhere but at the end
        // shifts the expected numbers.
        gVariableNames = NameTable(
            {"Beep", "Set-Speed", "Sound", "Speed", "Times New Roman", "Times", "abxy", "zzzzzzzzzzzz"});
        // The count is kept apart from the handle and has to be changed together with the list, as
        // does gNumBytes below.
        gNumVariables = 8;
        gByteNames = NameTable({"abqqqqqqqq", "z"});
        gNumBytes = 2;
    }
    void TearDown() override {
        DisposeHandle(gVariableNames);
        DisposeHandle(gByteNames);
        // The globals outlive the fixture, so they are emptied along with their counts and no
        // later test can reach a disposed handle through them.
        gVariableNames = gByteNames = nullptr;
        gNumVariables = gNumBytes = 0;
        AppResources::TearDown();
    }
};

// The start position is inclusive, and the answer still counts from the beginning of the list:
// "abc" searched from 6 finds abxy and gives 6, not 0. A search that finds nothing gives -1.
TEST_F(KeywordDictionary, EachModeChoosesItsEntryFromAFixtureList) {
    struct Case {
        SInt16 kind;
        UInt16 from;
        const char* word;
        SInt16 mode;
        SInt16 want;
    } cases[] = {
        {kDictVariableNames, kWholeList, "beep", kMatchExact, 0},
        {kDictVariableNames, kWholeList, "beep;", kMatchExact, -1},
        {kDictVariableNames, kWholeList, "setspeed", kMatchExact, -1},
        {kDictVariableNames, kWholeList, "setspeed", kMatchExactLettersDigits, 1},
        {kDictVariableNames, kWholeList, "SET speed!", kMatchExactLettersDigits, 1},
        {kDictVariableNames, 2, "beep", kMatchExact, -1},           // before from
        {kDictVariableNames, kWholeList, "spd", kMatchClosest, 3},  // Speed: all three, fewest left over
        {kDictVariableNames, kWholeList, "qqq", kMatchClosest, -1}, // nothing shared
        {kDictVariableNames, kWholeList, "TimesNewRoman", kMatchClosestSameLetters, 4},
        {kDictVariableNames, 5, "TimesNewRoman", kMatchClosestSameLetters, -1}, // Times alone is refused
        {kDictVariableNames, kWholeList, "Times", kMatchClosestSameLetters, 5}, // whole: ends the scan
        {kDictVariableNames, kWholeList, "Sound", kMatchHalfTheLetters, 2},
        // Half of the chosen entry's letters: abxy (2 of 4) is accepted although the last entry examined
        // is long, and abqqqqqqqq (2 of 10) is refused although the last one is short.
        {kDictVariableNames, 6, "abc", kMatchHalfTheLetters, 6},
        {kDictByteNames, kWholeList, "abc", kMatchHalfTheLetters, -1},
        {kDictByteNames, kWholeList, "abc", kMatchClosest, 0},
        {kDictVariableNames, kWholeList, "", kMatchExact, 0}, // an empty word
        {500, kWholeList, "", kMatchExact, 0},
        {500, kWholeList, "beep", kMatchClosest, -1},             // no such list
        {kDictLabelNames, kWholeList, "beep", kMatchClosest, -1}, // an empty list
        {kColorNamesList, kWholeList, "red", kMatchExact, 2},
        {kColorNamesList, kWholeList, "Blu", kMatchClosest, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchdict(c.kind, c.from, kWholeList, c.word, c.mode), c.want)
            << c.kind << " from " << c.from << " \"" << c.word << "\" mode " << c.mode;
    // A null word finds nothing, whereas the empty word in the table above gives entry 0.
    EXPECT_EQ(matchdict(kDictVariableNames, kWholeList, kWholeList, nullptr, kMatchExact), -1);
    // Finding nothing is not an error: neither the unknown list 500 nor the empty label list has
    // left a message.
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(KeywordDictionary, AMissingValueListIsReportedAndFindsNothing) {
    // The number 1030 is taken as a value list that the resources lack, which is reported; 1021
    // further down is no value list and fails silently.
    EXPECT_EQ(matchdict(1030, kWholeList, kWholeList, "anything", kMatchExact), -1);
    // Asserted, since the next line reads the first message and would index an empty vector
    // otherwise.
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(RecordedErrorMessages()[0], "Parameter strings not found");
    // Emptied so that the last check sees only what the second look-up records.
    ClearRecordedErrorMessages();
    EXPECT_EQ(matchdict(1021, kWholeList, kWholeList, "anything", kMatchExact), -1) << "not a value list";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(KeywordDictionary, TheSingleWordTakesHalfItsLetters) {
    // The global word acts as a list of one entry, so a match is 0. "rcv" can share no more than 3
    // of the 7 letters of "receive", less than half, and is refused.
    SetGlobalWord("receive", 7);
    struct Case {
        const char* word;
        SInt16 want;
    } cases[] = {{"recieve", 0}, {"receive", 0}, {"rcv", -1}, {"reciev", 0}, {"xyz", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(matchdict(kDictGlobalWord, kWholeList, kWholeList, c.word, kMatchHalfTheLetters), c.want)
            << c.word;
    // The word is set with 300 letters and then looked for with 255. An exact match is possible
    // only if the rest was cut off when it was stored.
    const std::string tooLong(300, 'a');
    SetGlobalWord(tooLong.data(), SInt32(tooLong.size()));
    EXPECT_EQ(matchdict(kDictGlobalWord, kWholeList, kWholeList, std::string(255, 'a').c_str(), kMatchExact),
              0)
        << "only 255 bytes are kept";
}

// Both comparisons ignore case. CmpStr still counts spaces, hyphens and a line end, while
// CmpAlphaStr looks at letters and digits alone. With none of those on either side it answers 0,
// so two empty strings are equal for CmpStr but not for CmpAlphaStr.
TEST(KeywordComparisons, CmpStrAndCmpAlphaStr) {
    struct Case {
        const char* a;
        const char* b;
        SInt16 exact;
        SInt16 alpha;
    } cases[] = {
        {"Beep", "beep", 1, 1},
        {"beep\n", "BEEP\n", 1, 1},
        {"beep\n", "beep", 0, 1},
        {"beep", "beeps", 0, 0},
        {"Set-Speed", "setspeed", 0, 1},
        {"a b", "ab", 0, 1},
        {"--", "..", 0, 0},
        {"", "", 1, 0},
        {"x1", "X1", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CmpStr(c.a, c.b), c.exact) << c.a << " / " << c.b;
        EXPECT_EQ(CmpAlphaStr(c.a, c.b), c.alpha) << c.a << " / " << c.b;
    }
}

// The flag decides what an unknown name gives: the Times family when true, -1 when false.
TEST_F(KeywordDictionary, FontNamesGiveFamiliesAndTimesAsTheFallback) {
    Str255 helvetica;
    // The name is asked for rather than written out, so the test does not depend on how the
    // platform spells it.
    GetFontName(kFontHelvetica, helvetica);
    ASSERT_GT(helvetica[0], 0);
    // Pascal strings written by hand: the first byte is the length, 0x13 for the 19 characters
    // here and 5 for "times".
    const UInt8 unknown[] = "\x13No Such Font Family";
    const UInt8 times[] = "\x05times";
    EXPECT_EQ(FindFontFamilyByName(helvetica, false), kFontHelvetica);
    EXPECT_EQ(FindFontFamilyByName(times, false), kFontTimes);
    EXPECT_EQ(FindFontFamilyByName(unknown, true), kFontTimes);
    EXPECT_EQ(FindFontFamilyByName(unknown, false), -1);
    // Without a Font menu there is no item for any family.
    EXPECT_EQ(FindFontMenuIDByFamilyID(kFontHelvetica), -1);
}

} // namespace
