// The window the operator left for the script: the one that had the keys when they were given to the
// script, so that a key pressed in the script is never taken for one meant for it.
#pragma once

#include "foundation/window_references.h"

// kNoWindowReference while the keys are in another window, when none had them before the script, or once
// that window has closed.
extern WindowReference gWindowLeftForScript;
