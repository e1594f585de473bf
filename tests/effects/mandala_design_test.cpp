// Design mode: clicks and drags in the picture that place the centres, size the radii, turn the start
// rotation and edit the path points of the current mandala.
#include "effects/effects.h"
#include "effects/mandala_design.h"
#include "effects/mandalas.h"
#include "foundation/app_resources.h"
#include "platform/events.h"
#include "session/macro_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MandalaDesign : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        MandalaRec r;
        SetDefaultSpirograph(&r);
        r.radiusLinked = 0;
        gSpirographData = {r};
        gCurrentSpirograph = 0;
    }
    MandalaRec& Current() { return gSpirographData[0]; }
    // Sets the path points of slot 0 from x positions (y 0), the anchor first, selecting those listed.
    void SetPath(std::vector<double> xs, std::vector<size_t> selected = {}) {
        PointList points{PathPoint{}};
        for (double x : xs)
            points.push_back(PathPoint{x, 0, 0});
        for (size_t i : selected)
            points[i].selected = 1;
        Current().paths[0].points = points;
    }
    std::vector<double> Xs() const {
        std::vector<double> xs;
        for (const PathPoint& p : gSpirographData[0].paths[0].points)
            xs.push_back(p.x);
        return xs;
    }
    std::vector<size_t> Selected() const {
        std::vector<size_t> out;
        const PointList& points = gSpirographData[0].paths[0].points;
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].selected) out.push_back(i);
        return out;
    }
};

Point At(SInt16 h, SInt16 v) {
    return Point{v, h};
}

TEST_F(MandalaDesign, RadiusClickMeasuresFromTheTruncatedCentre) {
    Current().xCenter = 120.6;
    Current().yCenter = 100;
    gSpiroSettingNow = kDesignRadiusItem;
    PerformSpiroMouseClick(At(200, 150), 0);
    EXPECT_EQ(Current().xRadius, 79);
    EXPECT_EQ(Current().yRadius, 50);
    EXPECT_TRUE(gPerformingSpiroDesign);
}

TEST_F(MandalaDesign, RotationClickTakesTheDirectionFromTheCentre) {
    const struct {
        SInt16 h, v;
        double tenths;
    } cases[] = {{100, 180, 0}, {180, 100, 900}, {100, 20, 1800}};
    for (const auto& c : cases) {
        Current().xCenter = Current().yCenter = 100;
        gSpiroSettingNow = kDesignRotationItem;
        PerformSpiroMouseClick(At(c.h, c.v), 0);
        EXPECT_NEAR(Current().startRotation, c.tenths, 1e-6) << c.h << "," << c.v;
    }
}

// The press places the centre, each movement while it is held moves it, and the release ends the drag.
TEST_F(MandalaDesign, CentreFollowsTheDragUntilTheRelease) {
    gSpiroSettingNow = kDesignCenterItem;
    PerformSpiroMouseClick(At(40, 50), 0);
    EXPECT_EQ(Current().xCenter, 40);
    EXPECT_EQ(Current().yCenter, 50);
    SpiroDesignMouseDragged(At(60, 70));
    EXPECT_EQ(Current().xCenter, 60);
    EXPECT_EQ(Current().yCenter, 70);
    gPerformingSpiroDesign = false; // what the mouse-up does
    SpiroDesignMouseDragged(At(90, 90));
    EXPECT_EQ(Current().xCenter, 60);
}

// Dragging with the add item lays a freehand path: one point per new position, relative to the centre.
TEST_F(MandalaDesign, AddDragLaysPointsRelativeToTheAnchor) {
    Current().xCenter = 10.7;
    Current().yCenter = 20;
    gSpiroSettingNow = 114;
    PerformSpiroMouseClick(At(15, 25), 0);
    SpiroDesignMouseDragged(At(15, 25));
    SpiroDesignMouseDragged(At(18, 20));
    const PointList& points = Current().paths[0].points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].x, 5);
    EXPECT_EQ(points[1].y, 5);
    EXPECT_EQ(points[2].x, 8);
    EXPECT_EQ(points[2].y, 0);
}

