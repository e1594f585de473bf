// The control layer's own scroll bars: geometry, thumb placement, drawing and live tracking.
#include "controls/scroll_controls.h"

#include "controls/window_callbacks.h"
#include "foundation/popup_items.h"
#include "foundation/window_references.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws and runs scroll bars kept in heap records, each with its own rects, range and value. The
// layout step cuts a bar into arrows and track and empties the thumb, so a recalculation must
// follow before the thumb can show or be hit. Recalculation clamps the value and derives the thumb
// together with the pixels per unit that dragging divides by. Tracking finds the part under the
// press and sends its steps through one helper, which moves the content and then recalculates and
// redraws the bar. Dialog items reach their bars through an id that packs window reference and
// item number.
constexpr UInt32 kFirstRepeatTicks = 30;
constexpr UInt32 kPageRepeatTicks = 3;  // 0.05 s
constexpr UInt32 kArrowRepeatTicks = 1; // 0.02 s, as near as ticks come
constexpr RGBColor kToolThumbGrey{0xC800, 0xC800, 0xC800};
constexpr RGBColor kGripShadow{0x6000, 0x6000, 0x6000};

// The size along the scrolling direction; with Breadth it lets one set of arithmetic serve both
// directions.
SInt16 Length(const MyScrollControl* bar) {
    return bar->vertical ? RectHeight(bar->bar) : RectWidth(bar->bar);
}
SInt16 Breadth(const MyScrollControl* bar) {
    return bar->vertical ? RectWidth(bar->bar) : RectHeight(bar->bar);
}

// Arrows are squares at both ends; the track lies between them.
void LayOutBar(MyScrollControl* bar, const Rect& rect) {
    bar->bar = rect;
    // Half the length caps an arrow's side, so a bar shorter than twice its breadth still fits
    // both. A bar 16 wide and 200 high gets two arrows of 16 and a track of 168; one 16 wide and
    // 20 high gets two of 10 and no track.
    const SInt16 side = std::min(Breadth(bar), SInt16(Length(bar) / 2));
    bar->firstArrow = bar->secondArrow = bar->track = rect;
    if (bar->vertical) {
        bar->firstArrow.bottom = SInt16(rect.top + side);
        bar->secondArrow.top = SInt16(rect.bottom - side);
        bar->track.top = bar->firstArrow.bottom;
        bar->track.bottom = bar->secondArrow.top;
    } else {
        bar->firstArrow.right = SInt16(rect.left + side);
        bar->secondArrow.left = SInt16(rect.right - side);
        bar->track.left = bar->firstArrow.right;
        bar->track.right = bar->secondArrow.left;
    }
    // The old thumb belongs to the old rect. Emptying it keeps it from being drawn or hit until
    // RecalMyScrollControl places a new one.
    bar->thumb = Rect{};
    // A 200-pixel bar pages by 184 units; the floor of 16 keeps the step positive on bars shorter
    // than 32.
    bar->pageStep = std::max(16, Length(bar) - 16);
}

// The content's size along the bar, which sets the thumb's share of the track.
double ContentSize(const MyScrollControl* bar, WEReference text) {
    // Counts every line as 16 pixels whatever its font, so this is an estimate: it shapes the
    // thumb and leaves the scroll range alone.
    if (text) return double(WECountLines(text)) * 16.0;
    if (!bar->window) return Length(bar);
    Rect bounds;
    GetPortBounds(GetWindowPort(bar->window), &bounds);
    return bar->vertical ? RectHeight(bounds) : RectWidth(bounds);
}

// Changes the port's fore and back colours and leaves them so; DrawMyScrollControl restores them
// once the whole bar is drawn.
void DrawArrow(const MyScrollControl* bar, const Rect& r, bool first, bool pressed) {
    RGBColor fore = bar->arrowColor, back = bar->trackColor;
    if (pressed) std::swap(fore, back);
    RGBBackColor(&back);
    EraseRect(&r);
    RGBForeColor(&fore);
    const SInt16 midH = SInt16((r.left + r.right) / 2), midV = SInt16((r.top + r.bottom) / 2);
    // A 16-pixel arrow gives a reach of (16 - 6) / 2 = 5; the floor of 2 keeps a mark in tiny
    // arrows.
    const SInt16 reach = SInt16(std::max(2, (std::min(RectWidth(r), RectHeight(r)) - 6) / 2));
    // Two strokes meeting at the tip, the tip pointing out of the bar.
    if (bar->vertical) {
        // Tip and tail lie on either side of the middle: with reach 5 and the middle at 8, the
        // first arrow's tip is at 6 and its tail at 11.
        const SInt16 tip = SInt16(first ? midV - reach / 2 : midV + reach / 2);
        const SInt16 tail = SInt16(first ? tip + reach : tip - reach);
        MoveTo(SInt16(midH - reach), tail);
        LineTo(midH, tip);
        LineTo(SInt16(midH + reach), tail);
    } else {
        const SInt16 tip = SInt16(first ? midH - reach / 2 : midH + reach / 2);
        const SInt16 tail = SInt16(first ? tip + reach : tip - reach);
        MoveTo(tail, SInt16(midV - reach));
        LineTo(tip, midV);
        LineTo(tail, SInt16(midV + reach));
    }
    RGBForeColor(&bar->frameColor);
    FrameRect(&r);
}

