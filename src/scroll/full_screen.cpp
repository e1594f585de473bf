// The prompter over the whole of the screen it stands on, frameless, and back to its stored place; the
// menus meanwhile on a screen the prompter leaves free.
#include "scroll/prompter_window.h"

#include "foundation/menu_bar_and_menus.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/own_menu_bar.h"
#include "platform/window_hidden_strip.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_drawing.h"
#include "scroll/screens.h"
#include "scroll/scroll_windows.h"
#include "scroll/window_placement.h"
#include "scroll/window_settings.h"

namespace {

// The windows that stay over the full-screen prompter: the prompter's own companions, which the talent's
// display needs (the separate edit window of editing while full screen, the cue light) or which are no tool
// window (the window that hides the desktop).
bool StaysOverFullScreen(WindowReference reference) {
    return reference == kPrompterWindowReference || reference == kEditWindowReference ||
           reference == kHideWindowReference || reference == kCueLightWindowReference;
}

// The talent's display shows nothing but the script: every tool window shown on the screens the prompter now
// covers goes out of sight until the prompter leaves full screen. Windows on another screen (the operator's)
// stay.
void HideToolWindowsOver(const Rect& screens) {
    for (WindowReference reference = kFirstWindowReference; reference <= kLastWindowReference; ++reference) {
        if (StaysOverFullScreen(reference)) continue;
        WindowPtr window = GetWindowByReference(reference, true);
        if (!window || !IsWindowVisible(window)) continue;
        Rect place{}, overlap{};
        GetWindowBounds(window, kWindowStructureRgn, &place);
        if (!SectRect(&place, &screens, &overlap)) continue;
        HideWindow(window);
        gWindowsHiddenForFullScreen.push_back(reference);
    }
}

// Only the windows still open come back: one closed while hidden stays closed.
void ShowHiddenToolWindows() {
    for (WindowReference reference : gWindowsHiddenForFullScreen)
        if (WindowPtr window = GetWindowByReference(reference, true); window && !IsWindowVisible(window))
            ShowWindow(window);
    gWindowsHiddenForFullScreen.clear();
    // The window that had the keyboard before it was hidden has it again, its field showing the caret now
    // rather than at the next key.
    KeysWindow();
}

// The operator's screen while the prompter covers another: the main screen when the prompter leaves it
// free, else the first free one; null when the prompter covers every screen there is.
GDHandle OperatorScreen(const Rect& covered) {
    GDHandle found = nullptr;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        const Rect bounds = GetDeviceBounds(device);
        Rect common{};
        if (EmptyRect(&bounds) || SectRect(&bounds, &covered, &common)) continue;
        if (device == GetMainDevice()) return device;
        if (!found) found = device;
    }
    return found;
}

// As a desktop's own menu bar would, the menus stay at hand on the operator's screen, in a small window at
// its top-left corner, while the prompter covers the talent's; with no free screen they stay with the
// prompter. True when they went to the operator's screen.
bool PutMenusOnOperatorScreen(const Rect& covered) {
    GDHandle screen = OperatorScreen(covered);
    if (!screen) {
        if (IsMenuBarInOwnWindow()) SetMenuBarWindow(myScrollWindow);
        return false;
    }
    const Rect usable = GetAvailableBounds(screen);
    SetMenuBarOwnWindow(Point{usable.top, usable.left});
    return true;
}

} // namespace

SInt16 SetScrollWindowToFullScreen(bool hideMenuBar) {
    if (!myScrollWindow) return 0;
    WindowPtr front = FrontNonFloatingWindow();
    Rect global{};
    GetWindowBounds(myScrollWindow, kWindowContentRgn, &global);
    // The screen holding most of the prompter: a prompter dragged onto the talent's monitor covers that one
    // alone, however far it still reached onto another.
    GDHandle device = GetMaxDevice(&global);
    const Rect screens = GetDeviceBounds(device);
    const bool mainAmong = device == GetMainDevice();
    // The menus leave the prompter before it covers the screen, so that no bar stands above it meanwhile.
    const bool menusAway = PutMenusOnOperatorScreen(screens);
    if (gIsFullScreen) {
        const Rect content = GetScrollWindowContent();
        NewScrollWindowSize(RectWidth(content), RectHeight(content));
    } else {
        gInhibitBoundChanged = true;
        gUpdateWindowBounds = 90;
        // Unless the scroll bar stays, the content reaches 16 pixels past the screen's right edge so that
        // the bar is out of sight; the window itself covers the screen exactly and nothing of another.
        const SInt16 strip = GetPref(gThePreferences, kPrefKeepScrollBar) ? 0 : kScrollBarStrip;
        const SInt16 width = SInt16(RectWidth(screens) + strip);
        const SInt16 height = RectHeight(screens);
        SetWindowFrameless(myScrollWindow, true);
        SetWindowHiddenRightStrip(myScrollWindow, strip);
        SizeWindow(myScrollWindow, width, height, true);
        MoveWindow(myScrollWindow, screens.left, screens.top, false);
        myScrollDevice = device;
        gInhibitBoundChanged = false;
        gIsFullScreen = true;
        NewScrollWindowSize(width, height);
        HideToolWindowsOver(screens);
    }
    if (menusAway) {
        MyShowMenuBar();
    } else if (mainAmong && hideMenuBar) {
        MyHideMenuBar();
        const Rect content = GetScrollWindowContent();
        GrafPtr saved;
        GetPort(&saved);
        SetPort(GetWindowPort(myScrollWindow));
        EraseRect(&content);
        SetPort(saved);
        InvalWindowRect(myScrollWindow, &content);
        gWaitingForUpdate = true;
        // Drawing is immediate: the text goes back at once rather than at the update that follows.
        UpdateScrollWindow();
    } else {
        MyShowMenuBar();
    }
    return SelectHideOtherWindow(front);
}

SInt16 SetScrollWindowToNormal() {
    if (!myScrollWindow) return 0;
    WindowPtr front = FrontNonFloatingWindow();
    if (GetPref(gThePreferences, kPrefFullScreen) && GetPref(gThePreferences, kPrefSeparateEditWindow)) {
        SetScrollWindowToFullScreen(false);
    } else {
        gUpdateWindowBounds = 90;
        SetWindowFrameless(myScrollWindow, false);
        SetWindowHiddenRightStrip(myScrollWindow, 0);
        // The menu bar is part of the window's frame: it is back before the window is placed.
        if (IsMenuBarInOwnWindow()) SetMenuBarWindow(myScrollWindow);
        MyShowMenuBar();
        const Rect place = GetWindowPlace(gPositionPreferences, kPlacePrompter);
        if (!EmptyRect(&place)) PlaceWindowInsideScreens(myScrollWindow, place);
        // The text is laid out for the window from here on: without the full screen's side margins.
        gIsFullScreen = false;
        if (!gQuitting) {
            const Rect content = GetScrollWindowContent();
            NewScrollWindowSize(RectWidth(content), RectHeight(content));
        }
        ShowHiddenToolWindows();
    }
    return SelectHideOtherWindow(front);
}
