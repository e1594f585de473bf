// The entries of the program's windows in the registry of windows, and the free-wheeling steps run
// through it.
#pragma once

#include "platform/types.h"

// Installed once by InstallLayerHooks: the prompter's and the script's windows, then the tool windows,
// the table made afresh. Answers the rows refused for naming a reference another row has (none).
SInt16 RegisterProgramWindows();
void RegisterToolWindows();
// What a menu command answers when it leaves itself as not done.
constexpr SInt32 kCommandNotDone = -1;
// The free-wheeling step of every open window that has one; from the timer.
void RunWindowIdleSteps();
