// The scroll-mode branch of the timer: owed pixels from elapsed ticks, then the text moved.
#pragma once

#include "platform/types.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

// The tick of the current scroll-mode call, the tick up to which elapsed time has become owed pixels, and
// where the smoothness countdown last counted (moved on by paused time).
extern UInt32 gLastTicksForTimer;
// Extra ticks the next countdown takes off.
extern SInt32 gTicksForTimer;
// The queue script to open next, and whether one is to be opened.
extern SInt16 nexttoskipto;
extern bool skiptonext;
// Opens the queue script the end of the last one asked for, once the scroll is not paused.
void OpenNextQueueScript();
// The script as it now stands has yet to end: its end's actions (the queue's next script, the end sound
// and macro) run when the scroll next finds the text at its end, also when the text never moved.
void AwaitEndOfText();

// One scroll step at tick `now`.
void DoScrollTick(UInt32 now);
