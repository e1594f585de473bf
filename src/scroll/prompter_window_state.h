// The prompter's window state, in one record owned by the scroll engine: the window the script scrolls in and
// the screen it is drawn on. Its row in the window table names it (WindowEntry::state); the code that opens
// and closes the prompter and follows it from screen to screen writes its fields, and the rest of the program
// reads them through ScrollWindow() and ScrollScreen().
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/windows.h"

struct PrompterWindowState {
    // The window and the screen it is drawn on, null while it is closed.
    OpenedWindow opened;

    // Back to its start, the window it has open kept.
    void ResetTo(const PrompterWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS()
    HELD_FIELDS(opened)
};

// The one record, defined from the scroll engine's list (scroll_globals.def).
extern PrompterWindowState gPrompterWindowState;

// The prompter's window, null while it is closed, and the screen it is drawn on. Read on the scroll's hot
// path: each is a plain load of the record's field.
inline WindowPtr ScrollWindow() {
    return gPrompterWindowState.opened.window;
}
inline GDHandle ScrollScreen() {
    return gPrompterWindowState.opened.device;
}
