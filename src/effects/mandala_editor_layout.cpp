// Where the mandala editor's items stand: the item lists hold the column with every section open, and
// the layout takes out the bands of the closed sections and of the path rows the path type does not use,
// pulling up what follows.
#include "effects/mandala_editor_layout.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr SInt16 kSections[] = {kSpiroTextSection,       kSpiroColorSection,      kSpiroCenterPathSection,
                                kSpiroRadiusPathSection, kSpiroOffsetPathSection, kSpiroAngleSection,
                                kSpiroRotationSection};
// The header band of a section, and the gap kept below it.
constexpr SInt16 kHeaderHeight = 16, kHeaderGap = 3;

// The rows of a path section (items of slot 0) and the path types that show each. A row starts at the label
// before its first control; a slider's row ends at its zoom button, two items on.
struct PathRow {
    SInt16 first, last;
    bool shown[6]; // types 1 to 6
};
constexpr PathRow SliderRow(SInt16 slider, std::initializer_list<bool> shown) {
    PathRow row{SInt16(slider - 1), SInt16(slider + 2), {}};
    SInt16 i = 0;
    for (bool on : shown)
        row.shown[i++] = on;
    return row;
}
constexpr PathRow kPathRows[] = {
    {kSpiroPathLineStartItem - 1, kSpiroPathLineStartItem, {0, 1, 0, 0, 0, 1}},
    {kSpiroPathCornerItem - 1, kSpiroPathCornerItem, {0, 0, 1, 0, 0, 1}},
    SliderRow(kSpiroPathAnchorItem, {0, 0, 0, 1, 0, 1}),
    SliderRow(kSpiroPathLengthItem, {0, 1, 0, 0, 0, 1}),
    SliderRow(kSpiroPathWidthItem, {0, 0, 1, 0, 0, 1}),
    SliderRow(kSpiroPathHeightItem, {0, 0, 1, 0, 0, 1}),
    SliderRow(kSpiroPathXRadiusItem, {0, 0, 0, 1, 0, 1}),
    SliderRow(kSpiroPathYRadiusItem, {0, 0, 0, 1, 0, 1}),
    SliderRow(kSpiroPathDensityItem, {0, 1, 1, 1, 1, 1}),
    SliderRow(kSpiroPathRotateItem, {0, 1, 1, 1, 0, 1}),
    {kSpiroPathAddItem - 1, kSpiroPathMoveRightItem, {0, 0, 0, 0, 1, 0}},
    SliderRow(kSpiroPathFrequencyItem, {0, 1, 1, 1, 1, 1}),
    SliderRow(kSpiroPathDistanceItem, {0, 1, 1, 1, 1, 1}),
    {kSpiroPathEndItem - 1, kSpiroPathRestartsItem, {0, 1, 1, 1, 1, 1}},
    SliderRow(kSpiroPathRepeatItem, {0, 1, 1, 1, 1, 1}),
};
constexpr SInt16 kCompactColorFirst = kSpiroLinesItem, kCompactColorLast = kSpiroLineAnyColorItem;

struct Band {
    SInt16 top, bottom; // removed: tops in [top, bottom)
};

const Rect& At(const std::vector<Rect>& rects, SInt16 item) {
    return rects[size_t(item - 1)];
}

SInt16 TopOf(const std::vector<Rect>& rects, SInt16 first, SInt16 last) {
    SInt16 top = 32767;
    for (SInt16 n = first; n <= last; ++n)
        top = std::min(top, At(rects, n).top);
    return top;
}

} // namespace

SInt16 SpiroSectionLast(SInt16 section) {
    switch (section) {
    case kSpiroTextSection:
        return kSpiroKeywordTextItem;
    case kSpiroColorSection:
        return kSpiroLineSpeedZoomItem;
    case kSpiroCenterPathSection:
        return kSpiroPathRepeatZoomItem;
    case kSpiroRadiusPathSection:
        return SInt16(kSpiroPathRepeatZoomItem + kSpiroPathItemOffset[1]);
    case kSpiroOffsetPathSection:
        return SInt16(kSpiroPathRepeatZoomItem + kSpiroPathItemOffset[2]);
    case kSpiroAngleSection:
        return kSpiroAngleStepZoomItem;
    case kSpiroRotationSection:
        return kSpiroTurnZoomItem;
    default:
        return 0;
    }
}

