// What the format commands keep between calls.
#pragma once

#include "platform/types.h"

// The step of an added text size, for the preferences.
extern SInt16 gSizeStep;
