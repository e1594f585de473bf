// Editing a shape's points: moving, selecting, pushing against drawn objects, adding and removing,
// rounding, mirroring, the order kept after each edit, and one level of undo.
#include "effects/shape_blocks.h"
#include "effects/shape_editing.h"
#include "effects/shapes.h"
#include "platform/pstring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One percent in 16.16 fixed point. The far edge, kShapeFullExtent, is therefore 100 * 65536.
constexpr SInt32 kPercent = 65536;
// A 100 x 100 pixel editing area: a pixel is one percent.
constexpr Rect kArea{0, 0, 100, 100};

// A position in percent as floating point, so that expectations can be written as plain numbers.
struct Pt {
    double x, y;
};

Pt At(const std::vector<UInt8>& spec, SInt32 i, SInt16 side) {
    return {GetShapeLeftPosition(spec.data(), i, side) / double(kPercent),
            GetShapeTopPosition(spec.data(), i, side) / double(kPercent)};
}

// The tolerance of 0.01 percent is about 655 fixed-point units. That absorbs rounding and the 100
// units by which a line's edges stand off from the line itself.
void ExpectAt(const std::vector<UInt8>& spec, SInt32 i, SInt16 side, double x, double y) {
    const Pt p = At(spec, i, side);
    EXPECT_NEAR(p.x, x, 0.01) << "entry " << i << " side " << side;
    EXPECT_NEAR(p.y, y, 0.01) << "entry " << i << " side " << side;
}

// A band with one pair in the middle: 40 to 60 percent across at the top, middle and bottom.
std::vector<UInt8> Band() {
    // The sides are straight, so a point that leaves its side or is placed on it is easy to tell
    // by its x alone.
    return SpecOf({{40, 0, 60, 0}, {40, 50, 60, 50}, {40, 100, 60, 100}});
}

// Every check of a well-formed definition: each side in ascending y, left never right of right, the ends
// at 0 and 100 percent.
void ExpectWellFormed(const std::vector<UInt8>& spec) {
    // ASSERT_GE leaves just this helper when it fails, not the calling test. It guards the reads
    // of entries 0 and n - 1 below.
    const SInt32 n = ShapeEntryCount(spec.data());
    ASSERT_GE(n, 2);
    // The sides are checked apart because each is ordered by its own heights; the two points of an
    // entry need not lie level.
    for (SInt16 side : {kShapeLeftSide, kShapeRightSide}) {
        EXPECT_EQ(GetShapeTopPosition(spec.data(), 0, side), 0);
        EXPECT_EQ(GetShapeTopPosition(spec.data(), n - 1, side), kShapeFullExtent);
        for (SInt32 i = 1; i < n; ++i)
            EXPECT_LE(GetShapeTopPosition(spec.data(), i - 1, side),
                      GetShapeTopPosition(spec.data(), i, side));
    }
    // Equal x values are allowed, since the sides may meet in a point as at the tip of a triangle.
    for (SInt32 i = 0; i < n; ++i)
        EXPECT_LE(GetShapeLeftPosition(spec.data(), i, 0), GetShapeLeftPosition(spec.data(), i, 1));
}

TEST(ShapeMoving, TheFirstAndLastHeightsStayAndPointsStopAtTheEdges) {
    std::vector<UInt8> spec = Band();
    // All points ten pixels up and forty right: only the middle pair rises; x stops at 100 percent.
    MoveShapePoints(reinterpret_cast<Ptr>(spec.data()), &kArea, 50, -10, 0, 0);
    // An x of 40 + 50 gives 90, while 60 + 50 = 110 is held at 100. The end entries move sideways
    // but keep their heights of 0 and 100, and the middle pair rises from 50 to 40.
    ExpectAt(spec, 0, 0, 90, 0);
    ExpectAt(spec, 0, 1, 100, 0);
    ExpectAt(spec, 1, 0, 90, 40);
    ExpectAt(spec, 1, 1, 100, 40);
    ExpectAt(spec, 2, 1, 100, 100);

    // The default triangle moved up: nothing of the first or last entry moves, so nothing changed.
    std::vector<UInt8> triangle(kShapeRecordMaxSize);
    // The function fills a buffer of the largest record size, so there is room whatever the number
    // of entries.
    SetDefaultShape(triangle.data());
    const std::vector<UInt8> before = triangle;
    // The move is purely vertical and the end entries keep their heights, so the result is 0 and
    // the bytes stay the same.
    EXPECT_EQ(MoveShapePoints(reinterpret_cast<Ptr>(triangle.data()), &kArea, 0, -10, 0, 0), 0);
    EXPECT_EQ(triangle, before);
}

