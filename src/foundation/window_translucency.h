// A tool window's Translucent box, the same record for every window that has one.
#pragma once

#include "platform/types.h"

struct Translucency {
    // The box is checked: the window stands at half opacity.
    bool on = false;
    // The ticks left of the offer to hide the window that checking the box starts (0: none): a second click
    // meanwhile hides it.
    SInt32 wait = 0;
    // The window was hidden by that second click; asked to open, it is shown again.
    bool hidden = false;
};
