// The mandalas' colour sets: the program colours grouped by hue and ordered by lightness.
#include "effects/mandalas.h"

#include "foundation/program_colors.h"
#include "foundation/small_math.h"

#include <algorithm>
#include <cmath>

namespace {

// Both ends belong to the range.
struct HueRange {
    UInt16 from, to;
};
// Indexed by set number minus one.
constexpr HueRange kSetHues[9] = {{0, 65535},     {60647, 65535}, {0, 8191},
                                  {8192, 13311},  {13312, 30207}, {30208, 47103},
                                  {47104, 60415}, {60648, 65535}, {0, 65535}};

} // namespace

// Rebuilds one set from scratch and returns its size. A set outside 1 to 9 returns 0 and leaves
// the stored sets alone.
SInt16 CreateSpirographColors(SInt16 set) {
    if (set < 1 || set > 9) return 0;
    struct Retained {
        SInt16 id;
        HSLColor hsl;
    };
    std::vector<Retained> retained;
    // After 6 the count jumps to 10, so numbers 7 to 9 never enter a set.
    for (SInt16 id = 1; id < kProgramColorCount; id = SInt16(id == 6 ? 10 : id + 1)) {
        RGBColor rgb;
        if (!GetColorFromColorID(id, &rgb)) continue;
        const HSLColor hsl = RGB2HSL(rgb);
        const HueRange range = kSetHues[set - 1];
        if (hsl.hue < range.from || hsl.hue > range.to) continue;
        // The range of set 9 admits every hue; this test narrows it to greys.
        if (set == 9 && !(rgb.red == rgb.green && rgb.green == rgb.blue)) continue;
        retained.push_back({id, hsl});
    }
    // Equal colours keep their number order, which is what taking "the equal one first" gives.
    if (set != 1)
        std::stable_sort(retained.begin(), retained.end(), [](const Retained& a, const Retained& b) {
            // The swapped arguments put the darker colour first. Set 1 skips the sort and stays in
            // number order.
            return HSLLightnessIsGreaterThan(b.hsl, a.hsl);
        });
    std::vector<SpiroColorEntry>& out = gSpiroColorSets[set - 1];
    out.clear();
    for (size_t i = 0; i < retained.size(); ++i)
        out.push_back({SInt16(i), retained[i].id});
    if (out.empty()) SpiroDebugMessage("no color found");
    // Set for an empty result too, so SpiroColorSet does not search again at each request.
    gSpiroColorSetMade[set - 1] = true;
    return SInt16(out.size());
}

const std::vector<SpiroColorEntry>& SpiroColorSet(SInt16 set) {
    // Out-of-range numbers take the nearest set: 0 gives 1, 12 gives 9.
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
    // A position within the set, not a colour number.
    return SInt16(rnd(SInt32(count)));
}
