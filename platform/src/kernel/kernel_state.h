// The kernel files' resets of their run-time state, gathered by ResetKernelState (platform/state_reset.h).
#pragma once

void ResetMemoryState();
void ResetFileFaults();
void ResetResourceError();
void ResetHeldFolders();