TEST(ShapeMoving, OnlySelectedPointsMoveAndMirroredMovesTheOtherSide) {
    std::vector<UInt8> spec = Band();
    SetShapePointFlagsSelected(spec.data(), 1, kShapeLeftSide, true);
    // The selected left point moves 15 to the left, from 40 to 25. With mirroring its unselected
    // partner goes the same distance the other way, from 60 to 75.
    EXPECT_GT(MoveShapePoints(reinterpret_cast<Ptr>(spec.data()), &kArea, -15, 0, 1, 1), 0);
    ExpectAt(spec, 1, 0, 25, 50);
    ExpectAt(spec, 1, 1, 75, 50);
    ExpectAt(spec, 0, 0, 40, 0);
    ExpectAt(spec, 2, 1, 60, 100);
}

TEST(ShapeMoving, AnEditingAreaWithoutSizeMovesNothing) {
    // The areas have no width, no height, and a bottom above the top. Turning pixels into percent
    // divides by the area's size, so such areas have to be turned away before the division.
    for (const Rect area : {Rect{0, 0, 100, 0}, Rect{0, 0, 0, 100}, Rect{10, 10, 5, 50}}) {
        std::vector<UInt8> spec = Band();
        const std::vector<UInt8> before = spec;
        EXPECT_EQ(MoveShapePoints(reinterpret_cast<Ptr>(spec.data()), &area, 5, 5, 0, 0), 0);
        EXPECT_EQ(spec, before);
    }
}

TEST(ShapeSelecting, TheClosestPointWinsAndOnlyWithinEightPixels) {
    std::vector<UInt8> spec = Band();
    // One percent is two pixels down but one pixel across, so the cases show that distance is
    // measured in pixels. A click at v 197, h 41 is 3 down and 1 across from the bottom left point
    // at (200, 40), about 3.16, reported as 3.
    const Rect area{0, 0, 200, 100}; // twice as tall as wide
    struct Case {
        Point where;
        SInt32 index;
        SInt16 side;
        SInt32 distance;
    };
    const Case cases[] = {
        {{0, 40}, 0, 0, 0},
        {{100, 63}, 1, 1, 3},
        {{197, 41}, 2, 0, 3},
        {{100, 50}, 1, 0, 10}, // halfway: the left point comes first
    };
    for (const Case& c : cases) {
        // Starting from -1, which no case expects, shows that both results were written.
        SInt32 distance = -1;
        SInt16 side = -1;
        EXPECT_EQ(FindClosestPoint(spec.data(), &area, c.where, &distance, &side), c.index);
        EXPECT_EQ(side, c.side);
        EXPECT_EQ(distance, c.distance);
    }
    // Seven pixels away selects, eight does not; a toggling click takes the selection away again.
    EXPECT_EQ(SetShapePointByClickPosition(spec.data(), &area, Point{100, 68}, false), 0);
    // The right point lies at h 60, so a click at 68 is exactly eight pixels off and is already
    // too far.
    EXPECT_EQ(gNumPointsSelected, 0);
    EXPECT_EQ(SetShapePointByClickPosition(spec.data(), &area, Point{100, 67}, false), 1);
    EXPECT_TRUE(IsShapePointSelected(spec.data(), 1, kShapeRightSide));
    EXPECT_EQ(gNumPointsSelected, 1);
    // The last argument makes the click a toggle: the same click that selected the point now
    // deselects it and brings the count back to 0.
    SetShapePointByClickPosition(spec.data(), &area, Point{100, 67}, true);
    EXPECT_FALSE(IsShapePointSelected(spec.data(), 1, kShapeRightSide));
    EXPECT_EQ(gNumPointsSelected, 0);
}

