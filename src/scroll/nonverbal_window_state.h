// The nonverbal cues window's state, in one record owned by the scroll engine: its window and the port its
// text draws in, the layout of its text and the text's scroll position, and whether it still stands where
// it was opened. The cues' text is the show's: its view, its copy and the words counted in it are the
// session's (NonverbalWEHandle, myNonverbalText, session/prompter_state.h), and the offscreen worlds it is
// drawn through are the prompter's. Its row in the window table names it (WindowEntry::state); the rest of
// the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/types.h"

struct NonverbalWindowState {
    // The window and the screen it is on, null while it is closed.
    OpenedWindow opened;
    // The port the text draws in: the window's, or the offscreen world standing in for it while the window
    // is drawn mirrored; null while the window is closed. Opened and closed with the window, so a reset
    // leaves it.
    GrafPtr port = nullptr;

    // The text's rectangle; a line's height and the text's height in pixels; the text's scroll position.
    Rect boxRect{};
    SInt16 singleSpace = 0;
    SInt16 pixelSpace = 0;
    double currentPos = 0;
    // The window has not been moved to its display place since it opened.
    bool hasntMoved = false;

    // Back to its start, the window and its port kept.
    void ResetTo(const NonverbalWindowState& start) {
        const GrafPtr held = port;
        ResetKeepingOpened(*this, start);
        port = held;
    }

    RESET_FIELDS(boxRect, singleSpace, pixelSpace, currentPos, hasntMoved)
    HELD_FIELDS(opened, port)
};

// The one record, defined from the scroll engine's list (scroll_globals.def).
extern NonverbalWindowState gNonverbalWindowState;
