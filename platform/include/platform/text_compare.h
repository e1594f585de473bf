// Comparing two Mac Roman texts as the desktop's language sorts them, so that names the user sees are
// matched and ordered the way the user expects.
#pragma once

#include "platform/types.h"

// Negative when a sorts before b, 0 when the language holds them equal, positive after.
SInt16 CompareText(const void* a, const void* b, SInt16 aLength, SInt16 bLength);
