// Rounding the corners of a shape: each run of selected points on a side is replaced by an arc of a circle
// tangent to the two lines that meet at the corner, with point pairs added along the arc.
#include "effects/shape_editing.h"
#include "effects/shapes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct Vec {
    double x, y;
};

SInt32 Entries(const UInt8* spec) {
    return std::clamp<SInt32>(ShapeEntryCount(spec), 0, kShapeMaxEntries);
}

Vec PointOf(const UInt8* spec, SInt32 i, SInt16 side) {
    return Vec{double(GetShapeLeftPosition(spec, i, side)), double(GetShapeTopPosition(spec, i, side))};
}

double Length(Vec v) {
    return std::hypot(v.x, v.y);
}

// Where the line through a0, a1 meets the line through b0, b1; none for parallel lines.
std::optional<Vec> ShapeIntersection(Vec a0, Vec a1, Vec b0, Vec b1) {
    const Vec da{a1.x - a0.x, a1.y - a0.y}, db{b1.x - b0.x, b1.y - b0.y};
    const double cross = da.x * db.y - da.y * db.x;
    if (std::abs(cross) < 1e-9) return std::nullopt;
    const double t = ((b0.x - a0.x) * db.y - (b0.y - a0.y) * db.x) / cross;
    return Vec{a0.x + t * da.x, a0.y + t * da.y};
}

// The circle tangent to the segments from the corner to a and to b, touching each at the given distance
// from the corner: its centre and radius; none when the lines are straight on or fold back.
struct Circle {
    Vec centre;
    double radius;
    Vec from, to;
};
std::optional<Circle> GetCenterPoint(Vec a, Vec corner, Vec b) {
    const double la = Length({a.x - corner.x, a.y - corner.y}), lb = Length({b.x - corner.x, b.y - corner.y});
    if (la < 1 || lb < 1) return std::nullopt;
    const Vec ua{(a.x - corner.x) / la, (a.y - corner.y) / la},
        ub{(b.x - corner.x) / lb, (b.y - corner.y) / lb};
    const double cosine = std::clamp(ua.x * ub.x + ua.y * ub.y, -1.0, 1.0);
    const double angle = std::acos(cosine);
    if (angle < 0.01 || angle > M_PI - 0.01) return std::nullopt;
    const double tangent = 0.75 * std::min(la, lb);
    const Vec bisector{ua.x + ub.x, ua.y + ub.y};
    const double lbis = Length(bisector);
    const double toCentre = tangent / std::cos(angle / 2);
    Circle c;
    c.centre = Vec{corner.x + bisector.x / lbis * toCentre, corner.y + bisector.y / lbis * toCentre};
    c.radius = tangent * std::tan(angle / 2);
    c.from = Vec{corner.x + ua.x * tangent, corner.y + ua.y * tangent};
    c.to = Vec{corner.x + ub.x * tangent, corner.y + ub.y * tangent};
    return c;
}

// The x of the circle at y on the half facing away from its centre as the corner does.
double ArcX(const Circle& c, double y, double facing) {
    const double dy = y - c.centre.y;
    const double dx = std::sqrt(std::max(0.0, c.radius * c.radius - dy * dy));
    return facing < c.centre.x ? c.centre.x - dx : c.centre.x + dx;
}

SInt32 FinishSmoothingPoints(UInt8* spec, const Circle& c, Vec corner, SInt16 side) {
    SInt32 changed = 0;
    const double top = std::min(c.from.y, c.to.y), bottom = std::max(c.from.y, c.to.y);
    // The points between the tangent points go onto the arc.
    for (SInt32 i = 0; i < Entries(spec); ++i) {
        const double y = GetShapeTopPosition(spec, i, side);
        if (y <= top || y >= bottom) continue;
        const SInt32 x = SInt32(std::clamp(ArcX(c, y, corner.x), 0.0, double(kShapeFullExtent)));
        if (x == GetShapeLeftPosition(spec, i, side)) continue;
        SetShapeLeftPosition(spec, i, side, x);
        ++changed;
    }
    // Point pairs along the arc wherever the outline has none close below.
    const SInt32 first = SInt32(top + 0.9), last = SInt32(bottom + 0.9);
    const SInt32 step = std::min(std::max<SInt32>(1, (last - first) / 3), kShapePointSpacing);
    for (SInt64 y = first; y <= last; y += step) {
        SInt32 next = kShapeFullExtent + kShapePointSpacing + 1;
        for (SInt32 i = 0; i < Entries(spec); ++i) {
            const SInt32 py = GetShapeTopPosition(spec, i, side);
            if (py >= y) next = std::min(next, py);
        }
        if (next - y <= kShapePointSpacing) continue;
        const SInt32 x = SInt32(std::clamp(ArcX(c, double(y), corner.x), 0.0, double(kShapeFullExtent)));
        const bool added = side == kShapeLeftSide ? AddShapePoint(spec, x, SInt32(y), -1, SInt32(y))
                                                  : AddShapePoint(spec, -1, SInt32(y), x, SInt32(y));
        if (!added) break;
        ++changed;
    }
    return changed;
}

void ClearRun(UInt8* spec, SInt32 first, SInt32 last, SInt16 side) {
    for (SInt32 i = std::max<SInt32>(0, first); i <= last && i < Entries(spec); ++i)
        SetShapePointFlagsSelected(spec, i, side, false);
}

} // namespace

SInt32 MakeSmoothCorner(UInt8* spec, SInt32 first, SInt32 last, SInt16 side) {
    const SInt32 n = Entries(spec);
    SInt32 changed = 0;
    if (n > 2 && first >= 0 && last < n && first <= last) {
        std::optional<Vec> corner;
        Vec a{}, b{};
        const SInt32 run = last - first + 1;
        auto P = [&](SInt32 i) { return PointOf(spec, i, side); };
        if (run == 1 && first > 0 && first < n - 1) {
            a = P(first - 1), corner = P(first), b = P(first + 1);
        } else if (run == 2 && first == 0) {
            a = P(0), corner = P(1), b = P(2);
        } else if (run == 2 && last == n - 1) {
            a = P(n - 3), corner = P(n - 2), b = P(n - 1);
        } else if (run == 2 && first > 0) {
            a = P(first - 1), b = P(last + 1);
            corner = ShapeIntersection(a, P(first), P(last), b);
        } else if (run >= 3) {
            a = P(first), b = P(last);
            corner = ShapeIntersection(a, P(first + 1), P(last - 1), b);
        }
        ClearRun(spec, first, last, side);
        if (corner) {
            if (const std::optional<Circle> circle = GetCenterPoint(a, *corner, b))
                changed = FinishSmoothingPoints(spec, *circle, *corner, side);
        }
    }
    // The run is done with, rounded or not; cleared before points are added, which move it down.
    if (changed == 0) ClearRun(spec, first, last, side);
    return changed;
}

SInt32 ShapeSmoothCorner(UInt8* spec) {
    SaveShapeUndoInfo();
    SInt32 changed = 0;
    for (SInt16 side : {kShapeLeftSide, kShapeRightSide}) {
        for (;;) {
            SInt32 first = 0;
            while (first < Entries(spec) && !IsShapePointSelected(spec, first, side))
                ++first;
            if (first >= Entries(spec)) break;
            SInt32 last = first;
            while (last + 1 < Entries(spec) && IsShapePointSelected(spec, last + 1, side))
                ++last;
            changed += MakeSmoothCorner(spec, first, last, side);
        }
    }
    if (changed) ShapeSanityCheck(spec);
    gNumPointsSelected = CountSelectedShapePoints(spec);
    return changed;
}
