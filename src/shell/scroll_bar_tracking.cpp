// Tracking the scroll bars and lists while a button or the wheel is held: each step's size grows with the
// pace of the steps (a slow first click moves one unit, quick repeats move more), and the step moves the
// view of its window.
#include "session/shell_calls.h"

#include "foundation/scroll_bar_parts.h"
#include "foundation/window_references.h"
#include "macros/macro_editor.h"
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

constexpr SInt16 kEditReference = kEditWindowReference;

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

} // namespace

void ShellSide::MyLiveScrollProc(SInt16 windowReference, SInt16 part) {
    const UInt32 now = TickCount();
    const bool textView = windowReference == kPrompterWindowReference || windowReference == kEditReference ||
                          windowReference == kHelpWindowReference ||
                          windowReference == kMacroEditorWindowReference;
    const SInt16 step = StepFor(textView, now - gScrollBarLastTick);
    gScrollBarLastStep = step;
    gScrollBarLastTick = now;
    if (windowReference == kHelpWindowReference) return HelpScrollStep(part, step);
    if (windowReference == kMacroEditorWindowReference) return MacroEditorScrollStep(part, step);
    if (windowReference == kEditReference || windowReference == kScrollMonitorWindowReference) {
        TextWindow& tw = windowReference == kEditReference ? gEditView : gScrollMonitorView;
        const SInt32 movement = Movement(part, tw.bar.value, tw.bar.minimum, tw.bar.maximum, step,
                                         std::max<SInt32>(2, SInt32(tw.pageScrollSize / tw.divisor)));
        if (movement == 0) return;
        const SInt32 pixels = SInt32(-(movement * tw.divisor));
        return windowReference == kEditReference ? EditScrollThisMuch(pixels)
                                                 : ScrollMonitorScrollThisMuch(pixels);
    }
    if (windowReference == kMediaQueueWindowReference) {
        // The list scrolls by rows over its overflow; the position is in pixels.
        GetCurrentMediaQueuePos();
        const SInt32 row = std::max<SInt32>(1, gMediaQueueSingleSpace);
        const SInt32 maximum = std::max<SInt32>(0, (gMediaQueueExtraHeight + row - 1) / row);
        const SInt32 page = std::max<SInt32>(2, RectHeight(gMediaQueueListRect) / row);
        const SInt32 movement = Movement(part, -gMediaQueueCurrentPos / row, 0, maximum, step, page);
        if (movement != 0) MediaQueueScrollThisMuch(SInt16(movement));
        return;
    }
    // The text merge list and the hypertext drawer move a row a step, a page less a row for a page.
    if (windowReference == kTextMergeWindowReference || windowReference == kHypertextDrawerWindowReference) {
        const SInt32 page =
            windowReference == kTextMergeWindowReference ? 4 : std::max<SInt16>(gHypertextPageScrollSize, 1);
        const SInt32 rows = part == kScrollUpPart         ? -1
                            : part == kScrollDownPart     ? 1
                            : part == kScrollPageUpPart   ? -page
                            : part == kScrollPageDownPart ? page
                                                          : 0;
        if (rows == 0) return;
        return windowReference == kTextMergeWindowReference ? TextMergeScrollThisMuch(rows)
                                                            : HypertextScrollThisMuch(rows);
    }
    // The editors and the other lists come with them.
    if (windowReference != kPrompterWindowReference) return;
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
