// The mouse-wheel handler for the prompter's speed and for scrolling the windows' views.
#include "scroll/mouse_wheel.h"

#include "foundation/foundation_prefs.h"
#include "foundation/scroll_bar_parts.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "prefs/prefs_fields.h"
#include "scroll/scroll_engine.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <cstdint>

namespace {

constexpr SInt16 kVerticalAxis = 0;

} // namespace

// With finish-time pacing slowing down raises the number, otherwise it lowers it. So 32767 is the
// limit in the first case and far from it in the second, where 1 or less is.
bool WheelSlowedToItsLimit(SInt32 slowerResult, SInt16 pacingMode) {
    return pacingMode == kPacingFinishTime ? slowerResult > 32766 : slowerResult <= 1;
}

bool WheelScrollsWindow(SInt16 windowReference) {
    const WindowEntry* entry = RegisteredWindow(windowReference);
    return entry && entry->wheelScrolls;
}

// The window reference is a small number carried in the pointer itself, not an address to read
// from.
OSStatus MouseWheelHandler(const PlatformEvent& event, void* windowReference) {
    // Installed for every event of its window; only the wheel counts as input here.
    if (event.kind != EventKind::MouseWheel) return eventNotHandledErr;
    gNothingHappened = 0;
    const SInt32 delta = event.wheelDelta;
    // The axis is not looked at until after this branch, so a sideways wheel changes the speed
    // too.
    if (GetFoundationPref(FoundationPref::WheelChangesSpeed) && gShow.mode) {
        const SInt32 direction = GetFoundationPref(FoundationPref::ScrollDirection);
        // With direction 1 a delta of 3 speeds up and -3 slows down; with direction -1 it is the
        // reverse. A delta of 0 counts as faster either way.
        const bool towardDirection = (delta >= 0 && direction > 0) || (delta <= 0 && direction <= 0);
        if (towardDirection) {
            DoScrollFaster();
        } else if (WheelSlowedToItsLimit(DoScrollSlower(),
                                         SInt16(GetFoundationPref(FoundationPref::PacingMode)))) {
            // Slowed as far as it goes, the scroll is given the opposite direction, so turning the
            // wheel further the same way now speeds it up.
            SetScrollAmount(gWantScrollAmount, direction == -1 ? 1 : -1);
            UpdateInfoRect(SInt16(GetFoundationPref(FoundationPref::ShowInformation)),
                           SInt16(GetFoundationPref(FoundationPref::InfoShowsTimes)), 0);
        }
        // The other handlers still see the wheel.
        return eventNotHandledErr;
    }
    if (event.wheelAxis != kVerticalAxis) return eventNotHandledErr;
    const auto reference = SInt16(reinterpret_cast<std::intptr_t>(windowReference));
    if (WheelScrollsWindow(reference))
        MyLiveScrollProc(reference, delta > 0 ? kScrollUpPart : kScrollDownPart);
    // A vertical turn is reported as handled even when the window's view does not scroll by wheel.
    return noErr;
}
