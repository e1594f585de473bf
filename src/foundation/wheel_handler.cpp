// The mouse-wheel handler the windows install, as the layer above puts it in place.
#include "foundation/wheel_handler.h"

void SetMouseWheelHandler(EventHandlerProc handler) {
    gMouseWheelHandler = handler;
}

EventHandlerProc GetMouseWheelHandler() {
    return gMouseWheelHandler;
}
