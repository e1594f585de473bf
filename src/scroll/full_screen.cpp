// The prompter over the whole of the screen it stands on, frameless, and back to its stored place; the
// menus meanwhile on a screen the prompter leaves free.
#include "scroll/prompter_window.h"

#include "foundation/menu_bar_and_menus.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/own_menu_bar.h"
#include "platform/window_hidden_strip.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_drawing.h"
#include "scroll/screen_changes.h"
#include "scroll/scroll_windows.h"
#include "scroll/window_settings.h"
#include "session/prompter_calls.h"
#include "session/show_state.h"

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
    for (WindowReference reference : kWindowReferences) {
        if (StaysOverFullScreen(reference)) continue;
        WindowPtr window = GetWindowByReference(reference, true);
        if (!window || !IsWindowVisible(window)) continue;
        Rect place{}, overlap{};
        GetWindowBounds(window, kWindowStructureRgn, &place);
        if (!SectRect(&place, &screens, &overlap)) continue;
        HideWindow(window);
        AddShowHiddenWindow(reference);
    }
}

// The tool windows shown where the menus' own window now stands move below it, as every window opens there.
void KeepToolWindowsOffMenus() {
    Rect menus{};
    if (!GetMenuBarOwnWindowFrame(&menus)) return;
    for (WindowReference reference : kWindowReferences) {
        if (StaysOverFullScreen(reference)) continue;
        WindowPtr window = GetWindowByReference(reference, true);
        if (!window || !IsWindowVisible(window)) continue;
        const WindowEntry* entry = RegisteredWindowOf(window);
        if (!entry || entry->placement == WindowPlacement::kAsOpened) continue;
        Rect place{}, content{}, overlap{};
        GetWindowBounds(window, kWindowStructureRgn, &place);
        if (!SectRect(&place, &menus, &overlap)) continue;
        GetWindowBounds(window, kWindowContentRgn, &content);
        PlaceWindowInsideScreens(window, content);
    }
}

// Only the windows still open come back: one closed while hidden stays closed.
void ShowHiddenToolWindows() {
    for (WindowReference reference : gShow.windowsHiddenForFullScreen)
        if (WindowPtr window = GetWindowByReference(reference, true); window && !IsWindowVisible(window))
            ShowWindow(window);
    ClearShowHiddenWindows();
    // The window that had the keyboard before it was hidden has it again, its field showing the caret now
    // rather than at the next key.
    KeysWindow();
}

} // namespace

// The operator's screen while the prompter covers another: the main screen when the prompter leaves it
// free, else the first free one. With none free, a monitor that lies inside the covered screen without being
// all of it: the one left when a monitor goes and the X server lays one of its own over the whole display.
// Null when the prompter covers every screen there is.
GDHandle OperatorScreen(const Rect& covered) {
    GDHandle found = nullptr, inside = nullptr;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        const Rect bounds = GetDeviceBounds(device);
        Rect common{};
        if (EmptyRect(&bounds)) continue;
        if (SectRect(&bounds, &covered, &common)) {
            const bool within = EqualRect(&common, &bounds) && !EqualRect(&bounds, &covered);
            if (within && (!inside || device == GetMainDevice())) inside = device;
            continue;
        }
        if (device == GetMainDevice()) return device;
        if (!found) found = device;
    }
    return found ? found : inside;
}

namespace {

long AreaOf(const Rect& r) {
    return EmptyRect(&r) ? 0 : long(RectWidth(r)) * RectHeight(r);
}

long SharedArea(const Rect& a, const Rect& b) {
    Rect common{};
    return SectRect(&a, &b, &common) ? AreaOf(common) : 0;
}

} // namespace

Rect PartLeftToTheTalent(GDHandle device, const Rect& lost) {
    Rect part = GetDeviceBounds(device);
    for (GDHandle other = GetDeviceList(); other; other = GetNextDevice(other)) {
        const Rect bounds = GetDeviceBounds(other);
        Rect common{};
        if (other == device || EmptyRect(&bounds) || !SectRect(&bounds, &part, &common)) continue;
        if (EqualRect(&common, &part)) continue;
        // The strips of the part beside the other screen, above and below it: the one holding most of the
        // screen that went.
        const Rect strips[] = {Rect{part.top, part.left, part.bottom, common.left},
                               Rect{part.top, common.right, part.bottom, part.right},
                               Rect{part.top, part.left, common.top, part.right},
                               Rect{common.bottom, part.left, part.bottom, part.right}};
        const Rect* best = nullptr;
        for (const Rect& strip : strips)
            if (!EmptyRect(&strip) &&
                (!best || SharedArea(strip, lost) > SharedArea(*best, lost) ||
                 (SharedArea(strip, lost) == SharedArea(*best, lost) && AreaOf(strip) > AreaOf(*best))))
                best = &strip;
        if (best) part = *best;
    }
    return part;
}

