// What follows a screen coming, going or changing its mode: windows left on no screen come back onto the
// main screen, and a full-screen prompter is laid over the screens it now touches, so that a monitor
// unplugged during a show never takes the prompter with it; when that monitor comes back, the prompter
// goes back onto it.
#include "scroll/screen_changes.h"

#include "foundation/screen_rects.h"
#include "platform/geometry.h"
#include "scroll/display_modes.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "session/show_state.h"

#include <algorithm>

namespace {

constexpr SInt16 kComeBackInset = 20;

// Moves a window that lies on no screen to the main screen's usable area, as large as it fits; true when
// it moved.
bool BringOntoAScreen(WindowPtr window) {
    if (!window) return false;
    Rect global{};
    GetWindowBounds(window, kWindowContentRgn, &global);
    if (IsRectWithinADeviceRect(&global)) return false;
    const Rect screen = GetAvailableBounds(GetMainDevice());
    if (EmptyRect(&screen)) return false;
    const SInt16 width = SInt16(std::min(RectWidth(global), SInt16(RectWidth(screen) - 2 * kComeBackInset)));
    const SInt16 height =
        SInt16(std::min(RectHeight(global), SInt16(RectHeight(screen) - 2 * kComeBackInset)));
    SizeWindow(window, std::max<SInt16>(width, 1), std::max<SInt16>(height, 1), true);
    MoveWindow(window, SInt16(screen.left + kComeBackInset), SInt16(screen.top + kComeBackInset), false);
    return true;
}

} // namespace

namespace {

bool SameRect(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// The screen listed now whose bounds are exactly these; null when none is.
GDHandle ScreenAt(const Rect& bounds) {
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device))
        if (SameRect(GetDeviceBounds(device), bounds)) return device;
    return nullptr;
}

bool IsListed(GDHandle screen) {
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device))
        if (device == screen) return true;
    return false;
}

// The full-screen prompter's screen went away mid-show: the talent's display covers what is left of it (the
// part of a screen the X server lays over the whole display that no other screen shows), else the main
// screen, full screen and whole, with the menus at its top and the operator's tool windows in front of it.
// The screen it left is remembered, to go back to when it comes back.
void CoverTheScreenLeft() {
    SetShowScreenLost(gShow.fullScreenCovers);
    // The screen that still shows most of where the talent's stood (one the X server lays over the whole
    // display), else the main one.
    GDHandle device = GetMaxDevice(&gShow.screenLostMidShow);
    Rect common{};
    const Rect bounds = GetDeviceBounds(device);
    if (!SectRect(&bounds, &gShow.screenLostMidShow, &common)) device = GetMainDevice();
    const Rect part = PartLeftToTheTalent(device, gShow.screenLostMidShow);
    MoveWindow(ScrollWindow(), part.left, part.top, false);
    gPrompterWindowState.opened.device = device;
    ClearShowFullScreen();
    SetScrollWindowToFullScreenBesideTools();
}

// The screen the prompter left mid-show is back: the prompter goes full screen over it again, and the
// menus back to the operator's screen.
void CoverTheScreenBack(GDHandle device) {
    const Rect screen = GetDeviceBounds(device);
    SetShowScreenLost(Rect{});
    MoveWindow(ScrollWindow(), screen.left, screen.top, false);
    // That screen exactly, however far the prompter reached over the screen it covered meanwhile.
    gPrompterWindowState.opened.device = device;
    SetShowFullScreenCovers(screen);
    ClearShowFullScreen();
    SetScrollWindowToFullScreen(gShow.fullScreenHidesMenuBar);
}

} // namespace

void PrompterScreensChanged() {
    ForgetModeOfVanishedScreen();
    for (WindowPtr window : {gEditWindowState.opened.window, gToolbarWindowState.opened.window,
                             gNonverbalWindowState.opened.window, gBookmarkListWindowState.opened.window,
                             gScrollMonitorState.opened.window})
        BringOntoAScreen(window);
    if (!ScrollWindow()) return;
    // The prompter's screen is gone when it is no longer listed, when the toolkit already carried the
    // prompter off it onto another, or when the toolkit now gives its record to another screen, elsewhere
    // (a screen whose mode changed keeps its corner).
    const Rect deviceBounds = GetDeviceBounds(ScrollScreen());
    Rect shown{}, common{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &shown);
    const Point corner{gShow.fullScreenCovers.top, gShow.fullScreenCovers.left};
    const bool elsewhere = gShow.fullScreen && !EmptyRect(&gShow.fullScreenCovers) &&
                           !ScreenAt(gShow.fullScreenCovers) && !PtInRect(corner, &deviceBounds);
    const bool gone = !IsListed(ScrollScreen()) || EmptyRect(&deviceBounds) ||
                      !SectRect(&shown, &deviceBounds, &common) || elsewhere;
    if (gShow.fullScreen && !EmptyRect(&gShow.screenLostMidShow)) {
        if (GDHandle back = ScreenAt(gShow.screenLostMidShow)) {
            CoverTheScreenBack(back);
            return;
        }
    }
    if (gShow.fullScreen && gone) {
        CoverTheScreenLeft();
        return;
    }
    const bool moved = BringOntoAScreen(ScrollWindow());
    Rect global{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &global);
    // A screen that came and takes in the prompter's too (one the X server lays over the whole display)
    // leaves the prompter on its own.
    if (moved || !gShow.fullScreen || !StillCoversItsScreen())
        gPrompterWindowState.opened.device = GetMaxDevice(&global);
    if (gShow.fullScreen) {
        ClearShowFullScreen();
        // A screen that changed its size is covered anew, the menus and tool windows where they stood.
        if (EmptyRect(&gShow.screenLostMidShow))
            SetScrollWindowToFullScreen(gShow.fullScreenHidesMenuBar);
        else
            SetScrollWindowToFullScreenBesideTools();
    } else if (moved) {
        const Rect content = GetScrollWindowContent();
        NewScrollWindowSize(RectWidth(content), RectHeight(content));
    }
}
