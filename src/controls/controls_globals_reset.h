// Putting the globals of the tool windows' controls back to the values they hold when the program starts.
#pragma once

// Every plain value (focus, type-select, the dial's angle) returns to its start value. The registries the
// windows fill are left alone: the code that opens a window closes it.
void ResetControlsGlobals();
