// What macros read of the application's own state: whether another program is in front, and whether the
// prompter was drawn anew since they last asked.
#include "session/application_state.h"

#include "session/session_globals.h"

bool IsApplicationInBackground() {
    return inBackground;
}

bool TakeNeedsUpdate() {
    const bool needed = gNeedsUpdate;
    gNeedsUpdate = false;
    return needed;
}
