// Mouse-tracked rectangles, blinking frames and dimming.
#include "shell/rect_tracking.h"

#include "foundation/checked_wrappers.h"
#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "scroll/rubber_band.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "session/session_globals.h"
#include "shell/shell_services.h"

namespace {

// Gives feedback by drawing straight into a window's port and then putting that port's settings
// back. Outlines are drawn in exclusive-or, so drawing the same shape a second time removes it;
// the drag loop therefore has to remember exactly what it drew last. Both mouse loops poll the
// button, redraw, and take one more step after the release. The drags borrow shared globals for
// their duration and restore them, then the caller's port, before returning. Dimming works
// differently: it is composed in two offscreen worlds and copied back in one piece.
constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Pen and colours of the current port, put back when the drawing is done.
struct PenAndColors {
    PenState pen;
    RGBColor fore, back;
    PenAndColors() {
        GetPenState(&pen);
        GetForeColor(&fore);
        GetBackColor(&back);
    }
    // Restores into whichever port is current at that moment, so the block holding this object
    // must close before the port is switched back; the inner braces in the callers are there for
    // that.
    ~PenAndColors() {
        SetPenState(&pen);
        RGBForeColor(&fore);
        RGBBackColor(&back);
    }
};

// With black on white, patXor inverts the pixels under the pen, so repeating a drawing with the
// same geometry brings the old pixels back.
void UseXorBlackOnWhite() {
    PenNormal();
    PenMode(patXor);
    RGBForeColor(&kBlack);
    RGBBackColor(&kWhite);
}

void FlushCurrentPort() {
    GrafPtr port;
    GetPort(&port);
    QDFlushPortBuffer(port, nullptr);
}

// One pass of a tracking loop: true while the button is held. Waiting a tick between looks lets events
// and the program's timer run without spinning.
bool StillTracking() {
    if (!StillDown()) return false;
    Delay(1, nullptr);
    return true;
}

// Shifts the rectangle without resizing it. The near edge is tested after the far one and wins
// when the rectangle is larger than the limit: with a limit of 0 to 100, a rectangle from 20 to
// 170 first gets dh = -70, which would put its left at -50, so dh becomes -20 and it ends at 0 to
// 150.
void KeepWithin(Rect* r, const Rect& limit, bool inside) {
    SInt16 dh = 0, dv = 0;
    if (inside) {
        if (r->right > limit.right) dh = SInt16(limit.right - r->right);
        if (r->left + dh < limit.left) dh = SInt16(limit.left - r->left);
        if (r->bottom > limit.bottom) dv = SInt16(limit.bottom - r->bottom);
        if (r->top + dv < limit.top) dv = SInt16(limit.top - r->top);
    } else {
        // Wholly beyond a side: back until one row or column is inside again.
        if (r->right <= limit.left) dh = SInt16(limit.left + 1 - r->right);
        // Right edges are exclusive, hence the 1: with a limit of 0 to 100, a rectangle starting
        // at 130 gets dh = -31 and starts at 99, the last column inside.
        if (r->left >= limit.right) dh = SInt16(limit.right - 1 - r->left);
        if (r->bottom <= limit.top) dv = SInt16(limit.top + 1 - r->bottom);
        if (r->top >= limit.bottom) dv = SInt16(limit.bottom - 1 - r->top);
    }
    OffsetRect(r, dh, dv);
}

SInt16 Clamp(SInt16 v, SInt16 lo, SInt16 hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

bool DragRectangle(WindowPtr window, Point start, Rect* rectangle, const Rect* limit, bool inside) {
    if (!window || !rectangle) return false;
    const WindowReference saved = GetPortReference();
    GetWindowRefandSetPort(window);
    const Rect original = *rectangle;
    Rect current = original;
    // The outline is this loop's own: no offset of a moved mark applies, nor its clip.
    const Point savedOffset = UnitOffset;
    const Rect savedClip = gShiftLimitRect;
    UnitOffset = Point{0, 0};
    gShiftLimitRect = Rect{};
    const bool limited = limit && !EmptyRect(limit);
    // Draws the first outline. From here on, current must equal the outline on screen, because the
    // next call with it is what erases it.
    TrackActors(window, &current);
    QDFlushPortBuffer(GetWindowPort(window), nullptr);
    Point mouse = start;
    auto follow = [&] {
        GetMouse(&mouse);
        // Measured from the original rectangle and not from the last position, so shifts made by
        // the limit do not add up and the rectangle meets the mouse again once it returns.
        Rect moved = original;
        OffsetRect(&moved, geeLockHorizontal ? 0 : SInt16(mouse.h - start.h),
                   geeLockVertical ? 0 : SInt16(mouse.v - start.v));
        if (limited) KeepWithin(&moved, *limit, inside);
        // An unchanged rectangle is not redrawn, which avoids flicker while the mouse rests or
        // pushes against the limit.
        if (!EqualRect(&moved, &current)) {
            TrackActors(window, &current);
            current = moved;
            TrackActors(window, &current);
            QDFlushPortBuffer(GetWindowPort(window), nullptr);
        }
    };
    do
        follow();
    while (StillTracking());
    // Where the button was let go: the last movement may have come with the release.
    follow();
    TrackActors(window, &current);
    QDFlushPortBuffer(GetWindowPort(window), nullptr);
    UnitOffset = savedOffset;
    gShiftLimitRect = savedClip;
    SetPortByReference(saved);
    // Decided by the mouse, not by the rectangle: a drag of 30 that the limit cut to 10 gives true
    // with a shift of 10, and one the limit stopped entirely still gives true. If the mouse comes
    // back to its start, the caller's rectangle stays untouched.
    const bool moved = (!geeLockHorizontal && mouse.h != start.h) || (!geeLockVertical && mouse.v != start.v);
    if (moved) *rectangle = current;
    return moved;
}

bool NewRubberRect(void* target, SInt16 kind, Point start, Rect* rectangle, const Rect* limit,
                   bool lockHorizontal, bool lockVertical) {
    if (kind != kRubberInWindow && kind != kRubberInDialog && kind != kRubberInPort) {
        DoErrorMessageText("What is this in NewRubberRect?");
        return false;
    }
    if (!target || !rectangle) return false;
    const WindowReference saved = GetPortReference();
    // The kind alone says what the untyped target really is, so a kind that does not match the
    // pointer would cast it to the wrong type.
    if (kind == kRubberInWindow)
        GetWindowRefandSetPort(static_cast<WindowPtr>(target));
    else if (kind == kRubberInDialog)
        GetDialogRefandSetPort(static_cast<DialogPtr>(target));
    else
        GetPortRefandSetPort(static_cast<GrafPtr>(target));
    GrafPtr port;
    GetPort(&port);

    // The band's steps read the drag's origin, locks and last rectangle from the shared rubber band state;
    // whatever drag owns that state now gets it back afterwards.
    const Point savedOrigin = geeMouseDownPosition;
    const Rect savedLast = gRubberlastrect;
    const Point savedPoint = gRubberlastpoint;
    const bool savedH = geeLockHorizontal, savedV = geeLockVertical, savedSquare = geeLockSquare;
    geeMouseDownPosition = start;
    geeLockHorizontal = lockHorizontal;
    geeLockVertical = lockVertical;
    geeLockSquare = false;
    // An empty rectangle starts as a point at the mouse-down position; otherwise the band
    // continues from the extent passed in.
    gRubberlastrect = EmptyRect(rectangle) ? Rect{start.v, start.h, start.v, start.h} : *rectangle;
    const bool limited = limit && !EmptyRect(limit);
    const auto mouse = [&] {
        Point p;
        GetMouse(&p);
        if (limited) {
            // The limit's right and bottom are allowed values here, since a rectangle's far edges
            // are exclusive and the band must be able to cover the last column and row.
            p.h = Clamp(p.h, limit->left, limit->right);
            p.v = Clamp(p.v, limit->top, limit->bottom);
        }
        return p;
    };
    {
        PenAndColors keep;
        // The first argument is true for this opening step only, and the last stays true until the
        // closing step.
        RubberStepInPort(true, mouse(), port, kRubberRectangle, true);
        while (StillTracking())
            RubberStepInPort(false, mouse(), port, kRubberRectangle, true);
        // Where the button was let go; the last step takes the band away.
        RubberStepInPort(false, mouse(), port, kRubberRectangle, false);
    }
    // Must be read before the shared state is restored, which overwrites gRubberlastrect.
    const Rect current = gRubberlastrect;

    geeMouseDownPosition = savedOrigin;
    gRubberlastrect = savedLast;
    gRubberlastpoint = savedPoint;
    geeLockHorizontal = savedH;
    geeLockVertical = savedV;
    geeLockSquare = savedSquare;
    SetPortByReference(saved);
    *rectangle = current;
    // The caller's rectangle has been overwritten by now even when the result is false.
    return !EmptyRect(&current);
}

void BlinkRects(const Rect* rectangle, const Rect* second, SInt16 markSize) {
    if (!ScrollWindow() || !rectangle) return;
    const WindowReference saved = GetPortReference();
    GetAliasRefandSetPort(ScrollWindow());
    {
        PenAndColors keep;
        UseXorBlackOnWhite();
        FrameRect(rectangle);
        if (markSize > 0) {
            const Rect& r = *rectangle;
            // The strips stand m pixels in from the frame and form arms m long. With top and left
            // at 10 and m = 8, the first covers row 18, columns 18 to 25, and the second column
            // 18, rows 19 to 25. With m = 1 the second strip is empty and a single pixel remains.
            const SInt16 m = markSize;
            // Each mark is two strips that do not share a pixel, so exclusive-or leaves no hole.
            const Rect marks[8] = {
                {SInt16(r.top + m), SInt16(r.left + m), SInt16(r.top + m + 1), SInt16(r.left + 2 * m)},
                {SInt16(r.top + m + 1), SInt16(r.left + m), SInt16(r.top + 2 * m), SInt16(r.left + m + 1)},
                {SInt16(r.top + m), SInt16(r.right - 2 * m), SInt16(r.top + m + 1), SInt16(r.right - m)},
                {SInt16(r.top + m + 1), SInt16(r.right - m - 1), SInt16(r.top + 2 * m), SInt16(r.right - m)},
                {SInt16(r.bottom - m - 1), SInt16(r.left + m), SInt16(r.bottom - m), SInt16(r.left + 2 * m)},
                {SInt16(r.bottom - 2 * m), SInt16(r.left + m), SInt16(r.bottom - m - 1),
                 SInt16(r.left + m + 1)},
                {SInt16(r.bottom - m - 1), SInt16(r.right - 2 * m), SInt16(r.bottom - m),
                 SInt16(r.right - m)},
                {SInt16(r.bottom - 2 * m), SInt16(r.right - m - 1), SInt16(r.bottom - m - 1),
                 SInt16(r.right - m)},
            };
            for (const Rect& mark : marks)
                PaintRect(&mark);
        }
        // A second rectangle equal to the first would cancel its frame. Erasing needs a later call
        // with the same rectangles and mark size.
        if (second) FrameRect(second);
        FlushCurrentPort();
    }
    SetPortByReference(saved);
}

void DimRect(GrafPtr port, const Rect* rectangle) {
    if (!port || !rectangle || EmptyRect(rectangle)) return;
    const WindowReference saved = GetPortReference();
    const Rect area{0, 0, RectHeight(*rectangle), RectWidth(*rectangle)};
    GWorldPtr white = nullptr, copy = nullptr;
    // Depths above 32 are brought down by 32, so 40 becomes 8, while 32 stays as it is.
    const SInt16 depth = gMyBitWidth > 32 ? SInt16(gMyBitWidth - 32) : gMyBitWidth;
    // The second world is only requested once the first exists. Both pointers start as null, so
    // the disposals below also cover a half-finished setup, and the port is then left undimmed.
    if (MyNewGWorld(&white, depth, &area, nullptr, nullptr, 0, 3) == noErr && white &&
        MyNewGWorld(&copy, depth, &area, nullptr, nullptr, 0, 3) == noErr && copy) {
        GetPortRefandSetPort(white);
        EraseRect(&area);
        NormalColors();
        // CopyBits colours its result with the current port's foreground and background, so
        // NormalColors comes before each copy.
        CopyBits(port, copy, rectangle, &area, srcCopy, nullptr);
        GetPortRefandSetPort(copy);
        const RGBColor half{0x8000, 0x8000, 0x8000};
        // The blend weight belongs to the current port, so the copy has to be current here. At
        // about one half, black becomes mid grey and white stays white; dimming the same area
        // again would take that grey about half of the remaining way to white.
        OpColor(&half);
        NormalColors();
        CopyBits(white, copy, &area, &area, blend, nullptr);
        GetPortRefandSetPort(port);
        // This port belongs to the caller, so its colours are kept around the copy, unlike those
        // of the offscreen worlds, which are disposed of.
        RGBColor fore, back;
        GetForeColor(&fore);
        GetBackColor(&back);
        NormalColors();
        CopyBits(copy, port, &area, rectangle, srcCopy, nullptr);
        RGBForeColor(&fore);
        RGBBackColor(&back);
    }
    if (white) MyDisposeGWorld(&white);
    if (copy) MyDisposeGWorld(&copy);
    SetPortByReference(saved);
}
