// Whether letters read on their ground, and the ink chosen when they would not.
#include "foundation/readable_colors.h"

#include <gtest/gtest.h>

namespace {

// Pins the contrast measure first and then the choice of ink that depends on it. Colours go in as
// ink, ground and fallback, and the ink that comes out must both be the expected one and read on
// its ground.
constexpr RGBColor kBlack{0, 0, 0}, kWhite{0xFFFF, 0xFFFF, 0xFFFF}, kYellow{0xFFFF, 0xFFFF, 0};
constexpr RGBColor kRed{0xFFFF, 0, 0}, kNavy{0, 0, 0x8000}, kGrey{0x8080, 0x8080, 0x8080};

bool Same(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST(ReadableColors, ContrastRunsFromOneForTheSameLightToTwentyOneForBlackOnWhite) {
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kBlack), 1.0);
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), ContrastRatio(kBlack, kWhite));
    // Mid grey on white is also kept as readable in the next test, so the limit for reading cannot
    // lie above about 3.95.
    EXPECT_NEAR(ContrastRatio(kGrey, kWhite), 3.95, 0.05);
}

// Each ink on each ground: kept when it reads, else the fallback, else black or white.
TEST(ReadableColors, AnInkThatDoesNotReadTakesTheFallbackOrBlackOrWhite) {
    struct Case {
        RGBColor ink, ground, fallback, shown;
        const char* what;
    };
    const Case cases[] = {
        {kBlack, kBlack, kWhite, kWhite, "black letters on black take the set's white"},
        {kRed, kBlack, kWhite, kRed, "red reads on black: the run keeps its colour"},
        {kGrey, kWhite, kBlack, kGrey, "mid grey reads on white"},
        {kWhite, kYellow, kBlack, kBlack, "white on yellow takes black"},
        {kNavy, kBlack, kBlack, kWhite, "a fallback that does not read either: white on black"},
        {kWhite, kWhite, kWhite, kBlack, "white text named on a white ground: black"},
    };
    for (const Case& c : cases) {
        const RGBColor shown = ReadableInk(c.ink, c.ground, c.fallback);
        EXPECT_TRUE(Same(shown, c.shown)) << c.what;
        // Checked apart from the expected colour, so a row that names an unreadable answer fails
        // too. Navy on black shows the last resort: the black fallback fails there, and white is
        // taken.
        EXPECT_TRUE(ReadsOn(shown, c.ground)) << c.what;
    }
}

} // namespace
