// What the scroll engine's Parts not yet built provide to the rest of the program, in their least form.
// Each definition moves to its own file when its Part is built.
#include "scroll/bookmarks.h"

void SetBookmarkMenuItem(SInt32, SInt16, SInt16) {}

// ---- The scroll's times, as macros read them ----
#include "foundation/pending_calls.h"
#include "scroll/scroll_position.h"
double ScrollSecondsLeft() {
    NOTE_PENDING_CALL();
    return 0;
}
double ScrollSecondsPassed() {
    NOTE_PENDING_CALL();
    return 0;
}
