// The bouncing ball's arithmetic: orientation by rotation and mirrors, size and arc for the text
// rectangle, hop durations, and the ball's rectangle along its arc.
#include "scroll/ball_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(BallGeometry, OrientationFollowsRotationAndMirrors) {
    struct Case {
        bool scrolling;
        SInt16 rotation;
        bool across, along;
        SInt16 side, travel;
    };
    const Case cases[] = {
        {false, 1, true, true, 0, 3},  {true, 0, false, false, 0, 3},  {true, 0, true, false, 2, 3},
        {true, 0, false, true, 0, 1},  {true, -1, false, false, 3, 2}, {true, -1, true, true, 1, 0},
        {true, 1, false, false, 1, 0}, {true, 1, true, true, 3, 2},
    };
    for (const Case& c : cases) {
        const BallOrientation o = BallOrientationFor(c.scrolling, c.rotation, c.across, c.along);
        EXPECT_EQ(o.side, c.side) << c.rotation << c.across << c.along;
        EXPECT_EQ(o.travel, c.travel) << c.rotation << c.across << c.along;
    }
}

TEST(BallGeometry, SizeAndArcFitTheTextRectangleAndStayBelowTheCue) {
    struct Case {
        SInt32 along, across, cue;
        SInt16 ball, arc;
    };
    const Case cases[] = {
        {640, 480, 1000, 22, 102},                             // scaled to the short side
        {640, 480, 120, 22, 76},                               // lowered under the cue
        {640, 480, 50, 22, 40},                                // but never below 40
        {1920, 1080, 1000, 30, 150}, {300, 200, 1000, 10, 50}, // the smallest ball and scaled arc
        {900, 650, 1000, 30, 139},
    };
    for (const Case& c : cases) {
        const BallSizes sizes = BallSizesFor(c.along, c.across, c.cue);
        EXPECT_EQ(sizes.ball, c.ball) << c.along << "x" << c.across;
        EXPECT_EQ(sizes.arc, c.arc) << c.along << "x" << c.across << " cue " << c.cue;
    }
}

TEST(BallGeometry, HopTimes) {
    EXPECT_EQ(TimedHopTicks(0, 3), 5); // no rate set: a short hop, not a division by zero
    EXPECT_EQ(TimedHopTicks(-4, 1), 5);
    EXPECT_EQ(TimedHopTicks(200, 0), 5);
    EXPECT_EQ(TimedHopTicks(180, 1), 20);
    EXPECT_EQ(TimedHopTicks(180, 3), 60);
    EXPECT_EQ(TimedHopTicks(7, 1), 514);
    EXPECT_EQ(SyncedHopTicks(100, 100), 1);
    EXPECT_EQ(SyncedHopTicks(100, 160), 60);
    EXPECT_EQ(SyncedHopTicks(160, 100), 60);
}

TEST(BallGeometry, BallFollowsItsArcAndChangesLevelAtTheTop) {
    const Rect text{0, 0, 480, 640};
    const BallOrientation upright{0, 3};
    BallHop hop{100, 300, 60, 100, 10, 250};
    struct Step {
        SInt32 elapsed;
        Rect rect;
    };
    const Step steps[] = {
        {0, {270, 100, 300, 130}},  // resting at the start
        {4, {175, 124, 205, 154}},  // rising, still at the old level
        {5, {120, 130, 150, 160}},  // the top: the new level is taken
        {10, {220, 160, 250, 190}}, // landed on the next syllable
        {20, {220, 160, 250, 190}}, // a full arc later it is down there again
    };
    for (const Step& s : steps) {
        const Rect r = BallRectAt(hop, s.elapsed, text, upright, 30);
        EXPECT_EQ(r.top, s.rect.top) << s.elapsed;
        EXPECT_EQ(r.left, s.rect.left) << s.elapsed;
        EXPECT_EQ(r.bottom, s.rect.bottom) << s.elapsed;
        EXPECT_EQ(r.right, s.rect.right) << s.elapsed;
    }
    EXPECT_EQ(hop.adjust, kNoLevelChange);

    // Travel is measured in fractions: 10 pixels over 4 ticks is 7 pixels after 3, not 6.
    BallHop fine{0, 300, 10, 0, 4, kNoLevelChange};
    EXPECT_EQ(BallRectAt(fine, 3, text, upright, 30).left, 7);
    // Backwards hops stop at their end too.
    BallHop back{100, 300, -60, 0, 10, kNoLevelChange};
    EXPECT_EQ(BallRectAt(back, 30, text, upright, 30).left, 40);
}

TEST(BallGeometry, RectangleTurnsWithTheOrientation) {
    const Rect text{10, 20, 490, 660};
    BallHop hop{50, 200, 0, 0, 10, kNoLevelChange};
    struct Case {
        BallOrientation o;
        Rect rect;
    };
    const Case cases[] = {
        {{0, 3}, {180, 70, 210, 100}},
        {{2, 1}, {290, 580, 320, 610}},
        {{1, 0}, {60, 460, 90, 490}},
        {{3, 2}, {410, 190, 440, 220}},
    };
    for (const Case& c : cases) {
        const Rect r = BallRectAt(hop, 0, text, c.o, 30);
        EXPECT_EQ(r.top, c.rect.top) << c.o.side << c.o.travel;
        EXPECT_EQ(r.left, c.rect.left) << c.o.side << c.o.travel;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.o.side << c.o.travel;
        EXPECT_EQ(r.right, c.rect.right) << c.o.side << c.o.travel;
    }
}

// With the cue line at the top of the text the syllables there have no room above them: the ball stays
// inside the text, at its edge over the syllable, instead of hopping where it cannot be seen. Each
// orientation rises toward its own edge; a ball with room moves as before.
TEST(BallGeometry, WithTheCueAtTheEdgeTheBallStaysInsideTheText) {
    const Rect text{10, 20, 490, 660};
    struct Case {
        BallOrientation o;
        SInt32 level;
        Rect rect;
    };
    const Case cases[] = {
        {{0, 3}, 12, {10, 70, 40, 100}},    // would be -18..12 below the top edge
        {{0, 3}, 5, {10, 70, 40, 100}},     // even resting above the text
        {{0, 3}, 200, {180, 70, 210, 100}}, // room enough: unchanged
        {{2, 1}, 12, {460, 580, 490, 610}}, {{1, 0}, 12, {60, 630, 90, 660}},
        {{3, 2}, 12, {410, 20, 440, 50}},
    };
    for (const Case& c : cases) {
        BallHop hop{50, c.level, 0, 0, 10, kNoLevelChange};
        const Rect r = BallRectAt(hop, 0, text, c.o, 30);
        EXPECT_EQ(r.top, c.rect.top) << c.o.side << " " << c.level;
        EXPECT_EQ(r.left, c.rect.left) << c.o.side << " " << c.level;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.o.side << " " << c.level;
        EXPECT_EQ(r.right, c.rect.right) << c.o.side << " " << c.level;
    }
    // At the top of a 40-pixel arc from a syllable 12 pixels below the edge the ball still shows.
    BallHop rising{50, 12, 80, 40, 10, kNoLevelChange};
    const Rect top = BallRectAt(rising, 5, text, BallOrientation{0, 3}, 30);
    EXPECT_EQ(top.top, text.top);
    EXPECT_EQ(top.left, 20 + 50 + 40);
}

} // namespace
