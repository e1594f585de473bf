// Drawing one mandala into the current port: the motion outlines of its paths, the points of its figure
// on one of fourteen shapes, the chords and spokes between them, and the design aids of a selected record.
// Every list lives in the record and is resized only when its size changes, so a drawing that changes
// nothing allocates nothing. A drawing is prepared (the figure worked out), taken (what it draws, with a
// digest of its look) and painted, so that the animation can move a record on between the taking and the
// painting, and a frame that looks like the one before need not be painted again.
#include "effects/mandala_geometry.h"
#include "effects/mandala_picture.h"
#include "effects/mandalas.h"

#include "foundation/program_colors.h"
#include "foundation/small_math.h"
#include "platform/drawing.h"
#include "prefs/prefs_fields.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = kSpiroPi;
constexpr double kTwoPi = kSpiroTwoPi;

// One scratch list is shared by the outlined shapes, so its contents last only until the next
// FillFigure clears it. Two figures can't be worked out side by side.
PointList& Polygon() {
    return gMandalaPolygon;
}

// NaN is caught first because clamp would pass it on and lround has no defined result for it. The
// clamp then makes the cast to 16 bits fit: 40000.0 gives 32767, and 10.5 gives 11.
SInt16 Pixel(double v) {
    if (std::isnan(v)) return 0;
    return SInt16(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

// The draw is one wider when the slot has points of its own to follow. The result is stored as
// currentType while type keeps its "any" setting.
SInt16 GetRandomPathType(bool hasPathPoints) {
    return SInt16(2 + rnd(hasPathPoints ? 4 : 3));
}

SInt32 OutlineSize(const MandalaPath& p) {
    switch (p.currentType) {
    case kPathLine:
        return p.lineAnchor == 1 ? 2 : 4;
    case kPathRect:
        return p.rectAnchor % 2 == 1 ? 5 : 6;
    case kPathCircle: {
        // The larger radius sets the count, at least 9: a radius of 5.7 truncates to 5 and gives 9
        // points, while 120.9 gives 120 before the upper limit is applied.
        const SInt32 m = SInt32(std::trunc(std::max(p.circleXRadius, p.circleYRadius)));
        return std::min<SInt32>(m <= 8 ? 9 : m, kMaxDistancePoints);
    }
    case kPathPoints:
        return SInt32(p.points.size());
    default:
        return 0;
    }
}

// Turns the entries first to last, both included, around (0, 0), which is the anchor because
// outlines are held as offsets from it. The size test stops the loop if last lies beyond the list.
void RotateAll(PointList& list, size_t first, size_t last, double degrees) {
    for (size_t i = first; i <= last && i < list.size(); ++i)
        RotatePointAroundCenter(0, 0, degrees, &list[i].x, &list[i].y);
}

// Writes the path's shape as offsets from its anchor. The outline must already have the length
// OutlineSize gives, which AnimateNeedsPoints sees to. Clearing it first matters: the line and the
// rectangle never write entry 0 and rely on it being the origin.
void FillOutline(MandalaPath& p) {
    PointList& o = p.outline;
    for (PathPoint& point : o)
        point = PathPoint{};
    // Rotation is held in tenths of a degree, so 450 turns the outline by 45 degrees. The circle's
    // anchor angle below is in whole degrees.
    const double rotate = p.rotate / 10;
    switch (p.currentType) {
    case kPathLine: {
        // With a length of 100, anchor 1 runs from 0 to 100. Any other anchor runs 0, 50, -50, 0,
        // a closed trip of length 200 centred on the anchor.
        const double L = p.length;
        if (p.lineAnchor == 1)
            o[1] = {L, 0, 0};
        else
            o[1] = {L / 2, 0, 0}, o[2] = {-L / 2, 0, 0}, o[3] = {0, 0, 0};
        if (rotate != 0) RotateAll(o, 0, o.size() - 1, rotate);
        break;
    }
    case kPathRect: {
        const double W = p.rectWidth, H = p.rectHeight;
        // One row per anchor, listing the corners after the origin and ending back on it. For
        // anchor 2 with W = 40 and H = 20 the path is (20,0), (20,20), (-20,20), (-20,0), (0,0),
        // which is the full perimeter of 120. Rows with four entries leave the fifth zero, and
        // OutlineSize keeps it from being read.
        const double corners[8][5][2] = {
            {{W, 0}, {W, H}, {0, H}, {0, 0}},
            {{W / 2, 0}, {W / 2, H}, {-W / 2, H}, {-W / 2, 0}, {0, 0}},
            {{0, H}, {-W, H}, {-W, 0}, {0, 0}},
            {{0, H / 2}, {-W, H / 2}, {-W, -H / 2}, {0, -H / 2}, {0, 0}},
            {{-W, 0}, {-W, -H}, {0, -H}, {0, 0}},
            {{-W / 2, 0}, {-W / 2, -H}, {W / 2, -H}, {W / 2, 0}, {0, 0}},
            {{0, -H}, {W, -H}, {W, 0}, {0, 0}},
            {{0, -H / 2}, {W, -H / 2}, {W, H / 2}, {0, H / 2}, {0, 0}},
        };
        // An anchor outside the table leaves the whole outline on the origin, so the path has no
        // length and moves nothing.
        if (p.rectAnchor < 1 || p.rectAnchor > 8) break;
        for (size_t i = 1; i < o.size(); ++i)
            o[i] = {corners[p.rectAnchor - 1][i - 1][0], corners[p.rectAnchor - 1][i - 1][1], 0};
        // A negative distance runs the path the other way round. Only the points between the ends
        // are handed over, since the first and last both lie on the anchor.
        if (p.distance < 0) FlipPoints(o, 1, SInt32(o.size()) - 2);
        // Entries 1 to 4 are enough: entry 0, and entry 5 where there is one, are the origin,
        // which a turn around the origin doesn't move.
        if (rotate != 0) RotateAll(o, 1, 4, rotate);
        break;
    }
    case kPathCircle: {
        const size_t m = o.size();
        const double a0 = p.circleAnchor / kDegreesPerRadian;
        for (size_t i = 0; i < m; ++i) {
            // Dividing by m - 1 puts the last point back on the first and closes the loop: 9
            // points make 8 steps of 45 degrees.
            const double a = a0 + double(i) * kTwoPi / double(m - 1);
            // Subtracting the sine and cosine of the anchor angle shifts the ellipse so that its
            // anchor point is the origin. With an anchor angle of 0 the centre lies at (0,
            // -circleYRadius).
            o[i] = {p.circleXRadius * (std::sin(a) - std::sin(a0)),
                    p.circleYRadius * (std::cos(a) - std::cos(a0)), 0};
        }
        if (p.distance < 0) FlipPoints(o, 1, SInt32(m) - 2);
        if (rotate != 0) RotateAll(o, 0, m - 1, rotate);
        break;
    }
    case kPathPoints:
        std::copy(p.points.begin(), p.points.begin() + std::min(p.points.size(), o.size()), o.begin());
        // The copy brings the selection marks along. The outline describes motion only, so they
        // are dropped here and stay in p.points.
        for (PathPoint& point : o)
            point.selected = 0;
        break;
    default:
        break;
    }
}

// Spreads the outline into evenly spaced stations, which progress later indexes. An empty outline
// gives an empty list, and PrepareSpirograph then leaves that slot unmoved.
void UpdateDistancePoints(MandalaPath& p) {
    if (p.outline.empty()) {
        p.distancePoints.clear();
        return;
    }
    const double length = FindMyPointsLength(p.outline);
    // Density counts points per 72 units of length, and less than 1 counts as 1. A length of 360
    // at density 2 gives 10 points, 36 apart.
    const double k = std::trunc(std::max(1.0, p.currentDensity) * length / 72);
    // A result that isn't finite becomes 2, because clamp can't repair NaN and casting it would be
    // undefined. A path of no length also gets 2 points, with a spacing of 0.
    const SInt32 count = SInt32(std::clamp(std::isfinite(k) ? k : 2.0, 2.0, double(kMaxDistancePoints)));
    p.distancePoints.resize(size_t(count));
    FillShapePoints(p.distancePoints, length / count, count, p.outline, 0);
}

// A point on the ellipse of radii (rx, ry) around (cx, cy) at the angle.
PathPoint OnEllipse(double cx, double cy, double rx, double ry, double a) {
    // Angle 0 is the bottom of the ellipse, since y grows downwards, and pi/2 is its right side.
    // The corner angles and starting angles of the shapes below all count on this.
    return {cx + rx * std::sin(a), cy + ry * std::cos(a), 0};
}

// The figure must already hold currentPoints entries, which SpirographNeedsPoints arranges before
// FillFigure runs.
void ResampleInto(MandalaRec& r, const PointList& polygon, double spacing, double a0) {
    FillShapePoints(r.figure, spacing, r.currentPoints, polygon, a0);
}

void ResamplePolygon(MandalaRec& r, double a0) {
    const PointList& polygon = Polygon();
    // Dividing the whole length by the number of points spreads them once round the outline: a
    // length of 300 with 60 points puts them 5 apart. currentPoints is at least 2 by now, so the
    // division holds.
    ResampleInto(r, polygon, FindMyPointsLength(polygon) / r.currentPoints, a0);
}

// Pulls the offset centre inside the ellipse when it lies outside.
void PullInside(double cx, double cy, double rx, double ry, double& ox, double& oy) {
    // The test d > 0 keeps the divisions below from dividing by zero when the offset centre lies
    // on the centre, where nothing needs moving.
    const double d = std::hypot(ox - cx, oy - cy);
    if (d > 0 && GetOvalRadius(cx, cy, rx, ry, ox, oy) < d) {
        // The offset is rescaled to 99 percent of the radii in its own direction. With the centre
        // at 0, rx = 100 and an offset of (300, 0), d is 300 and the result is 99. Staying short
        // of the edge keeps the distances to the sides above zero.
        ox = cx + 0.99 * (rx / d) * (ox - cx);
        oy = cy + 0.99 * (ry / d) * (oy - cy);
    }
}

// The rectangle seen from the offset centre: rays at evenly spaced angles meet its edges.
void RectangleFromOffset(MandalaRec& r, double a0, double step) {
    const double cx = r.currentXCenter, cy = r.currentYCenter, rx = r.currentXRadius, ry = r.currentYRadius;
    double ox = r.currentOffsetX, oy = r.currentOffsetY;
    PullInside(cx, cy, rx, ry, ox, oy);
    // Distances from the offset centre to the right, bottom, top and left edges. PullInside has to
    // come first, since each of these is used as a divisor in the corner angles.
    const double dR = cx + rx - ox, dB = cy + ry - oy, dT = oy - (cy - ry), dL = ox - (cx - rx);
    // The angle at which each edge ends, in the order bottom, right, top, left. Seen from the
    // middle of a square these are 45, 135, 225 and 315 degrees.
    const double ends[4] = {std::atan(dR / dB), kPi / 2 + std::atan(dT / dR), kPi + std::atan(dL / dT),
                            3 * kPi / 2 + std::atan(dB / dL)};
    double t = a0;
    int edge = t <= ends[0] ? 0 : t <= ends[1] ? 1 : t <= ends[2] ? 2 : 3;
    // An angle past the bottom left corner belongs to the bottom edge again. From the middle of a
    // square, 350 degrees becomes -10 on edge 0, so that the tangent and the end test work on one
    // continuous range.
    if (t > ends[3]) {
        edge = 0;
        t -= kTwoPi;
    }
    for (SInt32 i = 0; i < r.currentPoints; ++i) {
        PathPoint& p = r.figure[size_t(i)];
        switch (edge) {
        case 0:
            // The tangent of the angle from the edge's perpendicular, times the distance to the
            // edge, gives the shift along it. At t = 0 the ray goes straight down and meets the
            // edge at ox.
            p = {ox + dB * std::tan(t), cy + ry, 0};
            break;
        case 1:
            p = {cx + rx, oy - dR * std::tan(t - kPi / 2), 0};
            break;
        case 2:
            p = {ox - dT * std::tan(t - kPi), cy - ry, 0};
            break;
        default:
            p = {cx - rx, oy + dL * std::tan(t - 3 * kPi / 2), 0};
            break;
        }
        t += step;
        // Each edge ends at its corner; after the left edge the turn starts again at the bottom.
        for (int guard = 0; guard < 4 && t > ends[edge]; ++guard) {
            if (edge == 3) {
                t -= kTwoPi;
                edge = 0;
            } else {
                ++edge;
            }
        }
    }
}

// Where a figure lies this drawing: its centre and radii, how many points it has, and the angle of its
// first point and between two points.
struct FigureFrame {
    // The values after this drawing's motion has been added, not the resting ones in the record.
    double cx, cy, rx, ry;
    SInt32 n;
    // Both are in radians; step is a full turn divided by n, so 40 points give about 0.157.
    double a0, step;
};

// Shapes traced straight into the figure, one point per step of angle.

void TraceEllipse(MandalaRec& r, const FigureFrame& g, bool centred) {
    PointList& f = r.figure;
    // About its own centre the ellipse follows directly from the angle. Otherwise rays are cast
    // from the offset centre at even angles, and the spacing of the points along the ellipse
    // varies.
    if (centred) {
        for (SInt32 i = 0; i < g.n; ++i)
            f[size_t(i)] = OnEllipse(g.cx, g.cy, g.rx, g.ry, g.a0 + i * g.step);
        return;
    }
    double ox = r.currentOffsetX, oy = r.currentOffsetY;
    PullInside(g.cx, g.cy, g.rx, g.ry, ox, oy);
    for (SInt32 i = 0; i < g.n; ++i) {
        PathPoint& p = f[size_t(i)];
        GetEllipseIntersect(g.cx, g.cy, g.rx, g.ry, ox, oy, g.a0 + i * g.step, &p.x, &p.y);
        // The intersection call is handed only x and y, so the mark has to be cleared here.
        p.selected = 0;
    }
}

void TraceHeart(PointList& f, const FigureFrame& g) {
    for (SInt32 i = 0; i < g.n; ++i) {
        // At t = 0 the bracket is -3 - 13 + 5 + 2 + 1 = -8, which puts the notch at 8/14 of the
        // radius above the centre. At t = pi it is 14, so dividing by 14 sets the lower tip
        // exactly at cy + ry. This shape therefore starts at its top rather than at the bottom.
        const double t = g.a0 + i * g.step, s = std::sin(t);
        f[size_t(i)] = {g.cx + g.rx * s * s * s,
                        g.cy + (g.ry / 14) * (-3 - 13 * std::cos(t) + 5 * std::cos(2 * t) +
                                              2 * std::cos(3 * t) + std::cos(4 * t)),
                        0};
    }
}

// An ellipse narrower on one side of its upright axis than on the other.
void TraceLopsided(PointList& f, const FigureFrame& g) {
    for (SInt32 i = 0; i < g.n; ++i) {
        const double t = g.a0 + i * g.step;
        // The sine is negative in these ranges, so the left half is the narrow one. The second
        // range is the same half one turn later, needed because a starting angle can carry t past
        // a full turn. With factors 0.7 and 1.3 the total width stays 2 * rx.
        const bool narrow = (t >= kPi && t < kTwoPi) || (t >= 3 * kPi && t < 4 * kPi);
        f[size_t(i)] = {g.cx + (narrow ? 0.7 : 1.3) * g.rx * std::sin(t), g.cy + g.ry * std::cos(t), 0};
    }
}

// A wheel of half the radii with a pointed tooth out to the full radii on every other sixteenth of a turn.
void TraceCog(PointList& f, const FigureFrame& g) {
    // A sixteenth of a turn (pi / 8) and half of that, where the tip of a tooth lies.
    constexpr double w = 0.392699, half = 0.1963495;
    PathPoint A, T, B;
    bool inTooth = false;
    for (SInt32 i = 0; i < g.n; ++i) {
        const double t = g.a0 + i * g.step;
        const SInt64 segment = SInt64(std::trunc(t / w));
        // Even sixteenths follow the wheel and odd ones carry a tooth.
        if (segment % 2 == 0) {
            f[size_t(i)] = OnEllipse(g.cx, g.cy, 0.5 * g.rx, 0.5 * g.ry, t);
            inTooth = false;
            continue;
        }
        const double s = double(segment) * w;
        // The tooth's foot, tip and second foot are worked out at its first point and kept until a
        // point falls on the wheel again.
        if (!inTooth) {
            A = OnEllipse(g.cx, g.cy, 0.5 * g.rx, 0.5 * g.ry, s);
            T = OnEllipse(g.cx, g.cy, g.rx, g.ry, s + half);
            B = OnEllipse(g.cx, g.cy, 0.5 * g.rx, 0.5 * g.ry, s + w);
            inTooth = true;
        }
        const bool rising = t < s + half;
        const PathPoint& from = rising ? A : T;
        const PathPoint& to = rising ? T : B;
        // How far the point has come along the current side of the tooth, from 0 to 1. In segment
        // 1, t = 0.490874 lies 0.098175 past the start, half of 0.1963495, so it sits halfway up
        // the rising side.
        const double frac = (rising ? t - s : t - s - half) / half;
        f[size_t(i)] = {from.x + frac * (to.x - from.x), from.y + frac * (to.y - from.y), 0};
    }
}

// A wide ellipse with a round knob standing on its top, traced within two windows of the turn.
void TraceDipped(PointList& f, const FigureFrame& g) {
    // Each window reaches 0.3 radians to either side of the top: pi in the first turn, 3 * pi in
    // the second, for starting angles that carry t past a full turn.
    const double windows[2][2] = {{2.8415926535898004, 3.4415926535898}, {9.1247779607694, 9.7247779607694}};
    // A window 0.6 wide holds 0.6 / step points, so this increment takes the knob's angle b
    // through half a turn across it.
    const double grow = 0.6 / g.step != 0 ? kPi / (0.6 / g.step) : 1.0;
    bool inside = false;
    double b = 0;
    for (SInt32 i = 0; i < g.n; ++i) {
        const double t = g.a0 + i * g.step;
        const double* window = nullptr;
        for (const auto& w : windows)
            if (t >= w[0] && t <= w[1]) window = w;
        if (!window) {
            inside = false;
            f[size_t(i)] = {g.cx + 1.3 * g.rx * std::sin(t), g.cy + g.ry * std::cos(t), 0};
            continue;
        }
        // The first point in a window takes b from its place there, and later ones add the fixed
        // increment. b runs from pi/2 to 3 * pi/2, so its cosine goes 0, -1, 0 and the curve rises
        // from cy - ry to cy - 2 * ry in the middle and back.
        b = inside ? b + grow : ((t - window[0]) / 0.6) * kPi + kPi / 2;
        inside = true;
        f[size_t(i)] = {g.cx + 1.3 * g.rx * std::sin(t), g.cy - g.ry + g.ry * std::cos(b), 0};
    }
}

// Shapes laid out as a closed polygon from the bottom middle, then resampled into the figure.

void OutlineStar(PointList& poly, const FigureFrame& g) {
    // Five inner points and five tips alternate, and the eleventh repeats the first to close the
    // outline. The integer i / 2 counts the pairs: i = 2 and i = 3 give the inner point at 72
    // degrees and the tip at 108.
    for (int i = 0; i < 11; ++i) {
        const bool tip = i % 2 == 1;
        const double a = tip ? kPi / 5 + (i / 2) * kTwoPi / 5 : (i / 2) * kTwoPi / 5;
        poly.push_back(OnEllipse(g.cx, g.cy, tip ? g.rx : 0.4 * g.rx, tip ? g.ry : 0.4 * g.ry, a));
    }
}

void OutlineRegular(PointList& poly, const FigureFrame& g, int corners, double first) {
    // A placeholder for the start in the middle of the bottom side, whose height is known only
    // once the first corner exists. The list must be empty on entry because entries 0 and 1 are
    // addressed directly. Callers pass half a corner step as first, which lays a flat side at the
    // bottom: five corners begin at 36 degrees.
    poly.push_back({});
    for (int k = 0; k < corners; ++k)
        poly.push_back(OnEllipse(g.cx, g.cy, g.rx, g.ry, first + k * kTwoPi / corners));
    poly[0] = {g.cx, poly[1].y, 0};
    poly.push_back(poly[0]);
}

void OutlineRoundedRectangle(PointList& poly, const FigureFrame& g) {
    const double cx = g.cx, cy = g.cy, rx = g.rx, ry = g.ry;
    // Points inside each rounded corner, more for larger figures: radii of 100 and 100 give 200 /
    // 40 = 5.
    const SInt32 k = SInt32(std::clamp(std::lround((rx + ry) / 40), 0L, 200L));
    // With both radii at 100 the corners get a radius of 15. Limiting it to rx and ry keeps
    // opposite corners from overlapping in a very flat or narrow figure.
    const double rr = std::min({rx, ry, 0.075 * (rx + ry)});
    // The quarter turn is cut into k + 1 parts because the arc's two ends are added separately as
    // ends of the straight sides. With k = 5 the steps are 15 degrees.
    const double q = (kPi / 2) / (k + 1);
    auto arc = [&](double ax, double ay, double start) {
        for (SInt32 j = 1; j <= k; ++j)
            poly.push_back(OnEllipse(ax, ay, rr, rr, start + j * q));
    };
    poly.push_back({cx, cy + ry, 0});
    poly.push_back({cx + rx - rr, cy + ry, 0});
    arc(cx + rx - rr, cy + ry - rr, 0);
    poly.push_back({cx + rx, cy + ry - rr, 0});
    poly.push_back({cx + rx, cy - ry + rr, 0});
    arc(cx + rx - rr, cy - ry + rr, kPi / 2);
    poly.push_back({cx + rx - rr, cy - ry, 0});
    poly.push_back({cx - rx + rr, cy - ry, 0});
    arc(cx - rx + rr, cy - ry + rr, kPi);
    poly.push_back({cx - rx, cy - ry + rr, 0});
    poly.push_back({cx - rx, cy + ry - rr, 0});
    arc(cx - rx + rr, cy + ry - rr, 3 * kPi / 2);
    poly.push_back({cx - rx + rr, cy + ry, 0});
    poly.push_back({cx, cy + ry, 0});
}

// The start is the middle of the base, followed by the right corner, the apex and the left corner.
// Repeating the start closes the last side, which would otherwise be missing from the length.
void OutlineTriangle(PointList& poly, const FigureFrame& g) {
    const double cx = g.cx, cy = g.cy, rx = g.rx, ry = g.ry;
    poly = {
        {cx, cy + ry, 0}, {cx + rx, cy + ry, 0}, {cx, cy - ry, 0}, {cx - rx, cy + ry, 0}, {cx, cy + ry, 0}};
}

// Six arcs of half the radii around the centre, each cut where it meets its neighbours.
void OutlineCloud(PointList& poly, const FigureFrame& g) {
    // theta and f place an arc's centre as an angle and a share of the radii; start and end are
    // angles around that arc's own centre. The first arc starts at -45 degrees, which lands almost
    // exactly below the figure's centre: 0.353 * rx to the right, then 0.354 * rx back.
    const struct {
        double theta, f, start, end;
    } arcs[6] = {{kPi / 5, 0.6, -kPi / 4, kPi / 2},
                 {kPi / 2, 0.9, 0, 3.2986722862692903},
                 {4 * kPi / 5, 0.6, kPi / 2, 4.08407044966674},
                 {6 * kPi / 5, 0.6, 3 * kPi / 4, 4.900884539600089},
                 {3 * kPi / 2, 0.9, kPi, kTwoPi},
                 {9 * kPi / 5, 0.6, 3 * kPi / 2, 7.22566310325654}};
    for (const auto& a : arcs) {
        const double ax = g.cx + a.f * g.rx * std::sin(a.theta), ay = g.cy + a.f * g.ry * std::cos(a.theta);
        for (int j = 0; j < 50; ++j) {
            // The step is a fiftieth of a turn, so 50 passes cover at most a full circle.
            const double angle = a.start + j * 0.125663706143592;
            // A point is kept only while another whole step still fits before the end. The polygon
            // bridges the remainder with a straight line to the next arc.
            if (angle + 0.125663706143592 > a.end) break;
            poly.push_back(OnEllipse(ax, ay, 0.5 * g.rx, 0.5 * g.ry, angle));
        }
    }
    if (!poly.empty()) poly.push_back(poly.front());
}

void OutlineCross(PointList& poly, const FigureFrame& g) {
    // These are half the widths of the arms: a figure 120 wide has w = 10 and an upright arm 20
    // wide.
    const double cx = g.cx, cy = g.cy, rx = g.rx, ry = g.ry, w = rx / 6, h = ry / 6;
    poly = {{cx, cy + ry, 0},     {cx + w, cy + ry, 0}, {cx + w, cy + h, 0},  {cx + rx, cy + h, 0},
            {cx + rx, cy - h, 0}, {cx + w, cy - h, 0},  {cx + w, cy - ry, 0}, {cx - w, cy - ry, 0},
            {cx - w, cy - h, 0},  {cx - rx, cy - h, 0}, {cx - rx, cy + h, 0}, {cx - w, cy + h, 0},
            {cx - w, cy + ry, 0}, {cx, cy + ry, 0}};
}

// The rectangle and the diamond are resampled at the spacing of their own perimeter; the rectangle
// about an offset centre is cast from that centre instead.
void FillRectangle(MandalaRec& r, PointList& poly, const FigureFrame& g, bool centred) {
    if (!centred) {
        RectangleFromOffset(r, g.a0, g.step);
        return;
    }
    const double cx = g.cx, cy = g.cy, rx = g.rx, ry = g.ry;
    poly = {{cx, cy + ry, 0},      {cx + rx, cy + ry, 0}, {cx + rx, cy - ry, 0},
            {cx - rx, cy - ry, 0}, {cx - rx, cy + ry, 0}, {cx, cy + ry, 0}};
    // The perimeter of a rectangle 2 * rx by 2 * ry is 4 * (rx + ry). With 60, 40 and 100 points
    // the spacing is 4.
    ResampleInto(r, poly, 4 * (rx + ry) / g.n, g.a0);
}

void FillDiamond(MandalaRec& r, PointList& poly, const FigureFrame& g) {
    const double cx = g.cx, cy = g.cy, rx = g.rx, ry = g.ry;
    poly = {{cx, cy + ry, 0}, {cx + rx, cy, 0}, {cx, cy - ry, 0}, {cx - rx, cy, 0}, {cx, cy + ry, 0}};
    // The four sides are equal: radii of 30 and 40 make each 50 long, so 50 points lie 4 apart.
    ResampleInto(r, poly, 4 * std::sqrt(rx * rx + ry * ry) / g.n, g.a0);
}

// The figure's points on its shape; an unknown shape leaves them as they were.
void FillFigure(MandalaRec& r, double a0, double step) {
    const FigureFrame g{
        r.currentXCenter, r.currentYCenter, r.currentXRadius, r.currentYRadius, r.currentPoints, a0, step};
    PointList& poly = Polygon();
    // The outlining functions append to the list, so what the previous figure left has to go
    // first.
    poly.clear();
    // Only the ellipse and the rectangle use this. For the other shapes the offset centre affects
    // the spokes, not where the points lie.
    const bool centred = (r.currentOffsetX == g.cx && r.currentOffsetY == g.cy) || r.evenSpace;
    switch (r.currentShape) {
    case 1:
        return TraceEllipse(r, g, centred);
    case 2:
        return FillRectangle(r, poly, g, centred);
    case 3:
        return FillDiamond(r, poly, g);
    case 4:
        OutlineStar(poly, g);
        break;
    case 5:
        OutlineRegular(poly, g, 5, kPi / 5);
        break;
    case 6:
        OutlineRegular(poly, g, 6, kPi / 6);
        break;
    case 7:
        return TraceHeart(r.figure, g);
    case 8:
        return TraceLopsided(r.figure, g);
    case 9:
        return TraceCog(r.figure, g);
    case 10:
        return TraceDipped(r.figure, g);
    case 11:
        OutlineRoundedRectangle(poly, g);
        break;
    case 12:
        OutlineTriangle(poly, g);
        break;
    case 13:
        OutlineCloud(poly, g);
        break;
    case 14:
        OutlineCross(poly, g);
        break;
    default:
        return;
    }
    // Reached only by the shapes that filled the polygon without placing points; the others have
    // returned by now.
    ResamplePolygon(r, a0);
}

// Returns false and leaves the pen as it was when the position lies outside the set or its colour
// can't be looked up. The drawing then goes on in the previous colour.
bool SetSetColor(const std::vector<SpiroColorEntry>& set, SInt32 position) {
    if (position < 0 || size_t(position) >= set.size()) return false;
    RGBColor rgb;
    if (!GetOVColor(set[size_t(position)].colorID, &rgb, 0)) return false;
    RGBForeColor(&rgb);
    return true;
}

// Steps the pen colour along the set for colour wow: the counter wraps so that p + c stays in the set.
void NextWowColor(const std::vector<SpiroColorEntry>& set, SInt32 p, SInt32& c) {
    ++c;
    // With 5 colours and p = 3 the positions run 3, 4, then c = 2 would give 5, so c becomes -3
    // and the next colour is at 0.
    if (p + c >= SInt32(set.size())) c = -p;
    SetSetColor(set, p + c);
}

// Joins the points by stepping skip places at a time. The visited list must be all zero on entry,
// which PaintSpirograph provides, and the figure must not be empty, which the minimum of 2 points
// ensures.
void DrawChords(const SpirographFrame& frame) {
    MandalaRec& r = *frame.record;
    const MandalaColorSlot& slot = frame.colors[0];
    const std::vector<SpiroColorEntry>& set = SpiroColorSet(slot.set);
    const SInt32 n = frame.points, skip = frame.skip, p = slot.index;
    SetSetColor(set, p);
    const PointList& f = r.figure;
    SInt32 i = 0, c = 0, nextUnvisited = 1;
    MoveTo(Pixel(f[0].x), Pixel(f[0].y));
    // With 6 points and a skip of 2 the walk goes 0, 2, 4, 0 and closes, then restarts at 1 for 1,
    // 3, 5, 1: two triangles. With 7 points and a skip of 3 a single star takes in all of them.
    r.visited[0] = 1;
    // Each point is reached once; a visited point ends a closed polygon and the walk goes on from the
    // lowest point not yet visited.
    for (SInt64 lines = 0; lines <= SInt64(n) * 2; ++lines) {
        // The sum is taken in 64 bits because a large skip could overflow 32; the remainder brings
        // it back into the figure.
        i = SInt32((SInt64(i) + skip) % n);
        LineTo(Pixel(f[size_t(i)].x), Pixel(f[size_t(i)].y));
        // The colour changes after a line is drawn, so the first line has the slot's own colour.
        if (slot.wow) NextWowColor(set, p, c);
        if (!r.visited[size_t(i)]) {
            r.visited[size_t(i)] = 1;
            continue;
        }
        // This index never moves back, so all the searches of one drawing together pass over the
        // figure only once.
        while (nextUnvisited < n && r.visited[size_t(nextUnvisited)])
            ++nextUnvisited;
        if (nextUnvisited >= n) return;
        i = nextUnvisited;
        r.visited[size_t(i)] = 1;
        MoveTo(Pixel(f[size_t(i)].x), Pixel(f[size_t(i)].y));
    }
}

// The centre comes from the frame and not from the record, which may have moved on since the frame
// was taken.
void DrawSpokes(const SpirographFrame& frame) {
    const MandalaRec& r = *frame.record;
    const MandalaColorSlot& slot = frame.colors[1];
    const std::vector<SpiroColorEntry>& set = SpiroColorSet(slot.set);
    const SInt32 p = slot.index;
    SInt32 c = 0;
    SetSetColor(set, p);
    const SInt16 ox = Pixel(frame.offsetX), oy = Pixel(frame.offsetY);
    for (SInt32 i = 0; i < frame.points; ++i) {
        MoveTo(ox, oy);
        LineTo(Pixel(r.figure[size_t(i)].x), Pixel(r.figure[size_t(i)].y));
        if (slot.wow) NextWowColor(set, p, c);
    }
}

// rgb starts as the fallback, so that colour is used if the lookup writes nothing.
void PenColor(SInt16 preference, const RGBColor& fallback) {
    RGBColor rgb = fallback;
    GetOVColor(GetPref(gThePreferences, kPrefMandalaColors, size_t(preference)), &rgb, 0);
    RGBForeColor(&rgb);
}

void Dot(double x, double y, SInt16 radius) {
    // The limit of 30000 leaves room to add the radius without leaving the 16-bit range.
    // Coordinates are truncated here, while line ends are rounded by Pixel.
    const SInt16 h = SInt16(std::clamp(std::trunc(x), -30000.0, 30000.0));
    const SInt16 v = SInt16(std::clamp(std::trunc(y), -30000.0, 30000.0));
    const Rect r{SInt16(v - radius), SInt16(h - radius), SInt16(v + radius), SInt16(h + radius)};
    PaintOval(&r);
}

// The aids go on top of the finished figure. Colour preference 0 is for the figure's points, 1 to
// 3 for the three paths, and 4 for the position marks and path points.
void DrawDesignAids(const SpirographFrame& frame) {
    const MandalaRec& r = *frame.record;
    constexpr RGBColor kBlack{0, 0, 0}, kWhite{65535, 65535, 65535}, kRed{65535, 0, 0},
        kYellow{65535, 65535, 0};
    PenColor(0, kBlack);
    for (SInt32 i = 0; i < frame.points; ++i)
        Dot(r.figure[size_t(i)].x, r.figure[size_t(i)].y, 3);
    for (SInt16 s = 0; s < 3; ++s) {
        const MandalaPath& p = r.paths[s];
        if (frame.pathTypes[s] <= 1 || p.distancePoints.empty()) continue;
        // Path 2 moves the offset centre and is drawn around it; the other two are drawn around
        // the centre. Resting positions are used, so a path stays put while the figure travels
        // along it.
        const double bx = s == 2 ? r.offsetXCenter : r.xCenter, by = s == 2 ? r.offsetYCenter : r.yCenter;
        const RGBColor fallback = s == 0   ? RGBColor{4000, 4000, 4000}
                                  : s == 1 ? kYellow
                                           : RGBColor{0, 65535, 0};
        PenColor(SInt16(s + 1), fallback);
        MoveTo(Pixel(bx + p.distancePoints[0].x), Pixel(by + p.distancePoints[0].y));
        for (size_t i = 0; i < p.distancePoints.size(); ++i) {
            const double x = bx + p.distancePoints[i].x, y = by + p.distancePoints[i].y;
            LineTo(Pixel(x), Pixel(y));
            // Marks the station the path has reached, for the radius and offset paths. Truncating
            // progress picks the same entry PrepareSpirograph uses. The path colour is set again
            // afterwards for the next line.
            if (s > 0 && i > 0 && SInt32(i) == SInt32(frame.progress[s])) {
                PenColor(4, kRed);
                Dot(x - 1, y - 1, 1);
                PenColor(SInt16(s + 1), fallback);
            } else {
                Dot(x, y, 1);
            }
            MoveTo(Pixel(x), Pixel(y));
        }
        if (frame.pathTypes[s] != kPathPoints) continue;
        for (const PathPoint& point : p.points) {
            const double x = bx + point.x, y = by + point.y;
            PenColor(4, kRed);
            Dot(x, y, 3);
            if (!point.selected) continue;
            RGBForeColor(&kWhite);
            const SInt16 h = SInt16(std::trunc(x)), v = SInt16(std::trunc(y));
            const Rect inner{SInt16(v - 4), SInt16(h - 4), SInt16(v + 4), SInt16(h + 4)};
            FrameRect(&inner);
            PenColor(SInt16(s + 1), s == 0 ? kBlack : kYellow);
            const Rect outer{SInt16(v - 5), SInt16(h - 5), SInt16(v + 5), SInt16(h + 5)};
            FrameRect(&outer);
        }
        RGBForeColor(&kBlack);
    }
    // Inverting keeps the two centre marks visible over whatever is drawn below. The mode stays
    // set in the port, so copying has to be put back for later drawing.
    PenMode(patXor);
    Dot(frame.offsetX, frame.offsetY, 3);
    Dot(frame.centerX, frame.centerY, 3);
    PenMode(patCopy);
}

// FNV-1a over the bytes of values, for the look of a frame.
class LookHash {
  public:
    // Hashes the raw bytes of a value, so types with padding must be added field by field, as
    // AddPoints does; padding bytes could differ between equal points.
    template <typename T> void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const UInt8*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i)
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    void AddPoints(const PointList& points) {
        for (const PathPoint& point : points) {
            Add(point.x);
            Add(point.y);
            Add(point.selected);
        }
    }
    void AddColor(SInt16 colorID) {
        // The resolved colour goes in rather than its number, so the same number standing for a
        // new colour gives a new look. The lookup's result is added too, because a failed one
        // leaves the pen unchanged when drawing.
        RGBColor rgb{};
        Add(GetOVColor(colorID, &rgb, 0));
        Add(rgb.red);
        Add(rgb.green);
        Add(rgb.blue);
    }
    // The colours a slot draws with: its own, or the whole set when the pen steps along it.
    void AddSlot(const MandalaColorSlot& slot) {
        Add(slot.connect);
        // A slot that isn't connected draws nothing, so its other settings must not alter the
        // look.
        if (!slot.connect) return;
        Add(slot.wow);
        Add(slot.index);
        const std::vector<SpiroColorEntry>& set = SpiroColorSet(slot.set);
        // The size decides where colour wow wraps round, so it matters besides the colours
        // themselves.
        Add(set.size());
        if (slot.wow) {
            for (const SpiroColorEntry& entry : set)
                AddColor(entry.colorID);
        } else if (slot.index >= 0 && size_t(slot.index) < set.size()) {
            AddColor(set[size_t(slot.index)].colorID);
        }
    }
    UInt64 Value() const { return hash_; }

  private:
    UInt64 hash_ = 1469598103934665603ull;
};

// Everything the frame's drawing depends on: two frames of the same look draw the same pixels.
UInt64 LookOf(const SpirographFrame& frame) {
    const MandalaRec& r = *frame.record;
    LookHash hash;
    hash.Add(frame.points);
    hash.Add(frame.skip);
    hash.Add(frame.offsetX);
    hash.Add(frame.offsetY);
    hash.AddPoints(r.figure);
    hash.AddSlot(frame.colors[0]);
    hash.AddSlot(frame.colors[1]);
    hash.Add(frame.selected);
    // What follows shows only in the design aids. Leaving it out here spares an unselected record
    // a repaint when just a path's details change. Anything new drawn by DrawDesignAids needs
    // adding below.
    if (!frame.selected) return hash.Value();
    hash.Add(frame.centerX);
    hash.Add(frame.centerY);
    for (SInt16 s = 0; s < 5; ++s)
        hash.AddColor(GetPref(gThePreferences, kPrefMandalaColors, size_t(s)));
    for (SInt16 s = 0; s < 3; ++s) {
        const MandalaPath& p = r.paths[s];
        hash.Add(frame.pathTypes[s]);
        // Truncated like the position mark: progress of 3.2 and 3.8 both mark entry 3 and look the
        // same.
        hash.Add(SInt32(frame.progress[s]));
        hash.Add(s == 2 ? r.offsetXCenter : r.xCenter);
        hash.Add(s == 2 ? r.offsetYCenter : r.yCenter);
        hash.AddPoints(p.distancePoints);
        hash.AddPoints(p.points);
    }
    return hash.Value();
}

} // namespace

