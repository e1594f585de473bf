// Opening a tool window behind the front window, for a window the program opens by itself for the operator
// to look at while the front window keeps the activation and the keys (the scroll monitor a show opens).
#pragma once

#include "foundation/window_references.h"

// As OpenToolWindow (session/tool_window_opening.h), a window not open yet made behind the front window; an
// open one is left where it stands.
bool OpenToolWindowBehindFront(WindowReference reference);
