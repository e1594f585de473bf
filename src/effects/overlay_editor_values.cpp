// The record operations behind the overlay editor's controls: moving, swapping and counting overlays,
// choosing the effect and its active slots, the typed picture size with linked sides, and typed colours.
#include "effects/overlay_editor.h"

#include "effects/effects.h"
#include "session/script_document.h"
#include "session/session_globals.h"

#include <algorithm>
#include <utility>

namespace {

// Each operation checks its arguments first and leaves the records alone when they are out of
// range. Moving and swapping work on gOverlayList directly, point gCurrentOverlay at the record's
// new place, renumber, and then mark the document through this helper. The effect, size and colour
// operations go through setters such as SetOverlayValue and SetOverlayPictureRect and do not call
// it.
void Edited() {
    MarkDocumentChanged();
    gOverlaysEdited = true;
}

SInt32 ClampSide(SInt64 side) {
    return SInt32(std::clamp<SInt64>(side, 1, kOverlayMaxPictureSide));
}

} // namespace

// The target is the zero-based final place, so it needs no correction after the erase. With five
// overlays and index 2 current, a target of 9 is clamped to 4: the erase leaves four records and
// the insert at 4 puts the moved one last. False means nothing changed.
bool MoveCurrentOverlay(SInt32 to) {
    const SInt32 count = SInt32(gOverlayList.size());
    const SInt32 from = gCurrentOverlay;
    if (from < 0 || from >= count) return false;
    to = std::clamp<SInt32>(to, 0, count - 1);
    if (to == from) return false;
    OverlayRec moved = std::move(gOverlayList[size_t(from)]);
    gOverlayList.erase(gOverlayList.begin() + from);
    gOverlayList.insert(gOverlayList.begin() + to, std::move(moved));
    gCurrentOverlay = to;
    RenumberOverlays();
    Edited();
    return true;
}

// The number counts from 1, so 3 names index 2. Out of range it is refused, not clamped as in a
// move.
bool SwapCurrentOverlayWith(SInt32 number) {
    const SInt32 count = SInt32(gOverlayList.size());
    const SInt32 from = gCurrentOverlay, to = number - 1;
    if (from < 0 || from >= count || to < 0 || to >= count || to == from) return false;
    std::swap(gOverlayList[size_t(from)], gOverlayList[size_t(to)]);
    gCurrentOverlay = to;
    RenumberOverlays();
    Edited();
    return true;
}

// A count below 1 is ignored, so this cannot empty the list. Records are added and removed at the
// end, which keeps the indexes of the others.
void SetOverlayCount(SInt32 count) {
    if (count < 1) return;
    while (SInt32(gOverlayList.size()) < count) {
        OverlayClearSelected();
        AddOverlay(SInt32(gOverlayList.size()), nullptr);
    }
    while (SInt32(gOverlayList.size()) > count)
        RemoveOverlay(SInt32(gOverlayList.size()) - 1);
    RenumberOverlays();
}

// Effects from 2 up need slot 0 active, and lower ones have no active slots. The slots are put
// right before the effect itself is stored.
void ChooseOverlayEffect(OverlayRec* record, SInt32 effect) {
    if (!record || effect == record->effect) return;
    if (effect >= 2 && !record->slots[0].active) SetOverlayValue(kOvSlotActive, 0, 0, 1, record);
    if (effect < 2 && record->slots[0].active)
        for (SInt16 slot = 0; slot < kOverlaySlotCount; ++slot)
            SetOverlayValue(kOvSlotActive, slot, 0, 0, record);
    SetOverlayValue(kOvEffect, 0, 132, effect, record);
}

// Counts only the unbroken run from slot 0: active, active, inactive, active gives 2.
SInt16 ActiveOverlaySlotRows(const OverlayRec* record) {
    if (!record || record->effect < 2) return 0;
    SInt16 n = 0;
    while (n < kOverlaySlotCount && record->slots[n].active)
        ++n;
    return n;
}

bool CommitOverlaySize(OverlayRec* record, bool width, SInt32 value, bool linked) {
    if (!record || value < 1) return false;
    LongRect r = record->pictureRect;
    const SInt64 oldWidth = SInt64(r.right) - r.left, oldHeight = SInt64(r.bottom) - r.top;
    const SInt32 side = ClampSide(value);
    // Without a picture a side is 0: there is no proportion to keep.
    if (width) {
        // Linked, a 200 by 100 picture typed to width 300 gets height 100 * 300 / 200 = 150. The
        // product is taken in 64 bits, and the clamp lifts a quotient of 0 to 1.
        if (linked && oldWidth > 0 && oldHeight > 0)
            r.bottom = r.top + ClampSide(oldHeight * side / oldWidth);
        r.right = r.left + side;
    } else {
        if (linked && oldWidth > 0 && oldHeight > 0)
            r.right = r.left + ClampSide(oldWidth * side / oldHeight);
        r.bottom = r.top + side;
    }
    SetOverlayPictureRect(record, r);
    ReloadOverlayPicture(record, true);
    return true;
}

void SetOverlaySlotComponent(OverlayRec* record, SInt16 slot, SInt16 component, SInt32 value) {
    if (!record || slot < 0 || slot >= kOverlaySlotCount) return;
    RGBColor color = record->slots[slot].color;
    // 255 is stored as 65280, and dividing by 256 gives the typed number back.
    const UInt16 stored = UInt16(std::clamp<SInt32>(value, 0, 255) * 256);
    (component == 0 ? color.red : component == 1 ? color.green : color.blue) = stored;
    SetOverlaySlotColor(record, slot, color);
}
