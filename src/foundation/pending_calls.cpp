// The observer of stand-in operations (see pending_calls.h).
#include "foundation/pending_calls.h"

void SetPendingCallObserver(PendingCallObserver observer) {
    gPendingCallObserver = observer;
}

void NotePendingCall(const char* name) {
    if (gPendingCallObserver) gPendingCallObserver(name);
}