SInt16 SpiroSectionFirst(SInt16 section) {
    switch (section) {
    case kSpiroTextSection:
        return kSpiroKeywordTextItem;
    case kSpiroColorSection:
        return kSpiroPointRuleLabelItem;
    case kSpiroCenterPathSection:
        return kSpiroPathLabelItem;
    case kSpiroRadiusPathSection:
        return SInt16(kSpiroPathLabelItem + kSpiroPathItemOffset[1]);
    case kSpiroOffsetPathSection:
        return SInt16(kSpiroPathLabelItem + kSpiroPathItemOffset[2]);
    case kSpiroAngleSection:
        return kSpiroAngleLabelItem;
    case kSpiroRotationSection:
        return kSpiroTurnLabelItem;
    default:
        return 0;
    }
}

bool SpiroIsSection(SInt16 item) {
    return SpiroSectionLast(item) != 0;
}

bool SpiroPathRowShown(SInt16 row, SInt16 pathType) {
    if (row < 0 || row >= SInt16(std::size(kPathRows))) return false;
    return kPathRows[row].shown[std::clamp<SInt16>(pathType, 1, 6) - 1];
}

SpiroLayout LayOutSpirographItems(const std::vector<Rect>& original, SInt16 expanded,
                                  const SInt16 pathTypes[3]) {
    SpiroLayout out;
    const SInt16 count = SInt16(original.size());
    out.rects = original;
    out.hidden.assign(original.size(), false);
    if (count < kSpiroLastItem) return out;

    std::vector<Band> bands;
    for (SInt16 section : kSections) {
        const Rect& box = At(original, section);
        const SInt16 below = SInt16(box.top + kHeaderHeight + kHeaderGap);
        if (section != expanded) {
            // Closed: the members' band goes. The colour section keeps its compact row under the header.
            SInt16 from = below;
            if (section == kSpiroColorSection)
                from = TopOf(original, SpiroSectionFirst(section), SpiroSectionFirst(section));
            bands.push_back({from, SInt16(box.bottom + 1)});
            continue;
        }
        if (section == kSpiroColorSection) {
            bands.push_back({TopOf(original, kCompactColorFirst, kCompactColorLast),
                             TopOf(original, SpiroSectionFirst(section), SpiroSectionFirst(section))});
            continue;
        }
        SInt16 slot = -1;
        if (section == kSpiroCenterPathSection) slot = 0;
        if (section == kSpiroRadiusPathSection) slot = 1;
        if (section == kSpiroOffsetPathSection) slot = 2;
        if (slot < 0) continue;
        const SInt16 k = kSpiroPathItemOffset[slot];
        for (size_t row = 0; row < std::size(kPathRows); ++row) {
            if (SpiroPathRowShown(SInt16(row), pathTypes[slot])) continue;
            const SInt16 top =
                TopOf(original, SInt16(kPathRows[row].first + k), SInt16(kPathRows[row].last + k));
            const SInt16 next = row + 1 < std::size(kPathRows)
                                    ? TopOf(original, SInt16(kPathRows[row + 1].first + k),
                                            SInt16(kPathRows[row + 1].last + k))
                                    : SInt16(box.bottom + 1);
            bands.push_back({top, next});
        }
    }
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.top < b.top; });

    const auto shiftAbove = [&](SInt16 y) {
        SInt32 shift = 0;
        for (const Band& b : bands)
            if (b.bottom <= y) shift += b.bottom - b.top;
        return SInt16(shift);
    };
    const auto removed = [&](SInt16 y) {
        for (const Band& b : bands)
            if (y >= b.top && y < b.bottom) return true;
        return false;
    };
    for (SInt16 n = 1; n <= count; ++n) {
        Rect& r = out.rects[size_t(n - 1)];
        const Rect& o = At(original, n);
        if (SpiroIsSection(n)) {
            // A section spans from its header to its last member still shown.
            r.top = SInt16(o.top - shiftAbove(o.top));
            r.bottom =
                SInt16(n == expanded ? o.bottom - shiftAbove(SInt16(o.bottom + 1)) : r.top + kHeaderHeight);
            continue;
        }
        out.hidden[size_t(n - 1)] = removed(o.top);
        OffsetRect(&r, 0, SInt16(-shiftAbove(o.top)));
    }
    // The always-hidden items of each path slot's point-editing row.
    for (SInt16 k : kSpiroPathItemOffset)
        for (SInt16 n : {SInt16(118 + k), SInt16(120 + k)})
            out.hidden[size_t(n - 1)] = true;
    // The compact colour row shows only while the colour section is closed.
    for (SInt16 n = kCompactColorFirst; n <= kCompactColorLast; ++n)
        out.hidden[size_t(n - 1)] = expanded == kSpiroColorSection;
    out.height = SInt16(out.rects[size_t(kSpiroLastItem - 1)].bottom);
    return out;
}
