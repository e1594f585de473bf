// The mouse wheel: over a scrolling prompter it changes the speed (when the preferences say so),
// elsewhere it scrolls the view of the window it turns over.
#pragma once

#include "platform/events.h"

// The handler the windows install for the wheel (foundation/wheel_handler.h), with their window reference
// as user data.
OSStatus MouseWheelHandler(const PlatformEvent& event, void* windowReference);

// Whether a slowing step reached the slowest pace, where the wheel turns the direction round instead:
// a rate of 1 or less, or in the finish-time mode (2) a time above 32766.
bool WheelSlowedToItsLimit(SInt32 slowerResult, SInt16 pacingMode);

// Window references whose views the wheel scrolls, as their rows say.
bool WheelScrollsWindow(SInt16 windowReference);
