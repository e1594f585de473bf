// The bouncing ball on the started prompter: set up and ended with the scroll, painted by a tick inside
// the text, and the exact distance from the reading position to a character, line by line.
#include "media/media_services.h"
#include "prefs/prefs_fields.h"
#include "scroll/cue_marker.h"
#include "scroll/prompter_window.h"
#include "shell/program_fixture.h"
#include "textengine/text_engine.h"

namespace {

class BouncingBall : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        UseScript("The first line of the script\rA second line here\rAnd the third one\rFour\r");
    }
    void TearDown() override {
        finishballs();
        ProgramTest::TearDown();
    }
    static SInt16 LineHeight(SInt32 line) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, ScrollWEHandle);
        LongPoint point{};
        SInt16 height = 0;
        WEGetPoint(start, 0, &point, &height, ScrollWEHandle);
        return height;
    }
    static SInt32 LineStart(SInt32 line) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, ScrollWEHandle);
        return start;
    }
};

TEST_F(BouncingBall, IsReadyFromItsSetUpToItsEnd) {
    SetPref(gThePreferences, kPrefHighlightKind, kHighlightBall);
    InitializeBalls();
    EXPECT_TRUE(gBallsReady);
    BallTimerAction();
    DrawBall();
    finishballs();
    EXPECT_FALSE(gBallsReady);
    BallTimerAction(); // nothing to move once ended
}

TEST_F(BouncingBall, ExactDistanceCountsTheLinesBetween) {
    const SInt32 reading = GetScrollReadPositionCharacter();
    const SInt32 readingLine = WEOffsetToLine(reading, ScrollWEHandle);
    ASSERT_EQ(reading, LineStart(readingLine)) << "the text starts at the reading position";
    const SInt32 next = readingLine + 1, afterNext = readingLine + 2;
    struct Case {
        const char* name;
        SInt32 offset;
        double distance;
    };
    const Case cases[] = {
        {"the reading character itself", reading, 0},
        {"the start of the next line", LineStart(next), -double(LineHeight(readingLine))},
        {"two lines on", LineStart(afterNext), -double(LineHeight(readingLine) + LineHeight(next))},
        {"a negative offset", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(CalculateExactDistanceToChar(c.offset), c.distance);
    }
    // Along the reading line the distance grows with the share of the line passed.
    const SInt32 middle = (LineStart(readingLine) + LineStart(next)) / 2;
    const double along = CalculateExactDistanceToChar(middle);
    EXPECT_LT(along, 0);
    EXPECT_GT(along, -double(LineHeight(readingLine)));
}

} // namespace