// Brings the count and skip into range, fits both lists to the count and tells whether the figure
// must be filled. A resized figure holds only zero points, so it counts as changed even if the
// record doesn't.
bool SpirographNeedsPoints(MandalaRec& r) {
    r.currentPoints = std::clamp<SInt32>(r.currentPoints, 2, kMaxFigurePoints);
    r.currentSkip = std::max<SInt32>(r.currentSkip, 0);
    const size_t n = size_t(r.currentPoints);
    bool made = false;
    if (r.figure.size() != n) {
        r.figure.assign(n, PathPoint{});
        made = true;
    }
    if (r.visited.size() != n) r.visited.assign(n, 0);
    return r.recordChanged || made;
}

// Fits the outline to its shape and tells whether FillOutline must run. The "any" type has to be
// replaced by a real one first, since it has no outline size of its own.
bool AnimateNeedsPoints(MandalaRec& r, SInt16 slot) {
    MandalaPath& p = r.paths[slot];
    if (p.currentType == kPathAny) {
        SpiroDebugMessage("Should never get here in AnimateNeedsPoints");
        return false;
    }
    const size_t size = size_t(OutlineSize(p));
    const bool resized = p.outline.size() != size;
    if (resized) p.outline.assign(size, PathPoint{});
    return resized || p.changed;
}

