// Putting the platform's run-time state back to its start, so that the program's tests, run one after
// another in one process, cannot reach each other through what the platform keeps between calls.
#pragma once

// The test doubles' answers, counts and faults (file dialogs, colour picker, pop-up menus, print dialogs,
// file and memory faults, spelling folders, fake clock and screens, recorded web addresses), the last error
// codes of memory and resources, the input state (buttons, keys, modifiers, clicks, wheel remainders), a
// pending quit, menu choices waiting to be delivered, the cursor's shape and hiding, an unfinished polygon,
// the count of display mode switches and the frame pacing (chosen, measured or being probed). What lives
// for the whole process stays: the application object, loaded fonts, open resource files, windows,
// dialogs, timers, installed handlers and the connections to the display.
void ResetPlatformState();
// The part of it in the kernel, which build tools link without the rest.
void ResetKernelState();
