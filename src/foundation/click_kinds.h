// The kinds of click the windows tell apart: the secondary click (the other button, or control held), and
// that click taken as a control-click by the windows whose items bring their menus or help on it.
#pragma once

#include "platform/events.h"

// A click with the secondary button or with control held.
bool SecondaryClick(const PlatformEvent& event);
// The event being handled, with control held when the click is a secondary one.
EventRecord ClickAsControlClick(const PlatformEvent& event);
