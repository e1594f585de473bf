// The hypertext window's drawer: the list of every link beside the window, faded in and out.
#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_hit.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/window_callbacks.h"
#include "foundation/checked_wrappers.h"
#include "foundation/dialog_size.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/list_items.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_parts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>

using namespace hypertext_window;

namespace {

// Opens, places, fades and closes a list window at the right edge of the hypertext window. One
// signed counter, drawerFade, drives it: positive counts the ticks left of fading in, negative
// those of fading out, and zero means no fade is running. SetUpHypertextDrawer starts it at
// kHypertextFadeTicks, FadeOutHypertextDrawer turns it negative, and StepDrawerFade moves it one
// towards zero per call, closing the window when a fade out ends.
constexpr SInt16 kDrawerWidth = 200, kDrawerHeight = 230;

Rect DrawerPlace() {
    Rect frame{};
    GetWindowBounds(gHypertextWindowState.opened.window, kWindowContentRgn, &frame);
    Rect outer{};
    GetWindowBounds(gHypertextWindowState.opened.window, kWindowStructureRgn, &outer);
    // The window's frame may reach past its content, so the larger right edge keeps the drawer
    // clear of both. With the content's top at 100 and right at 500, and the frame's right at 506,
    // the drawer gets left 506, top 102, right 706 and bottom 332.
    const SInt16 left = std::max(frame.right, outer.right);
    return Rect{SInt16(frame.top + 2), left, SInt16(frame.top + 2 + kDrawerHeight),
                SInt16(left + kDrawerWidth)};
}

} // namespace

namespace hypertext_window {

void StepDrawerFade() {
    if (gHypertextWindowState.drawerFade == 0) return;
    if (!gHypertextWindowState.drawer.window) {
        gHypertextWindowState.drawerFade = 0;
        return;
    }
    const bool fadingIn = gHypertextWindowState.drawerFade > 0;
    gHypertextWindowState.drawerFade = SInt16(gHypertextWindowState.drawerFade + (fadingIn ? -1 : 1));
    // The counter holds ticks left but the alpha needs ticks done: with 10 fade ticks, a counter
    // of -3 gives step 7.
    const SInt16 step = SInt16(kHypertextFadeTicks - std::abs(gHypertextWindowState.drawerFade));
    SetWindowAlpha(gHypertextWindowState.drawer.window,
                   HypertextDrawerFadeAlpha(step, fadingIn, gHypertextWindowState.translucency.on));
    if (!fadingIn && gHypertextWindowState.drawerFade == 0) CloseHypertextDrawerWindow();
}

} // namespace hypertext_window

float HypertextDrawerFadeAlpha(SInt16 step, bool fadingIn, bool translucent) {
    const float full = translucent ? 0.5f : 1.0f;
    const float done = full * float(std::clamp<SInt16>(step, 0, kHypertextFadeTicks)) / kHypertextFadeTicks;
    return fadingIn ? done : full - done;
}

void PlaceHypertextDrawer() {
    if (!gHypertextWindowState.drawer.window || !gHypertextWindowState.opened.window) return;
    const Rect place = DrawerPlace();
    MoveWindow(gHypertextWindowState.drawer.window, place.left, place.top, false);
}

void OpenHypertextDrawerWindow() {
    // With 10 fade ticks, -4 becomes 6: a fade out with 4 left and a fade in with 6 left both show
    // four tenths of full opacity, so nothing jumps.
    if (gHypertextWindowState.drawer.window && gHypertextWindowState.drawerFade < 0) {
        // Fading out: it turns back from the opacity it has reached.
        gHypertextWindowState.drawerFade = SInt16(kHypertextFadeTicks + gHypertextWindowState.drawerFade);
        SetTitle(kHypertextDrawerItem, kHideListTitle);
        return;
    }
    if (gHypertextWindowState.drawer.window || !gHypertextWindowState.opened.window) return;
    OpenToolWindow(kHypertextDrawerWindowReference);
}

Rect HypertextDrawerPlace(WindowPtr drawer) {
    const Rect place = DrawerPlace();
    MoveWindow(drawer, place.left, place.top, false);
    return place;
}

float HypertextDrawerOpeningAlpha() {
    return HypertextDrawerFadeAlpha(0, true, gHypertextWindowState.translucency.on);
}

bool SetUpHypertextDrawer(WindowPtr drawer) {
    gHypertextWindowState.drawerFade = kHypertextFadeTicks;
    // RGBBackColor changes the current port, so the drawer's port must be current here; the
    // earlier port is put back before the list is filled.
    const WindowReference saved = GetPortReference();
    SetPortByReference(kHypertextDrawerWindowReference);
    const RGBColor back = GetPref(gThePreferences, kPrefBookmarkFormat).backColor;
    RGBBackColor(&back);
    Rect content{};
    GetPortBounds(GetWindowPort(drawer), &content);
    const TextFormatBlock format = GetPref(gThePreferences, kPrefBookmarkFormat);
    const TextStyle style{format.font, SInt16(format.face), format.size, format.textColor};
    gHypertextWindowState.list = NewV1List(0, &content, GetWindowPort(drawer), &style);
    SetPortByReference(saved);
    PutHypertextInList();
    return true;
}

void HypertextDrawerOpened(WindowPtr) {
    SetTitle(kHypertextDrawerItem, kHideListTitle);
}

void TearDownHypertextDrawer() {
    if (gHypertextWindowState.list) LDispose(gHypertextWindowState.list);
    gHypertextWindowState.list = nullptr;
}

void FadeOutHypertextDrawer() {
    if (!HypertextDrawerShown()) return;
    // Fading in: it turns back from the opacity it has reached.
    gHypertextWindowState.drawerFade = SInt16(-(kHypertextFadeTicks - gHypertextWindowState.drawerFade));
    // A drawer that has not taken its first fade-in step comes out at 0, which StepDrawerFade
    // ignores, so it is closed here directly.
    if (gHypertextWindowState.drawerFade == 0) CloseHypertextDrawerWindow();
    SetTitle(kHypertextDrawerItem, kShowListTitle);
}

// A drawer that is fading out counts as not shown, though its window still exists.
bool HypertextDrawerShown() {
    return gHypertextWindowState.drawer.window && gHypertextWindowState.drawerFade >= 0;
}

void CloseHypertextDrawerWindow() {
    gHypertextWindowState.drawerFade = 0;
    if (!gHypertextWindowState.drawer.window) return;
    // The port in use stays current, unless it was the drawer's own.
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    // Compared before the close, while the drawer still has a port to compare with; afterwards
    // only a port other than the drawer's own is set again.
    const bool own = port == GetWindowPort(gHypertextWindowState.drawer.window);
    CloseToolWindow(kHypertextDrawerWindowReference);
    if (!own) SetGWorld(port, device);
    SetTitle(kHypertextDrawerItem, kShowListTitle);
}
