// Conversions between RGB and 16-bit hue, saturation and lightness, and their orderings (the model is
// written down in hsl_colors.h).
#include "foundation/hsl_colors.h"

#include <algorithm>
#include <cmath>
#include <tuple>

// Converts colours between RGB and HSL and compares them for sorting. Both conversions work in
// doubles and round to 16 bits at the end, so a colour taken there and back can differ slightly.
// HSL2RGB builds its three parts with HueToPart, a third of a turn apart, and Scaled. The
// comparisons work on the stored 16-bit parts and keep no state.
HSLColor RGB2HSL(const RGBColor& rgb) {
    const double r = rgb.red / 65535.0, g = rgb.green / 65535.0, b = rgb.blue / 65535.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double lightness = (hi + lo) / 2;
    double saturation = 0, hue = 0;
    // A grey has no span to divide by, so it keeps hue and saturation 0.
    if (hi > lo) {
        const double span = hi - lo;
        saturation = lightness <= 0.5 ? span / (hi + lo) : span / (2 - hi - lo);
        // When two parts tie for largest either formula gives the same hue: for yellow, red's
        // gives 1 and green's 2 - 1.
        if (hi == r)
            hue = (g - b) / span + (g < b ? 6 : 0);
        else if (hi == g)
            hue = 2 + (b - r) / span;
        else
            hue = 4 + (r - g) / span;
    }
    HSLColor out;
    // Hues just under a full turn can round to 65536, and the mask wraps them to 0: red 65535,
    // green 0, blue 1 gives about 65535.8.
    out.hue = UInt16(SInt32(std::lround(hue * 65536.0 / 6)) & 0xFFFF);
    out.saturation = UInt16(std::lround(saturation * 65535));
    out.lightness = UInt16(std::lround(lightness * 65535));
    return out;
}

namespace {

double HueToPart(double p, double q, double t) {
    // Brings t into 0..1: -1/3 becomes 2/3 and 4/3 becomes 1/3.
    t -= std::floor(t);
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

UInt16 Scaled(double part) {
    // Clamped first, because a rounding error below 0 or above 1 would wrap around in the UInt16.
    return UInt16(std::lround(std::clamp(part, 0.0, 1.0) * 65535));
}

} // namespace

RGBColor HSL2RGB(const HSLColor& hsl) {
    const double h = hsl.hue / 65536.0, s = hsl.saturation / 65535.0, l = hsl.lightness / 65535.0;
    if (hsl.saturation == 0) return RGBColor{hsl.lightness, hsl.lightness, hsl.lightness};
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return RGBColor{Scaled(HueToPart(p, q, h + 1.0 / 3)), Scaled(HueToPart(p, q, h)),
                    Scaled(HueToPart(p, q, h - 1.0 / 3))};
}

bool HSLIsEqual(const HSLColor& a, const HSLColor& b) {
    return a.hue == b.hue && a.saturation == b.saturation && a.lightness == b.lightness;
}

bool HSLHueIsGreaterThan(const HSLColor& a, const HSLColor& b) {
    // The tuples compare key by key, and equal colours give false, as a sort's ordering requires.
    return std::tie(a.hue, a.saturation, a.lightness) > std::tie(b.hue, b.saturation, b.lightness);
}

bool HSLSaturationIsGreaterThan(const HSLColor& a, const HSLColor& b) {
    return std::tie(a.saturation, a.lightness, a.hue) > std::tie(b.saturation, b.lightness, b.hue);
}

bool HSLLightnessIsGreaterThan(const HSLColor& a, const HSLColor& b) {
    return std::tie(a.lightness, a.hue, a.saturation) > std::tie(b.lightness, b.hue, b.saturation);
}