bool StillCoversItsScreen() {
    if (!ScrollScreen() || !IsWindowFrameless(ScrollWindow()) || EmptyRect(&gShow.fullScreenCovers))
        return false;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        if (device != ScrollScreen()) continue;
        const Rect bounds = GetDeviceBounds(device);
        return EqualRect(&bounds, &gShow.fullScreenCovers);
    }
    return false;
}

namespace {

// As a desktop's own menu bar would, the menus stay at hand on the operator's screen, in a small window at
// its top-left corner, while the prompter covers the talent's; with no free screen they stay with the
// prompter. True when they went to the operator's screen.
bool PutMenusOnOperatorScreen(const Rect& covered) {
    GDHandle screen = OperatorScreen(covered);
    if (!screen) {
        if (IsMenuBarInOwnWindow()) SetMenuBarWindow(ScrollWindow());
        return false;
    }
    const Rect usable = GetAvailableBounds(screen);
    SetMenuBarOwnWindow(Point{usable.top, usable.left});
    KeepToolWindowsOffMenus();
    return true;
}

// The prompter covers `screens` exactly, frameless, with the menu bar it holds (if it shows one) inside the
// screen at the top and the content below it. Unless the scroll bar stays, the content reaches 16 pixels past
// the screen's right edge so that the bar is out of sight; the window itself covers the screen exactly and
// nothing of another.
void CoverScreens(const Rect& screens) {
    gInhibitBoundChanged = true;
    gUpdateWindowBounds = 90;
    const SInt16 strip = GetPref(gThePreferences, kPrefKeepScrollBar) ? 0 : kScrollBarStrip;
    SetWindowFrameless(ScrollWindow(), true);
    SetWindowHiddenRightStrip(ScrollWindow(), strip);
    // Frameless, the window's frame is its menu bar alone.
    const SInt16 bar = GetWindowFrameMargins(ScrollWindow()).top;
    const SInt16 width = SInt16(RectWidth(screens) + strip);
    const SInt16 height = SInt16(RectHeight(screens) - bar);
    SizeWindow(ScrollWindow(), width, height, true);
    MoveWindow(ScrollWindow(), screens.left, SInt16(screens.top + bar), false);
    // The window's own handling of a new size is held off meanwhile: its drawing is let out over the whole
    // of the new size here, or a prompter grown onto a larger screen stays drawn only as large as it was.
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(ScrollWindow()));
    Rect port{};
    GetPortBounds(GetWindowPort(ScrollWindow()), &port);
    ClipRect(&port);
    SetPort(saved);
    gInhibitBoundChanged = false;
    MarkShowFullScreen(screens);
    NewScrollWindowSize(width, height);
}

// Full screen, with or without the menu bar, and the tool windows over that screen hidden or not. Every way
// into full screen comes here, and one already full screen is laid over its screen anew: the menu bar's
// showing may have changed.
SInt16 EnterFullScreen(bool hideMenuBar, bool hideToolWindows) {
    if (!ScrollWindow()) return 0;
    WindowPtr front = FrontNonFloatingWindow();
    Rect global{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &global);
    if (!gShow.fullScreen && !IsWindowFrameless(ScrollWindow())) SetShowPlaceBeforeFullScreen(global);
    // The screen holding most of the prompter: a prompter dragged onto the talent's monitor covers that one
    // alone, however far it still reached onto another.
    GDHandle device = GetMaxDevice(&global);
    // A prompter already full screen stays on its screen while that is still there as it was: another screen
    // that takes in its place too (one the X server lays over the whole display) does not carry it off.
    if (StillCoversItsScreen()) device = ScrollScreen();
    // While the screen it covered is gone, the prompter covers only what no other screen shows of the one it
    // stands on, so that the operator's screen and windows stay clear of the talent's lines.
    const Rect screens = EmptyRect(&gShow.screenLostMidShow)
                             ? GetDeviceBounds(device)
                             : PartLeftToTheTalent(device, gShow.screenLostMidShow);
    const bool mainAmong = device == GetMainDevice();
    // The tool windows go before the prompter's frame does: while the window manager takes the frame off,
    // it must find no tool window to give the keys to.
    if (hideToolWindows) HideToolWindowsOver(screens);
    // The menus leave the prompter before it covers the screen, so that no bar stands above it meanwhile;
    // when they stay with it they stand inside the screen, at its top.
    const bool menusAway = PutMenusOnOperatorScreen(screens);
    const bool barHidden = !menusAway && mainAmong && hideMenuBar;
    if (barHidden)
        MyHideMenuBar();
    else
        MyShowMenuBar();
    CoverScreens(screens);
    gPrompterWindowState.opened.device = device;
    if (barHidden) {
        const Rect content = GetScrollWindowContent();
        GrafPtr saved;
        GetPort(&saved);
        SetPort(GetWindowPort(ScrollWindow()));
        EraseRect(&content);
        SetPort(saved);
        InvalWindowRect(ScrollWindow(), &content);
        gWaitingForUpdate = true;
        // Drawing is immediate: the text goes back at once rather than at the update that follows.
        UpdateScrollWindow();
    }
    // A window hidden for full screen never comes forward over it: the prompter takes the keys instead.
    if (!front || !IsWindowVisible(front)) front = ScrollWindow();
    return SelectHideOtherWindow(front);
}

