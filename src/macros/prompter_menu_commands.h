// Menu commands that macro commands perform on the prompter, as if the operator chose them there.
#pragma once

#include "macros/macro_params.h"
#include "session/forced_commands.h"

// A setting switched by its menu item, only when it differs from the wanted one in P1 (the toggle
// rule of MacroSlots); no P1 changes nothing.
void SwitchByMenu(const MacroSlots& p, bool current, SInt16 menu, SInt16 item);
// The prompter laid out again for its window, after the screen rectangles are flipped back while scrolling.
void ResizePrompter();
