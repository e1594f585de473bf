// Placing the overlay pictures in the prompter's text area and drawing them into the frame being composed,
// clipped to the text area. Runs twice a frame while scrolling: it reads pictures made beforehand and
// allocates nothing once the rectangle list has room for every overlay.
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "effects/overlay_editor_state.h"
#include "effects/overlays.h"
#include "foundation/offscreen_copy.h"
#include "foundation/program_colors.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/prompter_state.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cmath>

namespace {

SInt32 TruncatedScroll(double position) {
    return SInt32(std::clamp(std::trunc(position), -2e9, 2e9));
}

void OffsetLongRect(LongRect& r, SInt32 h, SInt32 v) {
    r.left += h;
    r.right += h;
    r.top += v;
    r.bottom += v;
}

SInt16 ToShort(SInt32 v) {
    return SInt16(std::clamp<SInt32>(v, -32768, 32767));
}

void FrameSelected(const LongRect& r) {
    RGBColor color{65535, 0, 0};
    if (!GetOVColor(GetPref(gThePreferences, kPrefOverlayColor), &color, 0)) color = RGBColor{65535, 0, 0};
    const Rect frame{ToShort(r.top), ToShort(r.left), ToShort(r.bottom), ToShort(r.right)};
    RGBForeColor(&color);
    FrameRect(&frame);
}

void DrawOverlay(const OverlayRec& record, LongRect where, const Rect& area, GWorldPtr port) {
    if (record.scrollsWithText) OffsetLongRect(where, 0, TruncatedScroll(gScrollCurrentPos));
    const LongRect whole = where;
    const Rect portBounds = WorldBounds(port);
    const Rect limit{std::max(area.top, portBounds.top), std::max(area.left, portBounds.left),
                     std::min(area.bottom, portBounds.bottom), std::min(area.right, portBounds.right)};
    const Rect pictureBounds = WorldBounds(record.picture);
    // What the picture shows at the overlay's place: the smaller of its world and its rectangle.
    where.right = std::min(where.right, where.left + (pictureBounds.right - pictureBounds.left));
    where.bottom = std::min(where.bottom, where.top + (pictureBounds.bottom - pictureBounds.top));
    if (where.left >= limit.right || where.right <= limit.left || where.top >= limit.bottom ||
        where.bottom <= limit.top)
        return;
    const SInt32 cutLeft = std::max<SInt32>(limit.left - where.left, 0);
    const SInt32 cutTop = std::max<SInt32>(limit.top - where.top, 0);
    const SInt32 cutRight = std::max<SInt32>(where.right - limit.right, 0);
    const SInt32 cutBottom = std::max<SInt32>(where.bottom - limit.bottom, 0);
    const Rect to{ToShort(where.top + cutTop), ToShort(where.left + cutLeft),
                  ToShort(where.bottom - cutBottom), ToShort(where.right - cutRight)};
    if (to.right <= to.left || to.bottom <= to.top) return;
    const Rect from{SInt16(pictureBounds.top + cutTop), SInt16(pictureBounds.left + cutLeft),
                    SInt16(pictureBounds.top + cutTop + (to.bottom - to.top)),
                    SInt16(pictureBounds.left + cutLeft + (to.right - to.left))};
    SInt16 sourceMode = kSourceCopy;
    const void* keys = nullptr;
    if (record.effect == 2 || record.effect == 3) {
        sourceMode = record.effect == 2 ? kSourceDrop : kSourceKeepOnly;
        keys = record.slots;
    }
    // The full copy, every pixel of each row: only it matches the key colours within their tolerances and
    // keeps the key colours alone for the keep-only effect.
    CopyOffscreentoOffscreen(record.picture, port, &from, &to, false, false, 0, 0, nullptr, sourceMode, keys,
                             nullptr, kDestinationCopy, nullptr, nullptr, true, record.slots[0].percent);
    if (gOverlayEditorState.opened.window && record.selected) FrameSelected(whole);
}

} // namespace

LongRect PlaceOverlay(const OverlayRec& record, const Rect& area, double scrollPosition) {
    const SInt32 width = record.pictureRect.right - record.pictureRect.left;
    const SInt32 height = record.pictureRect.bottom - record.pictureRect.top;
    LongRect r{area.top, area.left, area.top + height, area.left + width};
    SInt32 h = record.x, v = record.y;
    if (record.positionKind == 1) {
        h = v = 0;
        if (ScrollWEHandle) {
            LongPoint point;
            SInt16 lineHeight = 0;
            WEGetPoint(record.textOffset, 0, &point, &lineHeight, ScrollWEHandle);
            h = point.h - area.left;
            v = point.v - area.top - TruncatedScroll(scrollPosition) + 1;
        }
    }
    const SInt32 areaWidth = area.right - area.left;
    if (record.alignment != 3) h = 0;
    if (record.alignment == 1) h += (areaWidth - width) / 2;
    if (record.alignment == 2) h += areaWidth - width;
    OffsetLongRect(r, h, v);
    return r;
}

void GetOverlayRectangles() {
    // Resizing within the kept capacity allocates nothing.
    gOverlayRectangleList.resize(gOverlayList.size());
    for (size_t i = 0; i < gOverlayList.size(); ++i)
        gOverlayRectangleList[i] = PlaceOverlay(gOverlayList[i], gScrollTextRect, gScrollCurrentPos);
}

void DisposeOverlayRectangles() {
    gOverlayRectangleList.clear();
    gOverlayRectangleList.shrink_to_fit();
}

void CopyOverlaysToPort(SInt16 layer) {
    if (gOverlayEditorState.showWhat == 2 || gOverlayList.empty()) return;
    GrafPtr port = nullptr;
    GetPort(&port);
    if (!port) return;
    GetOverlayRectangles();
    // The first overlay is drawn last, so that it lies on top.
    for (size_t i = gOverlayList.size(); i-- > 0;) {
        const OverlayRec& record = gOverlayList[i];
        if (record.layer != layer || !record.picture) continue;
        if (gOverlayEditorState.showWhat == 1 && !record.selected) continue;
        DrawOverlay(record, gOverlayRectangleList[i], gScrollTextRect, port);
    }
    SetPort(port);
}
