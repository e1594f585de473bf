// The handlers of the desktop's events.
#pragma once

// They are installed once.
extern bool gDesktopHandlersInstalled;
