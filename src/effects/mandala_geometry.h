// Geometry of the mandalas on doubles and point lists. Angles: a point at angle a and distance d from
// (cx, cy) is (cx + d sin a, cy + d cos a), so angle 0 points straight down and angles grow toward +x.
#pragma once

#include "effects/mandalas.h"

inline constexpr double kSpiroPi = 3.1415926535898;
inline constexpr double kSpiroTwoPi = 6.2831853071796;
inline constexpr double kDegreesPerRadian = 57.2957795130823;

// The length of the polyline through the points (0 for fewer than 2).
double FindMyPointsLength(const PointList& points);
// Resamples an outline into the first n entries of out (which holds at least n), spacing apart, starting
// a part of the outline's length along it given by the start angle (radians).
void FillShapePoints(PointList& out, double spacing, SInt32 n, const PointList& outline, double startAngle);
// Reverses entries first to last when that range holds more than 2 entries.
void FlipPoints(PointList& points, SInt32 first, SInt32 last);
// The angle of (x1, y1) seen from (x0, y0), 0 to below 2 pi, and their distance.
double GetPointToPointAngle(double x0, double y0, double x1, double y1, double* distance);
void RotatePointAroundCenter(double cx, double cy, double degrees, double* x, double* y);
// Where the ray from (ox, oy) at the angle meets the ellipse; (ox, oy) when it does not.
void GetEllipseIntersect(double cx, double cy, double rx, double ry, double ox, double oy, double angle,
                         double* x, double* y);
// The distance from the centre to the ellipse toward (ox, oy).
double GetOvalRadius(double cx, double cy, double rx, double ry, double ox, double oy);
