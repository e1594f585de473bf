// The macro command that reads, inserts and removes the script's tab stops, at positions in pixels from
// the left of the prompter's tab bar, and keeps a default spacing and kind for stops spread over the bar.
#include "macros/macro_dispatch.h"
#include "macros/macro_texts.h"
#include "platform/drawing.h"
#include "scroll/tab_ruler.h"
#include "scroll/tab_stops.h"
#include "session/shell_calls.h"

#include <algorithm>

namespace {

constexpr SInt32 kTabPositionVariable = 18;
// These two values of P2 ask for something other than a stop. They lie above the tab kinds 0 to 3,
// so the two uses of P2 cannot clash.
constexpr SInt32 kReadPosition = 5;
constexpr SInt32 kSetDefaults = 4;
constexpr SInt32 kWidestSpread = 1800;

// Turns a distance from the bar's left edge into a point 5 pixels below its top. The clamp comes
// before the narrowing to 16 bits, so a sum of 40000 becomes 32000 instead of wrapping to a
// negative position.
bool InsertAt(SInt32 x) {
    const Point point{SInt16(gTabBarRect.top + 5),
                      SInt16(std::clamp<SInt32>(gTabBarRect.left + x, -32000, 32000))};
    InsertTab(point);
    return true;
}

// Only a stop at exactly this position is removed. The loop ends with the first match, so it does
// not read on through a list that RemoveTab has just changed.
bool RemoveAt(SInt32 x) {
    const TabList& list = CurrentTabList();
    for (SInt32 i = 0; i < std::min<SInt32>(list.count, kMaxTabStops); ++i)
        if (list.positions[i] == x) return RemoveTab(SInt16(i)) >= 0;
    return false;
}

} // namespace

// P1 is a position, or an index when reading; P2 is the kind or a request; P3 of 0 removes instead
// of inserting. Without P1, inserting spreads stops over the bar and removing clears them all.
void DoTabStopCommand(const MacroSlots& p, MacroStruct* macro) {
    const SInt32 kind = p.Given(1) ? p.Number(1) : -1;
    if (kind == kReadPosition) {
        const TabList& list = CurrentTabList();
        // An index outside the list reads as -1.
        const bool inside =
            p.Given(0) && p.Number(0) >= 0 && p.Number(0) < std::min<SInt32>(list.count, kMaxTabStops);
        SetParamNumberValue(kParamNumberVariable, kTabPositionVariable,
                            inside ? list.positions[p.Number(0)] : -1, macro);
        return;
    }
    if (kind == kSetDefaults) {
        // Only a positive spacing is accepted, because the spreading loop below steps by it and
        // would not end with 0.
        if (p.Given(0) && p.Number(0) > 0) gTabStopDefaultSpacing = p.Number(0);
        // The default kind is the one last used: a command with kind 2 followed by this request
        // makes 2 the default.
        gTabStopDefaultKind = gTabStopLastKind;
        return;
    }
    gTabStopLastKind = kind >= 0 && kind <= 3 ? SInt16(kind) : gTabStopDefaultKind;
    const bool insert = !p.Given(2) || p.Number(2) != 0;
    bool changed = false;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    if (insert) {
        // The current kind is replaced only while the stops are inserted, then put back.
        const SInt16 savedKind = gCurrentTabKind;
        gCurrentTabKind = gTabStopLastKind;
        if (p.Given(0)) {
            changed = InsertAt(p.Number(0));
        } else {
            // With a spacing of 500 the stops go to 500, 1000 and 1500. InsertAt stands first in
            // the condition so that it runs for each position; the other way round, the first
            // success would skip the rest.
            for (SInt32 x = gTabStopDefaultSpacing; x <= kWidestSpread; x += gTabStopDefaultSpacing)
                changed = InsertAt(x) || changed;
        }
        gCurrentTabKind = savedKind;
    } else if (p.Given(0)) {
        changed = RemoveAt(p.Number(0));
    } else {
        // The first stop is removed until none is left. A failed removal ends the loop, which
        // would otherwise repeat forever.
        while (CurrentTabList().count > 0 && RemoveTab(0) >= 0)
            changed = true;
    }
    if (changed) RelayAfterTabStops();
    SetPort(saved);
}
