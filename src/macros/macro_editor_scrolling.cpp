// The macro editor's scrolling: measuring its text, its scroll bar (a 16-bit range scaled from the text's
// 32-bit height), the arrows, track and thumb, the wheel, and dragging the text with the mouse.
#include "controls/scroll_controls.h"
#include "foundation/event_state.h"
#include "foundation/global_lists.h"
#include "foundation/scroll_bar_parts.h"
#include "foundation/window_references.h"
#include "macros/macro_editor.h"
#include "macros/macro_windows.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/scroll_position.h"
#include "shell/about_box.h"
#include "shell/shell.h"
#include "textengine/text_engine.h"

#include <algorithm>

namespace {

constexpr SInt32 kTallestText = 0x3FFFFFFF;
constexpr SInt16 kStripHeight = 16;
// How long a secondary press waits for the mouse to move before it counts as a click.
constexpr UInt32 kDragWaitTicks = 60;

// The bar as drawn: the control layer's arrows, track and thumb over the macro editor's right column.
RESETTABLE(MyScrollControl, gMacroEditBarControl, {});

// Runs with the macro editor's port current; what was drawn meanwhile is shown at once (a scroll draws
// straight into the port, with no update to follow).
class InEditorPort {
  public:
    InEditorPort() {
        GetPort(&saved_);
        if (myMacroEditorWindow) SetPort(GetWindowPort(myMacroEditorWindow));
    }
    ~InEditorPort() {
        if (myMacroEditorWindow) QDFlushPortBuffer(GetWindowPort(myMacroEditorWindow), nullptr);
        SetPort(saved_);
    }
    InEditorPort(const InEditorPort&) = delete;
    InEditorPort& operator=(const InEditorPort&) = delete;

  private:
    GrafPtr saved_ = nullptr;
};

Rect PortBounds() {
    Rect bounds{};
    if (myMacroEditorWindow) GetPortBounds(GetWindowPort(myMacroEditorWindow), &bounds);
    return bounds;
}

double Divisor() {
    return gVScrollMacroEditDivisor > 0 ? gVScrollMacroEditDivisor : 1.0;
}

SInt16 BarPart(const Rect& bar, Point point) {
    if (point.v < bar.top + kScrollBarWidth) return kScrollUpPart;
    if (point.v >= bar.bottom - kScrollBarWidth) return kScrollDownPart;
    const Rect& thumb = gMacroEditBarControl.thumb;
    if (!EmptyRect(&thumb) && point.v < thumb.top) return kScrollPageUpPart;
    if (!EmptyRect(&thumb) && point.v >= thumb.bottom) return kScrollPageDownPart;
    return kScrollThumbPart;
}

} // namespace

Rect MacroEditorScrollBarRect() {
    const Rect port = PortBounds();
    return Rect{port.top, SInt16(port.right - kScrollBarWidth), SInt16(port.bottom - kScrollBarWidth),
                SInt16(port.right + 1)};
}

void DrawMacroEditorScrollBar() {
    if (!myMacroEditorWindow) return;
    const Rect place = MacroEditorScrollBarRect();
    if (place.bottom - place.top < 3 * kScrollBarWidth) return;
    MyScrollControl& bar = gMacroEditBarControl;
    if (!EqualRect(&place, &bar.bar) || bar.window != myMacroEditorWindow) {
        bar.window = myMacroEditorWindow;
        PlaceMyScrollControl(&bar, place);
    }
    bar.minimum = 0;
    bar.maximum = gMacroEditExtraHeight > 0 ? double(gMacroEditExtraHeight) : 0.0;
    bar.value = std::clamp(-double(gMacroEditCurrentPos), 0.0, bar.maximum);
    RecalMyScrollControl(&bar, false, kScrollBarNormal, nullptr);
    UpdateMyScrollControl(&bar, kScrollBarNormal);
}

void ForgetMacroEditorScrollBar() {
    gMacroEditBarControl = MyScrollControl{};
}