// Three short ridges across the thumb's middle, when it is long enough to show them clear of its ends.
void DrawGrip(const MyScrollControl* bar) {
    const Rect& t = bar->thumb;
    const SInt16 length = bar->vertical ? RectHeight(t) : RectWidth(t);
    const SInt16 breadth = bar->vertical ? RectWidth(t) : RectHeight(t);
    // The ridges lie at -2, 0 and 2 from the middle, so a thumb of 14 keeps at least 4 pixels
    // clear at each end. Below a breadth of 6 the insets of 2 and 3 would soon make the strokes
    // run backwards.
    if (length < 14 || breadth < 6) return;
    RGBForeColor(&kGripShadow);
    const SInt16 middle = SInt16(bar->vertical ? (t.top + t.bottom) / 2 : (t.left + t.right) / 2);
    for (SInt16 d = -2; d <= 2; d = SInt16(d + 2)) {
        if (bar->vertical) {
            MoveTo(SInt16(t.left + 2), SInt16(middle + d));
            LineTo(SInt16(t.right - 3), SInt16(middle + d));
        } else {
            MoveTo(SInt16(middle + d), SInt16(t.top + 2));
            LineTo(SInt16(middle + d), SInt16(t.bottom - 3));
        }
    }
}

// On false, saved is left unset and the port untouched, so the caller must leave without
// restoring. On true the caller owes a SetPortByReference(saved).
bool SetPortOfBar(const MyScrollControl* bar, WindowReference* saved) {
    if (!bar || !bar->window) return false;
    *saved = GetPortReference();
    SetGWorld(GetWindowPort(bar->window), nullptr);
    return true;
}

void Flush(const MyScrollControl* bar) {
    if (bar->window) QDFlushPortBuffer(GetWindowPort(bar->window), nullptr);
}

// Moves what the bar scrolls by pixels (positive: towards the content's end) and keeps the bar's value.
void ScrollBy(MyScrollControl* bar, MyControlItem* record, MyDialogHandle dialog, double units) {
    const double before = bar->value;
    // std::clamp needs an upper bound no lower than the lower one. The range can be inverted while
    // its ends are set one at a time; the inner max then pins the value to the minimum.
    bar->value = std::clamp(bar->value + units, bar->minimum, std::max(bar->minimum, bar->maximum));
    const double moved = bar->value - before;
    // At an end of the range nothing has moved, so holding the mouse there neither scrolls nor
    // redraws.
    if (moved == 0) return;
    if (bar->text) {
        // Uses the distance the clamp allowed, not the step asked for, to keep text and value
        // together: from 390 with a maximum of 400, a step of 16 scrolls the text by -10.
        WEScroll(0, SInt32(-std::lround(moved)), bar->text);
    } else if (dialog && record) {
        ScrollMyWindowContent(dialog, record->itemNumber, SInt32(std::lround(bar->value)));
    }
    // This draws both arrows unpressed, so whoever holds an arrow down must draw it pressed again
    // after each call.
    RecalMyScrollControl(bar, true, kScrollBarNormal, bar->text);
    Flush(bar);
}

} // namespace

// The caller owns the bar and ends it with MyDisposeScrollControl. It starts with an empty range
// and no thumb, and nothing is drawn yet.
MyScrollControl* MyCreateScrollControl(WindowRef window, bool vertical, const Rect* rect, UInt32 id) {
    if (!rect) return nullptr;
    auto* bar = new MyScrollControl;
    bar->id = id;
    bar->vertical = vertical;
    bar->window = window;
    // The bars of tool windows' items: a light grey thumb with ridges to take hold of.
    bar->thumbColor = kToolThumbGrey;
    bar->thumbGrip = true;
    LayOutBar(bar, *rect);
    return bar;
}

