// The keys every tool window with fields treats alike, whatever else its own key step does.
#pragma once

#include "controls/control_records.h"
#include "platform/events.h"

// Tab and Shift+Tab give the keys to the window's next or previous field. True when `key` was one of these
// and is done with. (Escape is not the window's: it ends the scroll while the text scrolls, else it closes
// the window with the keys, as the window's row says.)
bool ToolWindowMoveKey(WindowReference reference, MyDialogHandle dialog, const PlatformEvent& key);