void MacroEditorRecalText() {
    if (!MacroEditWEHandle || !myMacroEditorWindow) return;
    const SInt32 lines = WECountLines(MacroEditWEHandle);
    gMacroEditTextHeight = lines > 0 ? WEGetHeight(0, lines, MacroEditWEHandle) : 0;
    const SInt32 first = lines > 0 ? WEGetHeight(0, 1, MacroEditWEHandle) : 0;
    if (first > 0) {
        gMacroEditSingleSpace = first;
        gMacroEditPixelSpace = SInt16(std::min<SInt32>(first, 0x7FFF));
    }
    const Rect port = PortBounds();
    gMacroEditTextRectHeight = port.bottom - port.top - kStripHeight;
    gMacroEditExtraHeight = gMacroEditTextHeight - gMacroEditTextRectHeight;
    // Beyond this height the place of a line no longer fits the window's 32-bit positions.
    if (gMacroEditTextHeight > kTallestText) DoAbout(kTextTooTallNotice);
}

void SetMacroEditorWindowScrolls() {
    if (gMacroEditExtraHeight > 0) {
        gVMacroEditScroll.minimum = 0;
        gVMacroEditScroll.maximum = GetScrollAdjustedValues(gMacroEditExtraHeight, &gVScrollMacroEditDivisor);
        gVMacroEditScroll.value =
            SInt16(std::clamp<double>(-gMacroEditCurrentPos / Divisor(), 0, gVMacroEditScroll.maximum));
        gMacroEditPageScrollSize =
            SInt16(std::clamp<SInt32>(gMacroEditTextRectHeight - gMacroEditPixelSpace, 0, 0x7FFF));
        gVMacroEditScroll.reference = SInt32(gMacroEditPageScrollSize / Divisor());
    } else {
        gVMacroEditScroll = ScrollBarValues{};
        gVScrollMacroEditDivisor = 1.0;
    }
    DrawMacroEditorScrollBar();
}

void GetCurrentMacroEditorPos() {
    if (!MacroEditWEHandle) {
        gMacroEditCurrentPos = 0;
        return;
    }
    LongRect dest;
    WEGetDestRect(&dest, MacroEditWEHandle);
    gMacroEditCurrentPos = dest.top - gMacroEditTextRect.top;
    // A text left scrolled past its end (it became shorter) comes back so that its last line is at the
    // bottom.
    const SInt32 past = -gMacroEditCurrentPos - std::max<SInt32>(gMacroEditExtraHeight, 0);
    if (gMacroEditCurrentPos != 0 && past > 0) {
        InEditorPort port;
        WEScroll(0, past, MacroEditWEHandle);
        WEGetDestRect(&dest, MacroEditWEHandle);
        gMacroEditCurrentPos = dest.top - gMacroEditTextRect.top;
    }
    SetMacroEditorWindowScrolls();
    // Every key and click in the text ends here: the text is drawn again as it now stands.
    if (myMacroEditorWindow) InvalWindowRect(myMacroEditorWindow, &gMacroEditTextRect);
}

void MacroEditorScrollThisMuch(SInt32 pixels) {
    if (!MacroEditWEHandle || gMacroEditExtraHeight < 0) return;
    if (pixels < 0 && gMacroEditCurrentPos + pixels < -gMacroEditExtraHeight)
        pixels = -gMacroEditExtraHeight - gMacroEditCurrentPos;
    if (pixels > 0 && pixels > -gMacroEditCurrentPos) pixels = -gMacroEditCurrentPos;
    if (pixels == 0) return;
    {
        InEditorPort port;
        WEScroll(0, pixels, MacroEditWEHandle);
    }
    gMacroEditCurrentPos += pixels;
    if (gMacroEditExtraHeight > 0)
        gVMacroEditScroll.value =
            SInt16(std::clamp<double>(-gMacroEditCurrentPos / Divisor(), 0, gVMacroEditScroll.maximum));
    DrawMacroEditorScrollBar();
}

void VMacroEditorScrollGlue(SInt16 newValue, SInt16 oldValue) {
    if (newValue == oldValue || !MacroEditWEHandle) return;
    const SInt32 pixels = SInt32((SInt32(newValue) - oldValue) * Divisor());
    {
        InEditorPort port;
        WEScroll(0, -pixels, MacroEditWEHandle);
    }
    gMacroEditCurrentPos -= pixels;
    DrawMacroEditorScrollBar();
}

