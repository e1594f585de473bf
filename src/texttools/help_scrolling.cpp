// The help window's scrolling: measuring its text, its scroll bar (a 16-bit range scaled from the text's
// 32-bit height), the arrows, track and thumb, the wheel, and dragging the text with the mouse.
#include "controls/scroll_controls.h"
#include "foundation/event_state.h"
#include "foundation/global_lists.h"
#include "foundation/scroll_bar_parts.h"
#include "foundation/window_references.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/scroll_position.h"
#include "shell/about_box.h"
#include "shell/shell.h"
#include "textengine/text_engine.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>

namespace {

constexpr SInt32 kTallestText = 0x3FFFFFFF;
constexpr SInt16 kStripHeight = 16;
// How long a secondary press waits for the mouse to move before it counts as a click.
constexpr UInt32 kDragWaitTicks = 60;

// The bar as drawn: the control layer's arrows, track and thumb over the help window's right column.
RESETTABLE(MyScrollControl, gHelpBarControl, {});

// Runs with the help window's port current; what was drawn meanwhile is shown at once (a scroll draws
// straight into the port, with no update to follow).
class InHelpPort {
  public:
    InHelpPort() {
        GetPort(&saved_);
        if (myHelpWindow) SetPort(GetWindowPort(myHelpWindow));
    }
    ~InHelpPort() {
        if (myHelpWindow) QDFlushPortBuffer(GetWindowPort(myHelpWindow), nullptr);
        SetPort(saved_);
    }
    InHelpPort(const InHelpPort&) = delete;
    InHelpPort& operator=(const InHelpPort&) = delete;

  private:
    GrafPtr saved_ = nullptr;
};

Rect PortBounds() {
    Rect bounds{};
    if (myHelpWindow) GetPortBounds(GetWindowPort(myHelpWindow), &bounds);
    return bounds;
}

double Divisor() {
    return gVScrollHelpDivisor > 0 ? gVScrollHelpDivisor : 1.0;
}

SInt16 BarPart(const Rect& bar, Point point) {
    if (point.v < bar.top + kScrollBarWidth) return kScrollUpPart;
    if (point.v >= bar.bottom - kScrollBarWidth) return kScrollDownPart;
    const Rect& thumb = gHelpBarControl.thumb;
    if (!EmptyRect(&thumb) && point.v < thumb.top) return kScrollPageUpPart;
    if (!EmptyRect(&thumb) && point.v >= thumb.bottom) return kScrollPageDownPart;
    return kScrollThumbPart;
}

} // namespace

Rect HelpScrollBarRect() {
    const Rect port = PortBounds();
    return Rect{port.top, SInt16(port.right - kScrollBarWidth), SInt16(port.bottom - kScrollBarWidth),
                SInt16(port.right + 1)};
}

void DrawHelpScrollBar() {
    if (!myHelpWindow) return;
    const Rect place = HelpScrollBarRect();
    if (place.bottom - place.top < 3 * kScrollBarWidth) return;
    MyScrollControl& bar = gHelpBarControl;
    if (!EqualRect(&place, &bar.bar) || bar.window != myHelpWindow) {
        bar.window = myHelpWindow;
        PlaceMyScrollControl(&bar, place);
    }
    bar.minimum = 0;
    bar.maximum = gHelpExtraHeight > 0 ? double(gHelpExtraHeight) : 0.0;
    bar.value = std::clamp(-double(gHelpCurrentPos), 0.0, bar.maximum);
    RecalMyScrollControl(&bar, false, kScrollBarNormal, nullptr);
    UpdateMyScrollControl(&bar, kScrollBarNormal);
}

void ForgetHelpScrollBar() {
    gHelpBarControl = MyScrollControl{};
}

void HelpRecalText() {
    if (!HelpWEHandle || !myHelpWindow) return;
    const SInt32 lines = WECountLines(HelpWEHandle);
    gHelpTextHeight = lines > 0 ? WEGetHeight(0, lines, HelpWEHandle) : 0;
    const SInt32 first = lines > 0 ? WEGetHeight(0, 1, HelpWEHandle) : 0;
    if (first > 0) {
        gHelpSingleSpace = first;
        gHelpPixelSpace = SInt16(std::min<SInt32>(first, 0x7FFF));
    }
    const Rect port = PortBounds();
    gHelpTextRectHeight = port.bottom - port.top - kStripHeight;
    gHelpExtraHeight = gHelpTextHeight - gHelpTextRectHeight;
    // Beyond this height the place of a line no longer fits the window's 32-bit positions.
    if (gHelpTextHeight > kTallestText) DoAbout(kTextTooTallNotice);
}

void SetHelpWindowScrolls() {
    if (gHelpExtraHeight > 0) {
        gVHelpScroll.minimum = 0;
        gVHelpScroll.maximum = GetScrollAdjustedValues(gHelpExtraHeight, &gVScrollHelpDivisor);
        gVHelpScroll.value =
            SInt16(std::clamp<double>(-gHelpCurrentPos / Divisor(), 0, gVHelpScroll.maximum));
        gHelpPageScrollSize = SInt16(std::clamp<SInt32>(gHelpTextRectHeight - gHelpPixelSpace, 0, 0x7FFF));
        gVHelpScroll.reference = SInt32(gHelpPageScrollSize / Divisor());
    } else {
        gVHelpScroll = ScrollBarValues{};
        gVScrollHelpDivisor = 1.0;
    }
    DrawHelpScrollBar();
}

