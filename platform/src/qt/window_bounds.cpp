// Where windows are: global content and structure bounds, moving, resizing (the port follows the
// content's size), full screen and back, and local <-> global points of the current port.
#include "platform/window_hidden_strip.h"
#include "platform/windows.h"

#include "event_internal.h"
#include "port_internal.h"
#include "window_host.h"
#include "window_record.h"

#include <algorithm>

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536 and put
// the edge on the other side.
SInt16 ClampToSInt16(int value) {
    return SInt16(std::clamp(value, -32768, 32767));
}

// Right and bottom are one past the last pixel, unlike QRect::right(), so they are summed from
// position and size: left 10 and width 100 give 110, not 109.
Rect RectFromQRect(const QRect& r) {
    return Rect{ClampToSInt16(r.top()), ClampToSInt16(r.left()), ClampToSInt16(r.top() + r.height()),
                ClampToSInt16(r.left() + r.width())};
}

// The differences are taken as int, as a width may exceed 32767. A reversed rectangle comes out
// with a negative size, which SetWindowBounds refuses.
QRect QRectFromRect(const Rect& r) {
    return QRect(r.left, r.top, int(r.right) - int(r.left), int(r.bottom) - int(r.top));
}

int MenuBarInset(const OpaqueWindow* window) {
    return window ? window->menuBarInset : 0;
}

// The content starts below the menu bar and runs past the host's right edge by the hidden strip: a
// host of 800 x 600 at 0, 0 with inset 20 and strip 16 has content of 816 x 580 at 0, 20. The
// caller must have checked the window and its host.
QRect HostContentGeometry(const OpaqueWindow* window) {
    return window->host->geometry().adjusted(0, window->menuBarInset, window->hiddenRightStrip, 0);
}

// Exact inverse of HostContentGeometry; the two must change together or windows would drift with
// each move.
void SetHostContentGeometry(OpaqueWindow* window, const QRect& content) {
    window->host->setGeometry(content.adjusted(0, -window->menuBarInset, -window->hiddenRightStrip, 0));
}

void SetMenuBarInset(OpaqueWindow* window, int inset) {
    if (!window || !window->host || window->menuBarInset == inset) return;
    // Read before the inset changes, since the result depends on it. The content then stays where
    // it is and the host grows upwards: going from 0 to 20 with the content at y = 100 puts the
    // host's top at 80.
    const QRect content = HostContentGeometry(window);
    window->menuBarInset = inset;
    window->applyingBounds = true;
    SetHostContentGeometry(window, content);
    window->applyingBounds = false;
    SyncWindowBounds(window, true);
    window->host->update();
}

void SetWindowHiddenRightStrip(WindowPtr window, SInt16 width) {
    if (!window || !window->host || width < 0 || window->hiddenRightStrip == width) return;
    // As with the menu bar, the content keeps its bounds and the host gives way: content 800 wide
    // with a strip of 16 leaves a host of 784.
    const QRect content = HostContentGeometry(window);
    window->hiddenRightStrip = width;
    window->applyingBounds = true;
    SetHostContentGeometry(window, content);
    window->applyingBounds = false;
    SyncWindowBounds(window, true);
}

Rect ContentBounds(WindowPtr window) {
    return window && window->host ? RectFromQRect(HostContentGeometry(window)) : Rect{};
}

// Brings the port's image and the program's idea of the bounds in line with the host. A call that
// finds nothing changed does nothing, so it may be repeated freely.
void SyncWindowBounds(WindowPtr window, bool invalidateNewArea) {
    if (!window || window->disposed || !window->host) return;
    QRect geometry = HostContentGeometry(window);
    GrafPort* port = window->port;
    int width = std::max(1, geometry.width());
    int height = std::max(1, geometry.height());
    if (port && (port->image.width() != width || port->image.height() != height)) {
        // The old rectangle is taken before the resize so that only the gained area is
        // invalidated: 100 x 100 grown to 120 x 100 marks the 20 columns from x = 100, and
        // shrinking marks none.
        QRect kept = port->image.rect();
        ResizePortImage(port, width, height);
        if (invalidateNewArea) InvalidateImageArea(window, QRegion(0, 0, width, height).subtracted(kept));
    }
    Rect current = RectFromQRect(geometry);
    if (current == window->reportedBounds) return;
    PlatformEvent event = MakePlatformEvent(EventKind::WindowBoundsChanged, window);
    event.previousBounds = window->reportedBounds;
    event.currentBounds = current;
    event.sizeChanged = RectWidth(event.previousBounds) != RectWidth(current) ||
                        RectHeight(event.previousBounds) != RectHeight(current);
    // Stored before dispatching, so a handler that moves or sizes the window again compares with
    // the new bounds and is not sent this change twice.
    window->reportedBounds = current;
    DispatchPlatformEvent(event);
}

