// What the shell offers the rest of the program before its own code is written, in the least form that
// is safe. Each definition moves to its own file when that code is built.

// ---- What macros read of the application's state ----
#include "foundation/pending_calls.h"
#include "shell/shell_services.h"
bool IsApplicationInBackground() {
    NOTE_PENDING_CALL();
    return false;
}
bool TakeNeedsUpdate() {
    NOTE_PENDING_CALL();
    return false;
}