void GetCurrentHelpPos() {
    if (!HelpWEHandle) {
        gHelpCurrentPos = 0;
        return;
    }
    LongRect dest;
    WEGetDestRect(&dest, HelpWEHandle);
    gHelpCurrentPos = dest.top - gHelpTextRect.top;
    // A text left scrolled past its end (it became shorter) comes back so that its last line is at the
    // bottom.
    const SInt32 past = -gHelpCurrentPos - std::max<SInt32>(gHelpExtraHeight, 0);
    if (gHelpCurrentPos != 0 && past > 0) {
        InHelpPort port;
        WEScroll(0, past, HelpWEHandle);
        WEGetDestRect(&dest, HelpWEHandle);
        gHelpCurrentPos = dest.top - gHelpTextRect.top;
    }
    SetHelpWindowScrolls();
}

void HelpScrollThisMuch(SInt32 pixels) {
    if (!HelpWEHandle || gHelpExtraHeight < 0) return;
    if (pixels < 0 && gHelpCurrentPos + pixels < -gHelpExtraHeight)
        pixels = -gHelpExtraHeight - gHelpCurrentPos;
    if (pixels > 0 && pixels > -gHelpCurrentPos) pixels = -gHelpCurrentPos;
    if (pixels == 0) return;
    {
        InHelpPort port;
        WEScroll(0, pixels, HelpWEHandle);
    }
    gHelpCurrentPos += pixels;
    if (gHelpExtraHeight > 0)
        gVHelpScroll.value =
            SInt16(std::clamp<double>(-gHelpCurrentPos / Divisor(), 0, gVHelpScroll.maximum));
    DrawHelpScrollBar();
}

void VHelpScrollGlue(SInt16 newValue, SInt16 oldValue) {
    if (newValue == oldValue || !HelpWEHandle) return;
    const SInt32 pixels = SInt32((SInt32(newValue) - oldValue) * Divisor());
    {
        InHelpPort port;
        WEScroll(0, -pixels, HelpWEHandle);
    }
    gHelpCurrentPos -= pixels;
    DrawHelpScrollBar();
}

void HelpScrollStep(SInt16 part, SInt16 step) {
    if (gHelpExtraHeight <= 0) return;
    const SInt32 page = std::max<SInt32>(2, SInt32(gHelpPageScrollSize / Divisor()));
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
    HelpScrollThisMuch(SInt32(-(units * Divisor())));
}

void HelpScrollToCharacter(SInt32 offset) {
    if (!HelpWEHandle || offset < 0 || !myHelpWindow) return;
    {
        InHelpPort port;
        LongRect dest;
        WEGetDestRect(&dest, HelpWEHandle);
        if (dest.top != gHelpTextRect.top) WEScroll(0, gHelpTextRect.top - dest.top, HelpWEHandle);
        LongPoint point;
        SInt16 lineHeight = 0;
        WEGetPoint(offset, 0, &point, &lineHeight, HelpWEHandle);
        // The line's bottom one line below the text area's top: that line is the first one shown.
        const SInt32 by = gHelpPixelSpace - (point.v + lineHeight - gHelpTextRect.top);
        if (by != 0) WEScroll(0, by, HelpWEHandle);
    }
    GetCurrentHelpPos();
}

SInt32 GetHelpZeroPositionCharacter() {
    if (!HelpWEHandle) return 0;
    const LongPoint point{gHelpTextRect.top, gHelpTextRect.left};
    SInt8 edge = 0;
    return WEGetOffset(&point, &edge, HelpWEHandle);
}

void TrackHelpScrollBar(Point where) {
    if (!myHelpWindow || !HelpWEHandle) return;
    const Rect bar = HelpScrollBarRect();
    if (where.v >= bar.bottom) return; // the size box
    const SInt16 part = BarPart(bar, where);
    if (part == kScrollThumbPart) {
        InHelpPort port;
        ScrollLiveScroll(&gVHelpScroll, &bar, where.v, VHelpScrollGlue);
    } else {
        do
            MyLiveScrollProc(kHelpWindowReference, part);
        while (StillDown());
    }
    GetCurrentHelpPos();
    geeMouseIsDown = false;
}

bool DragHelpRect(Point where, bool waitFirst) {
    if (!HelpWEHandle || !myHelpWindow) return false;
    InHelpPort port;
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
        HelpScrollThisMuch(mouse.v - lastV);
        lastV = mouse.v;
    }
    // The text follows the mouse: dragged down, it moves towards its start.
    while (StillDown()) {
        GetMouse(&mouse);
        if (mouse.v == lastV) continue;
        HelpScrollThisMuch(mouse.v - lastV);
        lastV = mouse.v;
    }
    geeMouseIsDown = false;
    return true;
}
