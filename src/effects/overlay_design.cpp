// Design mode of the overlay editor: a click in the prompter places the current overlay, Shift-click
// selects, cycles through stacked overlays or drags one, a click picks a colour from the composed frame
// into an effect slot, and the arrow buttons step the current overlay.
#include "effects/overlay_design.h"
#include "session/prompter_state.h"

#include "effects/effects.h"
#include "effects/overlays.h"
#include "foundation/pixel_access.h"
#include "foundation/screen_pixel_color.h"
#include "foundation/window_registry.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "session/mark_drag.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

SInt32 TruncatedScroll() {
    return SInt32(std::clamp(std::trunc(gScrollCurrentPos), -2e9, 2e9));
}

// The overlay's rectangle as the prompter shows it now; false when the list has no entry for it.
bool DrawnRect(SInt32 index, LongRect* r) {
    const OverlayRec* record = OverlayAt(index);
    if (!record || index >= SInt32(gOverlayRectangleList.size())) return false;
    *r = gOverlayRectangleList[size_t(index)];
    if (record->scrollsWithText) {
        r->top += TruncatedScroll();
        r->bottom += TruncatedScroll();
    }
    return true;
}

bool Holds(SInt32 index, Point where) {
    LongRect r{};
    return DrawnRect(index, &r) && where.h >= r.left && where.h < r.right && where.v >= r.top &&
           where.v < r.bottom;
}

SInt16 ToShort(SInt32 v) {
    return SInt16(std::clamp<SInt32>(v, -32768, 32767));
}

void PlaceCurrent(Point where) {
    OverlayRec* record = OverlayAt(gCurrentOverlay);
    if (!record) return;
    if (record->positionKind == 1) {
        const SInt32 offset = GetScreenPositionCharacter(where);
        SetOverlayValue(kOvTextOffset, 1, 68, offset, record);
    } else if (record->positionKind == 0) {
        SInt32 y = where.v - gScrollTextRect.top;
        if (record->scrollsWithText) y -= TruncatedScroll();
        SetOverlayValue(kOvX, 0, 0, where.h - gScrollTextRect.left, record);
        SetOverlayValue(kOvY, 0, 68, y, record);
    }
}

void StartShiftPress(Point where) {
    const SInt32 hit = OverlayHitAt(where);
    if (hit < 0) return;
    LongRect r{};
    DrawnRect(hit, &r);
    gOverlayDragIndex = hit;
    gOverlayDragStart = TickCount();
    if (!RegisteredWindowPtr(kPrompterWindowReference)) return;
    Rect limit = gAvailableRect;
    InsetRect(&limit, 2, 2);
    const Rect shown{ToShort(r.top), ToShort(r.left), ToShort(r.bottom), ToShort(r.right)};
    BeginMovingMark(kShiftingOverlay, shown, where, limit);
    FollowPrompterDrag();
}

// The colour of the prompter's pixel at a local point, read from a small copy of the window's composed
// image; where no copy can be made (the point off the window's content), from the screen itself, whatever
// covers it there.
RGBColor PixelAt(Point where) {
    RGBColor colour{65535, 65535, 65535};
    if (!RegisteredWindowPtr(kPrompterWindowReference)) return colour;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference)));
    Point global = where;
    LocalToGlobal(&global);
    SetPort(saved);
    if (GWorldPtr copy = GetWindowBitmap(RegisteredWindowPtr(kPrompterWindowReference), SInt16(global.h - 2),
                                         SInt16(global.v - 2), 5, 5)) {
        GetPixelFromPort(copy, global.h, global.v, &colour);
        DisposeGWorld(copy);
    } else {
        getScreenPixelColor(global.h, global.v, &colour);
    }
    return colour;
}

void PickColor(SInt16 slot, Point where) {
    OverlayRec* record = OverlayAt(gCurrentOverlay);
    if (!record) return;
    SetOverlaySlotColor(record, slot, PixelAt(where));
    ExternalOverlaySetValues(132);
    ResetScreenIfScrolling();
}

// The character of another line at the horizontal place of the column offset's character.
SInt32 CharacterOnLine(SInt32 line, SInt32 column) {
    SInt32 start = 0, end = 0;
    WEGetLineRange(line, &start, &end, ScrollWEHandle);
    LongPoint first{}, across{};
    SInt16 height = 0;
    WEGetPoint(start, 0, &first, &height, ScrollWEHandle);
    WEGetPoint(column, 0, &across, &height, ScrollWEHandle);
    LongPoint at{first.v + 1, across.h};
    SInt8 edge = 0;
    return WEGetOffset(&at, &edge, ScrollWEHandle);
}