TEST(ShapeSelecting, StepsPassTheSelectionAlongAndRecountIt) {
    std::vector<UInt8> spec = Band();
    // Steps run through the points as left 0, right 0, left 1, right 1 and so on, so right 2 is
    // the last and has no successor.
    SetShapePointFlagsSelected(spec.data(), 0, kShapeRightSide, true);
    SetShapePointFlagsSelected(spec.data(), 2, kShapeRightSide, true);
    SelectNextShapePoints(reinterpret_cast<Ptr>(spec.data()));
    // Right 0 passes to left 1; the last right point's selection falls off the end.
    EXPECT_TRUE(IsShapePointSelected(spec.data(), 1, kShapeLeftSide));
    EXPECT_EQ(gNumPointsSelected, 1);
    SelectPreviousShapePoints(reinterpret_cast<Ptr>(spec.data()));
    EXPECT_TRUE(IsShapePointSelected(spec.data(), 0, kShapeRightSide));
    // The count made afresh from the flags must agree with the running global, which other editing
    // code relies on.
    EXPECT_EQ(CountSelectedShapePoints(spec.data()), 1);
    EXPECT_EQ(gNumPointsSelected, 1);
}

TEST(ShapeSelecting, ADrawnRectangleSelectsThePointsInside) {
    std::vector<UInt8> spec = Band();
    const Rect object{30, 35, 70, 65}; // top, left, bottom, right
    // The result is the number of points hit. Both middle points, at x 40 and 60 and height 50,
    // lie inside 35 to 65 across and 30 to 70 down; the end pairs lie above and below.
    EXPECT_EQ(SetShapePointByShape(spec.data(), &kArea, &object, kObjectRectangle), 2);
    EXPECT_TRUE(IsShapePointSelected(spec.data(), 1, kShapeLeftSide));
    EXPECT_TRUE(IsShapePointSelected(spec.data(), 1, kShapeRightSide));
    EXPECT_EQ(gNumPointsSelected, 2);
    // An object without width or height selects nothing, even though its position is inside the
    // shape.
    const Rect flat{50, 50, 50, 50};
    EXPECT_EQ(SetShapePointByShape(spec.data(), &kArea, &flat, kObjectRectangle), 0);
}

// GetObjectSide gives the x of an object's left edge (last argument 0) or right edge (1) at height
// y, or -1 where the object does not reach that height.
TEST(ShapeObjects, EdgesOfEachKindAtAHeight) {
    const SInt32 p = kPercent;
    struct Case {
        SInt16 kind;
        SInt32 y, x1, y1, x2, y2;
        SInt32 left, right;
    };
    // An oval is as wide as its box at mid-height and shrinks to its centre, 50, at its top. A
    // point mark still counts a little above or below its height, but not one unit beyond a
    // percent. A sloping line gives its x there less and plus 100 units, a level one its two ends,
    // and a line without length nothing.
    const Case cases[] = {
        {kObjectRectangle, 50 * p, 20 * p, 30 * p, 80 * p, 70 * p, 20 * p, 80 * p},
        {kObjectRectangle, 20 * p, 20 * p, 30 * p, 80 * p, 70 * p, -1, -1},
        {kObjectRectangle, 71 * p, 20 * p, 30 * p, 80 * p, 70 * p, -1, -1},
        {kObjectOval, 50 * p, 20 * p, 30 * p, 80 * p, 70 * p, 20 * p, 80 * p},
        {kObjectOval, 30 * p, 20 * p, 30 * p, 80 * p, 70 * p, 50 * p, 50 * p},
        {kObjectPointMark, 30 * p, 40 * p, 30 * p, 40 * p, 30 * p, 40 * p, 40 * p + 100},
        {kObjectPointMark, 31 * p + 1, 40 * p, 30 * p, 40 * p, 30 * p, -1, -1},
        {kObjectLine, 30 * p, 10 * p, 30 * p, 90 * p, 30 * p, 10 * p, 90 * p},
        {kObjectLine, 50 * p, 0, 0, 100 * p, 100 * p, 50 * p - 100, 50 * p + 100},
        {kObjectLine, 50 * p, 5 * p, 5 * p, 5 * p, 5 * p, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetObjectSide(c.y, c.x1, c.y1, c.x2, c.y2, c.kind, 0), c.left) << "kind " << c.kind;
        EXPECT_EQ(GetObjectSide(c.y, c.x1, c.y1, c.x2, c.y2, c.kind, 1), c.right) << "kind " << c.kind;
    }
}

