// Bringing the prompter or the edit window forward, hiding the other when the settings ask, and the
// window that covers every screen behind the prompter.
#include "scroll/window_settings.h"

#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/prompter_side.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

namespace {

// The rectangle every screen lies within.
Rect AllScreensRect() {
    Rect all{};
    bool first = true;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        const Rect bounds = GetDeviceBounds(device);
        if (first)
            all = bounds;
        else
            UnionRect(&all, &bounds, &all);
        first = false;
    }
    return all;
}

} // namespace

SInt16 SelectHideOtherWindow(WindowPtr window) {
    if (!window) return 0;
    // Another window in front of a closed edit window is simply brought forward; while the edit window is
    // open only the two of them take turns.
    if (window != ScrollWindow() && window != gEditWindowState.opened.window &&
        gEditWindowState.opened.window)
        return 0;
    ShowWindow(window);
    SelectWindow(window);
    SetPort(GetWindowPort(window));
    if (GetPref(gThePreferences, kPrefPrompterHidesEdit)) {
        if (window == ScrollWindow() && gEditWindowState.opened.window)
            HideWindow(gEditWindowState.opened.window);
        else if (window == gEditWindowState.opened.window && ScrollWindow())
            HideWindow(ScrollWindow());
    }
    return 1;
}

void PrompterSide::OpenHideBackgroundWindow() {
    if (gHideWindowState.opened.window) return;
    WindowPtr window = GetNewCWindow(kHideWindowID, nullptr, nullptr);
    if (!window) return;
    SetWRefCon(window, kHideWindowReference);
    const Rect all = AllScreensRect();
    SizeWindow(window, RectWidth(all), RectHeight(all), false);
    MoveWindow(window, all.left, all.top, false);
    gHideWindowState.opened.window = window;
    gHideWindowState.opened.device = GetMaxDevice(&all);
    SetHideBackgroundWindowColor();
    SendBehind(window, nullptr);
    InstallWindowHandlers(window);
    ShowWindow(window);
    SendBehind(window, nullptr);
}

void PrompterSide::CloseHideBackgroundWindow() {
    if (!gHideWindowState.opened.window) return;
    DisposeWindow(gHideWindowState.opened.window);
    gHideWindowState.opened.window = nullptr;
    gHideWindowState.opened.device = nullptr;
}

void PrompterSide::SetHideBackgroundWindowColor() {
    if (!gHideWindowState.opened.window) return;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(gHideWindowState.opened.window));
    const RGBColor back = GetPref(gThePreferences, kPrefHideBackgroundColor);
    RGBBackColor(&back);
    Rect content{};
    GetPortBounds(GetWindowPort(gHideWindowState.opened.window), &content);
    EraseRect(&content);
    QDFlushPortBuffer(GetWindowPort(gHideWindowState.opened.window), nullptr);
    SetPort(saved);
}
