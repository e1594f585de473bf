// The edit window's state, in one record owned by the scroll engine: its window, the layout and scroll
// numbers of its text view and its tab bar. The text view holds the script, edited here as in the prompter;
// it is the session's (EditWEHandle, session/prompter_state.h), where the features that search, spell and
// colour the script read it. Its row in the window table names it (WindowEntry::state); the rest of the
// program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/geometry.h"
#include "scroll/text_window.h"
#include "session/prompter_state.h"

// What kind of text window the edit window is: its resource, place, format and layout.
extern const TextWindowKind kEditKind;

struct EditWindowState {
    // The window and the screen it is on, null while it is closed.
    OpenedWindow opened;
    // The layout and scroll numbers of its text view, pointing at the window above and at the view: its
    // text rectangle, heights, position, scroll bar and the returns added where the prompter wraps.
    TextWindow view{&kEditKind, &opened.window, &opened.device, &EditWEHandle};
    // The tab bar above the text (window coordinates), set as the window lays itself out; empty while it
    // shows none.
    Rect tabBarRect{};

    // Back to its start, the window and the view's numbers kept: they live as long as the window is open
    // (the view's numbers are put back by ResetTextWindow), and the view keeps pointing at this record's own
    // window.
    void ResetTo(const EditWindowState& start) { tabBarRect = start.tabBarRect; }

    RESET_FIELDS(tabBarRect)
    HELD_FIELDS(opened, view)
};

// The one record, defined from the scroll engine's list (scroll_globals.def).
extern EditWindowState gEditWindowState;
