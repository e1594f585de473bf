// The port keeper: the port saved as a step begins, put back as it ends.
#include "foundation/port_keeper.h"

PortKeeper::PortKeeper(WindowPtr* window, bool flush) : window_(window), flush_(flush) {
    GetPort(&saved_);
    if (window && *window) SetPort(GetWindowPort(*window));
}

PortKeeper::PortKeeper(GrafPtr port) {
    GetPort(&saved_);
    if (port) SetPort(port);
}

PortKeeper::~PortKeeper() {
    // The step may have closed the window: it is read again rather than kept.
    if (flush_ && window_ && *window_) QDFlushPortBuffer(GetWindowPort(*window_), nullptr);
    SetPort(saved_);
}