namespace {

// Gives the host a new content geometry and tells the program what changed.
void ApplyContentGeometry(WindowPtr window, const QRect& geometry, bool invalidateNewArea) {
    window->applyingBounds = true;
    SetHostContentGeometry(window, geometry);
    window->applyingBounds = false;
    // The bounds are read back from the host, so the program hears what the host reports rather
    // than what was asked for.
    SyncWindowBounds(window, invalidateNewArea);
}

QMargins FrameMargins(const OpaqueWindow* window) {
    QRect frame = window->host->frameGeometry();
    QRect content = HostContentGeometry(window);
    // Measured to the content, not the host: the top includes the menu bar, and the right is less
    // by the hidden strip, so a 4 pixel border with a strip of 16 gives -12.
    return QMargins(content.left() - frame.left(), content.top() - frame.top(),
                    frame.right() - content.right(), frame.bottom() - content.bottom());
}

} // namespace

void MoveWindow(WindowPtr window, SInt16 h, SInt16 v, bool front) {
    if (!window || !window->host) return;
    QRect geometry = HostContentGeometry(window);
    // The point is where the content's corner goes, not the frame's; the size stays.
    geometry.moveTopLeft(QPoint(h, v));
    ApplyContentGeometry(window, geometry, true);
    if (front) SelectWindow(window);
}

void SizeWindow(WindowPtr window, SInt16 width, SInt16 height, bool update) {
    if (!window || !window->host || width <= 0 || height <= 0) return;
    QRect geometry = HostContentGeometry(window);
    geometry.setSize(QSize(width, height));
    // The port's image is resized either way; update only decides whether the gained area is
    // invalidated.
    ApplyContentGeometry(window, geometry, update);
}

OSStatus GetWindowBounds(WindowPtr window, WindowRegionCode region, Rect* globalBounds) {
    if (!window || !window->host || !globalBounds) return paramErr;
    switch (region) {
    case kWindowContentRgn:
        *globalBounds = RectFromQRect(HostContentGeometry(window));
        return noErr;
    case kWindowStructureRgn:
        *globalBounds = RectFromQRect(window->host->frameGeometry());
        return noErr;
    }
    return paramErr;
}

OSStatus SetWindowBounds(WindowPtr window, WindowRegionCode region, const Rect* globalBounds) {
    if (!window || !window->host || !globalBounds) return paramErr;
    QRect geometry = QRectFromRect(*globalBounds);
    if (region == kWindowStructureRgn)
        geometry = geometry.marginsRemoved(FrameMargins(window));
    else if (region != kWindowContentRgn)
        return paramErr;
    // Tested after the margins are removed, so a structure rectangle too small to hold its own
    // frame is refused as well.
    if (geometry.width() <= 0 || geometry.height() <= 0) return paramErr;
    ApplyContentGeometry(window, geometry, true);
    return noErr;
}

void SetWindowFullScreen(WindowPtr window, bool fullScreen) {
    if (!window || !window->host || window->fullScreen == fullScreen) return;
    WindowHost* host = window->host;
    if (fullScreen) {
        // Saved before anything changes, as this is the only record of where to return to.
        window->boundsBeforeFullScreen = ContentBounds(window);
        Rect screen = GetDeviceBounds(GetMaxDevice(&window->boundsBeforeFullScreen));
        window->fullScreen = true;
        // The geometry is set as well as the state: without a window manager nobody else would.
        window->applyingBounds = true;
        // It is the content that is given the whole screen, so a menu bar inset puts the host's
        // top above the screen's edge.
        SetHostContentGeometry(window, QRectFromRect(screen));
        host->setWindowState(host->windowState() | Qt::WindowFullScreen);
        window->applyingBounds = false;
    } else {
        window->fullScreen = false;
        window->applyingBounds = true;
        // The state is left first and the bounds set after it, so the saved bounds have the last
        // word over any geometry the state change brings.
        host->setWindowState(host->windowState() & ~Qt::WindowFullScreen);
        SetHostContentGeometry(window, QRectFromRect(window->boundsBeforeFullScreen));
        window->applyingBounds = false;
    }
    SyncWindowBounds(window, true);
}

bool IsWindowFullScreen(WindowPtr window) {
    return window && window->fullScreen;
}

// A window port's local coordinates start at its content's top-left, moved by the port's origin; an
// offscreen world's at the global origin.
namespace {

// With the content at 200, 100 and an origin of 10, 0 the offset is 190, 100, so local 10, 0 is
// the content's top-left corner.
QPoint PortGlobalOffset(const GrafPort* port) {
    QPoint offset(-port->origin.h, -port->origin.v);
    if (port->window && port->window->host) offset += HostContentGeometry(port->window).topLeft();
    return offset;
}

} // namespace

void LocalToGlobal(Point* pt) {
    const GrafPort* port = CurrentPort();
    if (!pt || !port) return;
    QPoint offset = PortGlobalOffset(port);
    pt->h = ClampToSInt16(pt->h + offset.x());
    pt->v = ClampToSInt16(pt->v + offset.y());
}

// Undoes LocalToGlobal for the same current port, except for points that were clamped at the
// 16-bit limits.
void GlobalToLocal(Point* pt) {
    const GrafPort* port = CurrentPort();
    if (!pt || !port) return;
    QPoint offset = PortGlobalOffset(port);
    pt->h = ClampToSInt16(pt->h - offset.x());
    pt->v = ClampToSInt16(pt->v - offset.y());
}
