// What the menu bar keeps.
#pragma once

#include "platform/types.h"
#include "platform/windows.h"

#include <array>
#include <set>

// A menu whose resource is there but cannot be read is reported once.
extern std::set<SInt16> gReportedDamagedMenus;
// The type of the list of windows the window list menu names (gWindowList).
using WindowMenuList = std::array<WindowPtr, 16>;
