// The search dictionary: cleaning its letter fields, the words a small list gives for each kind of limit
// (blanks, required letters, groups, letters not allowed, template, lengths) with the blank masks, a search
// stopped part way, and the listing's text, groups and scores.
#include "shell/program_fixture.h"

#include "texttools/search_dictionary.h"

#include "foundation/app_paths.h"
#include "platform/pstring.h"
#include "textengine/text_engine.h"
#include "texttools/letter_points.h"
#include "texttools/search_texts.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Cleaned(const std::string& text, SInt16* removed) {
    Str255 s;
    SetPString(s, text);
    *removed = RemoveNonAlphaPlus(s);
    return std::string(PStringView(s));
}

TEST(SearchDictionary, RemoveNonAlphaPlusKeepsLettersBlanksAndWildcards) {
    struct Case {
        std::string in, out;
        SInt16 removed;
    };
    const Case cases[] = {
        {"", "", 0},
        {"abc", "abc", 0},
        {"a1b 2c!", "abc", 4},
        {"-+*\x08", "-+*\x08", 0},
        {"t\x8Eo?", "t\x8Eo", 1}, // an accented letter stays
        {"12.,;'", "", 6},
    };
    for (const Case& c : cases) {
        SInt16 removed = -1;
        EXPECT_EQ(Cleaned(c.in, &removed), c.out) << c.in;
        EXPECT_EQ(removed, c.removed) << c.in;
    }
    // A full string is walked to its last byte and no further.
    Str255 full;
    full[0] = 255;
    std::memset(full + 1, '7', 255);
    EXPECT_EQ(RemoveNonAlphaPlus(full), 255);
    EXPECT_EQ(full[0], 0);
    EXPECT_EQ(RemoveNonAlphaPlus(nullptr), 0);
    EXPECT_TRUE(IsDictionaryMatchChar('Q'));
    EXPECT_FALSE(IsDictionaryMatchChar(' '));
}

// A small list loaded as the search dictionary, and what a search over it selects.
class DictionarySearch : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        ASSERT_TRUE(InstallSearchDictionary("cat act tac at a cart scar tracks arc car craft dog doggy " +
                                                std::string(32, 'q') + " " + std::string(33, 'z'),
                                            0));
        ASSERT_NE(DictionaryWEHandle, nullptr);
    }
    void TearDown() override {
        DisposeSearchDictionary();
        ProgramTest::TearDown();
    }

    struct Found {
        std::vector<std::string> words;
        std::vector<UInt32> masks;
    };
    Found Search(SInt32 minimum = 0, SInt32 maximum = 0) {
        SearchDictRecord record;
        FillSearchDictRecord(&record, minimum, maximum);
        Found found;
        const SInt32 count =
            SearchDictionaryText(kSourceDictionary, DictionaryWEHandle, &record.options, &found.masks, {});
        EXPECT_EQ(size_t(count), found.masks.size());
        found.words = SelectedWords();
        return found;
    }
    static std::vector<std::string> SelectedWords() {
        std::vector<std::string> words;
        const Handle text = WEGetText(DictionaryWEHandle);
        // A single range is the plain selection, which the engine does not count as a range.
        const SInt32 ranges = std::max<SInt32>(WEGetNumberSelections(DictionaryWEHandle), 1);
        for (SInt32 i = 0; i < ranges; ++i) {
            SInt32 start = 0, end = 0;
            WEGetSelection(&start, &end, i, DictionaryWEHandle);
            if (end > start) words.emplace_back(*text + start, size_t(end - start));
        }
        return words;
    }
};

using Words = std::vector<std::string>;

