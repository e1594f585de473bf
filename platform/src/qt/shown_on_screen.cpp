/*
 * Sets one delayed look per window and, when the server then reports the window unmapped though
 * the toolkit holds it visible, calls the caller's function to show it anew. The pending mark and
 * the count of showings are dynamic properties of the window, so they last as long as it does.
 */
#include "shown_on_screen.h"

#include "x11_link.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <cstdlib>

namespace {

constexpr int kLookAfterMs = 500;
constexpr int kMostShowingsAgain = 6;
// Kept on the window itself: whether a look is due, and how many times in a row it was shown again.
constexpr const char* kLookDue = "orvalisLookDue";
constexpr const char* kShownAgain = "orvalisShownAgain";

bool UnmappedOnServer(QWidget* window) {
#ifdef ORVALIS_HAVE_XCB_EXTRAS
    X11Link* link = OurX11Link();
    if (!link || !window->windowHandle()) return false;
    xcb_connection_t* c = link->connection;
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, xcb_window_t(window->winId())), nullptr);
    // Waiting for the reply can move events from the socket into xcb's own queue, where a watcher
    // of the socket would not notice them.
    ReadX11LinkEventsSoon();
    if (!attributes) return false;
    const bool unmapped = attributes->map_state == XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    return unmapped;
#else
    (void)window;
    return false;
#endif
}

} // namespace

void LookAgainAfterShowing(QWidget* window, std::function<void()> showAgain) {
    if (!window || window->property(kLookDue).toBool()) return;
    window->setProperty(kLookDue, true);
    QPointer<QWidget> watched(window);
    QTimer::singleShot(kLookAfterMs, window, [watched, showAgain = std::move(showAgain)] {
        if (!watched) return;
        // Cleared before showAgain runs, so that a showing made from there can set the next look.
        watched->setProperty(kLookDue, false);
        if (!watched->isVisible() || watched->isMinimized() || !UnmappedOnServer(watched)) {
            watched->setProperty(kShownAgain, 0);
            return;
        }
        const int times = watched->property(kShownAgain).toInt();
        // After six showings in a row the count stays at six, until a look finds the window
        // mapped, hidden or minimized and sets it back to 0.
        if (times >= kMostShowingsAgain) return;
        watched->setProperty(kShownAgain, times + 1);
        showAgain();
    });
}