void MacroEditorScrollStep(SInt16 part, SInt16 step) {
    if (gMacroEditExtraHeight <= 0) return;
    const SInt32 page = std::max<SInt32>(2, SInt32(gMacroEditPageScrollSize / Divisor()));
    SInt32 units = 0;
    switch (part) {
    case kScrollUpPart:
        units = -step;
        break;
    case kScrollDownPart:
        units = step;
        break;
    case kScrollPageUpPart:
        units = -(page - 1);
        break;
    case kScrollPageDownPart:
        units = page - 1;
        break;
    default:
        return;
    }
    // Towards the end (units down the bar) the text moves up: negative pixels.
    MacroEditorScrollThisMuch(SInt32(-(units * Divisor())));
}

void MacroEditorScrollToCharacter(SInt32 offset) {
    if (!MacroEditWEHandle || offset < 0 || !myMacroEditorWindow) return;
    {
        InEditorPort port;
        LongRect dest;
        WEGetDestRect(&dest, MacroEditWEHandle);
        if (dest.top != gMacroEditTextRect.top)
            WEScroll(0, gMacroEditTextRect.top - dest.top, MacroEditWEHandle);
        LongPoint point;
        SInt16 lineHeight = 0;
        WEGetPoint(offset, 0, &point, &lineHeight, MacroEditWEHandle);
        // The line's bottom one line below the text area's top: that line is the first one shown.
        const SInt32 by = gMacroEditPixelSpace - (point.v + lineHeight - gMacroEditTextRect.top);
        if (by != 0) WEScroll(0, by, MacroEditWEHandle);
    }
    GetCurrentMacroEditorPos();
}

SInt32 GetMacroEditorZeroPositionCharacter() {
    if (!MacroEditWEHandle) return 0;
    const LongPoint point{gMacroEditTextRect.top, gMacroEditTextRect.left};
    SInt8 edge = 0;
    return WEGetOffset(&point, &edge, MacroEditWEHandle);
}

void TrackMacroEditorScrollBar(Point where) {
    if (!myMacroEditorWindow || !MacroEditWEHandle) return;
    const Rect bar = MacroEditorScrollBarRect();
    if (where.v >= bar.bottom) return; // the size box
    const SInt16 part = BarPart(bar, where);
    if (part == kScrollThumbPart) {
        InEditorPort port;
        ScrollLiveScroll(&gVMacroEditScroll, &bar, where.v, VMacroEditorScrollGlue);
    } else {
        do
            MyLiveScrollProc(kMacroEditorWindowReference, part);
        while (StillDown());
    }
    GetCurrentMacroEditorPos();
    geeMouseIsDown = false;
}

bool DragMacroEditorRect(Point where, bool waitFirst) {
    if (!MacroEditWEHandle || !myMacroEditorWindow) return false;
    InEditorPort port;
    SInt16 lastV = where.v;
    Point mouse{};
    if (waitFirst) {
        // A press held still for a second, or let go, is a click and not a drag.
        GetMouse(&mouse);
        const Point start = mouse;
        const UInt32 until = TickCount() + kDragWaitTicks;
        for (;;) {
            if (!StillDown()) {
                geeMouseIsDown = false;
                return false;
            }
            GetMouse(&mouse);
            if (mouse.v != start.v || mouse.h != start.h) break;
            if (TickCount() >= until) return false;
        }
        MacroEditorScrollThisMuch(mouse.v - lastV);
        lastV = mouse.v;
    }
    // The text follows the mouse: dragged down, it moves towards its start.
    while (StillDown()) {
        GetMouse(&mouse);
        if (mouse.v == lastV) continue;
        MacroEditorScrollThisMuch(mouse.v - lastV);
        lastV = mouse.v;
    }
    geeMouseIsDown = false;
    return true;
}

SInt32 GetMacroEditorMiddleofScreenCharacter(SInt32 height) {
    if (!MacroEditWEHandle) return 0;
    const LongPoint point{gMacroEditTextRect.top + height, gMacroEditTextRect.left};
    SInt8 edge = 0;
    return WEGetOffset(&point, &edge, MacroEditWEHandle);
}
