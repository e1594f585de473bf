// The command window's state, in one record owned by the macros: its window and item records, the field
// that had the keys, its settings and its Translucent box. The command line that command-option-slash runs
// again is the macros' (macro_services.h): it is set and run without the window. Its row in the window
// table names it (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "foundation/window_translucency.h"
#include "platform/types.h"

struct CommandWindowState {
    // The window, the screen it is on and the records of its items, null while it is closed: the code
    // that opens the window closes them, so a reset leaves them.
    OpenedDialogWindow opened;
    // The item that had the keyboard last, given back when the window comes forward.
    SInt16 lastFocus = 0;

    // The settings, kept with the preferences: the window closes once its command ran, and it shows the
    // functions window beside it.
    SInt32 autoDismiss = 0;
    SInt32 showFunctions = 0;

    Translucency translucency{};

    // Back to its start, the window it has open kept.
    void ResetTo(const CommandWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(lastFocus, autoDismiss, showFunctions, translucency)
    HELD_FIELDS(opened)
};

// The one record, defined from the macros' list (macros_globals.def).
extern CommandWindowState gCommandWindowState;
