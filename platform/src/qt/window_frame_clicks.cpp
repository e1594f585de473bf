// Presses on the window manager's frame of our windows: the title bar and the border belong to the
// manager, which takes their presses itself, so a window never gets them as mouse-downs. The platform's own
// X connection hears of every button pressed on the screen (the X input extension's raw events, which come
// whoever holds the pointer), asks the server where the pointer is, and when that is on the frame of one
// of our windows and outside its content, hands the window to the program's handler.
#include "platform/frame_clicks.h"

#include "x11_link.h"

namespace {

// Wiring installed once by the program, not state.
FrameClickHandler gFrameClickHandler = nullptr;

} // namespace

void SetFrameClickHandler(FrameClickHandler handler) {
    gFrameClickHandler = handler;
}

#ifdef ORVALIS_HAVE_XCB_EXTRAS
#include "event_internal.h"
#include "own_menu_bar_window.h"
#include "window_host.h"
#include "window_record.h"

#include <QCoreApplication>

#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_extension_t gInputExtension = {"XInputExtension", 0};

// The extension's requests and event, as its protocol lays them out (version 2.2).
constexpr UInt8 kSelectEventsRequest = 46;
constexpr UInt8 kQueryVersionRequest = 47;
constexpr UInt16 kAllMasterDevices = 1;
constexpr UInt16 kRawButtonPress = 15;
// Buttons 1 to 3; the wheel's steps come as buttons 4 to 7.
constexpr UInt32 kLastPointerButton = 3;

struct QueryVersion {
    UInt8 major = 0;
    UInt8 minor = 0;
    UInt16 length = 0;
    UInt16 wantMajor = 2;
    UInt16 wantMinor = 2;
};
static_assert(sizeof(QueryVersion) == 8);

struct SelectEvents {
    UInt8 major = 0;
    UInt8 minor = 0;
    UInt16 length = 0;
    UInt32 window = 0;
    UInt16 maskCount = 1;
    UInt16 pad = 0;
    UInt16 device = kAllMasterDevices;
    UInt16 maskWords = 1;
    UInt32 mask = 0;
};
static_assert(sizeof(SelectEvents) == 20);

// Sends one request of the extension; xcb fills in the opcodes and the length.
unsigned int Send(xcb_connection_t* c, void* request, size_t size, UInt8 opcode, bool hasReply) {
    iovec parts[3];
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    const xcb_protocol_request_t protocol{1, &gInputExtension, opcode, UInt8(hasReply ? 0 : 1)};
    return xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &protocol);
}

// The top-level window of the screen that holds the native window: the manager's frame around it, or the
// window itself when it has none.
xcb_window_t TopLevelOf(xcb_connection_t* c, xcb_window_t window, xcb_window_t root) {
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree) return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE) return window;
        window = parent;
    }
    return XCB_WINDOW_NONE;
}

// Where the pointer is now: on the frame of which of our windows, outside its content.
WindowPtr WindowWhoseFrameHoldsPointer() {
    X11Link* link = OurX11Link();
    if (!link) return nullptr;
    xcb_connection_t* c = link->connection;
    const xcb_window_t root = link->screen->root;
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    if (!pointer) return nullptr;
    const xcb_window_t under = pointer->child;
    const SInt16 x = pointer->root_x, y = pointer->root_y;
    std::free(pointer);
    if (under == XCB_WINDOW_NONE) return nullptr;
    for (WindowPtr window : WindowOrder()) {
        WindowHost* host = window->host;
        if (window->disposed || !host || !host->isVisible() || !host->windowHandle()) continue;
        const auto native = xcb_window_t(host->winId());
        if (TopLevelOf(c, native, root) != under || native == under) continue;
        xcb_translate_coordinates_reply_t* at =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, root, native, x, y), nullptr);
        xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(c, xcb_get_geometry(c, native), nullptr);
        const bool inContent = at && size && at->dst_x >= 0 && at->dst_y >= 0 && at->dst_x < size->width &&
                               at->dst_y < size->height;
        std::free(at);
        std::free(size);
        return inContent ? nullptr : window;
    }
    return nullptr;
}

// While the menus stand in their own window: whether the press was on it or on another of the program's
// windows, anywhere on either, its frame or its content.
void NoteWindowPressed() {
    QWidget* menus = OwnMenuBarWindow();
    X11Link* link = OurX11Link();
    if (!menus || !menus->isVisible() || !menus->windowHandle() || !link) return;
    xcb_connection_t* c = link->connection;
    const xcb_window_t root = link->screen->root;
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    if (!pointer) return;
    const xcb_window_t under = pointer->child;
    std::free(pointer);
    if (under == XCB_WINDOW_NONE) return;
    if (TopLevelOf(c, xcb_window_t(menus->winId()), root) == under) return NoteProgramWindowPressed(true);
    for (WindowPtr window : WindowOrder()) {
        WindowHost* host = window->host;
        if (window->disposed || !host || !host->isVisible() || !host->windowHandle()) continue;
        if (TopLevelOf(c, xcb_window_t(host->winId()), root) == under) return NoteProgramWindowPressed(false);
    }
}

void ReportFrameClick() {
    if (!gFrameClickHandler) return;
    NoteWindowPressed();
    WindowPtr window = WindowWhoseFrameHoldsPointer();
    ReadX11LinkEventsSoon();
    if (!window) return;
    // The handler may dispose of windows: their records wait until it is done.
    DispatchScope scope;
    gFrameClickHandler(window);
}

} // namespace

bool WatchPointerButtons(xcb_connection_t* c, xcb_window_t root, UInt8* opcode) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &gInputExtension);
    if (!extension || !extension->present) return false;
    QueryVersion version;
    void* reply =
        xcb_wait_for_reply(c, Send(c, &version, sizeof version, kQueryVersionRequest, true), nullptr);
    if (!reply) return false;
    // The server's version follows the header: raw events reach every client that asked since 2.1.
    const auto* words = static_cast<const UInt16*>(reply);
    const bool recent = words[4] > 2 || (words[4] == 2 && words[5] >= 1);
    std::free(reply);
    if (!recent) return false;
    SelectEvents select;
    select.window = root;
    select.mask = UInt32(1) << kRawButtonPress;
    const xcb_void_cookie_t selected{Send(c, &select, sizeof select, kSelectEventsRequest, false)};
    xcb_generic_error_t* error = xcb_request_check(c, selected);
    if (error) {
        std::free(error);
        return false;
    }
    *opcode = extension->major_opcode;
    return true;
}

void NoteX11InputEvent(const xcb_ge_generic_event_t* event) {
    if (event->event_type != kRawButtonPress) return;
    // The button's number stands at byte 16 of the event, after its device and time.
    UInt32 button = 0;
    std::memcpy(&button, reinterpret_cast<const UInt8*>(event) + 16, sizeof button);
    if (button < 1 || button > kLastPointerButton || !gFrameClickHandler) return;
    // Asked from the event loop: the connection may be read in the middle of another call.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { ReportFrameClick(); }, Qt::QueuedConnection);
}
#endif
