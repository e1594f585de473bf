/*
 * Tells a secondary click from a plain one by the platform event, and marks it as a control-click
 * in a copy of curEvent, so curEvent itself stays unchanged.
 */
#include "foundation/click_kinds.h"

#include "foundation/event_state.h"

bool SecondaryClick(const PlatformEvent& event) {
    return event.button != 0 || (event.modifiers & controlKey);
}

EventRecord ClickAsControlClick(const PlatformEvent& event) {
    EventRecord click = curEvent;
    if (SecondaryClick(event)) click.modifiers = UInt16(click.modifiers | controlKey);
    return click;
}
