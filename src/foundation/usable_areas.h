// The parts of the screens a window may stand in.
#pragma once

#include "platform/geometry.h"
#include "platform/windows.h"

#include <vector>

// The usable areas of the screens there are now (main screen first), the main one starting below the
// prompter's menu bar for every window but the prompter.
std::vector<Rect> UsableAreasFor(WindowPtr window);
