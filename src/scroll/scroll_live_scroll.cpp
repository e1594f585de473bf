// The prompter's scroll bar: drawn in the column at the window's right edge from the scroll position, and
// its thumb tracked live so that the text follows it while the button is held.
#include "controls/scroll_controls.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "scroll/drawing_scratch.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/session_globals.h"
#include "session/text_scroll_bars.h"

#include <algorithm>

namespace {

constexpr SInt16 kBarWidth = 15;

} // namespace

Rect GetPrompterScrollBarRect() {
    Rect bounds{};
    if (ScrollWindow()) GetPortBounds(GetWindowPort(ScrollWindow()), &bounds);
    bounds.left = SInt16(bounds.right - kBarWidth);
    bounds.bottom = SInt16(bounds.bottom - kBarWidth);
    return bounds;
}

void DrawPrompterScrollBar(bool always) {
    // One bar for the prompter's life, laid out again only when the window's size changes: a scroll tick
    // that draws it allocates nothing.
    MyScrollControl& bar = gPrompterBar;
    Rect& lastThumb = gPrompterBarThumb;
    bool& drawn = gPrompterBarDrawn;
    // The bar shows the position while the text scrolls; in edit mode its column stays clear.
    if (!ScrollWindow() || gShow.mode == kScrollOff) return;
    const Rect place = GetPrompterScrollBarRect();
    if (place.bottom - place.top < 3 * kBarWidth) return;
    if (!EqualRect(&place, &bar.bar) || bar.window != ScrollWindow()) {
        bar.window = ScrollWindow();
        PlaceMyScrollControl(&bar, place);
        always = true;
    }
    bar.minimum = 0;
    bar.maximum = gScrollExtraHeight > 0 ? double(gScrollExtraHeight) : 0.0;
    bar.value = -gScrollCurrentPos;
    RecalMyScrollControl(&bar, false, kScrollBarNormal, nullptr);
    if (!always && drawn && EqualRect(&bar.thumb, &lastThumb)) return;
    lastThumb = bar.thumb;
    drawn = true;
    UpdateMyScrollControl(&bar, kScrollBarNormal);
}

void PrompterLiveScroll(SInt16 startV) {
    if (!ScrollWindow()) return;
    const WindowReference saved = GetPortReference();
    SetGWorld(GetWindowPort(ScrollWindow()), nullptr);
    const Rect bar = GetPrompterScrollBarRect();
    ScrollLiveScroll(&gVScrollScroll, &bar, startV, VScrollScrollGlue);
    SetPortByReference(saved);
    DrawPrompterScrollBar(true);
}
