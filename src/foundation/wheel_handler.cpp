// The mouse-wheel handler the windows install, as the layer above puts it in place.
#include "foundation/wheel_handler.h"

#include "foundation/wiring_faults.h"

void SetMouseWheelHandler(EventHandlerProc handler) {
    gMouseWheelHandler = handler;
}

EventHandlerProc GetMouseWheelHandler() {
    if (!gMouseWheelHandler) NoteWiringFault("a window asks for the wheel's handler and none is installed");
    return gMouseWheelHandler;
}
