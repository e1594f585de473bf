// The kernel's run-time state back to its start: memory and file faults, the last error codes, the clock.
#include "platform/state_reset.h"

#include "kernel_state.h"
#include "platform/clock.h"

void ResetKernelState() {
    ResetMemoryState();
    ResetFileFaults();
    ResetResourceError();
    ResetHeldFolders();
    UseRealClock();
}
