// The observer of wiring faults (see wiring_faults.h).
#include "foundation/wiring_faults.h"

void SetWiringFaultObserver(WiringFaultObserver observer) {
    gWiringFaultObserver = observer;
}

void NoteWiringFault(const char* what) {
    if (gWiringFaultObserver) gWiringFaultObserver(what);
}
