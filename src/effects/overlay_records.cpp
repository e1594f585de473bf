// The overlay records: the numbered parameters with their clamps, the actions, adding and removing
// overlays, and reading each overlay's picture into a world of its own.
#include "effects/effects.h"
#include "effects/overlays.h"
#include "foundation/app_paths.h"
#include "foundation/file_finding.h"
#include "foundation/jpeg_pictures.h"
#include "foundation/offscreen_copy.h"
#include "foundation/program_strings.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <filesystem>

namespace {

// Keeps gOverlayList, the index gCurrentOverlay and the offscreen world each record owns for its
// picture. Edits by parameter go through SetOverlayValue, which clamps the value or performs an
// action, then marks the document and refreshes the display through ChangeDone. Adding or removing
// an overlay leaves its neighbours' numbers stale until RenumberOverlays runs. Pictures are found
// and decoded by OpenOverlayPicture, and ReloadOverlayPicture stores the result in the record.
constexpr AppPathSlot kUserPicturesSlot = 17;
constexpr AppPathSlot kPicturesBesideProgramSlot = 5;

SInt32 Clamp(SInt32 value, SInt32 low, SInt32 high) {
    return std::clamp(value, low, high);
}

SInt32 ScriptLength() {
    return myTextResource ? SInt32(GetHandleSize(myTextResource)) : 0;
}

// Gives null for a sub outside the slots, so callers must test the result.
OverlayEffectSlot* SlotOf(OverlayRec* record, SInt16 sub) {
    return sub >= 0 && sub < kOverlaySlotCount ? &record->slots[sub] : nullptr;
}

// The rectangle list follows a moved overlay until it is rebuilt.
void MoveListedRectangle(const OverlayRec& record, bool horizontal, SInt32 to) {
    // Numbers count from 1 and list entries from 0, so this relies on the overlays having been
    // renumbered.
    const SInt32 entry = record.number - 1;
    // The rectangle list can be shorter than the overlay list, for instance after
    // RemoveAllOverlays has emptied it.
    if (entry < 0 || entry >= SInt32(gOverlayRectangleList.size())) return;
    LongRect& r = gOverlayRectangleList[size_t(entry)];
    if (horizontal) {
        // The far edge comes first because it needs the old near edge: left 10, right 110 moved to
        // 50 gives right 150, then left 50.
        r.right = to + (r.right - r.left);
        r.left = to;
    } else {
        r.bottom = to + (r.bottom - r.top);
        r.top = to;
    }
}

void MarkChanged() {
    MarkDocumentChanged();
    gOverlaysEdited = true;
}

// A mask of 0 marks the change quietly, without updating the overlay controls or resetting the
// screen.
void ChangeDone(SInt16 whatChanged) {
    MarkChanged();
    if (whatChanged == 0) return;
    ExternalOverlaySetValues(whatChanged);
    ResetScreenIfScrolling();
}

// Does not mark the document itself. The turn-on and turn-off actions get that from the ChangeDone
// that follows in SetOverlayValue; a direct TurnOfOffOverlays call does not pass through it.
void SwitchOverlays(bool on) {
    ChangePref(PrefChange::kCallerMarks, kPrefOverlaysOn, on ? 1 : 0);
    ResetScreenIfScrolling();
}

void PerformOverlayAction(OverlayParam id, SInt32 value) {
    switch (id) {
    case kOvMakeCurrent:
        // An index out of range is ignored, not clamped, so the current overlay stays.
        if (value >= 0 && value < SInt32(gOverlayList.size())) gCurrentOverlay = value;
        break;
    case kOvAddNew:
        OverlayClearSelected();
        AddOverlay(SInt32(gOverlayList.size()), nullptr);
        RenumberOverlays();
        break;
    case kOvRemoveCurrent:
        RemoveOverlay(gCurrentOverlay);
        RenumberOverlays();
        break;
    case kOvTurnOn:
    case kOvTurnOff:
        SwitchOverlays(id == kOvTurnOn);
        break;
    case kOvReloadPicture:
        // Unscaled: the picture comes back at its natural size, which replaces the size set for
        // the overlay.
        ReloadOverlayPicture(OverlayAt(gCurrentOverlay), false);
        break;
    case kOvRestartScroll:
        if (gShow.mode) {
            StopScroll();
            StartScroll(3);
        }
        break;
    default:
        break;
    }
}

OverlayRec DefaultOverlay(SInt32 index) {
    OverlayRec record;
    record.number = index + 1;
    record.pictureName = GetDefaultOverlayPictureName();
    return record;
}

} // namespace

