// The colour chart's orders: table order, by name, by hue, saturation or lightness, a chain of nearest
// colours, and shuffles.
#include "texttools/color_chart.h"

#include "foundation/color_table_loading.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/small_math.h"
#include "platform/pstring.h"
#include "platform/text_compare.h"
#include "resource_names.h"

#include <algorithm>
#include <numeric>

// Turns the program's colour table into chart records and puts them in the order asked for. Each
// table position becomes a colour ID, which fetches the RGB value, the HSL value and the name.
// Sorting works on indexes into that array, and just a position and an ID go out to the caller's
// list. The shuffles need no colours, since they build the list again from the IDs before mixing
// it. The caller owns the list and must give it room for the whole count.
std::string ColorChartName(SInt16 id) {
    // IDs below 1 and from 7 to 9 give an empty name. ID 6 reads item 6, and ID 10 reads item 7
    // (10 - 3).
    if (id < 1 || (id > 6 && id < 10)) return {};
    // The names list skips the three reserved numbers.
    const SInt16 item = SInt16(id <= 6 ? id : id - 3);
    Str255 name;
    if (!GetOrvalisString(kColorNamesList, item, name)) return {};
    return std::string(PStringView(name));
}

std::vector<ChartColor> ProgramChartColors() {
    std::vector<ChartColor> colors;
    Handle table = GetMyColorPalette();
    if (!table) return colors;
    const SInt16 count = ChartColorCount(ColorTableEntryCount(table));
    colors.reserve(size_t(count));
    for (SInt16 k = 0; k < count; ++k) {
        ChartColor color;
        color.id = ChartColorID(k);
        // A colour that cannot be read still gets its record, so an index in the vector stays the
        // table position.
        if (GetOVColor(color.id, &color.rgb, 0)) color.hsl = RGB2HSL(color.rgb);
        color.name = ColorChartName(color.id);
        colors.push_back(std::move(color));
    }
    return colors;
}

namespace {

// Colours without a name follow the named ones, in table order.
bool NameBefore(const ChartColor& a, const ChartColor& b) {
    // Two unnamed colours compare as equal, so the stable sort leaves them in table order.
    if (a.name.empty() || b.name.empty()) return !a.name.empty() && b.name.empty();
    // Capped before narrowing, so a very long name cannot become a negative length.
    const auto length = [](const std::string& s) { return SInt16(std::min<size_t>(s.size(), 255)); };
    return CompareText(a.name.data(), b.name.data(), length(a.name), length(b.name)) < 0;
}

// Each next colour is the unplaced one nearest the one before, by the sum of the squared differences of
// red, green and blue; the first of equal distances (in table order) wins.
void ChainNearest(std::span<const ChartColor> colors, SInt16 firstColor, std::vector<size_t>& order) {
    const size_t count = colors.size();
    std::vector<bool> placed(count, false);
    // The chain starts at the first table colour when firstColor is not among the colours.
    size_t current = 0;
    for (size_t i = 0; i < count; ++i)
        if (colors[i].id == firstColor) current = i;
    for (size_t position = 0; position < count; ++position) {
        order.push_back(current);
        placed[current] = true;
        const RGBColor& from = colors[current].rgb;
        // Above the largest possible distance, 3 * 65535 * 65535, so the first unplaced colour
        // tried is taken as the best so far.
        long double best = 3.0L * 65536 * 65536;
        size_t next = count;
        for (size_t i = 0; i < count; ++i) {
            if (placed[i]) continue;
            const long double dr = static_cast<long double>(colors[i].rgb.red) - from.red;
            const long double dg = static_cast<long double>(colors[i].rgb.green) - from.green;
            const long double db = static_cast<long double>(colors[i].rgb.blue) - from.blue;
            const long double distance = dr * dr + dg * dg + db * db;
            if (distance < best) {
                best = distance;
                next = i;
            }
        }
        // Nothing is left unplaced: this ends the last round.
        if (next == count) break;
        current = next;
    }
}

} // namespace

void SortColorChart(std::span<const ChartColor> colors, SInt16 order, SInt16 firstColor,
                    ColorChartEntry* list) {
    if (!list) return;
    std::vector<size_t> indexes(colors.size());
    std::iota(indexes.begin(), indexes.end(), size_t(0));
    const auto by = [&](auto before) {
        std::stable_sort(indexes.begin(), indexes.end(),
                         [&](size_t a, size_t b) { return before(colors[a], colors[b]); });
    };
    switch (order) {
    case kChartNameOrder:
        by(NameBefore);
        break;
    // The arguments are swapped: a goes first when b has the greater hue, so the order ascends.
    // Saturation and lightness do the same.
    case kChartHueOrder:
        by([](const ChartColor& a, const ChartColor& b) { return HSLHueIsGreaterThan(b.hsl, a.hsl); });
        break;
    case kChartSaturationOrder:
        by([](const ChartColor& a, const ChartColor& b) { return HSLSaturationIsGreaterThan(b.hsl, a.hsl); });
        break;
    case kChartLightnessOrder:
        by([](const ChartColor& a, const ChartColor& b) { return HSLLightnessIsGreaterThan(b.hsl, a.hsl); });
        break;
    case kChartNearestOrder:
        // ChainNearest appends, so the indexes already there must go or the loop below would write
        // twice the records.
        indexes.clear();
        ChainNearest(colors, firstColor, indexes);
        break;
    // Table order and the shuffles keep the indexes as they were numbered.
    default:
        break;
    }
    for (size_t position = 0; position < indexes.size(); ++position) {
        list[position].position = SInt16(position);
        list[position].colorID = colors[indexes[position]].id;
    }
    if (order == kChartShuffledOrder || order == kChartReshuffledOrder)
        ShuffleColorChart(list, SInt16(colors.size()));
}

void ShuffleColorChart(ColorChartEntry* list, SInt16 count) {
    if (!list) return;
    // Every chart ID once, whatever order the list was in: the IDs follow from the positions alone.
    for (SInt16 k = 0; k < count; ++k) {
        list[k].position = k;
        list[k].colorID = ChartColorID(k);
    }
    // Just the IDs trade places, so positions still run from 0 up. With 4 colours k goes 3, 2, 1;
    // a count of 0 or 1 swaps nothing.
    for (SInt16 k = SInt16(count - 1); k > 0; --k) {
        const SInt16 pick = SInt16(rnd(SInt32(k) + 1));
        std::swap(list[k].colorID, list[pick].colorID);
    }
}
