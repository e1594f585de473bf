// The mouse-wheel handler every window whose view scrolls installs, with its window reference as user data:
// the prompter's (the wheel changes the speed while the script scrolls, else it scrolls the view under it),
// put in place once by InstallLayerHooks.
#pragma once

#include "platform/events.h"

void SetMouseWheelHandler(EventHandlerProc handler);
EventHandlerProc GetMouseWheelHandler();

extern EventHandlerProc gMouseWheelHandler;