TEST(ShapeObjects, PushingSnapsGrowsAndNarrowsThePointsAtTheObjectsHeights) {
    struct Case {
        SInt16 mode;
        Rect object;
        double left, right; // the middle pair afterwards
    };
    // Snap puts both points on the object's edges, whichever way that is. Grow moves a point
    // outwards only: with edges at 30 and 50, the left goes from 40 to 30 and the right stays at
    // 60. Narrow moves inwards only: with edges at 10 and 50, the left stays at 40 and the right
    // comes in to 50.
    const Case cases[] = {
        {kPushSnap, {30, 20, 70, 80}, 20, 80},   {kPushSnap, {30, 45, 70, 55}, 45, 55},
        {kPushGrow, {30, 30, 70, 50}, 30, 60},   {kPushGrow, {30, 45, 70, 70}, 40, 70},
        {kPushNarrow, {30, 45, 70, 55}, 45, 55}, {kPushNarrow, {30, 10, 70, 50}, 40, 50},
    };
    for (const Case& c : cases) {
        std::vector<UInt8> spec = Band();
        EXPECT_GT(
            MovePointsAroundObject(spec.data(), &kArea, &c.object, kObjectRectangle, false, c.mode, false),
            0);
        // The objects run from height 30 to 70, so the pair at 50 is the one they can reach.
        ExpectAt(spec, 1, 0, c.left, 50);
        ExpectAt(spec, 1, 1, c.right, 50);
        // The ends lie outside the object's height and stay.
        ExpectAt(spec, 0, 0, 40, 0);
        ExpectAt(spec, 2, 1, 60, 100);
    }
}

TEST(ShapeObjects, ALineNarrowsOneSideByTheWayItWasDrawn) {
    // A line has practically one x at a given height, so its edges cannot tell which side of the
    // shape to narrow. The last argument decides: true brings the right side in to 50, false the
    // left.
    const Rect line{0, 50, 100, 50}; // a vertical line down the middle
    std::vector<UInt8> spec = Band();
    MovePointsAroundObject(spec.data(), &kArea, &line, kObjectLine, false, kPushNarrow, true);
    ExpectAt(spec, 1, 0, 40, 50);
    EXPECT_NEAR(At(spec, 1, 1).x, 50, 0.01);
    spec = Band();
    MovePointsAroundObject(spec.data(), &kArea, &line, kObjectLine, false, kPushNarrow, false);
    EXPECT_NEAR(At(spec, 1, 0).x, 50, 0.01);
    ExpectAt(spec, 1, 1, 60, 50);
}

TEST(ShapeObjects, AddingPointsFollowsTheObjectAndKeepsTheOrder) {
    // There are only the two end pairs, so whatever lies between them afterwards was added by the
    // object.
    std::vector<UInt8> spec = SpecOf({{40, 0, 60, 0}, {40, 100, 60, 100}});
    // The rectangle runs from height 20 to 80, so a point every 2 percent gives 20, 22 and so on
    // to 80: 60 / 2 + 1 = 31 pairs.
    const Rect object{20, 10, 80, 90};
    MovePointsAroundObject(spec.data(), &kArea, &object, kObjectRectangle, true, kPushGrow, false);
    // Points every 2 percent down the rectangle's 60 percent, on its edges.
    EXPECT_EQ(ShapeEntryCount(spec.data()), 2 + 31);
    ExpectAt(spec, 1, 0, 10, 20);
    ExpectAt(spec, 1, 1, 90, 20);
    ExpectWellFormed(spec);
    // A degenerate object does nothing.
    const Rect dot{50, 50, 50, 50};
    const std::vector<UInt8> before = spec;
    // An object without size returns 0 and leaves the shape as it was, even with adding switched
    // on.
    EXPECT_EQ(MovePointsAroundObject(spec.data(), &kArea, &dot, kObjectOval, true, kPushSnap, false), 0);
    EXPECT_EQ(spec, before);
}

