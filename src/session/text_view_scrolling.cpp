// Scrolling a tool window's text view with its own bar, shared by every view that has one: each call works
// on the window, text and globals its view record points at.
#include "session/text_view_scrolling.h"

#include "foundation/event_state.h"
#include "foundation/scroll_bar_parts.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/shell_calls.h"
#include "session/text_scroll_bars.h"
#include "textengine/text_engine.h"

#include <algorithm>

namespace {

// The light grey thumb of the tool windows' own bars (the control layer's), for the bars of their texts.
constexpr RGBColor kTextViewThumbGrey{0xC800, 0xC800, 0xC800};

constexpr SInt32 kTallestText = 0x3FFFFFFF;
constexpr SInt16 kStripHeight = 16;
// How long a secondary press waits for the mouse to move before it counts as a click.
constexpr UInt32 kDragWaitTicks = 60;

// Runs with the view's port current; what was drawn meanwhile is shown at once (a scroll draws straight
// into the port, with no update to follow).
class InViewPort {
  public:
    explicit InViewPort(const ScrollingTextView& view) : window_(view.window) {
        GetPort(&saved_);
        if (*window_) SetPort(GetWindowPort(*window_));
    }
    ~InViewPort() {
        if (*window_) QDFlushPortBuffer(GetWindowPort(*window_), nullptr);
        SetPort(saved_);
    }
    InViewPort(const InViewPort&) = delete;
    InViewPort& operator=(const InViewPort&) = delete;

  private:
    WindowPtr* window_;
    GrafPtr saved_ = nullptr;
};

Rect PortBounds(const ScrollingTextView& view) {
    Rect bounds{};
    if (*view.window) GetPortBounds(GetWindowPort(*view.window), &bounds);
    return bounds;
}

double Divisor(const ScrollingTextView& view) {
    return *view.divisor > 0 ? *view.divisor : 1.0;
}

SInt16 BarPart(const ScrollingTextView& view, const Rect& bar, Point point) {
    if (point.v < bar.top + kScrollBarWidth) return kScrollUpPart;
    if (point.v >= bar.bottom - kScrollBarWidth) return kScrollDownPart;
    const Rect& thumb = view.barControl->thumb;
    if (!EmptyRect(&thumb) && point.v < thumb.top) return kScrollPageUpPart;
    if (!EmptyRect(&thumb) && point.v >= thumb.bottom) return kScrollPageDownPart;
    return kScrollThumbPart;
}

} // namespace

Rect TextViewBarRect(const ScrollingTextView& view) {
    const Rect port = PortBounds(view);
    return Rect{port.top, SInt16(port.right - kScrollBarWidth), SInt16(port.bottom - kScrollBarWidth),
                SInt16(port.right + 1)};
}

void DrawTextViewBar(const ScrollingTextView& view) {
    if (!*view.window) return;
    const Rect place = TextViewBarRect(view);
    if (place.bottom - place.top < 3 * kScrollBarWidth) return;
    MyScrollControl& bar = *view.barControl;
    if (!EqualRect(&place, &bar.bar) || bar.window != *view.window) {
        bar.window = *view.window;
        // A tool window's text scrolls with the plain grey thumb of the tool windows' bars.
        bar.thumbColor = kTextViewThumbGrey;
        bar.thumbGrip = true;
        PlaceMyScrollControl(&bar, place);
    }
    bar.minimum = 0;
    bar.maximum = *view.extraHeight > 0 ? double(*view.extraHeight) : 0.0;
    bar.value = std::clamp(-double(*view.currentPos), 0.0, bar.maximum);
    RecalMyScrollControl(&bar, false, kScrollBarNormal, nullptr);
    UpdateMyScrollControl(&bar, kScrollBarNormal);
}

void ForgetTextViewBar(const ScrollingTextView& view) {
    *view.barControl = MyScrollControl{};
}

void RecalTextViewText(const ScrollingTextView& view) {
    if (!*view.text || !*view.window) return;
    const SInt32 lines = WECountLines(*view.text);
    *view.textHeight = lines > 0 ? WEGetHeight(0, lines, *view.text) : 0;
    const SInt32 first = lines > 0 ? WEGetHeight(0, 1, *view.text) : 0;
    if (first > 0) {
        *view.singleSpace = first;
        *view.pixelSpace = SInt16(std::min<SInt32>(first, 0x7FFF));
    }
    const Rect port = PortBounds(view);
    *view.textRectHeight = port.bottom - port.top - kStripHeight;
    *view.extraHeight = *view.textHeight - *view.textRectHeight;
    // Beyond this height the place of a line no longer fits the window's 32-bit positions.
    if (*view.textHeight > kTallestText) DoAbout(kTextTooTallNotice);
}