// The order matters: the path type decides the outline, the outline the distance points, these the
// motion, and the motion where the figure lies.
void PrepareSpirograph(MandalaRec& r) {
    for (SInt16 s = 0; s < 3; ++s) {
        MandalaPath& p = r.paths[s];
        // A random type is drawn when there is none yet, or when a path set to "any" has changed.
        // Between changes it is kept, which is why changed must be cleared below; otherwise each
        // drawing would pick another shape.
        if (p.currentType == kPathAny || (p.type == kPathAny && p.changed))
            p.currentType = GetRandomPathType(!p.points.empty());
        if (!AnimateNeedsPoints(r, s)) continue;
        FillOutline(p);
        p.changed = false;
        p.distanceStale = true;
    }
    for (MandalaPath& p : r.paths) {
        if (!p.distanceStale) continue;
        UpdateDistancePoints(p);
        // A shorter list can leave progress past its end, so the path starts again. An empty list
        // also resets it to 0.
        if (p.progress >= double(p.distancePoints.size())) p.progress = 0;
        p.distanceStale = false;
    }
    // Motion starts from the resting values each time and so doesn't add up: a centre at 200 with
    // a station offset of 15 is drawn at 215, however often it is drawn.
    r.currentXCenter = r.xCenter;
    r.currentYCenter = r.yCenter;
    r.currentXRadius = r.xRadius;
    r.currentYRadius = r.yRadius;
    r.currentOffsetX = r.offsetXCenter;
    r.currentOffsetY = r.offsetYCenter;
    for (SInt16 s = 0; s < 3; ++s) {
        const MandalaPath& p = r.paths[s];
        if (p.type == kPathNone || p.distancePoints.empty() || !r.animationAllowed) continue;
        // Negative progress uses the first station and progress past the end the last, so the
        // index always fits.
        const size_t at = std::min(size_t(std::max(0.0, p.progress)), p.distancePoints.size() - 1);
        const double dx = std::round(p.distancePoints[at].x), dy = std::round(p.distancePoints[at].y);
        // Path 0 moves the centre, path 1 changes the radii and path 2 moves the offset centre.
        double& x = s == 0 ? r.currentXCenter : s == 1 ? r.currentXRadius : r.currentOffsetX;
        double& y = s == 0 ? r.currentYCenter : s == 1 ? r.currentYRadius : r.currentOffsetY;
        x += dx;
        y += dy;
        // A path with stations forces the figure to be refilled while animation is allowed, even
        // if its station is the same as last time.
        r.recordChanged = true;
    }
    // The same limits as in SpirographNeedsPoints, applied here because the step is needed
    // beforehand. The two must agree, or the step would not fit the number of points.
    const SInt32 n = std::clamp<SInt32>(r.currentPoints, 2, kMaxFigurePoints);
    const double step = kTwoPi / n;
    // From tenths of a degree to radians: 900 gives 90 degrees, about 1.571.
    const double a0 = r.nowAngle / kDegreesPerRadian / 10;
    if (SpirographNeedsPoints(r)) {
        FillFigure(r, a0, step);
        // Turns the finished figure around its moved centre, shape and all, whereas a0 takes part
        // in placing the points on the shape.
        if (r.rotateNow != 0)
            for (PathPoint& point : r.figure)
                RotatePointAroundCenter(r.currentXCenter, r.currentYCenter, r.rotateNow / 10, &point.x,
                                        &point.y);
        r.recordChanged = false;
    }
}

