// What the program's colours keep: the standard colour table, read once from the program's resources; the
// colour menus made, which stay for the run; and the hooks the program installs once (the resets leave them).
#pragma once

#include "platform/drawing.h"
#include "platform/menus.h"

#include <vector>

extern Handle gStandardColors;
extern std::vector<MenuRef> gColorMenus;

using CheckColorMenuHook = void (*)(MenuRef menu);
using CheckColorWindowsHook = void (*)();
extern CheckColorMenuHook gCheckColorMenu;
extern CheckColorWindowsHook gCheckColorWindows;
extern const RGBColor* gPaddingColor;
