// What the built-in values keep: a buffer per built-in text, rewritten before each use, so that two of them
// can be parameters of one command; and whether a click report is only being looked at.
#pragma once

#include "platform/types.h"

inline constexpr SInt32 kBuiltInTextSize = 256;
extern char gBuiltInText[12][kBuiltInTextSize];

// Reading a click report clears it, unless the value is only being looked at.
extern bool gOnlyPeeking;
