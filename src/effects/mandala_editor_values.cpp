// The mandala editor's numbers: its sliders and their zoomable ranges, the text of a list row, the
// typed start rotation, and the record moves, count and path-end choices behind its buttons and pop-ups.
#include "effects/mandala_editor.h"

#include "effects/effect_keywords.h"
#include "foundation/number_text.h"
#include "foundation/program_strings.h"
#include "platform/pstring.h"
#include "resource_names.h"
#include "session/script_document.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Nearly everything here hangs on one compile-time table that ties a slider's item to a record
// parameter, a path slot, a normal and a full range and a zoom span. Other code finds a row by
// index or by item, and DoZoomClick turns that row and the slider's zoom state into the limits to
// show. Limits may carry a width or height flag that GetZoomValue resolves against maxWindowRect,
// so that rectangle has to be set first. The remaining functions work on the mandala list itself,
// or turn a menu choice into new flag bits and leave storing them to the caller.
constexpr SInt32 kW = kSpiroAddWidth | 500, kH = kSpiroAddHeight | 500;

// The rows of one path slot, named by the centre path's items (slot 0).
constexpr SpiroSlider kPathRows[] = {
    {kSpiroPathAnchorItem, kSpiroCircleAnchorSpot, 0, true, 0, 360, 100, 0, 360},
    {kSpiroPathLengthItem, kSpiroPathLength, 0, false, 0, kW, 100, 0, 10000},
    {kSpiroPathWidthItem, kSpiroPathRectWidth, 0, false, 0, kW, 100, 0, 10000},
    {kSpiroPathHeightItem, kSpiroPathRectHeight, 0, false, 0, kH, 100, 0, 10000},
    {kSpiroPathXRadiusItem, kSpiroPathCircleXRadius, 0, false, 0, kW, 100, 0, 10000},
    {kSpiroPathYRadiusItem, kSpiroPathCircleYRadius, 0, false, 0, kH, 100, 0, 10000},
    {kSpiroPathDensityItem, kSpiroPathDensity, 0, false, 1, 200, 100, 1, 500},
    {kSpiroPathRotateItem, kSpiroPathRotate, 0, false, 0, 3600, 100, 0, 3600},
    {kSpiroPathFrequencyItem, kSpiroPathFrequency, 0, true, 0, 600, 100, 0, 5184000},
    {kSpiroPathDistanceItem, kSpiroPathDistance, 0, false, -100, 100, 100, -500, 500},
    {kSpiroPathRepeatItem, kSpiroPathRepeatCount, 0, true, 0, 200, 50, 0, 5184000},
};

// The row number is also the index into zoomed, zoomItem and valueItem of the editor state, so
// moving a row moves its saved zoom state with it. After the item, parameter and slot come the
// whole-number flag, the normal range, the zoom span and the full range.
struct SliderTable {
    SpiroSlider rows[kSpiroSliderCount];
    constexpr SliderTable() : rows{} {
        rows[0] = {kSpiroPointSpeedItem, kSpiroColorSpeed, 0, false, 0, 100, 100, 0, 518400};
        rows[1] = {kSpiroLineSpeedItem, kSpiroColorSpeed, 1, false, 0, 100, 100, 0, 518400};
        rows[2] = {kSpiroXCenterItem, kSpiroXCenter, 0, false, -500, kW, 100, -10000, 10000};
        rows[3] = {kSpiroYCenterItem, kSpiroYCenter, 0, false, -500, kH, 100, -10000, 10000};
        for (SInt16 slot = 0; slot < 3; ++slot)
            for (SInt16 row = 0; row < 11; ++row) {
                SpiroSlider s = kPathRows[row];
                s.item = SInt16(s.item + kSpiroPathItemOffset[slot]);
                s.slot = slot;
                // Slots 0, 1 and 2 take rows 4-14, 17-27 and 30-40. The step of 13 leaves two free
                // rows after each of the first two slots, filled below with the radius and offset
                // sliders.
                rows[4 + 13 * slot + row] = s;
            }
        rows[15] = {kSpiroXRadiusItem, kSpiroXRadius, 0, false, 1, kW, 100, 1, 10000};
        rows[16] = {kSpiroYRadiusItem, kSpiroYRadius, 0, false, 1, kH, 100, 1, 10000};
        rows[28] = {kSpiroOffsetXItem, kSpiroOffsetXCenter, 0, false, -500, kW, 100, -10000, 10000};
        rows[29] = {kSpiroOffsetYItem, kSpiroOffsetYCenter, 0, false, -500, kH, 100, -10000, 10000};
        rows[41] = {kSpiroPointsItem, kSpiroNumberPoints, 0, true, 2, 400, 100, 2, 1000};
        rows[42] = {kSpiroSkipItem, kSpiroPointsSkipped, 0, true, 0, 400, 100, 0, 1000};
        rows[43] = {kSpiroAngleItem, kSpiroStartAngle, 0, false, 0, 3600, 100, 0, 3600};
        rows[44] = {kSpiroAngleStepItem, kSpiroDifAngle, 0, false, 0, 3600, 100, 0, 3600};
        rows[45] = {kSpiroRotationItem, kSpiroStartRotation, 0, false, 0, 3600, 100, 0, 3600};
        rows[46] = {kSpiroTurnItem, kSpiroDifRotation, 0, false, 0, 3600, 100, 0, 3600};
    }
};
constexpr SliderTable kSliders;