void MyDisposeScrollControl(MyScrollControl* bar) {
    delete bar;
}

// Without redraw the number is stored unclamped and the text is not remembered, so several numbers
// can be set before one recalculation. With redraw the value is clamped at once to the range of
// that moment, so a wider range has to be set first.
void SetMyScrollControlValue(MyScrollControl* bar, WEReference text, double value, bool redraw) {
    if (!bar) return;
    bar->value = value;
    if (redraw) RecalMyScrollControl(bar, true, kScrollBarNormal, text);
}

void SetMyScrollControlMaximum(MyScrollControl* bar, WEReference text, double maximum, bool redraw) {
    if (!bar) return;
    bar->maximum = maximum;
    if (redraw) RecalMyScrollControl(bar, true, kScrollBarNormal, text);
}

void SetMyScrollControlMinimum(MyScrollControl* bar, WEReference text, double minimum, bool redraw) {
    if (!bar) return;
    bar->minimum = minimum;
    if (redraw) RecalMyScrollControl(bar, true, kScrollBarNormal, text);
}

double GetMyScrollControlValue(const MyScrollControl* bar) {
    return bar ? bar->value : 0.0;
}

void SetMyScrollControlID(MyScrollControl* bar, UInt32 id) {
    if (bar) bar->id = id;
}

void SetMyScrollControlAction(MyScrollControl* bar, SInt32 action) {
    if (bar) bar->action = action;
}

void RecalMyScrollControl(MyScrollControl* bar, bool redraw, SInt16 mode, WEReference text) {
    if (!bar) return;
    // A null text keeps the one remembered earlier, so callers without the text at hand don't
    // untie the bar from it.
    if (text) bar->text = text;
    bar->value = std::clamp(bar->value, bar->minimum, std::max(bar->minimum, bar->maximum));
    // Takes off two full square arrows. On a bar too short for them this is zero or negative, and
    // the thumb stays empty.
    const double trackLength = Length(bar) - 2.0 * Breadth(bar);
    const double range = bar->maximum - bar->minimum;
    if (range > 0 && trackLength > 0) {
        const double content = ContentSize(bar, bar->text);
        // The thumb gets the content's share of range plus content, at least 8 pixels but no
        // longer than the track. With a track of 168, a range of 400 and content of 400 it is 84
        // long; the remaining 84 pixels over 400 units give 0.21 pixels a unit, so a value of 100
        // puts it about 21 pixels along.
        const double thumb = std::min(trackLength, std::max(8.0, content / (range + content) * trackLength));
        bar->pixelsPerUnit = (trackLength - thumb) / range;
        const SInt16 along =
            SInt16(std::min((bar->value - bar->minimum) * bar->pixelsPerUnit, trackLength - thumb));
        Rect t = bar->bar;
        InsetRect(&t, 1, 1);
        if (bar->vertical) {
            t.top = SInt16(bar->track.top + along);
            t.bottom = SInt16(t.top + SInt16(thumb));
        } else {
            t.left = SInt16(bar->track.left + along);
            t.right = SInt16(t.left + SInt16(thumb));
        }
        bar->thumb = t;
    } else {
        bar->thumb = Rect{};
        bar->pixelsPerUnit = 1.0;
    }
    if (redraw) UpdateMyScrollControl(bar, mode);
}

void DrawMyScrollControl(const MyScrollControl* bar, SInt16 mode) {
    if (!bar) return;
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    // Erasing changes no colours, so this early return has none to put back.
    if (mode == kScrollBarErase) {
        EraseRect(&bar->bar);
        return;
    }
    RGBForeColor(&bar->trackColor);
    PaintRect(&bar->bar);
    RGBForeColor(&bar->frameColor);
    FrameRect(&bar->track);
    // The pressed bits are added to the normal mode: 1 | 2 = 3 inverts the first arrow alone.
    DrawArrow(bar, bar->firstArrow, true, mode & kScrollBarFirstPressed);
    DrawArrow(bar, bar->secondArrow, false, mode & kScrollBarSecondPressed);
    if (!EmptyRect(&bar->thumb)) {
        RGBForeColor(&bar->thumbColor);
        PaintRect(&bar->thumb);
        RGBForeColor(&bar->frameColor);
        FrameRect(&bar->thumb);
        if (bar->thumbGrip) DrawGrip(bar);
    }
    RGBForeColor(&fore);
    RGBBackColor(&back);
}

