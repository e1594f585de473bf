// A world whose whole-width scrolls move which rows show instead of the pixels: its pixels live in a store
// of twice its rows, seen through one image per first row. The prompter's text world scrolls this way on
// every tick, so its pixels are not copied each time. Private to platform/src.
#pragma once

#include "platform/types.h"

#include <QImage>

#include <memory>
#include <vector>

struct GrafPort;

struct SlidingRows {
    std::unique_ptr<UInt32[]> store;
    int width = 0, height = 0;
    int spare = 0;             // rows kept in reserve: the first row shown is 0 to spare
    qsizetype stride = 0;      // words per row
    int top = 0;               // the store's row shown first
    std::vector<QImage> views; // views[k] shows the rows from k; the one shown lives in the port instead
};

// Gives the port's pixels a store to slide in, keeping them; false (and nothing changed) for a window's
// port or an image that cannot be slid.
bool StartSliding(GrafPort* port);
// Moves the port's pixels dv rows down (up when negative) by showing other rows; false when the port
// does not slide (or no longer does: its image was replaced) or the move is not smaller than the port.
// The rows the move uncovers hold old pixels: the caller erases them.
bool SlideRows(GrafPort* port, int dv);
