// Texts compared as the desktop's language sorts them: equal texts, order, and texts that differ only in
// length or in a character beyond ASCII.
#include "platform/text_compare.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

SInt16 Compare(const char* a, const char* b) {
    return CompareText(a, b, SInt16(std::strlen(a)), SInt16(std::strlen(b)));
}

TEST(TextCompare, OrdersTextsAsTheLanguageDoes) {
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Times", "Times", 0},
        {"", "", 0},
        {"Geneva", "Helvetica", -1},
        {"Courier", "Courie", 1},
        {"Times", "Timesx", -1},
        {"\x8E"
         "cole",
         "\x8E"
         "cole",
         0},
        {"\x8E"
         "cole",
         "ecole", 1},
        {"abc", "abd", -1},
    };
    for (const auto& c : cases) {
        const SInt16 result = Compare(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST(TextCompare, AMissingTextIsEmpty) {
    EXPECT_EQ(CompareText(nullptr, "", 0, 0), 0);
    EXPECT_LT(CompareText(nullptr, "a", 0, 1), 0);
}

} // namespace