// Gives null out of range, which includes the -1 that gCurrentOverlay holds when there are no
// overlays. The pointer leads into the list itself, so fetch it again after adding or removing an
// overlay.
OverlayRec* OverlayAt(SInt32 index) {
    return index >= 0 && index < SInt32(gOverlayList.size()) ? &gOverlayList[size_t(index)] : nullptr;
}

// A result of 0 can also mean a null record, a slot out of range or a parameter without a numeric
// value.
SInt32 GetOverlayValue(OverlayParam id, SInt16 sub, const OverlayRec* record) {
    if (!record) return 0;
    const OverlayEffectSlot* slot = sub >= 0 && sub < kOverlaySlotCount ? &record->slots[sub] : nullptr;
    switch (id) {
    case kOvLayer:
        return record->layer;
    case kOvNumber:
        return record->number;
    case kOvPositionKind:
        return record->positionKind;
    case kOvX:
        return record->x;
    case kOvY:
        return record->y;
    case kOvTextOffset:
        // Here sub is a flag and not a slot index: nonzero reads the column offset.
        return sub ? record->columnOffset : record->textOffset;
    case kOvAlignment:
        return record->alignment;
    case kOvScrollsWithText:
        return record->scrollsWithText;
    case kOvTextFlowsAround:
        return record->textFlowsAround;
    case kOvEffect:
        return record->effect;
    case kOvSlotTag:
        return slot ? SInt32(slot->tag) : 0;
    case kOvSlotActive:
        return slot ? slot->active : 0;
    case kOvSlotKind:
        return slot ? slot->kind : 0;
    case kOvSlotPercent:
        return slot ? slot->percent : 0;
    case kOvSelected:
        return record->selected;
    case kOvSpare:
        return record->spare;
    case kOvWidth:
        return record->pictureRect.right - record->pictureRect.left;
    case kOvHeight:
        return record->pictureRect.bottom - record->pictureRect.top;
    default:
        return 0;
    }
}

void SetOverlayValue(OverlayParam id, SInt16 sub, SInt16 whatChanged, SInt32 value, OverlayRec* record) {
    // Actions are told apart by their place in the enumeration, from kOvMakeCurrent upwards. They
    // come before the null test because they work on the list or the current overlay and need no
    // record.
    if (id >= kOvMakeCurrent) {
        PerformOverlayAction(id, value);
        ChangeDone(whatChanged);
        return;
    }
    if (!record) {
        // Selecting names every overlay when no one record is named.
        if (id == kOvSelected)
            for (OverlayRec& each : gOverlayList)
                each.selected = value != 0;
        ChangeDone(whatChanged);
        return;
    }
    // May be null, since sub is not a slot index for every parameter; the slot cases below test
    // it.
    OverlayEffectSlot* slot = SlotOf(record, sub);
    switch (id) {
    case kOvLayer:
        record->layer = Clamp(value, 1, 2);
        break;
    case kOvNumber:
        record->number = Clamp(value, 1, kOverlayMaxPosition);
        break;
    case kOvPositionKind:
        record->positionKind = Clamp(value, 0, 1);
        break;
    case kOvX:
        record->x = Clamp(value, -kOverlayMaxPosition, kOverlayMaxPosition);
        // Passes the clamped position, so the listed rectangle and the record agree.
        MoveListedRectangle(*record, true, record->x);
        break;
    case kOvY:
        record->y = Clamp(value, -kOverlayMaxPosition, kOverlayMaxPosition);
        MoveListedRectangle(*record, false, record->y);
        break;
    case kOvTextOffset: {
        // The last allowed offset is the script's last byte: with 500 bytes, 900 becomes 499. For
        // an empty script the inner max turns -1 into 0, as std::clamp needs an upper bound no
        // lower than the lower one.
        const SInt32 offset = Clamp(value, 0, std::max<SInt32>(ScriptLength() - 1, 0));
        record->textOffset = offset;
        // A nonzero sub sets both offsets, while zero leaves the column offset alone.
        if (sub) record->columnOffset = offset;
        break;
    }
    case kOvAlignment:
        record->alignment = Clamp(value, 0, 3);
        break;
    case kOvScrollsWithText:
        record->scrollsWithText = value != 0;
        break;
    case kOvTextFlowsAround:
        record->textFlowsAround = value != 0;
        break;
    case kOvEffect:
        record->effect = Clamp(value, 0, 3);
        // The slots take over the overlay's effect, and an effect below 2 also switches them all
        // off. To have an active slot with such an effect, set kOvSlotActive after kOvEffect.
        for (OverlayEffectSlot& each : record->slots) {
            each.kind = record->effect;
            if (record->effect < 2) each.active = 0;
        }
        break;
    case kOvSlotTag:
        if (slot) slot->tag = OSType(value);
        break;
    case kOvSlotActive:
        if (slot) slot->active = value != 0;
        break;
    case kOvSlotKind:
        if (slot) slot->kind = Clamp(value, 0, 3);
        break;
    case kOvSlotPercent:
        if (slot) slot->percent = SInt16(Clamp(value, 0, 100));
        break;
    case kOvSelected:
        record->selected = value != 0;
        break;
    case kOvSpare:
        record->spare = value;
        break;
    case kOvWidth:
        // Zero and negative sizes are ignored; otherwise the left edge stays and the right edge
        // moves.
        if (value > 0)
            record->pictureRect.right = record->pictureRect.left + std::min(value, kOverlayMaxPictureSide);
        break;
    case kOvHeight:
        // As with the width, but the top edge is the one that stays.
        if (value > 0)
            record->pictureRect.bottom = record->pictureRect.top + std::min(value, kOverlayMaxPictureSide);
        break;
    default: // the name, colour, rectangle and world have setters of their own
        break;
    }
    ChangeDone(whatChanged);
}

