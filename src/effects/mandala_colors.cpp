// The mandalas' colour sets: the program colours grouped by hue and ordered by lightness, and the
// conversion to hue, saturation and lightness they are grouped by.
#include "effects/mandalas.h"

#include "foundation/program_colors.h"
#include "foundation/small_math.h"
#include "macros/macro_tables.h"

#include <algorithm>
#include <cmath>

// The usual hexcone model, each part on a 0..65535 scale:
//   max, min = the largest and smallest of red, green and blue (0..1); lightness L = (max + min) / 2;
//   saturation 0 for a grey, else (max - min) / (max + min) when L <= 0.5, else (max - min) / (2 - max -
//   min); hue (in sixths of a turn) (g - b) / (max - min) when red is largest (plus 6 when negative), 2 + (b
//   - r) / (max - min) when green is, 4 + (r - g) / (max - min) when blue is; 0 for a grey.
// Each part is then scaled by 65535 (hue by 65536 / 6 per sixth, a full turn wrapping to 0) and rounded.
HSLColor RGB2HSL(const RGBColor& rgb) {
    const double r = rgb.red / 65535.0, g = rgb.green / 65535.0, b = rgb.blue / 65535.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double lightness = (hi + lo) / 2;
    double saturation = 0, hue = 0;
    if (hi > lo) {
        const double span = hi - lo;
        saturation = lightness <= 0.5 ? span / (hi + lo) : span / (2 - hi - lo);
        if (hi == r)
            hue = (g - b) / span + (g < b ? 6 : 0);
        else if (hi == g)
            hue = 2 + (b - r) / span;
        else
            hue = 4 + (r - g) / span;
    }
    HSLColor out;
    out.hue = UInt16(SInt32(std::lround(hue * 65536.0 / 6)) & 0xFFFF);
    out.saturation = UInt16(std::lround(saturation * 65535));
    out.lightness = UInt16(std::lround(lightness * 65535));
    return out;
}

bool HSLLightnessIsGreaterThan(const HSLColor& a, const HSLColor& b) {
    if (a.lightness != b.lightness) return a.lightness > b.lightness;
    if (a.hue != b.hue) return a.hue > b.hue;
    return a.saturation > b.saturation;
}

namespace {

struct HueRange {
    UInt16 from, to;
};
constexpr HueRange kSetHues[9] = {{0, 65535},     {60647, 65535}, {0, 8191},
                                  {8192, 13311},  {13312, 30207}, {30208, 47103},
                                  {47104, 60415}, {60648, 65535}, {0, 65535}};

} // namespace

SInt16 CreateSpirographColors(SInt16 set) {
    if (set < 1 || set > 9) return 0;
    struct Retained {
        SInt16 id;
        HSLColor hsl;
    };
    std::vector<Retained> retained;
    for (SInt16 id = 1; id < kProgramColorCount; id = SInt16(id == 6 ? 10 : id + 1)) {
        RGBColor rgb;
        if (!GetColorFromColorID(id, &rgb)) continue;
        const HSLColor hsl = RGB2HSL(rgb);
        const HueRange range = kSetHues[set - 1];
        if (hsl.hue < range.from || hsl.hue > range.to) continue;
        if (set == 9 && !(rgb.red == rgb.green && rgb.green == rgb.blue)) continue;
        retained.push_back({id, hsl});
    }
    // Equal colours keep their number order, which is what taking "the equal one first" gives.
    if (set != 1)
        std::stable_sort(retained.begin(), retained.end(), [](const Retained& a, const Retained& b) {
            return HSLLightnessIsGreaterThan(b.hsl, a.hsl);
        });
    std::vector<SpiroColorEntry>& out = gSpiroColorSets[set - 1];
    out.clear();
    for (size_t i = 0; i < retained.size(); ++i)
        out.push_back({SInt16(i), retained[i].id});
    if (out.empty()) SpiroDebugMessage("no color found");
    gSpiroColorSetMade[set - 1] = true;
    return SInt16(out.size());
}

const std::vector<SpiroColorEntry>& SpiroColorSet(SInt16 set) {
    set = std::clamp<SInt16>(set, 1, 9);
    if (!gSpiroColorSetMade[set - 1]) CreateSpirographColors(set);
    return gSpiroColorSets[set - 1];
}

SInt16 GetRandomSpiroColor(SInt32 recordIndex, SInt16 slot) {
    const MandalaRec* r = SpiroRecord(recordIndex);
    const SInt16 set = r ? r->colors[slot == 1 ? 1 : 0].set : 1;
    const size_t count = SpiroColorSet(set).size();
    // An empty set has no position to draw from.
    if (count == 0) return 0;
    return SInt16(rnd(SInt32(count)));
}
