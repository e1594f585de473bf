// The ticks the scroll moves by: whole display frames counted from the due times of the loop timer's
// fires, so that a fire that comes a little late still moves the text by exactly one frame, at whatever
// rate the display runs.
#pragma once

#include "platform/types.h"

// The loop timer's fire in progress was due at this MonotonicMicroseconds time; 0 outside a fire.
extern UInt64 gLoopTimerDueMicros;
// The frames per second the loop timer fires at (the display's rate while scrolling, else 60).
extern double gLoopTimerFramesPerSecond;

// The tick for a fire due at `dueMicros` on a display of `framesPerSecond`: the last one plus the whole
// frames between the two due times, each 60 / framesPerSecond ticks; the part of a tick beyond the whole
// ticks carries on (FrameTickFraction). It stays within a tick or two of `ticksNow` (TickCount), and starts
// again from it after a gap in the count or a clock that went back.
UInt32 FrameTickForDueTime(UInt64 dueMicros, UInt32 ticksNow, double framesPerSecond = 60);
// The part of a tick (-1/2 to 1/2) by which the frame's exact time lies past `tick`, when `tick` is the
// one FrameTickForDueTime gave last; 0 for any other tick. Always 0 at 60 Hz.
double FrameTickFraction(UInt32 tick);
// The tick the scroll tick runs at now: the frame tick of the loop timer's fire, or ticksNow outside one;
// while the scroll keeps its own ticks, the next of them.
UInt32 ScrollFrameTick(UInt32 ticksNow);
// The frames per second of the ticks ScrollFrameTick gives: the loop timer's rate during its fire, else 60
// (the clock's ticks, or an export's own ticks, one a frame).
double ScrollTicksFramesPerSecond();
// An export that waits for its frames to be written gives the scroll ticks of its own: each call of
// ScrollFrameTick is the tick after the one before, once the clock has reached it (never ahead of the
// clock, so that the text keeps its pace and the movie lasts as long as the text moved), however far
// behind the clock they have fallen (a frame written slowly, a late fire): the ticks catch up one by one,
// each a frame of its own. The first call after turning them on answers ticksNow.
void KeepOwnFrameTicks(bool on);
bool KeepsOwnFrameTicks();
// Whether the own ticks are kept and lag the clock's tick ticksNow: the next fire may come at once.
bool OwnFrameTicksBehind(UInt32 ticksNow);
// The next frame tick starts from TickCount again, as when a scroll starts.
void ForgetFrameTicks();
