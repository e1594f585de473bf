// Sliding a world's rows: the image shown is swapped for the view that starts dv rows away in the store.
// When the reserve runs out the rows shown are copied back to the far end of the store once, so a long
// scroll one way copies its pixels once per reserve of rows instead of on every move.
#include "qt/sliding_rows.h"

#include "qt/port_internal.h"

#include <cstring>
#include <new>
#include <utility>

namespace {

// True while the port shows the view its sliding store says it shows.
bool ShowsItsView(const GrafPort* port) {
    const SlidingRows* rows = port->sliding.get();
    return rows && port->image.width() == rows->width && port->image.height() == rows->height &&
           port->image.constBits() ==
               reinterpret_cast<const uchar*>(rows->store.get() + rows->top * rows->stride);
}

// Shows the view of row k in place of the one shown now.
void Show(GrafPort* port, int k) {
    SlidingRows& rows = *port->sliding;
    if (k == rows.top) return;
    std::swap(port->image, rows.views[size_t(k)]);
    std::swap(rows.views[size_t(k)], rows.views[size_t(rows.top)]);
    rows.top = k;
}

} // namespace

bool StartSliding(GrafPort* port) {
    if (!port || port->window || port->image.isNull() || port->image.depth() != 32) return false;
    if (ShowsItsView(port)) return true;
    auto rows = std::make_unique<SlidingRows>();
    rows->width = port->image.width();
    rows->height = port->image.height();
    rows->spare = rows->height;
    rows->stride = port->image.bytesPerLine() / 4;
    const size_t words = size_t(rows->stride) * size_t(rows->height + rows->spare);
    rows->store.reset(new (std::nothrow) UInt32[words]);
    if (!rows->store) return false;
    rows->top = rows->spare / 2;
    rows->views.resize(size_t(rows->spare) + 1);
    for (int k = 0; k <= rows->spare; ++k)
        rows->views[size_t(k)] = QImage(reinterpret_cast<uchar*>(rows->store.get() + k * rows->stride),
                                        rows->width, rows->height, rows->stride * 4, port->image.format());
    QImage& shown = rows->views[size_t(rows->top)];
    for (int y = 0; y < rows->height; ++y)
        std::memcpy(shown.scanLine(y), port->image.constScanLine(y), size_t(rows->width) * 4);
    std::swap(port->image, shown);
    shown = QImage();
    port->sliding = std::move(rows);
    return true;
}

bool SlideRows(GrafPort* port, int dv) {
    if (!port->sliding) return false;
    if (!ShowsItsView(port)) {
        // Something gave the port another image: it scrolls as any other port from now on.
        port->sliding.reset();
        return false;
    }
    SlidingRows& rows = *port->sliding;
    if (dv == 0 || dv >= rows.height || -dv >= rows.height) return false;
    // Row y shows what row y - dv showed: the first row shown moves by -dv.
    if (rows.top - dv < 0 || rows.top - dv > rows.spare) {
        // The reserve ran out this way: the rows shown go to the far end of the store first.
        const int far = dv < 0 ? 0 : rows.spare;
        std::memmove(rows.store.get() + far * rows.stride, rows.store.get() + rows.top * rows.stride,
                     size_t(rows.stride) * size_t(rows.height) * 4);
        Show(port, far);
    }
    Show(port, rows.top - dv);
    return true;
}
