// The count of the display's frames in ticks.
#pragma once

#include "platform/types.h"

// Whether the count runs, the last frame's due time, its tick and that tick's fraction; and the program's
// own ticks where the clock's are not kept, and the last of them.
extern bool gFrameClockCounting;
extern UInt64 gFrameClockLastDueMicros;
extern UInt32 gFrameClockLastTick;
extern double gFrameClockLastFraction;
extern bool gFrameClockOwnTicks;
extern bool gFrameClockOwnTicksStarted;
extern UInt32 gFrameClockLastOwnTick;
