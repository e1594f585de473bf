// A window whose content reaches past its right edge, out of sight: a full-screen window can keep a strip
// of its content (a scroll bar) off the screen without covering any of the screen beside it.
#pragma once

#include "platform/windows.h"

// Lets the content reach width pixels past the window's right edge, where the screen does not show it: the
// window on the screen is that much narrower than its content bounds and its port (0: none). The content
// keeps its place and size.
void SetWindowHiddenRightStrip(WindowPtr window, SInt16 width);