// Builds a shape with as many entries as are allowed. An x of -1 asks for the point to be put on
// the existing side, so the sides stay straight at 0 and 100.
std::vector<UInt8> Full() {
    std::vector<UInt8> spec = SpecOf({{0, 0, 100, 0}, {0, 100, 100, 100}});
    // The loop ends only through the growing count, so it depends on AddShapePoint accepting
    // points until the limit is reached.
    while (ShapeEntryCount(spec.data()) < kShapeMaxEntries)
        AddShapePoint(spec.data(), -1, 50 * kPercent, -1, 50 * kPercent);
    return spec;
}

TEST(ShapeAdding, PairsGoInHeightOrderAndAFullShapeRefusesMore) {
    std::vector<UInt8> spec = Band();
    // The new left point at height 25 and right point at 75 are sorted into their own sides. The
    // left heights become 0, 25, 50, 100 and the right ones 0, 50, 75, 100, so entry 1 now pairs
    // left 25 with the old right 50.
    EXPECT_EQ(AddShapePoint(spec.data(), -1, 25 * kPercent, 70 * kPercent, 75 * kPercent), 1);
    EXPECT_EQ(ShapeEntryCount(spec.data()), 4);
    ExpectAt(spec, 1, 0, 40, 25); // on the existing line
    ExpectAt(spec, 2, 0, 40, 50);
    ExpectAt(spec, 1, 1, 60, 50);
    ExpectAt(spec, 2, 1, 70, 75);
    ExpectAt(spec, 3, 1, 60, 100);

    std::vector<UInt8> full = Full();
    ASSERT_EQ(ShapeEntryCount(full.data()), 100);
    const std::vector<UInt8> before = full;
    // A full shape gives 0 and stays byte for byte the same, whether a pair or a single entry is
    // to be added.
    EXPECT_EQ(AddShapePoint(full.data(), 10 * kPercent, 30 * kPercent, 90 * kPercent, 30 * kPercent), 0);
    EXPECT_EQ(AddPoint(full.data(), 50, 0, 0, kShapeLeftSide), 0);
    EXPECT_EQ(full, before);
    // An index past the count is refused too.
    EXPECT_EQ(AddPoint(spec.data(), 5, 0, 0, kShapeLeftSide), 0);
}

TEST(ShapeRemoving, TheFirstAndLastEntriesAlwaysStay) {
    std::vector<UInt8> spec =
        SpecOf({{40, 0, 60, 0}, {30, 25, 70, 25}, {20, 50, 80, 50}, {40, 100, 60, 100}});
    // One selected point is enough to take its whole entry away, left point included, because an
    // entry holds a pair.
    SetShapePointFlagsSelected(spec.data(), 2, kShapeRightSide, true);
    gNumPointsSelected = 1;
    EXPECT_EQ(ShapeRemovePoints(spec.data(), gNumPointsSelected), 1);
    EXPECT_EQ(ShapeEntryCount(spec.data()), 3);
    // The selected point went with its entry, so the count must drop to 0 or later edits would
    // look for a selection that no longer exists.
    EXPECT_EQ(gNumPointsSelected, 0);
    // Nothing selected: every inner entry goes.
    EXPECT_EQ(ShapeRemovePoints(spec.data(), 0), 1);
    EXPECT_EQ(ShapeEntryCount(spec.data()), 2);
    ExpectAt(spec, 0, 0, 40, 0);
    ExpectAt(spec, 1, 1, 60, 100);
    // Just the ends are left, so there is nothing to remove and the result is 0. Naming an end
    // entry directly is refused in the same way.
    EXPECT_EQ(ShapeRemovePoints(spec.data(), 0), 0);
    EXPECT_EQ(SubtractShapePoint(spec.data(), 0), 0);
    EXPECT_EQ(ShapeEntryCount(spec.data()), 2);
}

