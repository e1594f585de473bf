// What a tool window's state record holds while the window is open, and the reset that keeps it.
#pragma once

#include "platform/windows.h"

struct MyDialogRec;

// The window and the screen it is on, null while it is closed: the code that opens the window closes it, so
// a reset of the window's record leaves them.
struct OpenedWindow {
    WindowPtr window = nullptr;
    GDHandle device = nullptr;
};

// The window, the screen it is on and the records of its controls, null while it is closed: the code that
// opens the window closes them, so a reset of the window's record leaves them.
struct OpenedDialogWindow {
    WindowPtr window = nullptr;
    GDHandle device = nullptr;
    MyDialogRec* dialog = nullptr;
};

// Puts a window's state record back to its start, the window it has open kept.
template <class State> void ResetKeepingOpened(State& state, const State& start) {
    const auto held = state.opened;
    state = start;
    state.opened = held;
}
