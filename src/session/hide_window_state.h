// The hide window's state, in one record owned by the session: the window that hides the desktop behind
// the program's windows, and the screen it is on. Its row in the window table names it
// (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"

struct HideWindowState {
    // The window and the screen it is drawn on, null while it is closed.
    OpenedWindow opened;

    // Back to its start, the window it has open kept.
    void ResetTo(const HideWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS()
    HELD_FIELDS(opened)
};

// The one record, defined from the session's list (session_globals.def).
extern HideWindowState gHideWindowState;
