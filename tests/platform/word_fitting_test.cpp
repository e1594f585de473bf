// Labels shortened after a whole word with an ellipsis, never inside a word, by characters and by a width.
#include "platform/word_fitting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The ellipsis is a single character, so it takes one place of a character limit and 3 of the
// width measured in the second test.
const std::string kDots(1, kEllipsisCharacter);

TEST(WordFitting, ALabelThatDoesNotFitEndsAfterAWholeWord) {
    // The limit includes the ellipsis: "Good evening and" has 16 characters and needs 17, so at 16
    // the label falls back to "Good evening". Punctuation and blanks left before the ellipsis are
    // dropped: 20 has room for the colon after "news", yet it goes. A first word too long for the
    // limit is cut, so 8 keeps 7 letters.
    const struct {
        const char* text;
        size_t most;
        std::string shown;
    } cases[] = {
        {"Good evening and welcome", 24, "Good evening and welcome"},
        {"Good evening and welcome", 30, "Good evening and welcome"},
        {"Good evening and welcome", 23, "Good evening and" + kDots},
        {"Good evening and welcome", 17, "Good evening and" + kDots},
        {"Good evening and welcome", 16, "Good evening" + kDots},
        {"Good evening and welcome", 13, "Good evening" + kDots},
        {"Good evening and welcome", 12, "Good" + kDots},
        {"Tonight, the news: slowly", 20, "Tonight, the news" + kDots},
        {"Tonight, the news: slowly", 13, "Tonight, the" + kDots},
        {"Tonight, the news: slowly", 12, "Tonight" + kDots},
        {"Line 060  of the show", 11, "Line 060" + kDots},
        {"Supercalifragilistic word", 8, "Superca" + kDots},
        {"  Supercalifragilistic", 6, "Super" + kDots},
        {"Ab cd", 1, kDots},
        {"Ab cd", 0, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        const std::string shown = FitAtWord(c.text, c.most);
        EXPECT_EQ(shown, c.shown) << '"' << c.text << "\" in " << c.most;
        EXPECT_LE(shown.size(), std::max<size_t>(c.most, 0)) << c.text;
    }
}

// A width measure that is not the count of characters: i, l and the blank are 1 wide, the rest (the ellipsis
// too) 3.
TEST(WordFitting, ByWidthTheWordsThatFitTheRoomAreKept) {
    const auto width = [](std::string_view text) {
        int w = 0;
        for (char c : text)
            w += (c == 'i' || c == 'l' || c == ' ') ? 1 : 3;
        return w;
    };
    const std::string text = "ill mill willow";
    // The words are 3, 6 and 12 wide and the two blanks add 2; the limits below rest on this sum.
    ASSERT_EQ(width(text), 23);
    // "ill mill" is 10 wide and the ellipsis 3, so 13 keeps both words and 12 only the first.
    // Below 6 that word is cut too, and below 3 not even the ellipsis fits.
    const struct {
        int room;
        std::string shown;
    } cases[] = {{23, text},
                 {22, "ill mill" + kDots},
                 {13, "ill mill" + kDots},
                 {12, "ill" + kDots},
                 {6, "ill" + kDots},
                 {5, "il" + kDots},
                 {4, "i" + kDots},
                 {3, kDots},
                 {2, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FitAtWord(text, [&](std::string_view s) { return width(s) <= c.room; }), c.shown)
            << "in " << c.room;
}

} // namespace
