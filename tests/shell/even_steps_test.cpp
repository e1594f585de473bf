// Even steps: the whole step per frame nearest a pace, and a pace that aims at a time keeping to it by
// changing its step only between runs of frames a line long or longer.
#include "shell/even_steps.h"

#include <gtest/gtest.h>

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

} // namespace
