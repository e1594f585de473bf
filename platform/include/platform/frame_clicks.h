// Presses on the window manager's frame of a window (its title bar or border): the manager takes them
// itself, so the window never gets them as mouse-downs. The platform hears of them where the window system
// lets it (X11) and hands each to the program's handler, from the event loop.
#pragma once

#include "platform/windows.h"

// The program's handler, installed once; null (the start) for none.
using FrameClickHandler = void (*)(WindowPtr window);
void SetFrameClickHandler(FrameClickHandler handler);
