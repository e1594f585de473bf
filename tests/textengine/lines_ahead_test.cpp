// Painting lines ahead of their coming into view: a line painted ahead is only copied when a scroll
// uncovers it, and no line is begun once the step's time is up.
#include "layout_fixture.h"
#include "textengine/lines_ahead.h"

#include "platform/clock.h"
#include "platform/unicode_layout.h"

#include <vector>

namespace {

class LinesAheadTest : public LayoutTest {
  protected:
    void SetUp() override {
        LayoutTest::SetUp();
        std::string text;
        for (int i = 0; i < 60; i++)
            text += "Line " + std::to_string(i) + " coming into view\r";
        SetText(text);
        const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
        RGBBackColor(&white);
        WEUpdate(nullptr, we);
    }
    void TearDown() override {
        UseRealClock();
        LayoutTest::TearDown();
    }
    std::vector<UInt32> Pixels() {
        std::vector<UInt32> out;
        for (SInt32 v = 0; v < kViewHeight; v++)
            for (SInt32 h = 0; h < kViewWidth; h++)
                out.push_back(PixelAt(h, v));
        return out;
    }
};

TEST_P(LinesAheadTest, ALinePaintedAheadIsOnlyCopiedWhenItComesIntoView) {
    const UInt64 far = MonotonicMicroseconds() + 60'000'000;
    EXPECT_TRUE(WEPaintLinesAhead(0, kViewHeight + 200, false, far, we));
    const UInt64 painted = UnicodeLinesPainted();
    // Already painted: nothing is painted again.
    EXPECT_TRUE(WEPaintLinesAhead(0, kViewHeight + 200, false, far, we));
    EXPECT_EQ(UnicodeLinesPainted(), painted);
    for (SInt32 step = 0; step < 20; step++)
        ASSERT_EQ(WEScroll(0, -9, we), noErr);
    EXPECT_EQ(UnicodeLinesPainted(), painted) << "a line was painted as it came into view";
    const std::vector<UInt32> scrolled = Pixels();
    WEUpdate(nullptr, we);
    EXPECT_EQ(scrolled, Pixels());
}

TEST_P(LinesAheadTest, NoLineIsBegunOnceTheTimeIsUp) {
    UseFakeClock(1000, 0);
    const UInt64 now = MonotonicMicroseconds();
    const UInt64 before = UnicodeLinesPainted();
    EXPECT_FALSE(WEPaintLinesAhead(kViewHeight, kViewHeight + 300, false, now, we));
    EXPECT_EQ(UnicodeLinesPainted(), before);
    // The fake clock stands still, so the whole range is painted within any time left, upward or down.
    EXPECT_TRUE(WEPaintLinesAhead(kViewHeight, kViewHeight + 300, true, now + 1, we));
    const UInt64 lines = UnicodeLinesPainted() - before;
    EXPECT_GE(lines, 300u / 30);
    EXPECT_TRUE(WEPaintLinesAhead(kViewHeight, kViewHeight + 300, false, now + 1, we));
    EXPECT_EQ(UnicodeLinesPainted() - before, lines);
}

INSTANTIATE_TEST_SUITE_P(Unicode, LinesAheadTest, ::testing::Values(false), ModeName);

} // namespace
