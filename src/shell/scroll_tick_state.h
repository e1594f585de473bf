// What the scroll tick keeps between ticks.
#pragma once

#include "platform/types.h"

// The scroll's ticks are whole ticks of 1/60 s, and on a display that is not at 60 Hz a frame lies a part
// of a tick off them (FrameTickFraction). Each tick the scroll keeps has its part beside it, so that the
// time between two of them, and the pixels owed for it, is exact: every frame of a 50, 75 or 144 Hz display
// pays the same distance. At 60 Hz every part is 0. The parts of the tick this call runs at, of
// gCurrentScrollTick, of gLastScrollTick and of gLastTicksForTimer.
extern double gNowTickFraction;
extern double gCurrentTickFraction;
extern double gLastScrollTickFraction;
extern double gCountdownTickFraction;
// The ticks between two steps of the smoothness, as the countdown was last loaded with: the most a step
// pays when every step must show its own ticks of motion (an export, no skipped ticks).
extern SInt32 gTicksOfAStep;
// The end-of-text actions are still to run: set by a step that moved the text, by the start of scrolling
// and by a script newly shown; they run once, on the first step that finds the text at its end. A script
// whose end is in view from the start never moves, and still ends there.
extern bool gEndActionsDue;
// Fractional steps of the falling characters, which move at their own rate per second.
extern double gFallingStepsOwed;
