// Hue, saturation and lightness of the program's colours: the conversions both ways and the orderings the
// colour chart and the mandala colour sets sort by.
//
// Each part is a 16-bit fraction: saturation and lightness 0..65535, hue 0..65535 of a full turn (65536
// would be the turn itself, so hue wraps). With r, g, b the RGB parts as fractions 0..1, max and min the
// largest and smallest of them:
//   lightness  L = (max + min) / 2
//   saturation 0 for a grey, else (max - min) / (max + min) when L <= 1/2, else (max - min) / (2 - max - min)
//   hue        in sixths of a turn: (g - b) / (max - min) when red is largest (plus 6 when negative),
//              2 + (b - r) / (max - min) when green is, 4 + (r - g) / (max - min) when blue is; 0 for a grey
// each scaled (hue by 65536 / 6 per sixth, the others by 65535) and rounded to the nearest.
// Back again, with h = hue / 65536 turns, s and l fractions:
//   q = l (1 + s) when l < 1/2, else l + s - l s;  p = 2 l - q
//   red = f(h + 1/3), green = f(h), blue = f(h - 1/3), where for t taken modulo 1
//   f(t) = p + (q - p) 6 t below 1/6, q below 1/2, p + (q - p) (2/3 - t) 6 below 2/3, else p
// each scaled by 65535 and rounded. A grey (s = 0) gives red = green = blue = l.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

struct HSLColor {
    UInt16 hue = 0;
    UInt16 saturation = 0;
    UInt16 lightness = 0;
};

HSLColor RGB2HSL(const RGBColor& rgb);
RGBColor HSL2RGB(const HSLColor& hsl);

bool HSLIsEqual(const HSLColor& a, const HSLColor& b);
// Strictly greater in the key order hue, saturation, lightness.
bool HSLHueIsGreaterThan(const HSLColor& a, const HSLColor& b);
// Strictly greater in the key order saturation, lightness, hue.
bool HSLSaturationIsGreaterThan(const HSLColor& a, const HSLColor& b);
// Strictly greater in the key order lightness, hue, saturation.
bool HSLLightnessIsGreaterThan(const HSLColor& a, const HSLColor& b);
