// The prompter over the whole of the screens it touches, frameless, and back to its stored place.
#include "scroll/prompter_window.h"

#include "foundation/menu_bar_and_menus.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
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

} // namespace

SInt16 SetScrollWindowToFullScreen(bool hideMenuBar) {
    if (!myScrollWindow) return 0;
    WindowPtr front = FrontNonFloatingWindow();
    Rect global{}, screens{};
    GetWindowBounds(myScrollWindow, kWindowContentRgn, &global);
    const bool mainAmong = GetTotalDeviceRectForRect(&global, &screens, nullptr, nullptr);
    if (gIsFullScreen) {
        const Rect content = GetScrollWindowContent();
        NewScrollWindowSize(RectWidth(content), RectHeight(content));
    } else {
        gInhibitBoundChanged = true;
        gUpdateWindowBounds = 90;
        // Unless the scroll bar stays, the window reaches 16 pixels past the screens' right edge so that
        // the bar is out of sight.
        const SInt16 width =
            SInt16(RectWidth(screens) + (GetPref(gThePreferences, kPrefKeepScrollBar) ? 0 : kScrollBarStrip));
        const SInt16 height = RectHeight(screens);
        SetWindowFrameless(myScrollWindow, true);
        SizeWindow(myScrollWindow, width, height, true);
        MoveWindow(myScrollWindow, screens.left, screens.top, false);
        gInhibitBoundChanged = false;
        gIsFullScreen = true;
        NewScrollWindowSize(width, height);
        HideToolWindowsOver(screens);
    }
    if (mainAmong && hideMenuBar) {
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
        // The menu bar is part of the window's frame: it is back before the window is placed.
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
