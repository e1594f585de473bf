// Ports: the current port and device, window ports, port bounds and origin, and flushing a port to its
// window.
#include "platform/drawing.h"
#include "platform/rect_flush.h"
#include "qt/polygon_internal.h"
#include "qt/port_image.h"
#include "qt/port_internal.h"
#include "qt/shape_fill.h"

#include <algorithm>
#include <cstring>

namespace {

// Keeps the current port and device that drawing calls use implicitly, and manages the images
// behind window ports. Callers work in local coordinates; subtracting the port's origin gives
// image pixels, which is what the flush calls hand to the windows half. A null current port means
// the default port, so CurrentPort always has one to return.
GrafPort* gCurrentPort = nullptr;
GDHandle gCurrentDevice = nullptr;

// Stands in as the current port before the program sets one, so drawing always has somewhere to go.
GrafPort* DefaultPort() {
    // Built once, on first use, and then kept, so pen or colour changes made while no port is set
    // persist in it.
    static GrafPort port = [] {
        GrafPort p;
        NewPortImage(&p.image, 16, 16);
        p.clip = QRegion(WideOpenRect());
        return p;
    }();
    return &port;
}

} // namespace

bool NewPortImage(QImage* image, int width, int height) {
    *image = QImage();
    if (width < 0 || height < 0) return false;
    if (width == 0 || height == 0) return true; // a port with no pixels, as a window can have
    // Widened before multiplying, because 65536 by 65536 would overflow an int.
    if (static_cast<long long>(width) * height > kMaxPortPixels) return false;
    QImage made(width, height, QImage::Format_RGB32);
    if (made.isNull()) return false;
    // A new QImage has uninitialised pixels, so it must be filled.
    made.fill(0xFFFFFFFFu);
    *image = std::move(made);
    return true;
}

GrafPort* CurrentPort() {
    return gCurrentPort ? gCurrentPort : DefaultPort();
}
GDHandle CurrentDevice() {
    return gCurrentDevice;
}

// If the port was current, the default port takes over.
void ForgetPort(GrafPort* port) {
    if (gCurrentPort == port) gCurrentPort = nullptr;
    ForgetPolygonRecording(port);
}

GrafPort* NewWindowPort(int width, int height, WindowPtr window) {
    auto* port = new GrafPort;
    NewWindowPortImage(&port->image, width, height);
    port->clip = QRegion(WideOpenRect());
    port->window = window;
    return port;
}

void DisposeWindowPort(GrafPort* port) {
    if (!port) return;
    // Must come before the delete, while the pointers to this port can still be cleared.
    ForgetPort(port);
    delete port;
}

void ResizePortImage(GrafPort* port, int width, int height) {
    if (!port || (port->image.width() == width && port->image.height() == height)) return;
    QImage resized;
    // Keeps the old pixels rather than none.
    if (!(port->window ? NewWindowPortImage(&resized, width, height) : NewPortImage(&resized, width, height)))
        return;
    // Going from 200x100 to 150x300 keeps 150x100 pixels, copied row by row at 4 bytes each; the
    // rest stays white.
    const int keepW = std::min(width, port->image.width()), keepH = std::min(height, port->image.height());
    for (int y = 0; y < keepH; ++y)
        std::memcpy(resized.scanLine(y), port->image.constScanLine(y), size_t(keepW) * 4);
    port->image = std::move(resized);
}

void GetPort(GrafPtr* port) {
    if (port) *port = CurrentPort();
}

// Null selects the default port. The current device is unchanged, unlike in SetGWorld.
void SetPort(GrafPtr port) {
    gCurrentPort = port;
}

void GetGWorld(CGrafPtr* port, GDHandle* device) {
    if (port) *port = CurrentPort();
    if (device) *device = gCurrentDevice;
}

void SetGWorld(CGrafPtr port, GDHandle device) {
    gCurrentPort = port;
    gCurrentDevice = device;
}

// A null port means the current one. An origin of v 10, h 20 with an image 300 wide and 200 high
// gives top 10, left 20, bottom 210, right 320.
Rect* GetPortBounds(CGrafPtr port, Rect* bounds) {
    if (!bounds) return bounds;
    if (!port) port = CurrentPort();
    *bounds = Rect{port->origin.v, port->origin.h, SInt16(port->origin.v + port->image.height()),
                   SInt16(port->origin.h + port->image.width())};
    return bounds;
}

// Renumbers the image's top-left pixel without moving pixels. The clip is held in local
// coordinates and not adjusted, so it covers a different part of the image afterwards.
void SetOrigin(SInt16 h, SInt16 v) {
    CurrentPort()->origin = Point{v, h};
}

void QDFlushPortBuffer(CGrafPtr port, RgnHandle rgn) {
    if (!port || !port->window) return;
    // An empty region tells FlushWindowPort to show the whole port.
    if (!rgn) return FlushWindowPort(port, QRegion());
    // A rectangle, the common case, goes without region arithmetic, which allocates.
    if (rgn->area.rectCount() == 1) {
        const QRect r = rgn->area.boundingRect().translated(-port->origin.h, -port->origin.v);
        return FlushWindowPortRect(port, r & port->image.rect());
    }
    QRegion imageArea = rgn->area.translated(-port->origin.h, -port->origin.v) & port->image.rect();
    // An area wholly outside the image must stop here, since passing it on empty would flush
    // everything.
    if (!imageArea.isEmpty()) FlushWindowPort(port, imageArea);
}

void QDFlushPortRect(CGrafPtr port, const Rect* r) {
    if (!port || !port->window || !r) return;
    // The sides are computed as int: from -32768 to 32767 is 65535, too large for 16 bits.
    const QRect local(r->left, r->top, int(r->right) - int(r->left), int(r->bottom) - int(r->top));
    FlushWindowPortRect(port, local.translated(-port->origin.h, -port->origin.v) & port->image.rect());
}
