// A drawn object in the shape editor (a point mark, rectangle, oval or line): the points it takes in when
// selecting, and the outline snapped to it, grown round it or narrowed into it when pushing.
#include "effects/shape_editing.h"
#include "effects/shapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Selecting and pushing both turn the drawn object's corners from pixels into definition units,
// then ask GetObjectSide for its left and right x at each point's height, where -1 means no edge
// there. Selecting flags the points between those edges. Pushing rewrites x positions, may then
// add point pairs along the object, and has ShapeSanityCheck restore the outline's order if
// anything changed. Both recount gNumPointsSelected at the end, unless the object was refused at
// the start. The entry count is clamped so that loops stay within kShapeMaxEntries.
SInt32 Entries(const UInt8* spec) {
    return std::clamp<SInt32>(ShapeEntryCount(spec), 0, kShapeMaxEntries);
}

// Clamps before the cast, because converting a double beyond the integer's range is undefined.
SInt32 ClampUnits(double v) {
    return SInt32(std::clamp(v, 0.0, double(kShapeFullExtent)));
}

// The object's two corners in the definition's units; false for an object with nothing to take in, or
// an editing area without width or height.
struct Corners {
    SInt32 x1, y1, x2, y2;
};
bool ObjectCorners(const Rect* rect, const Rect* object, SInt16 kind, Corners* c) {
    const SInt32 width = SInt32(rect->right) - rect->left, height = SInt32(rect->bottom) - rect->top;
    if (width <= 0 || height <= 0) return false;
    const bool flat = object->bottom == object->top, thin = object->right == object->left;
    // A point mark needs some height; the other kinds are refused only when they have neither
    // height nor width, so a level line passes.
    if (flat && (kind == kObjectPointMark || thin)) return false;
    // In an area 200 pixels wide, 50 pixels from the left gives a quarter of the full extent. The
    // product is formed in double as it can exceed 32 bits. Corners outside the area are not
    // clamped here.
    auto ux = [&](SInt16 h) { return SInt32(double(h - rect->left) * kShapeFullExtent / width); };
    auto uy = [&](SInt16 v) { return SInt32(double(v - rect->top) * kShapeFullExtent / height); };
    *c = Corners{ux(object->left), uy(object->top), ux(object->right), uy(object->bottom)};
    return true;
}

SInt32 Side(const Corners& c, SInt32 y, SInt16 kind, SInt16 side) {
    return GetObjectSide(y, c.x1, c.y1, c.x2, c.y2, kind, side);
}

// The left point nearest above or below y lies at least the spacing away from (x, y).
bool RoomForLeftPoint(const UInt8* spec, SInt32 x, SInt32 y) {
    const SInt32 n = Entries(spec);
    SInt32 index = 1;
    // Stops at the first inner point at or below y, or at the last entry, so index - 1 and index
    // are the neighbours to measure against.
    while (index < n - 1 && GetShapeTopPosition(spec, index, kShapeLeftSide) < y)
        ++index;
    for (SInt32 i : {index - 1, index}) {
        const double dx = double(GetShapeLeftPosition(spec, i, kShapeLeftSide)) - x;
        const double dy = double(GetShapeTopPosition(spec, i, kShapeLeftSide)) - y;
        if (std::hypot(dx, dy) < kShapePointSpacing) return false;
    }
    return true;
}

} // namespace

SInt32 GetObjectSide(SInt32 y, SInt32 x1, SInt32 y1, SInt32 x2, SInt32 y2, SInt16 kind, SInt16 side) {
    // The corners may come in either vertical order, so each x is tied to its upper or lower end
    // before the edges are chosen.
    const bool firstUpper = y1 <= y2;
    const SInt32 upperX = firstUpper ? x1 : x2, lowerX = firstUpper ? x2 : x1;
    const SInt32 top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (y < top) return -1;
    if (kind != kObjectPointMark && (y > bottom || (x1 == x2 && y1 == y2))) return -1;
    double x = 0;
    switch (kind) {
    case kObjectPointMark:
        if (double(y) > double(bottom) + 65536) return -1;
        x = side == kShapeLeftSide ? upperX : upperX + 100.0;
        break;
    case kObjectRectangle:
        x = side == kShapeLeftSide ? upperX : lowerX;
        break;
    case kObjectOval: {
        const double cx = (double(x1) + x2) / 2, cy = (double(y1) + y2) / 2;
        const double halfHeight = (double(bottom) - top) / 2;
        if (halfHeight <= 0) return -1;
        // t runs from 1 at the top through 0 at the centre to -1 at the bottom. At t = 0.5 the
        // half width shrinks to about 0.87 of its full value; the max keeps rounding from giving a
        // negative root.
        const double t = (cy - y) / halfHeight;
        const double h = std::abs(double(x2) - x1) / 2 * std::sqrt(std::max(0.0, 1 - t * t));
        x = side == kShapeLeftSide ? cx - h : cx + h;
        break;
    }
    case kObjectLine:
        if (y1 == y2) {
            x = side == kShapeLeftSide ? x1 : x2;
        } else {
            // The two edges are the line's x taken 100 units above and below y, so a slanting line
            // gets a narrow width. Level lines are handled apart because this would divide by
            // zero.
            const double at = side == kShapeLeftSide ? y - 100.0 : y + 100.0;
            x = x1 + (double(x2) - x1) * (at - y1) / (double(y2) - y1);
        }
        break;
    default:
        return -1;
    }
    // Clamping also keeps an edge beyond the left of the area from being mistaken for the -1 that
    // means no edge.
    return ClampUnits(x);
}

