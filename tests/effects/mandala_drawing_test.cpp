// Drawing a mandala: the string-art walk, the motion outlines and their distance points, the offset centre
// held inside the ellipse, and a drawn figure reaching the picture.
#include "effects/mandala_geometry.h"
#include "effects/mandalas.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Draws single mandala records and checks the geometry they leave behind, and in two tests the
// pixels. Plain supplies an unselected default record with its current values reset, and
// DrawASpirograph then fills the figure, visited marks, outlines and distance points that the
// tests read back. Tests that set path values mark the path changed and reset the currents again
// before drawing. Each test makes a TestWorld first to draw into, even where only the numbers
// matter.
MandalaRec Plain(SInt32 points, SInt32 skip) {
    MandalaRec r;
    SetDefaultSpirograph(&r);
    r.numberPoints = points;
    r.pointsSkipped = skip;
    r.selected = 0;
    ResetSpirographCurrents(&r, -1, kResetAll);
    return r;
}

TEST(MandalaDrawing, StringArtVisitsEveryPointAndHoldsItsCounts) {
    TestWorld world(800, 800);
    // The figure holds one entry per point whatever the skip, including 0, a full 12 and a
    // negative one. A single point is the exception and gives 2.
    const struct {
        SInt32 points, skip, drawnPoints;
    } cases[] = {{12, 5, 12}, {12, 4, 12}, {12, 0, 12}, {12, 12, 12}, {1, 3, 2}, {30, -4, 30}};
    for (const auto& c : cases) {
        MandalaRec r = Plain(c.points, c.skip);
        DrawASpirograph(r);
        ASSERT_EQ(SInt32(r.figure.size()), c.drawnPoints) << c.points << " " << c.skip;
        EXPECT_GE(r.currentSkip, 0);
        // The size alone could hide a point visited twice and another left out; the marks show
        // that none was missed.
        for (UInt8 v : r.visited)
            EXPECT_EQ(v, 1) << c.points << " " << c.skip;
    }
}

TEST(MandalaDrawing, FigureReachesThePicture) {
    TestWorld world(720, 720);
    MandalaRec r = Plain(120, 49);
    DrawASpirograph(r);
    int changed = 0;
    // Sampling every fourth pixel each way gives 180 x 180 = 32400 samples, of which more than 500
    // must have been drawn on.
    for (int v = 0; v < 720; v += 4)
        for (int h = 0; h < 720; h += 4)
            changed += world.At(h, v) != kWhitePixel;
    EXPECT_GT(changed, 500);
}

// An offset centre outside the ellipse is taken at 0.99 of the ellipse's extent in its direction: every
// point still lies on the ellipse.
TEST(MandalaDrawing, OffsetCentreOutsideTheEllipseIsPulledIn) {
    TestWorld world(10, 10);
    MandalaRec r = Plain(36, 5);
    r.offsetXCenter = 5000;
    r.offsetYCenter = 350;
    DrawASpirograph(r);
    for (const PathPoint& p : r.figure) {
        // The ellipse equation for centre 350 and radius 340, which is 1 on the curve. The offset
        // centre at 5000 lies level with the centre, so it is taken at 350 + 0.99 * 340 = 686.6.
        const double e = std::pow((p.x - 350) / 340, 2) + std::pow((p.y - 350) / 340, 2);
        EXPECT_NEAR(e, 1, 1e-4);
    }
}

