// What happens when the user moves, resizes or closes one of the program's windows: the window's place is
// remembered in gPositionPreferences, the window is kept on a screen, and its own size or close
// operation runs.
#pragma once

#include "foundation/window_placement.h"
#include "platform/windows.h"
#include "session/shell_calls.h"

#include <span>

// Follows a resize with the mouse (the key-equivalents and colour-chart windows), no side below 80.
void DoGrow(WindowPtr window);
// Closes the window through its own closer (nothing while quitting).
void DoGoAway(WindowPtr window);
// Invalidates the 15 x 15 square at the bottom right of the window.
void InvalGrowBox(WindowPtr window);
