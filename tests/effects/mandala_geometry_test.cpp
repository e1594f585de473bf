// The mandalas' geometry: angles in all four directions, rotation, ray and ellipse, and resampling.
#include "effects/mandala_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With y growing downward, angles run from 0 up to a full turn, so left is three quarters of a
// turn and not minus a quarter. Two equal points have no direction and give 0 for both results.
TEST(MandalaGeometry, AnglesGrowFromStraightDownTowardTheRight) {
    const struct {
        const char* where;
        double x, y, angle, distance;
    } cases[] = {
        {"below", 0, 10, 0, 10},
        {"right", 10, 0, kSpiroPi / 2, 10},
        {"above", 0, -10, kSpiroPi, 10},
        {"left", -10, 0, 3 * kSpiroPi / 2, 10},
        {"below right", 3, 3, kSpiroPi / 4, std::sqrt(18.0)},
        {"same point", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // -1 is no possible distance, so a result that was never written would be noticed.
        double d = -1;
        EXPECT_NEAR(GetPointToPointAngle(0, 0, c.x, c.y, &d), c.angle, 1e-9) << c.where;
        EXPECT_NEAR(d, c.distance, 1e-9) << c.where;
    }
}

// This angle is in degrees, unlike the radians above, but turns the same way.
TEST(MandalaGeometry, RotatingAQuarterTurnMovesBelowToRight) {
    double x = 100, y = 150;
    RotatePointAroundCenter(100, 100, 90, &x, &y);
    EXPECT_NEAR(x, 150, 1e-6);
    EXPECT_NEAR(y, 100, 1e-6);
}

TEST(MandalaGeometry, RayMeetsEllipse) {
    // For the upward ray x stays 10, so (10 / 50) squared is 0.04 and y is -30 times the root of
    // 0.96, about -29.4. A ray that misses, or an ellipse without width, gives back the ray's own
    // starting point.
    const struct {
        const char* name;
        double cx, cy, rx, ry, ox, oy, angle, x, y;
    } cases[] = {
        {"from the centre straight down", 100, 100, 50, 50, 100, 100, 0, 100, 150},
        {"from the centre to the right", 100, 100, 80, 40, 100, 100, kSpiroPi / 2, 180, 100},
        {"from inside, upward", 0, 0, 50, 30, 10, 0, kSpiroPi, 10, -30 * std::sqrt(1 - 0.04)},
        {"from outside, missing it", 0, 0, 10, 10, 100, 100, 0, 100, 100},
        {"flat ellipse", 0, 0, 0, 10, 5, 5, 1, 5, 5},
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        GetEllipseIntersect(c.cx, c.cy, c.rx, c.ry, c.ox, c.oy, c.angle, &x, &y);
        EXPECT_NEAR(x, c.x, 1e-3) << c.name;
        EXPECT_NEAR(y, c.y, 1e-3) << c.name;
    }
    EXPECT_NEAR(GetOvalRadius(0, 0, 80, 40, 500, 0), 80, 1e-3);
}

// The first corner is repeated at the end, so the closing side counts and the length is 40.
PointList Square() {
    return {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
}

TEST(MandalaGeometry, SquareResampledToItsCorners) {
    PointList out(4);
    FillShapePoints(out, 10, 4, Square(), 0);
    const double corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(out[size_t(i)].x, corners[i][0], 1e-9) << i;
        EXPECT_NEAR(out[size_t(i)].y, corners[i][1], 1e-9) << i;
    }
    // A start angle of a quarter of the divisor starts a quarter of the way along.
    FillShapePoints(out, 10, 4, Square(), 6.26218 / 4);
    // Each point moves on by 10: the first from (0, 0) to (10, 0), the fourth from (0, 10) round
    // to the start.
    EXPECT_NEAR(out[0].x, 10, 1e-9);
    EXPECT_NEAR(out[0].y, 0, 1e-9);
    EXPECT_NEAR(out[3].x, 0, 1e-9);
    EXPECT_NEAR(out[3].y, 0, 1e-9);
    EXPECT_DOUBLE_EQ(FindMyPointsLength(Square()), 40);
}

TEST(MandalaGeometry, ResamplingDegenerateOutlinesEnds) {
    // The sevens are there to reveal entries that were not overwritten.
    PointList out(5, PathPoint{7, 7, 1});
    FillShapePoints(out, 10, 5, PointList{{3, 4, 0}}, 0);
    // An outline of a single point gives zeros, not copies of that point.
    for (const PathPoint& p : out)
        EXPECT_EQ(p.x + p.y, 0);
    // A zero-length outline and a zero spacing finish and fill every entry.
    const PointList still = {{2, 2, 0}, {2, 2, 0}};
    FillShapePoints(out, 0, 5, still, 0);
    for (const PathPoint& p : out)
        EXPECT_EQ(p.x, 2);
}

TEST(MandalaGeometry, FlippingReversesOnlyRangesOfMoreThanTwo) {
    PointList points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    FlipPoints(points, 1, 2);
    EXPECT_EQ(points[1].x, 1);
    // Both ends are included: positions 1 to 3 go from 1, 2, 3 to 3, 2, 1.
    FlipPoints(points, 1, 3);
    EXPECT_EQ(points[1].x, 3);
    EXPECT_EQ(points[2].x, 2);
    EXPECT_EQ(points[3].x, 1);
    // Held to 0 and 3, the call reverses the whole list 0, 3, 2, 1, which brings the 1 to the
    // front.
    FlipPoints(points, -5, 99); // out of range is held to the list
    EXPECT_EQ(points[0].x, 1);
}

} // namespace
