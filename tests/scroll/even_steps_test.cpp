// Even steps: the whole step per frame nearest a pace, and a pace that aims at a time keeping to it by
// changing its step only between runs of frames a line long or longer.
#include "scroll/even_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(EvenSteps, TheStepIsTheWholePixelsOrTheWholeFramesPerPixelNearestThePace) {
    struct Case {
        double perFrame, step;
    };
    const Case cases[] = {{2, 2},
                          {2.4, 2},
                          {2.5, 3},
                          {1.6, 2},
                          {1.2, 1},
                          {0.8333, 1},
                          {0.7, 0.5},
                          {0.5, 0.5},
                          {0.4, 1.0 / 3},
                          {0.3, 1.0 / 3},
                          {0.26, 0.25},
                          {0, 0},
                          {-2.4, -2},
                          {-0.5, -0.5},
                          {1e-9, 0},
                          {std::numeric_limits<double>::infinity(), 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(EvenStepPerFrame(c.perFrame), c.step) << c.perFrame;
}

// The pixels owed on each of `frames` frames at `hz`, the pace given in pixels per tick.
std::vector<double> Frames(double hz, double pace, bool keepsTime, double linePixels, int frames) {
    EvenStepRun run;
    std::vector<double> owed;
    for (int i = 0; i < frames; ++i)
        owed.push_back(EvenPixelsOwed(60 / hz, pace, hz, keepsTime, linePixels, &run));
    return owed;
}

TEST(EvenSteps, ASpeedMovesItsStepOnEveryFrameAndALateFramePaysWholeSteps) {
    for (const double owed : Frames(50, 2.0, false, 40, 500))
        ASSERT_DOUBLE_EQ(owed, 2.0) << "120 pixels a second at 50 Hz";
    EvenStepRun run;
    EvenPixelsOwed(1.2, 2.0, 50, false, 40, &run);
    EXPECT_DOUBLE_EQ(EvenPixelsOwed(2.4, 2.0, 50, false, 40, &run), 4.0) << "a fire two frames on";
    EXPECT_DOUBLE_EQ(EvenPixelsOwed(1.2, 3.0, 50, false, 40, &run), 4.0) << "a new speed, a new step";
    for (const double owed : Frames(240, 2.0, false, 40, 500))
        ASSERT_DOUBLE_EQ(owed, 0.5) << "120 pixels a second at 240 Hz: a pixel every other frame";
}

// A pace that aims at a time, 2.6 pixels a frame at 50 Hz: whole steps of 2 or 3, each kept for a run of a
// line's height at least, and over 20 seconds the distance the time asks for within a second's steps.
TEST(EvenSteps, APaceThatKeepsTimeChangesItsStepOnlyBetweenRunsAndKeepsTheTime) {
    const double hz = 50, perFrame = 2.6, line = 40;
    const std::vector<double> owed = Frames(hz, perFrame * hz / 60, true, line, int(20 * hz));
    double total = 0, run = 0;
    int changes = 0;
    for (size_t i = 0; i < owed.size(); ++i) {
        ASSERT_TRUE(owed[i] == 2 || owed[i] == 3) << "frame " << i << " moved " << owed[i];
        if (i > 0 && owed[i] != owed[i - 1]) {
            ASSERT_GE(run, line) << "a step changed within a line, at frame " << i;
            ++changes;
            run = 0;
        }
        run += owed[i];
        total += owed[i];
    }
    EXPECT_GT(changes, 2) << "the step never changed to keep the time";
    EXPECT_NEAR(total, perFrame * double(owed.size()), 3 * hz);
}

// A speed key's press: its own step of about 5 % where that changes the step a frame moves, else the speed of
// the next even step that way; the motion every frame changes with every press that is not at a limit.
TEST(EvenSteps, ASpeedKeyPressChangesTheStepEveryFrameMoves) {
    struct Case {
        const char* name;
        double hz;
        SInt32 speed, stepped, after;
    };
    const Case cases[] = {
        {"60 faster at 60 Hz: two pixels a frame", 60, 60, 63, 120},
        {"89 faster: 93 moves two pixels a frame already", 60, 89, 93, 93},
        {"75 slower: a pixel every second frame", 60, 75, 72, 30},
        {"60 slower: a pixel every second frame", 60, 60, 57, 30},
        {"30 faster: a pixel every frame", 60, 30, 31, 60},
        {"30 slower: a pixel every third frame", 60, 30, 29, 20},
        {"20 slower: every fourth frame", 60, 20, 19, 15},
        {"600 faster: 630 rounds to 11 pixels a frame", 60, 600, 630, 630},
        {"1 faster: a pixel every 30 frames", 60, 1, 2, 2},
        {"at the top no faster", 60, 32767, 32767, 32767},
        {"near the top: as far as the top goes", 60, 32760, 32767, 32767},
        {"100 faster at 50 Hz: three pixels a frame", 50, 100, 105, 150},
        {"144 faster at 144 Hz: two pixels a frame", 144, 144, 151, 288},
        {"144 slower at 144 Hz: a pixel every second frame", 144, 144, 137, 72},
        {"an unknown rate is 60 Hz", 0, 60, 63, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SInt32 after = SpeedWithNextEvenStep(c.speed, c.stepped, c.hz, 32767);
        EXPECT_EQ(after, c.after);
        const double hz = c.hz > 0 ? c.hz : 60;
        if (after < 32767 && c.stepped != c.speed) {
            EXPECT_NE(EvenStepPerFrame(after / hz), EvenStepPerFrame(c.speed / hz))
                << "the press did not show";
        }
    }
    // Every press from 1 up to 32,767 and back changes the step a frame moves.
    for (const double hz : {50.0, 60.0, 144.0}) {
        SInt32 speed = 1, presses = 0;
        while (speed < 32767 && presses++ < 2000) {
            const SInt32 next =
                SpeedWithNextEvenStep(speed, speed + std::max(speed / 20, SInt32(1)), hz, 32767);
            ASSERT_GT(next, speed);
            if (next < 32767) {
                ASSERT_NE(EvenStepPerFrame(next / hz), EvenStepPerFrame(speed / hz)) << speed;
            }
            speed = next;
        }
        while (speed > 1 && presses++ < 4000) {
            const SInt32 next =
                SpeedWithNextEvenStep(speed, speed - std::max(speed / 20, SInt32(1)), hz, 32767);
            ASSERT_LT(next, speed);
            ASSERT_NE(EvenStepPerFrame(next / hz), EvenStepPerFrame(speed / hz)) << speed << " at " << hz;
            speed = next;
        }
        EXPECT_EQ(speed, 1);
    }
}

} // namespace
