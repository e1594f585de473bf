// Showing what was drawn into a window's port. Straight from shared memory where the X server allows it;
// otherwise the pixels are written into the toolkit's backing store of the window and shown from there, or,
// where that cannot be done (child widgets in the way, a scaled screen), the widget is repainted at once
// rather than scheduled, so that a flush from a timer or a tracking loop that does not return to the event
// loop reaches the screen.
#include "port_image.h"
#include "port_internal.h"
#include "window_host.h"
#include "window_record.h"

#include <QBackingStore>
#include <QImage>
#include <QWindow>

#include <cstring>

namespace {

bool MeetsChildWidgets(const WindowHost* host, const QRect& area) {
    for (const QObject* child : host->children()) {
        if (!child->isWidgetType() || child == host->menuBar) continue;
        const auto* widget = static_cast<const QWidget*>(child);
        if (!widget->isWindow() && widget->isVisible() && widget->geometry().intersects(area)) return true;
    }
    return false;
}

// Whether the port's pixels can be copied into the image word for word: the same format, or the port's
// opaque pixels into an image with alpha.
bool SamePixels(const QImage& into, const QImage& port) {
    if (into.format() == port.format()) return true;
    return port.format() == QImage::Format_RGB32 &&
           (into.format() == QImage::Format_ARGB32 || into.format() == QImage::Format_ARGB32_Premultiplied);
}

// The port's rectangle copied straight into the window's backing store and shown from there: a repaint
// would make a paint event, a painter and regions on every flush. The region of the rectangle flushed
// last is kept, so that a flush of the same rectangle allocates nothing. False when it could not be done.
bool FlushIntoBackingStore(GrafPort* port, const QRect& imageRect) {
    WindowHost* host = port->host;
    if (!host->isWindow() || host->devicePixelRatioF() != 1.0 || !host->windowHandle()) return false;
    QBackingStore* store = host->backingStore();
    const QImage& image = port->image;
    if (!store || image.isNull() || image.depth() != 32) return false;
    const int inset = port->window ? MenuBarInset(port->window) : 0;
    const QRect target = imageRect.translated(0, inset) & QRect(QPoint(0, 0), store->size());
    if (target.isEmpty() || MeetsChildWidgets(host, target)) return false;
    static QRegion region;
    if (region.rectCount() != 1 || region.boundingRect() != target) region = QRegion(target);
    store->beginPaint(region);
    QPaintDevice* device = store->paintDevice();
    auto* into = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    if (!into || !SamePixels(*into, image) || !into->rect().contains(target)) {
        store->endPaint();
        return false;
    }
    const size_t bytes = size_t(target.width()) * 4;
    for (int y = target.top(); y <= target.bottom(); ++y)
        std::memcpy(into->scanLine(y) + size_t(target.left()) * 4,
                    image.constScanLine(y - inset) + size_t(target.left()) * 4, bytes);
    store->endPaint();
    store->flush(region, host->windowHandle());
    return true;
}

} // namespace

void FlushWindowPort(GrafPort* port, const QRegion& imageArea) {
    if (!port || !port->host || !port->host->isVisible()) return;
    if (PutPortOnScreen(port, imageArea)) return;
    if (imageArea.isEmpty() && FlushIntoBackingStore(port, port->image.rect())) return;
    if (imageArea.isEmpty())
        port->host->repaint();
    else
        port->host->repaint(imageArea.translated(0, port->window ? MenuBarInset(port->window) : 0));
}

void FlushWindowPortRect(GrafPort* port, const QRect& imageRect) {
    if (!port || !port->host || !port->host->isVisible() || imageRect.isEmpty()) return;
    if (PutPortOnScreen(port, &imageRect, 1)) return;
    if (FlushIntoBackingStore(port, imageRect)) return;
    port->host->repaint(imageRect.translated(0, port->window ? MenuBarInset(port->window) : 0));
}
