// Picking a colour from the screen: the colour of one pixel of the main screen.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

// The colour at global point (h, v), v growing downward from the main screen's top. Where the screen
// cannot be read it says so once through the error reporter, leaves the colour as it was and answers false.
bool getScreenPixelColor(SInt16 h, SInt16 v, RGBColor* colour);
