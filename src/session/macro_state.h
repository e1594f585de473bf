// What every part reads of the running macros: whether one runs, the answer it gives the next modal dialog,
// and whether it forces a menu command through.
#pragma once

#include "platform/types.h"

// Non-zero while any macro runs.
extern SInt16 gMacroRunning;
// The item the next modal dialog takes by itself (0 none), set from a running macro; never taken by a
// question about the operator's own work (session/preset_answers.h).
extern SInt16 gAutoDialogAnswer;
// Non-zero while a macro or the command window forces a menu command through.
extern SInt32 gForceCommandFromMacro;
// True while a hypertext link's command line runs: a document's links come from whoever wrote the
// document, so what the line writes is asked about as for a running macro.
extern bool gLinkCommandRunning;
