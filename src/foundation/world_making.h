// Making and disposing of an offscreen world at the program's pixel depth, for every part that composes
// pictures offscreen.
#pragma once

#include "platform/drawing.h"

// The depth the worlds are made at (32 unless set), a world of that depth over the rectangle (null when
// empty or out of memory), and disposing one with its pointer cleared.
SInt16 WorldDepth();
GWorldPtr NewWorld(const Rect& bounds);
void DisposeWorld(GWorldPtr* world);
