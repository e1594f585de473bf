// The scroll monitor's state, in one record owned by the scroll engine: its window and the layout and scroll
// numbers of the text it shows. That text view, a copy of the script laid out as the prompter lays it, is
// the session's (ScrollMonitorWEHandle, session/prompter_state.h), where the features that colour it read
// it. Its row in the window table names it (WindowEntry::state); the rest of the program reads and writes
// its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "scroll/text_window.h"
#include "session/prompter_state.h"

// What kind of text window the monitor is: its resource, place, format and layout.
extern const TextWindowKind kMonitorKind;

struct ScrollMonitorState {
    // The window and the screen it is on, null while it is closed.
    OpenedWindow opened;
    // The layout and scroll numbers of its text view, pointing at the window above and at the view.
    TextWindow view{&kMonitorKind, &opened.window, &opened.device, &ScrollMonitorWEHandle};

    // The window and the view's numbers live as long as the window is open (the view's numbers are put back
    // by ResetTextWindow), so a reset leaves both; the view keeps pointing at this record's own window.
    void ResetTo(const ScrollMonitorState&) {}

    RESET_FIELDS()
    HELD_FIELDS(opened, view)
};

// The one record, defined from the scroll engine's list (scroll_globals.def).
extern ScrollMonitorState gScrollMonitorState;
