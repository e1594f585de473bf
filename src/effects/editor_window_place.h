// Where the mandala and overlay editors open: their saved place at their own width, or, never placed or
// placed on a screen that is gone, against the right edge of the main screen's available area.
#pragma once

#include "platform/windows.h"
#include "prefs/companion_records.h"

// The place for the window, kept in the position preferences when it was made anew, and moved wholly inside
// the screens.
Rect EditorWindowPlace(WindowPtr window, WindowPlace slot, SInt16 width);