void StepAttached(OverlayRec* record, bool left, bool up, bool right, bool down) {
    if (!ScrollWEHandle) return;
    const SInt32 lines = WECountLines(ScrollWEHandle);
    const auto lineOf = [&] { return WEOffsetToLine(record->textOffset, ScrollWEHandle); };
    if (up && lineOf() > 0)
        SetOverlayValue(kOvTextOffset, 0, 68, CharacterOnLine(lineOf() - 1, record->columnOffset), record);
    if (left) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(lineOf(), &start, &end, ScrollWEHandle);
        if (record->textOffset > start) SetOverlayValue(kOvTextOffset, 1, 68, record->textOffset - 1, record);
    }
    if (down && lineOf() < lines - 1)
        SetOverlayValue(kOvTextOffset, 0, 68, CharacterOnLine(lineOf() + 1, record->columnOffset), record);
    if (right) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(lineOf(), &start, &end, ScrollWEHandle);
        if (record->textOffset < end - 1)
            SetOverlayValue(kOvTextOffset, 1, 68, record->textOffset + 1, record);
    }
}

} // namespace

SInt32 OverlayHitAt(Point where) {
    if (Holds(gCurrentOverlay, where)) return gCurrentOverlay;
    for (SInt32 i = 0; i < SInt32(gOverlayList.size()); ++i)
        if (Holds(i, where)) return i;
    return -1;
}

SInt32 NextOverlayAt(Point where, SInt32 from) {
    const SInt32 count = SInt32(gOverlayList.size());
    for (SInt32 step = 1; step < count; ++step) {
        const SInt32 i = (from + step) % count;
        if (Holds(i, where)) return i;
    }
    return from;
}

void FinishOverlayDesignDrag(Point offset, Point where, UInt32 now) {
    const SInt32 hit = gOverlayDragIndex;
    gOverlayDragIndex = -1;
    OverlayRec* record = OverlayAt(hit);
    LongRect r{};
    if (!record || !DrawnRect(hit, &r)) return;
    if (std::abs(offset.h) >= 2 || std::abs(offset.v) >= 2) {
        // Let go elsewhere: the new corner, measured from the text area and, for an overlay that scrolls,
        // in script coordinates so that it stays where it was dropped relative to the text.
        SInt32 y = r.top + offset.v - gScrollTextRect.top;
        if (record->scrollsWithText) y -= TruncatedScroll();
        SetOverlayValue(kOvX, 0, 0, r.left + offset.h - gScrollTextRect.left, record);
        SetOverlayValue(kOvY, 0, 68, y, record);
        if (RegisteredWindowPtr(kPrompterWindowReference)) {
            GrafPtr saved = nullptr;
            GetPort(&saved);
            SetPort(GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference)));
            EraseRect(&gAvailableRect);
            InvalWindowRect(RegisteredWindowPtr(kPrompterWindowReference), &gAvailableRect);
            SetPort(saved);
        }
        return;
    }
    if (now - gOverlayDragStart > kOverlayClickTicks) return;
    const SInt32 chosen = hit != gCurrentOverlay ? hit : NextOverlayAt(where, hit);
    OverlayClearSelected();
    SetOverlayValue(kOvMakeCurrent, 0, 0, chosen, nullptr);
    SetOverlayValue(kOvSelected, 0, 228, 1, OverlayAt(chosen));
}

void PerformOverlayMouseClick(Point where, SInt16 modifiers) {
    gPerformingOverlayDesign = true;
    if (gOverlaySettingNow == kOverlayDesignPosition) {
        if (UInt16(modifiers) & shiftKey)
            StartShiftPress(where);
        else
            PlaceCurrent(where);
        return;
    }
    for (SInt16 slot = 0; slot < kOverlaySlotCount; ++slot)
        if (gOverlaySettingNow == kOverlayDesignColor[slot]) return PickColor(slot, where);
    gPerformingOverlayDesign = false;
}

void MoveSelectedOverlay(SInt16 dh, SInt16 dv) {
    OverlayRec* record = OverlayAt(gCurrentOverlay);
    if (!record) return;
    if (record->positionKind == 0) {
        if (dv) SetOverlayValue(kOvY, 0, 68, record->y + dv, record);
        if (dh) SetOverlayValue(kOvX, 0, 68, record->x + dh, record);
    } else if (record->positionKind == 1) {
        StepAttached(record, dh<0, dv<0, dh> 0, dv> 0);
    }
}