void UpdateMyScrollControl(const MyScrollControl* bar, SInt16 mode) {
    WindowReference saved;
    if (!SetPortOfBar(bar, &saved)) return;
    DrawMyScrollControl(bar, mode);
    SetPortByReference(saved);
}

void MoveMyScrollControl(MyScrollControl* bar, SInt16 dh, SInt16 dv) {
    if (!bar) return;
    // The old place must be erased before the rects move, as nothing else remembers it. An empty
    // thumb is not shifted but stays empty.
    UpdateMyScrollControl(bar, kScrollBarErase);
    for (Rect* r : {&bar->bar, &bar->firstArrow, &bar->secondArrow, &bar->track, &bar->thumb})
        if (!EmptyRect(r) || r == &bar->bar) OffsetRect(r, dh, dv);
    UpdateMyScrollControl(bar, kScrollBarNormal);
}

void PlaceMyScrollControl(MyScrollControl* bar, const Rect& rect) {
    if (!bar) return;
    LayOutBar(bar, rect);
    // The new layout emptied the thumb, so it is placed again here. Nothing is drawn; that is left
    // to the caller.
    RecalMyScrollControl(bar, false, kScrollBarNormal, bar->text);
}

void HiliteMyScrollControl() {}

// The press must be in the local coordinates of the bar's window, like the bar's rects and the
// later GetMouse points. The result compares only the first and last values, so a thumb dragged
// away and back gives false although the content scrolled meanwhile.
bool TrackMyScrollbar(MyScrollControl* bar, MyDialogHandle dialog, MyControlItem* record, Point press) {
    WindowReference saved;
    if (!SetPortOfBar(bar, &saved)) return false;
    // Stays set until the single way out below, which also restores the port; a return added in
    // between would skip both.
    gDontInterruptPopup = true;
    const double start = bar->value;
    // Where the press was decides the part; the mouse may have moved on since.
    Point mouse = press;
    const SInt16 along0 = bar->vertical ? mouse.v : mouse.h;
    // Tested before the track, because the thumb lies inside it.
    if (PtInRect(mouse, &bar->thumb)) {
        // The thumb follows the mouse; whole units are scrolled as the fraction builds up.
        double pending = 0;
        SInt16 last = along0;
        auto follow = [&] {
            GetMouse(&mouse);
            const SInt16 now = bar->vertical ? mouse.v : mouse.h;
            if (now == last || bar->pixelsPerUnit <= 0) return;
            // At 0.21 pixels a unit, one pixel adds about 4.76 units: 4 are scrolled and 0.76
            // waits. The next pixel makes about 5.52, so 5 are scrolled and no distance is lost to
            // rounding.
            pending += (now - last) / bar->pixelsPerUnit;
            last = now;
            const double whole = std::trunc(pending);
            if (whole != 0) {
                pending -= whole;
                ScrollBy(bar, record, dialog, whole);
            }
        };
        while (StillDown())
            follow();
        // One more look after the release takes in movement since the last pass.
        follow();
    } else if (PtInRect(mouse, &bar->track)) {
        // The direction is fixed at the press, so paging stops at the mouse and does not swing
        // back. With a thumb of 84 at the track's start, 0.21 pixels a unit and the mouse 150
        // along, a page of 184 brings the thumb's end to 122 and a second to 161, past the mouse,
        // where it rests.
        const bool before = bar->vertical ? mouse.v < bar->thumb.top : mouse.h < bar->thumb.left;
        const double step = before ? -bar->pageStep : bar->pageStep;
        ScrollBy(bar, record, dialog, step);
        UInt32 due = TickCount() + kFirstRepeatTicks;
        while (StillDown()) {
            if (TickCount() < due) continue;
            GetMouse(&mouse);
            const bool stillBefore = bar->vertical ? mouse.v < bar->thumb.top : mouse.h < bar->thumb.left;
            const bool stillAfter =
                bar->vertical ? mouse.v >= bar->thumb.bottom : mouse.h >= bar->thumb.right;
            if (PtInRect(mouse, &bar->track) && (before ? stillBefore : stillAfter))
                ScrollBy(bar, record, dialog, step);
            // Restarted even when no step was taken, so paging goes on if the mouse moves further
            // the same way.
            due = TickCount() + kPageRepeatTicks;
        }
    } else if (PtInRect(mouse, &bar->firstArrow) || PtInRect(mouse, &bar->secondArrow)) {
        const bool first = PtInRect(mouse, &bar->firstArrow);
        const Rect& arrow = first ? bar->firstArrow : bar->secondArrow;
        const SInt16 pressedMode = first ? kScrollBarFirstPressed : kScrollBarSecondPressed;
        const double step = first ? -bar->lineStep : bar->lineStep;
        DrawMyScrollControl(bar, SInt16(kScrollBarNormal | pressedMode));
        ScrollBy(bar, record, dialog, step);
        // The scroll above may have redrawn the arrow unpressed.
        DrawMyScrollControl(bar, SInt16(kScrollBarNormal | pressedMode));
        Flush(bar);
        UInt32 due = TickCount() + kFirstRepeatTicks;
        bool shownPressed = true;
        while (StillDown()) {
            GetMouse(&mouse);
            const bool inside = PtInRect(mouse, &arrow);
            if (inside != shownPressed) {
                shownPressed = inside;
                DrawMyScrollControl(bar, inside ? SInt16(kScrollBarNormal | pressedMode)
                                                : SInt16(kScrollBarNormal));
                Flush(bar);
            }
            // Off the arrow nothing scrolls, but the button is still followed. The due time stands
            // still meanwhile, so coming back after it has passed steps at once.
            if (!inside || TickCount() < due) continue;
            ScrollBy(bar, record, dialog, step);
            DrawMyScrollControl(bar, SInt16(kScrollBarNormal | pressedMode));
            Flush(bar);
            due = TickCount() + kArrowRepeatTicks;
        }
        DrawMyScrollControl(bar, kScrollBarNormal);
        Flush(bar);
    }
    gDontInterruptPopup = false;
    SetPortByReference(saved);
    return bar->value != start;
}