SInt32 SetShapePointByShape(UInt8* spec, const Rect* rect, const Rect* object, SInt16 kind) {
    Corners c{};
    if (!spec || !ObjectCorners(rect, object, kind, &c)) return 0;
    // A line has hardly any width, so points up to half of kShapePointSpacing to either side still
    // count.
    const SInt32 widen = kind == kObjectLine ? 65536 : 0;
    SInt32 selected = 0;
    for (SInt32 i = 0; i < Entries(spec); ++i) {
        for (SInt16 s : {kShapeLeftSide, kShapeRightSide}) {
            const SInt32 x = GetShapeLeftPosition(spec, i, s), y = GetShapeTopPosition(spec, i, s);
            const SInt32 l = Side(c, y, kind, kShapeLeftSide), r = Side(c, y, kind, kShapeRightSide);
            if (l == -1 || r == -1) continue;
            // The edges are put in order first: a rectangle's left edge is taken from its upper
            // corner, which can be the one further right.
            if (x < std::min(l, r) - widen || x > std::max(l, r) + widen) continue;
            SetShapePointFlagsSelected(spec, i, s, true);
            ++selected;
        }
    }
    gNumPointsSelected = CountSelectedShapePoints(spec);
    return selected;
}

SInt32 MovePointsAroundObject(UInt8* spec, const Rect* rect, const Rect* object, SInt16 kind, bool addPoints,
                              SInt16 mode, bool rightToLeft) {
    Corners c{};
    if (!spec || !ObjectCorners(rect, object, kind, &c)) return 0;
    SInt32 changed = 0;
    auto set = [&](SInt32 i, SInt16 side, SInt32 x) {
        // Unchanged positions are not counted, because changed decides below whether a point mark
        // adds points and whether the outline is checked again.
        if (x == GetShapeLeftPosition(spec, i, side)) return;
        SetShapeLeftPosition(spec, i, side, x);
        ++changed;
    };
    for (SInt32 i = 0; i < Entries(spec); ++i) {
        for (SInt16 s : {kShapeLeftSide, kShapeRightSide}) {
            const SInt32 y = GetShapeTopPosition(spec, i, s), x = GetShapeLeftPosition(spec, i, s);
            const SInt32 l = Side(c, y, kind, kShapeLeftSide), r = Side(c, y, kind, kShapeRightSide);
            if (mode == kPushSnap) {
                const SInt32 edge = s == kShapeLeftSide ? l : r;
                if (edge != -1) set(i, s, edge);
            } else if (mode == kPushGrow) {
                if (l == -1) continue;
                // Growing moves points outward only: a left point at 300 goes to an edge at 200
                // but stays put for one at 400.
                if (s == kShapeLeftSide && l < x) set(i, s, l);
                if (s == kShapeRightSide && r > x) set(i, s, r);
            } else if (mode == kPushNarrow && kind != kObjectLine) {
                SInt32 moved = x;
                // Brings x between the edges, whichever side the point is on: with edges 200 and
                // 500, 100 becomes 200, 600 becomes 500 and 350 stays.
                if (l != -1 && l > moved) moved = l;
                if (r != -1 && r < moved) moved = r;
                set(i, s, moved);
            } else if (mode == kPushNarrow) {
                // A line cuts the outline: drawn leftward it trims the right side, else the left side.
                if (rightToLeft != (s == kShapeRightSide)) continue;
                SInt32 moved = x;
                for (SInt32 edge : {l, r}) {
                    if (edge == -1) continue;
                    moved = rightToLeft ? std::min(moved, edge) : std::max(moved, edge);
                }
                set(i, s, moved);
            }
        }
    }
    // A point mark adds points only when it moved none; the other kinds add them in either case.
    if (addPoints && (kind != kObjectPointMark || changed == 0)) {
        const SInt32 top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
        // A third of the height, at most the spacing and at least 1 so that the loop advances: a
        // height of 300000 steps by 100000, one of 600000 by 131072.
        const SInt32 step = std::min(std::max<SInt32>(1, (bottom - top) / 3), kShapePointSpacing);
        for (SInt64 y = top; y <= bottom; y += step) {
            const SInt32 l = Side(c, SInt32(y), kind, kShapeLeftSide);
            // Points added in earlier passes count as neighbours too. Along an upright edge with
            // steps of 100000, the point after an added one is too close and is skipped, and the
            // next, 200000 away, fits.
            if (l == -1 || !RoomForLeftPoint(spec, l, SInt32(y))) continue;
            SInt32 r = Side(c, SInt32(y), kind, kShapeRightSide);
            if (r == -1) r = ClampUnits(l + 100.0);
            // A refusal ends the loop; the pairs already added stay and are counted.
            if (!AddShapePoint(spec, l, SInt32(y), r, SInt32(y))) break;
            ++changed;
        }
    }
    if (changed) ShapeSanityCheck(spec);
    gNumPointsSelected = CountSelectedShapePoints(spec);
    return changed;
}
