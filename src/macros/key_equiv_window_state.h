// The key equivalents window's state, in one record owned by the macros: its window, its wheel direction
// as the preferences keep it, the key card's text, where it is dragged to and its momentum, its opacity and
// the size it was last drawn at. Its colours are the session's (session/macro_window_settings.h), since the
// colour chart sets them too. Its row in the window table names it (WindowEntry::state); the rest of the
// program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/types.h"

struct KeyEquivWindowState {
    // The window and the screen it is on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedWindow opened;

    // The wheel direction (+1 or -1), kept with the preferences.
    SInt16 scrollDir = 1;

    // The key card's text, loaded on first drawing and kept; null until then.
    Handle text = nullptr;
    // How far the text is shifted right and down, in pixels, and the momentum per step that is subtracted
    // from the offsets after a drag, with the tick its next step is due at.
    SInt16 offsetX = 0;
    SInt16 offsetY = 0;
    SInt16 momentumX = 0;
    SInt16 momentumY = 0;
    UInt32 momentumTime = 0;
    // How opaque the window is, in per cent.
    SInt16 opacity = 100;
    // The size the window was last drawn at, so that a redraw for an unchanged size can be skipped.
    SInt16 lastWidth = 0;
    SInt16 lastHeight = 0;

    // Back to its start, the window it has open kept.
    void ResetTo(const KeyEquivWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(scrollDir, offsetX, offsetY, momentumX, momentumY, momentumTime, opacity, lastWidth,
                 lastHeight)
    HELD_FIELDS(opened, text)
};

// The one record, defined from the macros' list (macros_globals.def).
extern KeyEquivWindowState gKeyEquivWindowState;
