// Faults of the program's own wiring rather than of its input: a window row out of range, a window place
// past the position record, a call through a hook nobody installed, a macro command no group runs. The
// program goes on as if the call had asked for nothing; a test program installs an observer that fails
// the test reaching one, so that an addition wired wrong is caught where it is made.
#pragma once

using WiringFaultObserver = void (*)(const char* what);
// Null (the program's own) sees nothing.
void SetWiringFaultObserver(WiringFaultObserver observer);
extern WiringFaultObserver gWiringFaultObserver;
void NoteWiringFault(const char* what);
