// Where each subsystem keeps the window of references 1 to 27 and the worlds of references 28 to 32; a
// reference whose place is not set names no window. Wiring made once at start-up, not state: the resets
// leave it.
#pragma once

#include "foundation/window_references.h"

#include <array>

struct WindowSlot {
    WindowPtr* window = nullptr;
    GDHandle* device = nullptr;
};

using WindowSlots = std::array<WindowSlot, kLastWindowReference>;
using WorldSlots = std::array<GWorldPtr*, kLastWorldReference - kFirstWorldReference + 1>;
extern WindowSlots gWindowSlots;
extern WorldSlots gWorldSlots;