TEST(ShapeSanity, PointsDraggedPastEachOtherAreSortedWithTheirSelection) {
    // The left heights read 3, 70, 30, 97, so entries 1 and 2 are out of order on that side while
    // the right side is in order. The outermost left points also have to be brought back from 3
    // and 97 to exactly 0 and 100.
    std::vector<UInt8> spec = SpecOf({{40, 3, 60, 0}, {30, 70, 80, 25}, {20, 30, 10, 50}, {40, 97, 60, 100}});
    SetShapePointFlagsSelected(spec.data(), 1, kShapeLeftSide, true);
    ShapeSanityCheck(spec.data());
    ExpectWellFormed(spec);
    ExpectAt(spec, 1, 0, 20, 30);
    // After sorting, entry 2 has its left point at (30, 70) and its right one at (10, 50). Only
    // the x values change places; the heights stay, or the order just made on each side would be
    // lost.
    ExpectAt(spec, 2, 0, 10, 70); // left 30 and right 10 at entry 2 exchanged
    ExpectAt(spec, 2, 1, 30, 50);
    // The flag travels with its point as that moves from entry 1 to entry 2, rather than staying
    // with the position.
    EXPECT_TRUE(IsShapePointSelected(spec.data(), 2, kShapeLeftSide));
    EXPECT_FALSE(IsShapePointSelected(spec.data(), 1, kShapeLeftSide));
    EXPECT_EQ(gNumPointsSelected, 1);
}

TEST(ShapeShaping, MirroringAndAligning) {
    std::vector<UInt8> spec = SpecOf({{40, 0, 60, 0}, {30, 40, 90, 40}, {40, 100, 60, 100}});
    gsaveshapespec = reinterpret_cast<Ptr>(spec.data());
    // All points: the left side becomes the right side mirrored.
    ShapeHorizontalSymmetry(spec.data(), 0);
    // Mirrored across the middle, the right x of 90 gives a left x of 100 - 90 = 10, replacing 30.
    ExpectAt(spec, 1, 0, 10, 40);
    ExpectAt(spec, 1, 1, 90, 40);
    // Top to bottom: every pair gains its mirror image, the ends included.
    ShapeVerticalSymmetry(spec.data(), 0);
    // Heights 0, 40, 100 mirror to 100, 60, 0. Sorted together they are 0, 0, 40, 60, 100, 100,
    // which puts the original middle pair at entry 2 and its image at entry 3.
    EXPECT_EQ(ShapeEntryCount(spec.data()), 6);
    ExpectAt(spec, 2, 0, 10, 40);
    ExpectAt(spec, 3, 0, 10, 60);
    ExpectAt(spec, 3, 1, 90, 60);
    ExpectWellFormed(spec);
    // The selected right points take the first selected one's x.
    SetShapePointFlagsSelected(spec.data(), 2, kShapeRightSide, true);
    SetShapePointFlagsSelected(spec.data(), 3, kShapeRightSide, true);
    // Moving entry 3 to 70 first gives the alignment something to do: it must return to 90, the x
    // of the first selected point, at entry 2.
    SetShapeLeftPosition(spec.data(), 3, kShapeRightSide, 70 * kPercent);
    EXPECT_EQ(ShapeAlignVertically(spec.data(), 2), 1);
    ExpectAt(spec, 3, 1, 90, 60);
    gsaveshapespec = nullptr;
}

TEST(ShapeShaping, RoundingACornerAddsPointsBetweenItsNeighbours) {
    // A step out to the right at half height: the right side's corner at (90, 50).
    std::vector<UInt8> spec = SpecOf({{10, 0, 50, 0}, {10, 50, 90, 50}, {10, 100, 90, 100}});
    // The selected corner has its neighbours on the same side at (50, 0) and (90, 100).
    SetShapePointFlagsSelected(spec.data(), 1, kShapeRightSide, true);
    EXPECT_GT(ShapeSmoothCorner(spec.data()), 0);
    EXPECT_GT(ShapeEntryCount(spec.data()), 3);
    // The selected corner has been replaced by new points, so no selection may remain.
    EXPECT_EQ(gNumPointsSelected, 0);
    ExpectWellFormed(spec);
    // The corner is cut: no right point lies at the corner any more, and all stay within its neighbours.
    for (SInt32 i = 0; i < ShapeEntryCount(spec.data()); ++i) {
        const Pt p = At(spec, i, kShapeRightSide);
        // Both coordinates must match to count as the corner, because points on the straight run
        // down to (90, 100) share its x of 90.
        EXPECT_FALSE(std::abs(p.x - 90) < 0.01 && std::abs(p.y - 50) < 0.01);
        EXPECT_GE(p.x, 50 - 0.01);
        EXPECT_LE(p.x, 90 + 0.01);
    }
}

