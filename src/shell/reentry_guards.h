// Switches that must not start again from inside themselves: each flag is set while its switch runs (a
// dialog's loop runs the timer, which may ask for it again).
#pragma once

extern bool gStartingScroll;
extern bool gStoppingScroll;
extern bool gStartingEdit;
extern bool gStoppingEdit;
extern bool gRegisteringPrefChanges;
extern bool gSuspendingScroll;
extern bool gResumingScroll;
