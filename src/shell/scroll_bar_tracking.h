// A held scroll bar arrow: the step grows with the pace of the repeats.
#pragma once

#include "platform/types.h"

// The tick of the last step and its size.
extern UInt32 gScrollBarLastTick;
extern SInt16 gScrollBarLastStep;