TEST_F(DictionarySearch, EachLimitSelectsItsWords) {
    struct Case {
        const char* what;
        std::string available, required, possible, notAllowed, wordTemplate;
        SInt32 minimum, maximum;
        Words words;
    };
    const Case cases[] = {
        {"letters on hand", "tca", "", "", "", "", 0, 0, {"cat", "act", "tac", "at", "a"}},
        {"a blank that may be used",
         "ca-",
         "",
         "",
         "",
         "",
         0,
         0,
         {"cat", "act", "tac", "at", "a", "arc", "car"}},
        {"a blank that must be used", "ca+", "", "", "", "", 0, 0, {"cat", "act", "tac", "at", "arc", "car"}},
        {"required letters", "tcarks", "k", "", "", "", 0, 0, {"tracks"}},
        {"one of the groups", "gy", "", "dog", "", "", 0, 0, {"dog", "doggy"}},
        {"letters not allowed", "tcar", "", "", "t", "", 0, 0, {"a", "arc", "car"}},
        {"a template", "atr", "", "", "", "c*", 0, 0, {"cat", "cart", "car"}},
        {"lengths", "tcar", "", "", "", "", 3, 3, {"cat", "act", "tac", "arc", "car"}},
        {"nothing fits", "xyz", "", "", "", "", 0, 0, {}},
    };
    for (const Case& c : cases) {
        gSearchDictWindowState.available = c.available;
        gSearchDictWindowState.required = c.required;
        gSearchDictWindowState.requiredOn = !c.required.empty();
        gSearchDictWindowState.possibleSingle = c.possible;
        gSearchDictWindowState.possibleSingleOn = !c.possible.empty();
        gSearchDictWindowState.notAllowed = c.notAllowed;
        gSearchDictWindowState.notAllowedOn = !c.notAllowed.empty();
        gSearchDictWindowState.wordTemplate = c.wordTemplate;
        gSearchDictWindowState.wordTemplateOn = !c.wordTemplate.empty();
        EXPECT_EQ(Search(c.minimum, c.maximum).words, c.words) << c.what;
    }
}

TEST_F(DictionarySearch, BlankMasksMarkTheLettersMadeFromBlanks) {
    gSearchDictWindowState.available = "ca-";
    const Found found = Search();
    ASSERT_EQ(found.words.size(), 7u);
    EXPECT_EQ(found.masks[0], 0b100u); // c a T
    EXPECT_EQ(found.masks[3], 0b10u);  // a T
    EXPECT_EQ(found.masks[4], 0u);     // a
    EXPECT_EQ(found.masks[5], 0b10u);  // a R c
}

TEST_F(DictionarySearch, NoWordLongerThanAMaskIsFound) {
    gSearchDictWindowState.available = std::string(40, '-');
    // However long the maximum asked for, the 33-letter word is never found; the 32-letter one is, its
    // last letter marked in the mask's top bit.
    const Found found = Search(32, 255);
    ASSERT_EQ(found.words, Words{std::string(32, 'q')});
    EXPECT_EQ(found.masks[0], 0xFFFFFFFFu);
}

