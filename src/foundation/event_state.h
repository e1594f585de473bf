// The event being handled and the state of modal loops and mouse tracking: the shell's handlers keep them
// current, and the foundation's dialogs and filters read them.
#pragma once

#include "platform/events.h"

// The classic record of the event being handled (its modifiers are kept current by the handlers), and the
// last one seen while the button was down.
extern EventRecord curEvent;
extern EventRecord stopEvent;
// Number of modal loops in progress.
extern SInt16 gInModal;
// A mouse-down is being tracked.
extern bool geeMouseIsDown;
