// Whether letters of one colour read on a ground of another: the ratio of the two colours' relative
// luminances (the light the eye takes from each), from 1 for the same light to 21 for black on white.
// Letters whose ratio to their ground falls below kLeastReadableContrast do not stand out from it.
#pragma once

#include "platform/geometry.h"

inline constexpr double kLeastReadableContrast = 2.0;

// The relative luminance of a colour, 0 (black) to 1 (white), its parts taken as the screen's light.
double RelativeLuminance(const RGBColor& color);
// (the lighter's luminance + 0.05) / (the darker's + 0.05).
double ContrastRatio(const RGBColor& a, const RGBColor& b);
bool ReadsOn(const RGBColor& ink, const RGBColor& ground);
// `ink` when it reads on `ground`; else `fallback` when that does; else black or white, whichever stands
// out more from the ground.
RGBColor ReadableInk(const RGBColor& ink, const RGBColor& ground, const RGBColor& fallback);
