// The keys every tool window with fields treats alike, whatever else its own key step does.
#pragma once

#include "controls/control_records.h"
#include "platform/events.h"

// Tab and Shift+Tab give the keys to the window's next or previous field; Escape, while the text scrolls,
// takes the prompter back to editing rather than staying in the window. True when `key` was one of these
// and is done with.
bool ToolWindowMoveKey(WindowReference reference, MyDialogHandle dialog, const PlatformEvent& key);
