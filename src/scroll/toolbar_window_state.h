// The toolbar's state, in one record owned by the scroll engine: its window, how many buttons it shows and
// the grid they were last laid out in. The list of buttons is the program's, read once at start-up
// (gToolbarButtonList). Its row in the window table names it (WindowEntry::state); the rest of the program
// reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/types.h"

// Buttons a row, rows and the side of a button's square cell, pixels.
struct ToolbarGrid {
    SInt16 perRow = 0, rows = 0, size = 0;
};

struct ToolbarWindowState {
    // The window and the screen it is on, null while it is closed.
    OpenedWindow opened;
    // The buttons shown; the buttons a row, the rows and the cell's side as last laid out.
    SInt16 buttonCount = 0;
    SInt16 horizontalCount = 0;
    SInt16 verticalCount = 0;
    SInt16 buttonSize = 0;
    // The window's grid as last laid out.
    ToolbarGrid grid;

    // Back to its start, the window it has open kept.
    void ResetTo(const ToolbarWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(buttonCount, horizontalCount, verticalCount, buttonSize, grid)
    HELD_FIELDS(opened)
};

// The one record, defined from the scroll engine's list (scroll_globals.def).
extern ToolbarWindowState gToolbarWindowState;
