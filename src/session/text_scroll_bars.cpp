// A text scroll bar's values scaled into 16 bits, and its thumb dragged live: the text follows it while
// the button is held.
#include "session/text_scroll_bars.h"

#include "platform/events.h"

#include <algorithm>

namespace {

constexpr SInt32 kLargestBarValue = 32767;
// The arrows and the thumb's own length take this much of the bar; the rest maps onto the range.
constexpr SInt16 kBarEnds = 45;

} // namespace

SInt16 GetScrollAdjustedValues(SInt32 range, double* ratio) {
    if (range < 1) {
        if (ratio) *ratio = 1;
        return 0;
    }
    // The smallest whole divisor that brings the range within the bar's 16 bits.
    const SInt32 q = range / (range / (kLargestBarValue + 1) + 1);
    if (ratio) *ratio = double(range) / double(q);
    return SInt16(q);
}

void ScrollLiveScroll(ScrollBarValues* bar, const Rect* barRect, SInt16 startV, ScrollBarGlue glue) {
    if (!bar || !barRect || !glue) return;
    const SInt32 start = bar->value, maximum = bar->maximum;
    const SInt32 travel = RectHeight(*barRect) - kBarEnds;
    if (travel <= 0 || maximum <= 0) {
        while (StillDown()) {
        }
        return;
    }
    // Anywhere across, as long as the mouse stays within the bar's height.
    auto follow = [&] {
        Point mouse;
        GetMouse(&mouse);
        if (mouse.v < barRect->top || mouse.v >= barRect->bottom) return;
        const SInt32 value =
            std::clamp<SInt32>(start + SInt32(double(mouse.v - startV) / travel * maximum), 0, maximum);
        if (value == bar->value) return;
        const SInt16 old = bar->value;
        bar->value = SInt16(value);
        glue(bar->value, old);
    };
    while (StillDown())
        follow();
    follow(); // where the button was let go
}
