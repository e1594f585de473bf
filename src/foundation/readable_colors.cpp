// Whether letters of one colour read on a ground of another, and the ink that does.
#include "foundation/readable_colors.h"

#include <cmath>

namespace {

// One part of a colour as the light the screen gives for it.
double Linear(UInt16 part) {
    const double c = part / 65535.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const RGBColor& color) {
    return 0.2126 * Linear(color.red) + 0.7152 * Linear(color.green) + 0.0722 * Linear(color.blue);
}

double ContrastRatio(const RGBColor& a, const RGBColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

bool ReadsOn(const RGBColor& ink, const RGBColor& ground) {
    return ContrastRatio(ink, ground) >= kLeastReadableContrast;
}

RGBColor ReadableInk(const RGBColor& ink, const RGBColor& ground, const RGBColor& fallback) {
    if (ReadsOn(ink, ground)) return ink;
    if (ReadsOn(fallback, ground)) return fallback;
    constexpr RGBColor kBlack{0, 0, 0}, kWhite{0xFFFF, 0xFFFF, 0xFFFF};
    return ContrastRatio(kBlack, ground) >= ContrastRatio(kWhite, ground) ? kBlack : kWhite;
}
