// Painting a text's lines before they are drawn, in idle time, so that the drawing then copies pixels only.
#pragma once

#include "textengine/text_engine_types.h"

// Lays out and paints the lines between the port's rows top and bottom into the kept painted lines, so
// that drawing them later (a scroll tick uncovering them) only copies pixels and allocates nothing. Lines
// are taken from the top down, or from the bottom up when upward, and no line is begun once the monotonic
// clock has reached deadline (microseconds). True when every line of the range is painted.
bool WEPaintLinesAhead(SInt32 top, SInt32 bottom, bool upward, UInt64 deadline, WEReference we);
