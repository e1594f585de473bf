// Opening and closing a tool window as its row in the window registry says (foundation/window_registry.h,
// ToolWindowOpening): the steps every tool window takes are done here once, and the window's own set-up
// and tear-down are the steps its row names.
#pragma once

#include "foundation/window_references.h"

// Opens the window of reference from its row, or brings it forward when it is open (showing it again when
// its row says so). False when it is not open afterwards: it has no row to open from, it is opening
// already, or its resource, its controls or its own steps failed (what was made is undone).
bool OpenToolWindow(WindowReference reference);
// Closes it: its own tear-down, then its controls and the window (not disposed when alreadyGone, the
// desktop having taken it); the prompter's port is current afterwards. Nothing while it is closed or
// closing already.
void CloseToolWindow(WindowReference reference, bool alreadyGone = false);