// Copies the values the animation may change, but reaches the figure through the record. The
// record must outlive the frame, and its figure must not be refilled before painting.
SpirographFrame TakeSpirographFrame(MandalaRec& r) {
    SpirographFrame frame;
    frame.record = &r;
    frame.colors[0] = r.colors[0];
    frame.colors[1] = r.colors[1];
    frame.points = SInt32(r.figure.size());
    frame.skip = r.currentSkip;
    frame.offsetX = r.currentOffsetX;
    frame.offsetY = r.currentOffsetY;
    frame.centerX = r.currentXCenter;
    frame.centerY = r.currentYCenter;
    for (SInt16 s = 0; s < 3; ++s) {
        frame.pathTypes[s] = r.paths[s].currentType;
        frame.progress[s] = r.paths[s].progress;
    }
    frame.selected = r.selected != 0;
    // Comes last because the digest reads the fields filled in above.
    frame.look = LookOf(frame);
    return frame;
}

// The visited marks from the previous painting must be cleared or DrawChords would take its
// polygons for closed. Spokes go over the chords, and the design aids over both.
void PaintSpirograph(const SpirographFrame& frame) {
    MandalaRec& r = *frame.record;
    std::fill(r.visited.begin(), r.visited.end(), 0);
    if (frame.colors[0].connect) DrawChords(frame);
    if (frame.colors[1].connect) DrawSpokes(frame);
    if (frame.selected) DrawDesignAids(frame);
}

// All three steps in one go; the look is worked out but not compared, so the mandala is painted
// even if nothing changed.
void DrawASpirograph(MandalaRec& r) {
    PrepareSpirograph(r);
    PaintSpirograph(TakeSpirographFrame(r));
}
