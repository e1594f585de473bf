// A place in a script found again, by the words of its line, once the script's text is read anew.
#include "shell/kept_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeptCase {
    const char* name;
    std::string before;
    std::string marked; // the line the place stands in, and where in it: "|" marks the place
    std::string after;
    SInt32 expected; // -1: at the mark in the first such line of `after`
};

SInt32 MarkIn(const std::string& text, const std::string& marked) {
    const size_t bar = marked.find('|');
    const std::string line = marked.substr(0, bar) + marked.substr(bar + 1);
    return SInt32(text.find(line) + bar);
}

TEST(KeptPlaceInText, TheLineIsFoundByItsWordsWhereverTheOtherProgramMovedIt) {
    const KeptCase cases[] = {
        {"a line appended at the end", "One.\rTwo.\rThree.\r", "Tw|o.", "One.\rTwo.\rThree.\rFour.\r", -1},
        {"lines put in front", "One.\rTwo.\rThree.\r", "Thr|ee.", "Zero.\rHalf.\rOne.\rTwo.\rThree.\r", -1},
        {"a line taken out in front", "One.\rTwo.\rThree.\r", "|Three.", "Two.\rThree.\r", -1},
        {"line feeds", "One.\nTwo.\nThree.\n", "Three|.", "Extra.\nOne.\nTwo.\nThree.\n", -1},
        {"part of a longer line is not the line", "Two.\rOne.\r", "|One.", "One. And more.\rTwo.\rOne.\r",
         20},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SInt32 offset = MarkIn(c.before, c.marked);
        EXPECT_EQ(KeptPlaceInText(c.before, offset, c.after),
                  c.expected >= 0 ? c.expected : MarkIn(c.after, c.marked));
    }
}

TEST(KeptPlaceInText, OfLinesAlikeTheSameOneIsTakenAndAGoneLineKeepsItsOffset) {
    const std::string before = "Pause.\rA.\rPause.\rB.\rPause.\r";
    // The third "Pause." line, the one after B; with a line put in front it is still the third.
    const SInt32 third = SInt32(before.rfind("Pause."));
    EXPECT_EQ(KeptPlaceInText(before, third + 2, "New.\r" + before), SInt32(5 + third + 2));
    // Only two are left: the last of them.
    EXPECT_EQ(KeptPlaceInText(before, third + 2, "Pause.\rB.\rPause.\r"), SInt32(10 + 2));
    // The line is gone: the offset stays, within the new text.
    EXPECT_EQ(KeptPlaceInText("One.\rTwo.\r", 6, "Uno.\rDos.\r"), 6);
    EXPECT_EQ(KeptPlaceInText("One.\rTwo.\rThree.\r", 15, "Uno.\r"), 5);
    // An empty line, or no text before, has no words to find it by.
    EXPECT_EQ(KeptPlaceInText("One.\r\rTwo.\r", 5, "Zero.\rOne.\r\rTwo.\r"), 5);
    EXPECT_EQ(KeptPlaceInText("", 0, "One.\r"), 0);
    EXPECT_EQ(KeptPlaceInText("One.\r", -4, "One.\r"), 0);
}

} // namespace