// Back from full screen: the frame, the menu bar at the window's top, a place inside the screens and the
// tool windows, whatever happened while it covered the screen.
void LeaveFullScreen() {
    // A prompter in its window stays where it stands, at the size the operator gave it: the place kept from
    // before the last full screen may be long out of date.
    const bool wasFullScreen = gShow.fullScreen || IsWindowFrameless(ScrollWindow());
    gUpdateWindowBounds = 90;
    // Out of full screen, a screen coming back no longer calls the prompter onto it.
    SetShowScreenLost(Rect{});
    SetWindowFrameless(ScrollWindow(), false);
    SetWindowHiddenRightStrip(ScrollWindow(), 0);
    // The menu bar is part of the window's frame: it is back before the window is placed.
    if (IsMenuBarInOwnWindow()) SetMenuBarWindow(ScrollWindow());
    MyShowMenuBar();
    // Where it stood just before, wherever the operator had dragged it: a drag the window manager reported
    // while the program still counted out its own moves left the remembered place behind. The remembered
    // place serves a prompter that has stood nowhere else since the start.
    Rect place = wasFullScreen ? gShow.placeBeforeFullScreen : Rect{};
    if (EmptyRect(&place) && wasFullScreen) place = GetWindowPlace(gPositionPreferences, kPlacePrompter);
    if (EmptyRect(&place)) GetWindowBounds(ScrollWindow(), kWindowContentRgn, &place);
    // The whole window, title bar and menu bar included, lies on a screen.
    PlaceWindowInsideScreens(ScrollWindow(), place);
    // The text is laid out for the window from here on: without the full screen's side margins.
    ClearShowFullScreen();
    if (!gQuitting) {
        const Rect content = GetScrollWindowContent();
        NewScrollWindowSize(RectWidth(content), RectHeight(content));
    }
    ShowHiddenToolWindows();
}

} // namespace

SInt16 SetScrollWindowToFullScreen(bool hideMenuBar) {
    SetShowFullScreenHidesMenuBar(hideMenuBar);
    return EnterFullScreen(hideMenuBar, true);
}

SInt16 SetScrollWindowToFullScreenBesideTools() {
    const SInt16 selected = EnterFullScreen(false, false);
    // The operator's tool windows stay at hand over the prompter that now covers their screen.
    for (WindowReference reference : kWindowReferences) {
        if (StaysOverFullScreen(reference)) continue;
        if (WindowPtr window = GetWindowByReference(reference, true); window && IsWindowVisible(window))
            BringToFront(window);
    }
    return selected;
}

namespace {

// Whether a screen other than the prompter's stays free for the operator while the prompter covers its own.
bool ScreenLeftForOperator() {
    Rect place{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &place);
    GDHandle device = gShow.fullScreen && ScrollScreen() ? ScrollScreen() : GetMaxDevice(&place);
    return device && OperatorScreen(GetDeviceBounds(device)) != nullptr;
}

} // namespace

SInt16 SetScrollWindowToNormal() {
    if (!ScrollWindow()) return 0;
    // Editing in the separate edit window keeps the prompter over the talent's screen while another screen is
    // left free for the operator, the menus and the tool windows at hand there. On a single screen the
    // prompter keeps its window, beside the edit window: filling the screen it would stand under the
    // operator's copy of the script. Closing the edit window, or the full-screen setting, brings it back.
    if (GetPref(gThePreferences, kPrefFullScreen) && GetPref(gThePreferences, kPrefSeparateEditWindow) &&
        ScreenLeftForOperator()) {
        const SInt16 selected = EnterFullScreen(false, false);
        ShowHiddenToolWindows();
        return selected;
    }
    WindowPtr front = FrontNonFloatingWindow();
    LeaveFullScreen();
    return SelectHideOtherWindow(front);
}
