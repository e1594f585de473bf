// What macros read of the application's own state: whether another program is in front, and whether the
// prompter was drawn anew since they last asked.
#include "shell/event_handlers.h"
#include "shell/shell_services.h"

bool IsApplicationInBackground() {
    return inBackground;
}

bool TakeNeedsUpdate() {
    const bool needed = gNeedsUpdate;
    gNeedsUpdate = false;
    return needed;
}
