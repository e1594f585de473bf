// Drawing in a window's port for the length of a step: the port current before comes back when the step
// ends, however it ends.
#pragma once

#include "platform/drawing.h"
#include "platform/windows.h"

class PortKeeper {
  public:
    // The port of the window the variable holds, while it is open; with `flush`, what was drawn is shown
    // as the keeper goes, if the window is still open then.
    explicit PortKeeper(WindowPtr* window, bool flush = false);
    // A port of its own (none: the current one stays current).
    explicit PortKeeper(GrafPtr port);
    ~PortKeeper();
    PortKeeper(const PortKeeper&) = delete;
    PortKeeper& operator=(const PortKeeper&) = delete;

  private:
    GrafPtr saved_ = nullptr;
    WindowPtr* window_ = nullptr;
    bool flush_ = false;
};
