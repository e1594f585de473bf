// The colour of one pixel of the main screen, whatever window covers it.
#pragma once

#include "platform/types.h"

// h and v are global coordinates from the main screen's top-left corner (v grows downward). The components
// are 16-bit (0-65535). False, with nothing written, where the screen cannot be read (a display that
// refuses to be grabbed, or a point off the main screen).
bool ReadScreenPixelColor(int h, int v, UInt16* red, UInt16* green, UInt16* blue);
