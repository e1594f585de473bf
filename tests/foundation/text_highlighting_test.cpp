// Colouring the script by syllables, alternate words and alternate lines.
#include "text_measure_fixture.h"

#include "scroll/text_highlighting.h"
#include "texttools/syllable_sync.h"

#include <gtest/gtest.h>

namespace {

using TextHighlightingTest = TextMeasureTest;

// "make a " | "table now " | "ok" in lines of 10 characters.
const std::string kText = "make a table now ok";

// WEGetRunInfo describes the style run that covers the offset, so the colour returned is that of
// the character standing there.
RGBColor ColourAt(SInt32 offset, WEReference we) {
    WERunInfo info;
    WEGetRunInfo(offset, &info, we);
    return info.style.style.color;
}

TEST_F(TextHighlightingTest, WordsAndLinesAlternateTheirColours) {
    Layout(kText, 100);
    Count(kText);
    // Offset 4 is the space after "make", read before any highlighting so that it can be compared
    // afterwards.
    const RGBColor plain = ColourAt(4, we);
    HighlightWords(words, we);
    EXPECT_EQ(ColourAt(0, we), gSylWordsColor1Value);
    EXPECT_EQ(ColourAt(5, we), gSylWordsColor2Value);
    // Offset 11 is the end of "table", the third word, and 17 starts "ok", the fifth. Both are odd
    // in the count and so share the first colour.
    EXPECT_EQ(ColourAt(11, we), gSylWordsColor1Value);
    EXPECT_EQ(ColourAt(17, we), gSylWordsColor1Value);
    EXPECT_EQ(ColourAt(4, we), plain); // the space between words keeps its colour

    // Colouring by line takes in the spaces as well: offset 4 now changes, and 16, the space that
    // ends "table now ", has its line's colour.
    HighlightLines(words, we);
    EXPECT_EQ(ColourAt(4, we), gSylLinesColor1Value);
    EXPECT_EQ(ColourAt(7, we), gSylLinesColor2Value);
    EXPECT_EQ(ColourAt(16, we), gSylLinesColor2Value);
    EXPECT_EQ(ColourAt(18, we), gSylLinesColor1Value);
    // Starting from -1 shows that the zeros come from WEGetSelection and that highlighting leaves
    // the selection at the start.
    SInt32 start = -1;
    SInt32 end = -1;
    WEGetSelection(&start, &end, 0, we);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

TEST_F(TextHighlightingTest, SyllablesAreColouredFromFirstToLast) {
    Layout(kText, 100);
    Count(kText);
    const RGBColor plain = ColourAt(0, we);
    // Index 2 starts the colouring after "make", so offset 1 stays plain, while the end of -1
    // still lets it reach "ok" at 17. Within "table" offset 8 is coloured and 9 is not.
    HighlightSyllables(syllables, we, 2, -1);
    EXPECT_EQ(ColourAt(1, we), plain);
    EXPECT_EQ(ColourAt(8, we), gSylSylsColorValue);
    EXPECT_EQ(ColourAt(9, we), plain);
    EXPECT_EQ(ColourAt(17, we), gSylSylsColorValue);

    // A missing handle shows up as a recorded message. back() reads the latest one, so each check
    // has to follow its own call directly.
    HighlightSyllables(nullptr, we, -1, -1);
    EXPECT_EQ(RecordedErrorMessages().back(), "No SyllableHdl in HighlightSyllables");
    HighlightLines(words, nullptr);
    EXPECT_EQ(RecordedErrorMessages().back(), "No WEReference in HighlightWords");
}

} // namespace