std::string Pascal(SInt16 list, SInt16 item) {
    Str255 text;
    GetOrvalisString(list, item, text);
    return std::string(PStringView(text));
}

std::string Number(double value) {
    Str255 text;
    DoubleToNum(value, text, true);
    return std::string(PStringView(text));
}

} // namespace

// Null for an index outside the table, which is how DoZoomClick turns down a bad index.
const SpiroSlider* SpiroSliderAt(SInt16 index) {
    return index >= 0 && index < kSpiroSliderCount ? &kSliders.rows[index] : nullptr;
}

SInt16 SpiroSliderIndex(SInt16 item) {
    // Item 0 is refused outright, so a caller may pass 0 for "no item" and get -1.
    for (SInt16 i = 0; i < kSpiroSliderCount; ++i)
        if (kSliders.rows[i].item == item && item != 0) return i;
    return -1;
}

SInt32 GetZoomValue(SInt32 encoded) {
    // A negative limit such as -500 has its high bits set, which would read as width and height
    // flags, so it is returned before they are tested.
    if (encoded < 0) return encoded;
    SInt32 value = encoded & kSpiroLimitMask;
    const Rect& r = gMandalaEditorState.maxWindowRect;
    // With maxWindowRect 800 wide, kW comes out as 500 + 800 = 1300.
    if (encoded & kSpiroAddWidth) value += r.right - r.left;
    if (encoded & kSpiroAddHeight) value += r.bottom - r.top;
    return value;
}

// The zoom state is 0-3: bit 1 picks the full range over the normal one, and bit 0 narrows that
// range to zoomSpan around the value. A click steps to the next state and wraps from 3 to 0; with
// clicked false the state is only read. Either output pointer may be null.
void DoZoomClick(bool clicked, SInt16 index, double value, SInt32* maximum, SInt32* minimum) {
    const SpiroSlider* s = SpiroSliderAt(index);
    if (!s) return;
    SInt16& state = gMandalaEditorState.zoomed[index];
    if (clicked) state = SInt16((state + 1) & 3);
    const bool full = state >= 2;
    const SInt32 outerMin = full ? s->fullMin : GetZoomValue(s->normalMin);
    const SInt32 outerMax = full ? s->fullMax : GetZoomValue(s->normalMax);
    SInt32 high = outerMax, low = outerMin;
    if (state & 1) {
        const SInt32 span = s->zoomSpan;
        // The window is centred on the value, then pushed back inside the outer range. A span of
        // 100 at value 200 gives 150-250; at 1290 with an outer maximum of 1300 it gives
        // 1200-1300.
        high = std::min<SInt32>(SInt32(std::trunc(value + span / 2)), outerMax);
        low = high - span;
        // Near the lower end the whole window slides up instead of shrinking: X radius 10 gives
        // -40 to 60 at first, then 1-101. The ranges in the table are at least as wide as their
        // spans, so the new high stays within the outer maximum.
        if (outerMin > low) {
            low = outerMin;
            high = outerMin + span;
        }
    }
    if (maximum) *maximum = high;
    if (minimum) *minimum = low;
}

bool SpiroAppliesToAll(UInt16 modifiers) {
    return (modifiers & (optionKey | shiftKey)) != 0;
}

std::string GetStringFromSpirograph(const MandalaRec& r) {
    if (!gSpiroKeywords) GetSpiroKeywords();
    std::string row = "#" + std::to_string(r.circleNumber);
    row += " " + Pascal(kMandalaShapeNames, r.shape);
    if (r.colors[0].connect) row += Pascal(kProgramTexts, kConnectLinesText);
    if (r.colors[1].connect) row += Pascal(kProgramTexts, kConnectSpokesText);
    for (double v : {r.xCenter, r.yCenter, r.xRadius, r.yRadius})
        row += " " + Number(v);
    if (r.radiusLinked) row += " " + Pascal(kProgramTexts, kLinkedText);
    row += " " + Number(r.offsetXCenter) + " " + Number(r.offsetYCenter);
    row += " " + std::to_string(r.numberPoints) + " " + std::to_string(r.pointsSkipped);
    if (r.skipLinked) row += " " + Pascal(kProgramTexts, kLinkedText);
    // The start rotation is written in tenths of a degree, as the record holds it: 12.5 degrees
    // reads 125 here, while the window's rotation field divides by ten.
    row += " " + Number(r.startAngle) + " " + Number(r.startRotation);
    for (SInt16 slot = 0; slot < 2; ++slot)
        row += " " + Pascal(kColorNamesList, SInt16(GetSpirographLong(kSpiroColorByName, slot, &r)));
    return row;
}