void SetMyControlScrollBar(WindowReference reference, MyDialogHandle dialog, SInt16 item, bool vertical) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    // An item that already has a bar keeps it, so a repeated call neither leaks nor resets one.
    if (!record || record->scrollBar) return;
    Rect place = (record->flags & kMyFlagExpanded) ? record->rect : record->collapseRect;
    // Items that are not fixed move with the window's content, so their stored rect needs the
    // content offset to give the place on screen.
    if (!(record->flags & kMyFlagFixed)) OffsetRect(&place, dialog->contentOffsetH, dialog->contentOffsetV);
    // Reference 3 and item 5 give 0x00030005. The UInt16 casts stop a negative number's sign bits
    // from spilling into the other half.
    record->scrollBar = MyCreateScrollControl(record->window, vertical, &place,
                                              UInt32(UInt16(reference)) << 16 | UInt16(item));
}

MyScrollControl* GetMyControlScrollBar(WindowReference, const MyControlItem* record) {
    return record ? record->scrollBar : nullptr;
}

void ResizeMyControlScrollBar(WindowReference reference, MyDialogHandle dialog, SInt16 item) {
    MyDialogLock lock(dialog);
    MyControlItem* record = ControlFromItemNum(dialog, item);
    if (!record || !record->scrollBar) return;
    MyScrollControl* bar = record->scrollBar;
    Rect place = record->rect;
    // The bar of a scrolling edit text takes only the rightmost 9 pixels: a field whose right edge
    // is 300 has its bar from 291.
    if ((record->kind & kMyKindMask) == kMyScrollingEditText) place.left = SInt16(place.right - 9);
    if (!(record->flags & kMyFlagFixed)) OffsetRect(&place, dialog->contentOffsetH, dialog->contentOffsetV);
    // The value is left alone here; the next recalculation clamps it to whatever range has been
    // set by then. Until then there is no thumb, and nothing is redrawn.
    bar->maximum = bar->minimum = 0;
    LayOutBar(bar, place);
    (void)reference;
}

// Splits the id as SetMyControlScrollBar packed it: 0x00030005 is window reference 3, item 5. The
// result is left untouched when no dialog is found or the scroller declines, so the caller must
// set it beforehand.
void MyScrollProcedure(UInt32 id, SInt32 delta, SInt32* result) {
    const WindowReference reference = WindowReference(id >> 16);
    WindowRef window = GetWindowByReference(reference, true);
    MyDialogHandle dialog = GetDialogControlsPerWindow(window);
    if (dialog && ScrollMyWindowContent(dialog, SInt16(id & 0xFFFF), delta) && result) *result = 0;
}