void SetOverlayPictureName(OverlayRec* record, std::string_view name) {
    if (!record) return;
    // 255 bytes is the most a Str255 holds. Changing the name does not load the picture; that
    // takes ReloadOverlayPicture.
    record->pictureName.assign(name.substr(0, 255));
    MarkChanged();
}

void SetOverlaySlotColor(OverlayRec* record, SInt16 slot, const RGBColor& color) {
    if (OverlayEffectSlot* s = record ? SlotOf(record, slot) : nullptr) s->color = color;
    MarkChanged();
}

void SetOverlayPictureRect(OverlayRec* record, const LongRect& rect) {
    if (!record) return;
    LongRect r = rect;
    r.left = Clamp(r.left, -kOverlayMaxPosition, kOverlayMaxPosition);
    r.top = Clamp(r.top, -kOverlayMaxPosition, kOverlayMaxPosition);
    // The width is taken from the rectangle as given, so clamping the corner does not alter it.
    // The subtraction is done in 64 bits: -2,000,000,000 to 2,000,000,000 is 4,000,000,000 wide,
    // too much for 32 bits, and is then cut to the largest side. An inverted rectangle gets width
    // 0.
    r.right =
        r.left + Clamp(SInt32(std::clamp<SInt64>(SInt64(rect.right) - rect.left, 0, kOverlayMaxPictureSide)),
                       0, kOverlayMaxPictureSide);
    r.bottom =
        r.top + Clamp(SInt32(std::clamp<SInt64>(SInt64(rect.bottom) - rect.top, 0, kOverlayMaxPictureSide)),
                      0, kOverlayMaxPictureSide);
    record->pictureRect = r;
    MarkChanged();
}

// Returns the new count, not the place of the new overlay; that is left in gCurrentOverlay.
SInt32 AddOverlay(SInt32 insertAt, const OverlayRec* copyFrom, bool readPicture) {
    const SInt32 count = SInt32(gOverlayList.size());
    // A negative place, or one at or past the end, means append.
    const SInt32 at = insertAt >= 0 && insertAt < count ? insertAt : count;
    // The copy is made before the insertion, so copyFrom may point into gOverlayList.
    OverlayRec record = copyFrom ? *copyFrom : DefaultOverlay(at);
    // No two overlays share a world: the copy reads its picture afresh.
    record.picture = nullptr;
    record.number = at + 1;
    // Later overlays keep their old numbers for now: inserting at index 1 of a numbered list gives
    // two overlays number 2 until RenumberOverlays runs.
    gOverlayList.insert(gOverlayList.begin() + at, std::move(record));
    gOverlaysEdited = true;
    gCurrentOverlay = at;
    // A copy is read at the size of the original's rectangle, a new overlay at the picture's
    // natural size.
    if (readPicture) ReloadOverlayPicture(&gOverlayList[size_t(at)], copyFrom != nullptr);
    return SInt32(gOverlayList.size());
}

void RemoveOverlay(SInt32 index) {
    if (index < 0 || index >= SInt32(gOverlayList.size())) return;
    // Erasing the record does not free its world, so that has to happen first.
    if (gOverlayList[size_t(index)].picture) DisposeGWorld(gOverlayList[size_t(index)].picture);
    gOverlayList.erase(gOverlayList.begin() + index);
    gOverlaysEdited = true;
    // An empty list must leave here: the clamp below would get an upper bound of -1 under its
    // lower bound of 0.
    if (gOverlayList.empty()) {
        gOverlayList.shrink_to_fit();
        gCurrentOverlay = -1;
        return;
    }
    // Removing the current overlay or one before it steps back by one. With 2 current, removing 2
    // makes 1 current and removing 3 changes nothing; with 0 current, removing 0 gives -1, which
    // the clamp raises to 0.
    if (index <= gCurrentOverlay) --gCurrentOverlay;
    gCurrentOverlay = std::clamp<SInt32>(gCurrentOverlay, 0, SInt32(gOverlayList.size()) - 1);
    gOverlayList[size_t(gCurrentOverlay)].selected = 1;
}