TEST_F(DictionarySearch, AStoppedSearchKeepsTheWordsFoundSoFar) {
    gSearchDictWindowState.available = "tca";
    SearchDictRecord record;
    FillSearchDictRecord(&record, 0, 0);
    std::vector<UInt32> masks;
    SInt32 asked = 0;
    const SInt32 count = SearchDictionaryText(
        kSourceDictionary, DictionaryWEHandle, &record.options, &masks,
        [&](SInt32 n) { return ++asked, n == 3; }, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(masks.size(), 3u);
    EXPECT_EQ(SelectedWords(), (Words{"cat", "act", "tac"}));
}

TEST(SearchDictionaryListing, BlankLettersAreCapitalsAndTheRestSmall) {
    EXPECT_EQ(FoundWordsListingText({"Cat", "ARC", "a"}, {0b100, 0b10, 0}), "caT aRc a ");
    // A mask shorter than the words, or missing, marks nothing past it.
    EXPECT_EQ(FoundWordsListingText({std::string(34, 'x')}, {0x80000000u}),
              std::string(31, 'x') + "X" + "xx ");
    EXPECT_EQ(FoundWordsListingText({"dog"}, {}), "dog ");
}

TEST(SearchDictionaryListing, EveryFirstLetterHasOneOfTheTwentySixGroups) {
    for (int c = 0; c < 256; ++c) {
        const SInt16 group = FirstLetterGroup(UInt8(c));
        EXPECT_GE(group, 0) << c;
        EXPECT_LT(group, kLetterGroups) << c;
    }
    EXPECT_EQ(FirstLetterGroup('a'), 0);
    EXPECT_EQ(FirstLetterGroup('Z'), 25);
    EXPECT_EQ(FirstLetterGroup(0x8E), 'E' - 'A'); // e acute
    EXPECT_EQ(FirstLetterGroup(0x84), 'N' - 'A'); // N tilde
    EXPECT_EQ(FirstLetterGroup(0xA7), 'S' - 'A'); // sharp s
}

TEST(SearchDictionaryListing, GroupsByLetterSortEachGroupKeepingEqualWordsInOrder) {
    // "\x8Etude" (e acute) goes with the e words; the two "bee"s (one with a blank) keep their order.
    EXPECT_EQ(GroupListing("cow bee ant \x8Etude Bee ear apple ", kGroupByLetter, 1),
              "ant apple bee Bee cow ear \x8Etude ");
    EXPECT_EQ(GroupListing("Bee bee baa ", kGroupByLetter, 1), "baa Bee bee ");
    EXPECT_EQ(GroupListing("", kGroupByLetter, 1), "");
    // A found word that holds other characters than letters stays one word in every grouping.
    for (SInt16 which : {kGroupByLetter, kGroupByLength, kGroupByScore})
        EXPECT_EQ(GroupListing("c>>art ", which, 1), "c>>art ") << which;
}

TEST(SearchDictionaryListing, GroupsByLengthPutEveryLongWordInTheLastGroup) {
    const std::string longA(40, 'a'), longB(36, 'b');
    EXPECT_EQ(GroupListing("three " + longA + " a two " + longB + " an four ", kGroupByLength, 1),
              "a an two four three " + longA + " " + longB + " ");
}

class ListingScores : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = gOVPaths[kFirstUserSupportSlot + 3];
        gOVPaths[kFirstUserSupportSlot + 3] = dir.path() + "/";
        GetCharacterValue(0, 0);
        LetterValues values{};
        values.fill(1);
        values['q' - 'a'] = 10;
        values['z' - 'a'] = 10;
        values['x' - 'a'] = 8;
        ASSERT_EQ(SaveCharacterValues(4, values, "Test points", false), noErr);
    }
    void TearDown() override {
        gOVPaths[kFirstUserSupportSlot + 3] = saved;
        GetCharacterValue(0, 0);
    }
    std::string saved;
    TempDir dir;
};

TEST_F(ListingScores, BlankLettersScoreNothingAndHighScoresShareTheLastGroup) {
    EXPECT_EQ(ScoreListedWord("quiz", 4), 22);
    EXPECT_EQ(ScoreListedWord("Quiz", 4), 12); // the q came from a blank
    EXPECT_EQ(ScoreListedWord("QUIZ", 4), 0);
    // 40 and 50 points both go in the last group, in their listed order, after lower scores.
    EXPECT_EQ(GroupListing("zzzq qqx quiz Quiz cat zzzqq ", kGroupByScore, 4),
              "cat Quiz quiz qqx zzzq zzzqq ");
}

} // namespace

namespace {

TEST(SearchDictionaryStrip, SliderAndStripStayInRangeWhateverTheirWidths) {
    struct Case {
        SInt32 value, track, count, index;
    };
    const Case toIndex[] = {
        {0, 100, 10, 0},  {50, 100, 10, 5}, {100, 100, 10, 9}, {99, 100, 10, 9}, {500, 100, 10, 9},
        {-5, 100, 10, 0}, {50, 0, 10, 0},   {50, -20, 10, 0},  {50, 100, 0, 0},
    };
    for (const Case& c : toIndex)
        EXPECT_EQ(StripIndexForSlider(c.value, c.track, c.count), c.index) << c.value << " " << c.track;
    EXPECT_EQ(SliderValueForStrip(0, 960, 200), 0);
    EXPECT_EQ(SliderValueForStrip(-480, 960, 200), 100);
    EXPECT_EQ(SliderValueForStrip(-2000, 960, 200), 200);
    EXPECT_EQ(SliderValueForStrip(-480, 0, 200), 0);
    EXPECT_EQ(SliderValueForStrip(-480, 960, 0), 0);
}

} // namespace
