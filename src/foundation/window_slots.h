// Where each subsystem keeps the window of each window reference (by reference) and the worlds of references
// 28 to 32; a reference whose place is not set names no window. Wiring made once at start-up, not state: the
// resets leave it.
#pragma once

#include "foundation/window_references.h"

#include <array>

struct WindowSlot {
    WindowPtr* window = nullptr;
    GDHandle* device = nullptr;
};

using WindowSlots = std::array<WindowSlot, kWindowReferenceEnd>;
using WorldSlots = std::array<GWorldPtr*, kLastWorldReference - kFirstWorldReference + 1>;
extern WindowSlots gWindowSlots;
extern WorldSlots gWorldSlots;