TEST(MandalaDrawing, MotionOutlines) {
    TestWorld world(10, 10);
    // Outline points are relative to the anchor. The 10 by 20 rectangle hung from its top middle
    // spans x -5 to 5 and y 0 to 20, and the negative distance makes it set off to the left.
    const struct {
        const char* name;
        SInt32 type, anchor;
        double distance, radius;
        std::vector<std::pair<double, double>> outline;
    } cases[] = {
        {"line from its start", kPathLine, 1, 1, 0, {{0, 0}, {100, 0}}},
        {"rectangle anchored at the top middle, backward",
         kPathRect,
         2,
         -1,
         0,
         {{0, 0}, {-5, 0}, {-5, 20}, {5, 20}, {5, 0}, {0, 0}}},
        {"small circle", kPathCircle, 0, 1, 4, {}},
    };
    for (const auto& c : cases) {
        MandalaRec r = Plain(12, 5);
        SetSpirographValue(kSpiroPathType, 0, false, 0, c.type, &r);
        // The anchor goes to both the line and the rectangle setting; the path type decides which
        // one counts.
        SetSpirographValue(kSpiroLineAnchorSpot, 0, false, 0, c.anchor, &r);
        SetSpirographValue(kSpiroRectAnchorSpot, 0, false, 0, c.anchor, &r);
        SetSpirographValue(kSpiroPathRectWidth, 0, false, 10, 0, &r);
        SetSpirographValue(kSpiroPathRectHeight, 0, false, 20, 0, &r);
        SetSpirographValue(kSpiroPathCircleXRadius, 0, false, c.radius, 0, &r);
        SetSpirographValue(kSpiroPathCircleYRadius, 0, false, c.radius, 0, &r);
        SetSpirographValue(kSpiroPathDistance, 0, false, c.distance, 0, &r);
        r.paths[0].changed = true;
        ResetSpirographCurrents(&r, -1, kResetAll);
        DrawASpirograph(r);
        const PointList& o = r.paths[0].outline;
        // For the circle only the number of points is checked, so its expected outline is left
        // empty.
        if (c.type == kPathCircle) {
            EXPECT_EQ(o.size(), 9u) << c.name;
            continue;
        }
        // The loop indexes the expected list by the outline's size, so the sizes must agree first.
        ASSERT_EQ(o.size(), c.outline.size()) << c.name;
        for (size_t i = 0; i < o.size(); ++i) {
            EXPECT_NEAR(o[i].x, c.outline[i].first, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(o[i].y, c.outline[i].second, 1e-9) << c.name << " " << i;
        }
    }
}

TEST(MandalaDrawing, DistancePointsFollowDensityAndAreBounded) {
    TestWorld world(10, 10);
    // The counts fit length * density / 72: 720 * 50 / 72 = 500. Density 0.5 gives the same 10
    // points as 1, a length of 100 gives 2, and the last case would pass 69000 without the limit.
    const struct {
        double length, density;
        size_t count;
    } cases[] = {
        {720, 0.5, 10}, {720, 1, 10}, {100, 1, 2}, {720, 50, 500}, {10000, 500, size_t(kMaxDistancePoints)}};
    for (const auto& c : cases) {
        MandalaRec r = Plain(12, 5);
        // Uses path slot 1, where the outline test uses slot 0.
        SetSpirographValue(kSpiroPathType, 1, false, 0, kPathLine, &r);
        SetSpirographValue(kSpiroPathLength, 1, false, c.length, 0, &r);
        SetSpirographValue(kSpiroPathDensity, 1, false, c.density, 0, &r);
        r.paths[1].changed = true;
        ResetSpirographCurrents(&r, -1, kResetAll);
        DrawASpirograph(r);
        EXPECT_EQ(r.paths[1].distancePoints.size(), c.count) << c.length << " " << c.density;
    }
}

// A selected record whose paths are all "none" shows its points and both centres, and nothing breaks.
TEST(MandalaDrawing, DesignAidsOfASelectedRecord) {
    TestWorld world(720, 720);
    MandalaRec r = Plain(12, 5);
    r.selected = 1;
    // With both connecting colours off, the pixels found below must come from the design aids and
    // not from the figure's lines.
    r.colors[0].connect = r.colors[1].connect = 0;
    DrawASpirograph(r);
    const PathPoint& p = r.figure[3];
    EXPECT_NE(world.At(int(p.x), int(p.y)), kWhitePixel);
    EXPECT_NE(world.At(350, 350), kWhitePixel);
}

} // namespace
