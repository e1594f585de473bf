// Waiting a number of ticks while the program goes on.
#pragma once

#include "platform/types.h"

// The main timer's step (the shell's TimerAction), which the shell installs at start-up; until then a
// wait, a held button or a dragged slider runs none.
void SetMainTimerStep(void (*step)());
// The step installed: wiring made once at start-up, not state, so the resets leave it.
using MainTimerStep = void (*)();
extern MainTimerStep gMainTimerStep;
// Runs the main timer's step once, when one is installed.
void RunMainTimerStep();

// Waits `ticks` ticks (1/60 s), handling events and running the main timer's step once at the start and
// once each time the tick count moves; stores the final tick count when endTicks is given.
void MyDelay(UInt32 ticks, UInt32* endTicks);
