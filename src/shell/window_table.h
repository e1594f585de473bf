// The entries of the program's windows in the registry of windows, and the free-wheeling steps run
// through it.
#pragma once

// Installed once by InstallLayerHooks.
void RegisterProgramWindows();
// The free-wheeling step of every open window that has one; from the timer.
void RunWindowIdleSteps();
