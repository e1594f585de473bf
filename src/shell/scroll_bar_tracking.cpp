// Tracking the scroll bars and lists while a button or the wheel is held: each step's size grows with the
// pace of the steps (a slow first click moves one unit, quick repeats move more), and the step moves the
// view of its window.
#include "session/shell_calls.h"

#include "foundation/scroll_bar_parts.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_editor.h"
#include "media/media_queue_window_state.h"
#include "media/media_windows.h"
#include "platform/clock.h"
#include "scroll/edit_window.h"
#include "scroll/scroll_position.h"
#include "shell/scroll_bar_tracking.h"
#include "shell/shell_side.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>

namespace {

// The step by the ticks since the previous one: the text views' bars accelerate further than the lists.
SInt16 StepFor(bool textView, UInt32 dt) {
    if (textView) {
        if (dt <= 9) return gScrollBarLastStep < 20 ? 20 : 50;
        if (dt <= 19) return gScrollBarLastStep > 4 ? 20 : 5;
        if (dt <= 39) return 5;
        return 1;
    }
    if (dt <= 4) return gScrollBarLastStep < 8 ? 8 : 20;
    if (dt <= 14) return gScrollBarLastStep > 32 ? 8 : 3;
    if (dt <= 29) return 3;
    return 1;
}

SInt32 Movement(SInt16 part, SInt32 value, SInt32 minimum, SInt32 maximum, SInt32 step, SInt32 page) {
    switch (part) {
    case kScrollUpPart:
        return value > minimum ? -std::min(step, value - minimum) : 0;
    case kScrollDownPart:
        return value < maximum ? std::min(maximum - value, step) : 0;
    case kScrollPageUpPart:
        return value > minimum ? -std::min(page - 1, value - minimum) : 0;
    case kScrollPageDownPart:
        return value < maximum ? std::min(maximum - value, page - 1) : 0;
    default:
        return 0;
    }
}

// A text window's view moves by its bar's step, a page less a line for a page.
void TextWindowScrollStep(TextWindow& tw, SInt16 part, SInt16 step, void (*scroll)(SInt32 pixels)) {
    const SInt32 movement = Movement(part, tw.bar.value, tw.bar.minimum, tw.bar.maximum, step,
                                     std::max<SInt32>(2, SInt32(tw.pageScrollSize / tw.divisor)));
    if (movement == 0) return;
    scroll(SInt32(-(movement * tw.divisor)));
}

// The text merge list and the hypertext drawer move a row a step, a page less a row for a page.
SInt32 RowsOfStep(SInt16 part, SInt32 page) {
    return part == kScrollUpPart         ? -1
           : part == kScrollDownPart     ? 1
           : part == kScrollPageUpPart   ? -page
           : part == kScrollPageDownPart ? page
                                         : 0;
}

} // namespace

void PrompterScrollStep(SInt16 part, SInt16 step) {
    ScrollBarValues& bar = gVScrollScroll;
    if (part == kScrollThumbPart) {
        VScrollScrollGlue(SInt16(bar.value - bar.minimum), bar.value);
        return;
    }
    const SInt32 page = std::max<SInt32>(2, gScrollPageScrollSize);
    const SInt32 movement = Movement(part, bar.value, bar.minimum, bar.maximum, step, page);
    if (movement == 0) return;
    const double divisor = gVScrollScrollDivisor > 0 ? gVScrollScrollDivisor : 1.0;
    const SInt32 pixels = SInt32(-(movement * divisor));
    // An arrow step (a wheel notch among them) glides there in growing and shrinking steps, each drawn;
    // a page jumps at once.
    if (part == kScrollUpPart || part == kScrollDownPart)
        JumpScroll(pixels);
    else
        ScrollScrollThisMuch(pixels, 0);
}

void EditWindowScrollStep(SInt16 part, SInt16 step) {
    TextWindowScrollStep(gEditWindowState.view, part, step, EditScrollThisMuch);
}

void ScrollMonitorScrollStep(SInt16 part, SInt16 step) {
    TextWindowScrollStep(gScrollMonitorState.view, part, step, ScrollMonitorScrollThisMuch);
}

void MediaQueueScrollStep(SInt16 part, SInt16 step) {
    // The list scrolls by rows over its overflow; the position is in pixels.
    GetCurrentMediaQueuePos();
    const SInt32 row = std::max<SInt32>(1, gMediaQueueWindowState.singleSpace);
    const SInt32 maximum = std::max<SInt32>(0, (gMediaQueueWindowState.extraHeight + row - 1) / row);
    const SInt32 page = std::max<SInt32>(2, RectHeight(gMediaQueueWindowState.listRect) / row);
    const SInt32 movement = Movement(part, -gMediaQueueWindowState.currentPos / row, 0, maximum, step, page);
    if (movement != 0) MediaQueueScrollThisMuch(SInt16(movement));
}

void TextMergeScrollStep(SInt16 part, SInt16) {
    if (const SInt32 rows = RowsOfStep(part, 4)) TextMergeScrollThisMuch(rows);
}

void HypertextDrawerScrollStep(SInt16 part, SInt16) {
    if (const SInt32 rows = RowsOfStep(part, std::max<SInt16>(gHypertextWindowState.pageScrollSize, 1)))
        HypertextScrollThisMuch(rows);
}

// The window's row says how its view moves a step; the editors and the other lists move their views
// themselves.
void ShellSide::MyLiveScrollProc(SInt16 windowReference, SInt16 part) {
    const WindowEntry* entry = RegisteredWindow(windowReference);
    const UInt32 now = TickCount();
    const SInt16 step = StepFor(entry && entry->textScrollSteps, now - gScrollBarLastTick);
    gScrollBarLastStep = step;
    gScrollBarLastTick = now;
    if (entry && entry->scrollStep) entry->scrollStep(part, step);
}