void RemoveAllOverlays() {
    for (OverlayRec& record : gOverlayList)
        if (record.picture) DisposeGWorld(record.picture);
    gOverlayList.clear();
    gOverlayList.shrink_to_fit();
    gOverlaysEdited = true;
    gCurrentOverlay = -1;
    // The listed rectangles belong to overlays that are gone, so they go too.
    gOverlayRectangleList.clear();
}

void RenumberOverlays() {
    for (size_t i = 0; i < gOverlayList.size(); ++i)
        gOverlayList[i].number = SInt32(i) + 1;
}

void OverlayClearSelected() {
    for (OverlayRec& record : gOverlayList)
        record.selected = 0;
}

std::string GetDefaultOverlayPictureName() {
    // The user's own default picture first, then the one installed with the program; the picture search
    // finds it in the same folders when it is opened.
    for (AppPathSlot slot : {kUserPicturesSlot, kPicturesBesideProgramSlot, AppPathSlot(kApplicationSlot)}) {
        const std::string base = GetAppPathFolder(slot);
        if (!base.empty() && FileExists(base + "DefaultOverlay.jpg")) return "DefaultOverlay.jpg";
    }
    // Returned without a check; if it cannot be found, OpenOverlayPicture beeps and gives null.
    return "baby.jpg";
}

// Works rect both ways: on entry its size is the one wanted, on success it holds the size
// obtained. The caller owns the returned world; every failure beeps and returns null.
GWorldPtr OpenOverlayPicture(std::string_view name, const std::string& folder, LongRect* rect) {
    std::string path = folder + MacRomanToUtf8(name);
    std::string bare(name);
    // A name written on a Mac as a colon path is looked for by its file name.
    if (!FileExists(path) && bare.find('/') == std::string::npos && bare.find(':') != std::string::npos) {
        // "Disk:Art:logo.jpg" becomes "logo.jpg", tried first in the given folder and then by the
        // picture search.
        bare = bare.substr(bare.rfind(':') + 1);
        path = folder + MacRomanToUtf8(bare);
    }
    if (!FileExists(path)) {
        Str255 pname;
        SetPString(pname, bare.substr(0, 255));
        std::string found;
        if (bare.empty() || FindPictureFile(pname, found) != noErr) {
            SysBeep(1);
            return nullptr;
        }
        // The search gives the folder in found, so the file name is appended to it.
        path = found + MacRomanToUtf8(PStringView(pname));
    }
    Rect scaled{};
    // Both sides must be positive to scale; a null or empty rectangle means natural size.
    const bool scale = rect && rect->right > rect->left && rect->bottom > rect->top;
    if (scale) {
        // The sides are limited before they are narrowed to SInt16 below.
        const SInt32 width = std::min(rect->right - rect->left, kOverlayMaxPictureSide);
        const SInt32 height = std::min(rect->bottom - rect->top, kOverlayMaxPictureSide);
        scaled = Rect{0, 0, SInt16(height), SInt16(width)};
    }
    GWorldPtr world = nullptr;
    if (ReadJPEG(path.c_str(), &world, scale ? &scaled : nullptr, false, false, 0, 0, 0) != noErr || !world) {
        // A world may have been allocated even though the read failed, and it would leak if not
        // freed here.
        if (world) DisposeGWorld(world);
        SysBeep(1);
        return nullptr;
    }
    const Rect bounds = WorldBounds(world);
    // The rectangle now starts at 0, 0, whatever corner the caller passed in.
    if (rect) *rect = LongRect{0, 0, bounds.bottom - bounds.top, bounds.right - bounds.left};
    return world;
}

void ReloadOverlayPicture(OverlayRec* record, bool scaled) {
    if (!record) return;
    if (record->picture) DisposeGWorld(record->picture);
    // Cleared at once, so that the record does not point to a freed world while the new picture is
    // opened.
    record->picture = nullptr;
    // An empty rectangle stands for natural size, the record's own for its present size.
    LongRect rect = scaled ? record->pictureRect : LongRect{};
    record->picture = OpenOverlayPicture(record->pictureName, std::string(), &rect);
    // On failure the overlay is left without a picture but keeps its rectangle, so a later scaled
    // reload still knows the size.
    if (record->picture) record->pictureRect = rect;
}

void TurnOfOffOverlays(SInt16 on) {
    SwitchOverlays(on != 0);
}