TEST_F(MandalaDesign, AnotherItemEndsTheDesignClick) {
    gSpiroSettingNow = 999;
    PerformSpiroMouseClick(At(1, 1), 0);
    EXPECT_FALSE(gPerformingSpiroDesign);
}

TEST_F(MandalaDesign, SelectingKeepsOrChangesTheSelectionByShift) {
    const struct {
        SInt16 h;
        SInt16 modifiers;
        std::vector<size_t> selected;
    } cases[] = {
        {200, 0, {}},           // far from every point, no shift: the selection is cleared
        {200, shiftKey, {2}},   // far, with shift: nothing changes
        {31, 0, {3}},           // near point 3 alone
        {31, shiftKey, {2, 3}}, // shift adds it
        {21, shiftKey, {}},     // shift toggles the selected point 2 off
    };
    for (const auto& c : cases) {
        SetPath({10, 20, 30, 40}, {2});
        SelectPathPoint(0, 0, At(c.h, 0), c.modifiers);
        EXPECT_EQ(Selected(), c.selected) << c.h << " modifiers " << c.modifiers;
    }
}

TEST_F(MandalaDesign, InsertingGoesBeforeTheSelectedPointOrAppends) {
    SetPath({10, 20});
    InsertSpirographPathPoint(0, 0, At(30, 0));
    InsertSpirographPathPoint(0, 0, At(30, 0));
    EXPECT_EQ(Xs(), (std::vector<double>{0, 10, 20, 30}));
    SetPath({10, 20, 30}, {2});
    InsertSpirographPathPoint(0, 0, At(15, 0));
    InsertSpirographPathPoint(0, 0, At(20, 0)); // equals the selected point: dropped
    EXPECT_EQ(Xs(), (std::vector<double>{0, 10, 15, 20, 30}));
    EXPECT_EQ(Selected(), std::vector<size_t>{3});
}

TEST_F(MandalaDesign, DeletingSelectedPointsSelectsTheNextOne) {
    SetPath({1, 2, 3, 4, 5, 6}, {3, 5});
    DeleteSelectedSpirographPathPoints(0, 0);
    EXPECT_EQ(Xs(), (std::vector<double>{0, 1, 2, 4, 6}));
    EXPECT_EQ(Selected(), std::vector<size_t>{3});
    EXPECT_TRUE(Current().paths[0].changed);
}

// With nothing selected the whole path goes, but only when the user agrees.
TEST_F(MandalaDesign, DeletingWithoutSelectionAsksFirst) {
    SetPath({1, 2, 3, 4});
    gAutoDialogAnswer = 2;
    DeleteSelectedSpirographPathPoints(0, 0);
    EXPECT_EQ(Xs(), (std::vector<double>{0, 1, 2, 3, 4}));
    gAutoDialogAnswer = 1;
    DeleteSelectedSpirographPathPoints(0, 0);
    EXPECT_TRUE(Current().paths[0].points.empty());
}

TEST_F(MandalaDesign, NudgingMovesTheSelectionOrElseEveryPointButTheAnchor) {
    SetPath({10, 20});
    MoveSelectedSpirographPathPoints(0, false, true, true, false);
    EXPECT_EQ(Xs(), (std::vector<double>{0, 11, 21}));
    EXPECT_EQ(Current().paths[0].points[0].y, 0);
    EXPECT_EQ(Current().paths[0].points[1].y, -1);
    SetPath({10, 20}, {2});
    MoveSelectedSpirographPathPoints(0, true, false, false, false);
    EXPECT_EQ(Xs(), (std::vector<double>{0, 10, 19}));
}

TEST_F(MandalaDesign, NoRecordNoChange) {
    SetPath({10, 20}, {1});
    for (SInt32 index : {SInt32(-1), SInt32(1)}) {
        DeleteSelectedSpirographPathPoints(index, 0);
        InsertSpirographPathPoint(index, 0, At(5, 5));
    }
    EXPECT_EQ(Xs(), (std::vector<double>{0, 10, 20}));
}

} // namespace
