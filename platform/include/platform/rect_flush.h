// Showing one rectangle of a window's port without making a region, for flushes that run every tick.
#pragma once

#include "platform/drawing.h"

// Shows the rectangle r (local coordinates) of a window's port; makes no region, so it allocates nothing.
void QDFlushPortRect(CGrafPtr port, const Rect* r);