void SetTextViewScrolls(const ScrollingTextView& view) {
    if (*view.extraHeight > 0) {
        view.bar->minimum = 0;
        view.bar->maximum = GetScrollAdjustedValues(*view.extraHeight, view.divisor);
        view.bar->value = SInt16(std::clamp<double>(-*view.currentPos / Divisor(view), 0, view.bar->maximum));
        *view.pageScrollSize = SInt16(std::clamp<SInt32>(*view.textRectHeight - *view.pixelSpace, 0, 0x7FFF));
        view.bar->reference = SInt32(*view.pageScrollSize / Divisor(view));
    } else {
        *view.bar = ScrollBarValues{};
        *view.divisor = 1.0;
    }
    DrawTextViewBar(view);
}

void GetTextViewPos(const ScrollingTextView& view) {
    if (!*view.text) {
        *view.currentPos = 0;
        return;
    }
    LongRect dest;
    WEGetDestRect(&dest, *view.text);
    *view.currentPos = dest.top - view.textRect->top;
    // A text left scrolled past its end (it became shorter) comes back so that its last line is at the
    // bottom.
    const SInt32 past = -*view.currentPos - std::max<SInt32>(*view.extraHeight, 0);
    if (*view.currentPos != 0 && past > 0) {
        InViewPort port(view);
        WEScroll(0, past, *view.text);
        WEGetDestRect(&dest, *view.text);
        *view.currentPos = dest.top - view.textRect->top;
    }
    SetTextViewScrolls(view);
}

void TextViewScrollThisMuch(const ScrollingTextView& view, SInt32 pixels) {
    if (!*view.text || *view.extraHeight < 0) return;
    if (pixels < 0 && *view.currentPos + pixels < -*view.extraHeight)
        pixels = -*view.extraHeight - *view.currentPos;
    if (pixels > 0 && pixels > -*view.currentPos) pixels = -*view.currentPos;
    if (pixels == 0) return;
    {
        InViewPort port(view);
        WEScroll(0, pixels, *view.text);
    }
    *view.currentPos += pixels;
    if (*view.extraHeight > 0)
        view.bar->value = SInt16(std::clamp<double>(-*view.currentPos / Divisor(view), 0, view.bar->maximum));
    DrawTextViewBar(view);
}

void TextViewScrollGlue(const ScrollingTextView& view, SInt16 newValue, SInt16 oldValue) {
    if (newValue == oldValue || !*view.text) return;
    const SInt32 pixels = SInt32((SInt32(newValue) - oldValue) * Divisor(view));
    {
        InViewPort port(view);
        WEScroll(0, -pixels, *view.text);
    }
    *view.currentPos -= pixels;
    DrawTextViewBar(view);
}

void TextViewScrollStep(const ScrollingTextView& view, SInt16 part, SInt16 step) {
    if (*view.extraHeight <= 0) return;
    const SInt32 page = std::max<SInt32>(2, SInt32(*view.pageScrollSize / Divisor(view)));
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
    TextViewScrollThisMuch(view, SInt32(-(units * Divisor(view))));
}

void TextViewScrollToCharacter(const ScrollingTextView& view, SInt32 offset) {
    if (!*view.text || offset < 0 || !*view.window) return;
    {
        InViewPort port(view);
        LongRect dest;
        WEGetDestRect(&dest, *view.text);
        if (dest.top != view.textRect->top) WEScroll(0, view.textRect->top - dest.top, *view.text);
        LongPoint point;
        SInt16 lineHeight = 0;
        WEGetPoint(offset, 0, &point, &lineHeight, *view.text);
        // The line's bottom one line below the text area's top: that line is the first one shown.
        const SInt32 by = *view.pixelSpace - (point.v + lineHeight - view.textRect->top);
        if (by != 0) WEScroll(0, by, *view.text);
    }
    view.takePosition();
}

SInt32 TextViewOffsetAt(const ScrollingTextView& view, SInt32 height) {
    if (!*view.text) return 0;
    const LongPoint point{view.textRect->top + height, view.textRect->left};
    SInt8 edge = 0;
    return WEGetOffset(&point, &edge, *view.text);
}

void TrackTextViewBar(const ScrollingTextView& view, Point where) {
    if (!*view.window || !*view.text) return;
    const Rect bar = TextViewBarRect(view);
    if (where.v >= bar.bottom) return; // the size box
    const SInt16 part = BarPart(view, bar, where);
    if (part == kScrollThumbPart) {
        InViewPort port(view);
        ScrollLiveScroll(view.bar, &bar, where.v, view.glue);
    } else {
        do
            MyLiveScrollProc(view.windowReference, part);
        while (StillDown());
    }
    view.takePosition();
    geeMouseIsDown = false;
}

bool DragTextView(const ScrollingTextView& view, Point where, bool waitFirst) {
    if (!*view.text || !*view.window) return false;
    InViewPort port(view);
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
        TextViewScrollThisMuch(view, mouse.v - lastV);
        lastV = mouse.v;
    }
    // The text follows the mouse: dragged down, it moves towards its start.
    while (StillDown()) {
        GetMouse(&mouse);
        if (mouse.v == lastV) continue;
        TextViewScrollThisMuch(view, mouse.v - lastV);
        lastV = mouse.v;
    }
    geeMouseIsDown = false;
    return true;
}
