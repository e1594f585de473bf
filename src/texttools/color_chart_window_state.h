// The colour chart window's state, in one record owned by the text tools: its window, its list of swatches
// in the order shown, the order and view asked for, the ramp's colour, the nearest-colour chain's start, the
// readout's mode and last colour, its opacity and its grid. The colours themselves are the program colour
// table's. Its row in the window table names it (WindowEntry::state); the rest of the program reads and
// writes its fields.
#pragma once

#include "foundation/hsl_colors.h"
#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/types.h"

struct ColorChartWindowState {
    // The window and the screen it is on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedWindow opened;

    // The list of ColorChartEntry records in the order shown (kept from the first draw on; the reset
    // disposes of it first), the order asked for (one of color_chart.h's orders or ramps) and the one the
    // list is in (kChartSortAgain sorts on the next draw).
    Handle list = nullptr;
    SInt16 wantOrder = 0;
    SInt16 currentOrder = -1;
    // The swatches or the ramp shown, the ramp's colour, and the colour the nearest-colour chain starts at.
    SInt16 showing = 0;
    HSLColor hslColor{};
    SInt16 firstColor = 1;
    // The readout shows lightness, saturation and hue; the colour it shows last.
    SInt16 showHSL = 0;
    SInt16 lastColorShown = 0;
    // The window's opacity in per cent.
    SInt16 opacity = 100;
    // The grid as last laid out: its columns and rows, and its swatches' width and height.
    SInt16 columns = 0;
    SInt16 rows = 0;
    SInt16 swatchWidth = 0;
    SInt16 swatchHeight = 0;
    // The window's size when the chart was last drawn: a redraw that is not forced waits for a new size.
    Rect drawnBounds{};

    // Back to its start, the window it has open kept.
    void ResetTo(const ColorChartWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(wantOrder, currentOrder, showing, hslColor, firstColor, showHSL, lastColorShown, opacity,
                 columns, rows, swatchWidth, swatchHeight, drawnBounds)
    HELD_FIELDS(opened, list)
};

// The one record, defined from its folder's list (texttools_globals.def).
extern ColorChartWindowState gColorChartWindowState;