SInt32 SpiroDegreesToTenths(Fixed degrees) {
    // A tenth of a degree is 6553.6 in 16.16; rounding keeps 12.5 degrees at 125 tenths.
    const double tenths = std::round(double(degrees) / 6553.6);
    // Row 45 must stay the start rotation row. Its full range limits the result to 0-3600, so 400
    // degrees ends at 3600 and a negative angle at 0.
    const SpiroSlider& s = kSliders.rows[45];
    return SInt32(std::clamp<double>(tenths, s.fullMin, s.fullMax));
}

// Returns true only if the order changed, so a move to the same place, or with no current mandala,
// leaves the document unmarked.
bool MoveCurrentSpirograph(SInt32 to) {
    const SInt32 count = SInt32(gSpirographData.size());
    const SInt32 from = gCurrentSpirograph;
    if (from < 0 || from >= count) return false;
    to = std::clamp<SInt32>(to, 0, count - 1);
    if (to == from) return false;
    MandalaRec moved = std::move(gSpirographData[size_t(from)]);
    gSpirographData.erase(gSpirographData.begin() + from);
    // The target counts positions after the removal, so the record ends exactly at `to`: moving
    // index 1 to 3 in A B C D gives A C D B.
    gSpirographData.insert(gSpirographData.begin() + to, std::move(moved));
    // The current index follows the moved record, and the numbers are redone after that because
    // the records between the two places have shifted.
    gCurrentSpirograph = to;
    RenumberSpirographs();
    gSpirographsAsLoaded = false;
    MarkDocumentChanged();
    return true;
}

// A count below 1 is ignored and still returns true. False means that a mandala could not be
// added; those added before the failure stay.
bool SetSpirographCount(SInt32 count) {
    if (count < 1) return true;
    while (SInt32(gSpirographData.size()) < count) {
        SpiroClearSelected();
        if (AddSpirograph(-1, nullptr) < 0) return false;
    }
    // Removing from the end keeps the index of each mandala that remains.
    while (SInt32(gSpirographData.size()) > count)
        RemoveSpirograph(SInt32(gSpirographData.size()) - 1);
    return true;
}

// The low four bits hold what happens at the path's end (0 wraps, 1 bounces), and the restart
// flags start at bit 4. A choice changes one group and keeps the other. For an item that is no
// choice the function returns false and leaves *result alone.
bool SpiroEndActionChoice(SInt32 value, SInt16 choice, SInt32* result) {
    switch (choice) {
    case kSpiroEndShownItem:
        *result = value;
        return true;
    case kSpiroEndWrapAroundItem:
        *result = value & ~0xF;
        return true;
    case kSpiroEndBounceItem:
        *result = (value & ~0xF) | 1;
        return true;
    case kSpiroEndRestartNothingItem:
        *result = value & ~0xFF0;
        return true;
    case kSpiroEndRestartColorsItem:
    case kSpiroEndRestartCentreItem:
    case kSpiroEndRestartRadiusItem:
    case kSpiroEndRestartOffsetItem:
    case kSpiroEndRestartAnglesItem:
        *result = value ^ (16 << (choice - kSpiroEndRestartColorsItem));
        return true;
    default:
        return false;
    }
}

// The same scheme with 32 independent flags, bit 0 belonging to kSpiroRestartsFirstItem. The shown
// item returns the value unchanged, and the none item clears every flag at once.
bool SpiroEndExtraChoice(UInt32 value, SInt16 choice, UInt32* result) {
    if (choice == kSpiroRestartsShownItem) {
        *result = value;
        return true;
    }
    if (choice == kSpiroRestartsNoneItem) {
        *result = 0;
        return true;
    }
    // The upper bound keeps the shift below 32, the width of the value; later items fall through
    // to false.
    if (choice >= kSpiroRestartsFirstItem && choice < kSpiroRestartsFirstItem + 32) {
        *result = value ^ (UInt32(1) << (choice - kSpiroRestartsFirstItem));
        return true;
    }
    return false;
}