TEST(ShapeUndo, OneLevelOnly) {
    std::vector<UInt8> spec = Band();
    gsaveshapespec = reinterpret_cast<Ptr>(spec.data());
    // The undo record holds the shape's name as well as its points, so the name is set before the
    // edit that saves it.
    SetPString(gnewname, "Band");
    const std::vector<UInt8> original = spec;
    ShapeRemovePoints(spec.data(), 0); // saves undo first
    // Changed after the undo was saved, so getting "Band" back shows that the name was restored
    // and not merely left alone.
    SetPString(gnewname, "Band (changed)");
    const std::vector<UInt8> afterRemove = spec;
    EXPECT_TRUE(RestoreShapeUndoInfo());
    EXPECT_EQ(spec, original);
    EXPECT_EQ(PStringView(gnewname), "Band");
    // The first undo used up the single saved state. A second one reports false and must not touch
    // the shape.
    EXPECT_FALSE(RestoreShapeUndoInfo());
    EXPECT_EQ(spec, original);
    gsaveshapespec = nullptr;
}

TEST(ShapeTexts, PointLabelsAndTheMousePosition) {
    Str255 text;
    // The label is the point's number, then x before y, with two decimals. A third of a percent
    // therefore shows as 0.33.
    GetPointNameString(1, 49 * kPercent, 0, text);
    EXPECT_EQ(PStringView(text), "1-49.00%,0.00%");
    GetPointNameString(102, kShapeFullExtent, kPercent / 3, text);
    EXPECT_EQ(PStringView(text), "102-100.00%,0.33%");
    const Rect area{10, 20, 210, 420};
    // The area starts at left 20, top 10 and is 400 wide and 200 high: (120 - 20) / 400 is 25
    // percent and (110 - 10) / 200 is 50 percent.
    GetClickPosString(&area, Point{110, 120}, text);
    EXPECT_EQ(PStringView(text), "25.00%,50.00%");
    const Rect empty{10, 20, 10, 420};
    GetClickPosString(&empty, Point{10, 120}, text);
    // A height of zero leaves no percentage to work out, so the result is an empty Pascal string,
    // whose length byte is 0.
    EXPECT_EQ(text[0], 0);
}

TEST(ShapeTexts, TheSamplesBarThumbPagesThroughTheGroup) {
    SInt32 left = 0, width = 0;
    // Eight samples fit the boxes at once, so there is nothing to page and no thumb.
    EXPECT_FALSE(ShapesBarThumb(0, 8, 401, &left, &width));
    struct Case {
        SInt32 first, count, barWidth, left, thumb;
    };
    // Nine samples have two starting positions, so each gets half of 400 pixels: lefts 1 and 201.
    // Twenty have 13, giving a thumb of 400 / 13 = 30 and, at position 12, a left of 12 * 400 / 13
    // + 1 = 370. With 300 samples the share would be a single pixel, but the thumb stays 4 wide.
    const Case cases[] = {
        {0, 9, 401, 1, 200},    {1, 9, 401, 201, 200}, {0, 20, 401, 1, 30},
        {12, 20, 401, 370, 30}, {0, 300, 401, 1, 4},   {292, 300, 401, 399, 4},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ShapesBarThumb(c.first, c.count, c.barWidth, &left, &width));
        EXPECT_EQ(left, c.left) << c.first << " of " << c.count;
        EXPECT_EQ(width, c.thumb) << c.first << " of " << c.count;
    }
}

} // namespace
