// The mandalas' geometry: polyline length, resampling an outline at equal spacing, angles between points,
// rotation around a centre and the meeting of a ray with an ellipse.
#include "effects/mandala_geometry.h"

#include <algorithm>
#include <cmath>

// Only edges between neighbouring entries count, so the edge from the last point back to the first
// is included only if the outline repeats its first point at the end.
double FindMyPointsLength(const PointList& points) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return length;
}

void FillShapePoints(PointList& out, double spacing, SInt32 n, const PointList& outline, double startAngle) {
    // The list is never grown here, so the count is held to the room the caller made.
    n = std::min<SInt32>(n, SInt32(out.size()));
    if (n <= 0) return;
    if (outline.size() < 2) {
        std::fill(out.begin(), out.begin() + n, PathPoint{});
        return;
    }
    out[0] = PathPoint{outline[0].x, outline[0].y, 0};
    // The divisor is a little less than a full turn, as the figures were always drawn with it.
    double toGo = spacing;
    // Without a start angle the outline's first point is entry 0; with one, placing restarts at 0
    // and overwrites it.
    SInt32 placed = 1;
    if (startAngle != 0) {
        toGo = FindMyPointsLength(outline) * startAngle / 6.26218;
        placed = 0;
    }
    double x = outline[0].x, y = outline[0].y;
    size_t target = 1;
    // Bounds the walk, since an outline whose points all coincide would never use up the distance
    // to go.
    const SInt64 maxMoves = SInt64(n) * 100;
    // Walks the outline as a closed ring, carrying unused distance across corners. With spacing 4
    // on (0,0), (3,0), (3,4), the first edge uses 3 and the remaining 1 places the next point at
    // (3,1).
    for (SInt64 moves = 0; placed < n && moves < maxMoves; ++moves) {
        const double d = std::hypot(outline[target].x - x, outline[target].y - y);
        if (d < toGo) {
            toGo -= d;
            x = outline[target].x;
            y = outline[target].y;
            target = target + 1 < outline.size() ? target + 1 : 0;
        } else {
            const double f = d > 0 ? toGo / d : 0;
            x += f * (outline[target].x - x);
            y += f * (outline[target].y - y);
            out[size_t(placed++)] = PathPoint{x, y, 0};
            toGo = spacing;
        }
    }
    // If the move limit ended the walk, the remaining entries repeat the last position reached.
    for (; placed < n; ++placed)
        out[size_t(placed)] = PathPoint{x, y, 0};
}

void FlipPoints(PointList& points, SInt32 first, SInt32 last) {
    first = std::max<SInt32>(first, 0);
    last = std::min<SInt32>(last, SInt32(points.size()) - 1);
    if (last - first + 1 <= 2) return;
    std::reverse(points.begin() + first, points.begin() + last + 1);
}

double GetPointToPointAngle(double x0, double y0, double x1, double y1, double* distance) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double d = std::hypot(dx, dy);
    if (distance) *distance = d;
    if (d == 0) return 0;
    // The arcsine covers only the half turn with dy >= 0, so the other directions are unfolded
    // below: (1,-1) gives pi/4 and becomes 3pi/4, (-1,1) gives -pi/4 and becomes 7pi/4.
    const double a = std::asin(std::clamp(dx / d, -1.0, 1.0));
    if (dy < 0) return kSpiroPi - a;
    if (dx < 0) return a + kSpiroTwoPi;
    return a;
}

void RotatePointAroundCenter(double cx, double cy, double degrees, double* x, double* y) {
    double d = 0;
    // Angle and distance are both taken before x or y is overwritten. Turning (0,1) by 90 degrees
    // about the origin gives (1,0).
    const double a = GetPointToPointAngle(cx, cy, *x, *y, &d) + degrees / kDegreesPerRadian;
    *x = cx + d * std::sin(a);
    *y = cy + d * std::cos(a);
}

namespace {

bool InBox(double x0, double y0, double x1, double y1, double x, double y) {
    return x >= std::min(x0, x1) && x <= std::max(x0, x1) && y >= std::min(y0, y1) && y <= std::max(y0, y1);
}

} // namespace

void GetEllipseIntersect(double cx, double cy, double rx, double ry, double ox, double oy, double a,
                         double* x, double* y) {
    *x = ox;
    *y = oy;
    // A flat ellipse has no inside to meet.
    if (!(rx > 0) || !(ry > 0)) return;
    // Angles of a vertical ray would make the line's slope infinite.
    if (a == 0)
        a = 0.00001;
    else if (a > 3.1415 && a < 3.1416)
        a = 3.14161;
    else if (a > 6.283 && a < 6.2832)
        a = 6.28321;
    else if (a > 9.4247 && a < 9.4249)
        a = 9.42491;
    // The ray is tested as a segment, long enough to leave the ellipse from any point inside it.
    const double reach = 4 * rx + 4 * ry;
    const double fx = ox + reach * std::sin(a), fy = oy + reach * std::cos(a);
    // Centred on the ellipse with y pointing up.
    const double x0 = ox - cx, y0 = cy - oy;
    const double m = fx != ox ? (oy - fy) / (fx - ox) : (oy - fy >= 0 ? 57 : -57);
    const double b = y0 - m * x0;
    // Putting y = m x + b into the ellipse equation gives A x^2 + B x + K = 0; a negative
    // discriminant means the line misses.
    const double A = ry * ry + m * m * rx * rx;
    const double B = 2 * rx * rx * m * b;
    const double K = rx * rx * b * b - rx * rx * ry * ry;
    const double disc = B * B - 4 * A * K;
    if (disc < 0 || A == 0) return;
    const double root = std::sqrt(disc);
    bool found = false;
    double best = 0;
    // The line also runs backwards, so the box drops crossings behind the origin and the nearest
    // remaining one wins. From the centre of a circle of radius 10 along (0.6, 0.8), the crossings
    // are (6,8) and (-6,-8), and only (6,8) is kept.
    for (const double X : {(-B - root) / (2 * A), (-B + root) / (2 * A)}) {
        const double px = cx + X, py = cy - (m * X + b);
        if (!InBox(ox, oy, fx, fy, px, py)) continue;
        const double d = std::hypot(px - ox, py - oy);
        if (!found || d < best) {
            found = true;
            best = d;
            *x = px;
            *y = py;
        }
    }
}

double GetOvalRadius(double cx, double cy, double rx, double ry, double ox, double oy) {
    const double a = GetPointToPointAngle(cx, cy, ox, oy, nullptr);
    // Starting at the centre makes the radius 0 when no crossing is found, as for a flat ellipse.
    double x = cx, y = cy;
    GetEllipseIntersect(cx, cy, rx, ry, cx, cy, a, &x, &y);
    return std::hypot(x - cx, y - cy);
}
