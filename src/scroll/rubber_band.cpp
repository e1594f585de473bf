// The rubber band: a rectangle, oval or line spanned from the press to the mouse, drawn a step at a time
// in exclusive-or on the prompter, in a dialog or in a port.
#include "scroll/rubber_band.h"

#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/mark_drag.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Spans a shape from geeMouseDownPosition to the mouse and shows it in exclusive-or. RubberRect
// turns the event's point into the port's coordinates and hands it to RubberStepInPort, which
// erases the last shape, has RubberShapeFor compute the next and draws that. The last rectangle
// and point stay in globals between steps, so a drag must open with a step marked first.
void DrawShape(const Rect& r, SInt16 shape) {
    if (shape == kRubberOval) return FrameOval(&r);
    if (shape == kRubberLine) {
        MoveTo(r.left, r.top);
        return LineTo(r.right, r.bottom);
    }
    FrameRect(&r);
}

} // namespace

void RestorePrompterColors() {
    const TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    RGBForeColor(&format.textColor);
    RGBBackColor(&format.backColor);
}

Rect RubberShapeFor(Point o, Point p, SInt16 shape, const Rect& last, bool lockHorizontal, bool lockVertical,
                    bool lockSquare) {
    Rect r = last;
    if (lockSquare) {
        const SInt16 dh = SInt16(std::abs(o.h - p.h));
        const SInt16 dv = SInt16(std::abs(o.v - p.v));
        if (shape == kRubberLine) {
            // The smaller travel is dropped, a tie going to horizontal: 30 across and 5 down puts
            // p.v back at o.v.
            if (dh < dv)
                p.h = o.h;
            else
                p.v = o.v;
        } else if (dh < dv) {
            // The longer side shrinks to the shorter, staying on the mouse's side of the origin:
            // from h 10, v 10 to h 40, v 100, dh is 30 and p.v becomes 40.
            p.v = SInt16(o.v > p.v ? o.v - dh : o.v + dh);
        } else if (dh > dv) {
            p.h = SInt16(o.h > p.h ? o.h - dv : o.h + dv);
        }
    }
    if (shape == kRubberLine) {
        if (!lockHorizontal) {
            r.left = o.h;
            r.right = p.h;
        }
        if (!lockVertical) {
            r.top = o.v;
            r.bottom = p.v;
        }
        return r;
    }
    if (!lockHorizontal) {
        r.left = std::min(o.h, p.h);
        r.right = std::max(o.h, p.h);
    }
    if (!lockVertical) {
        r.top = std::min(o.v, p.v);
        r.bottom = std::max(o.v, p.v);
    }
    return r;
}

void RubberStepInPort(bool first, Point p, GrafPtr port, SInt16 shape, bool draw) {
    GrafPtr saved;
    GetPort(&saved);
    SetPort(port);
    const Point o = geeMouseDownPosition;
    // Taken from the mouse before any lock, since a rectangle's sorted sides no longer tell which
    // way it was dragged.
    gRubberRightToLeft = o.h > p.h ? 1 : 0;
    gRubberBottomToTop = o.v > p.v ? 1 : 0;
    PenState pen;
    GetPenState(&pen);
    PenNormal();
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    PenMode(patXor);
    if (first) {
        gRubberlastpoint = Point{-1, -1};
        // A locked axis takes its sides from this rectangle, so it is cleared only when both axes
        // are free.
        if (!geeLockHorizontal && !geeLockVertical) gRubberlastrect = Rect{};
    }
    const bool still = p.h == gRubberlastpoint.h && p.v == gRubberlastpoint.v;
    // A still mouse needs no redraw, but with draw off the step goes on, to take the old shape
    // away.
    if (!(still && draw)) {
        if (!first) {
            DrawShape(gRubberlastrect, shape);
            QDFlushPortBuffer(port, nullptr);
        }
        gRubberlastrect =
            RubberShapeFor(o, p, shape, gRubberlastrect, geeLockHorizontal, geeLockVertical, geeLockSquare);
        if (draw) {
            DrawShape(gRubberlastrect, shape);
            QDFlushPortBuffer(port, nullptr);
        }
        gRubberlastpoint = p;
    }
    // Pen and colours belong to the current port, so both are set before the caller's port comes
    // back.
    SetPenState(&pen);
    RestorePrompterColors();
    SetPort(saved);
}

void RubberRect(bool first, const EventRecord* event, void* window, SInt16 portKind, SInt16 shape) {
    if (portKind != kRubberPortWindow && portKind != kRubberPortDialog) {
        DoErrorMessageText("What is this in RubberRect?");
        return;
    }
    if (!event || !window) return;
    const GrafPtr port = portKind == kRubberPortWindow ? GetWindowPort(static_cast<WindowPtr>(window))
                                                       : GetDialogPort(static_cast<DialogPtr>(window));
    GrafPtr saved;
    GetPort(&saved);
    SetPort(port);
    Point p = event->where;
    GlobalToLocal(&p);
    SetPort(saved);
    RubberStepInPort(first, p, port, shape, HeyImDraggingARect);
}
