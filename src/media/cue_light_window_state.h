// The cue light window's state, in one record owned by the media: its window and the screen it is on. Its
// settings (shown, its place) are the record window's (record_window_state.h), and its blinking is the
// periodic timer's. The rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"

struct CueLightWindowState {
    // The window and the screen it is on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedWindow opened;

    // Back to its start, the window it has open kept.
    void ResetTo(const CueLightWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS()
    HELD_FIELDS(opened)
};

// The one record, defined from the media's list (media_globals.def).
extern CueLightWindowState gCueLightWindowState;
