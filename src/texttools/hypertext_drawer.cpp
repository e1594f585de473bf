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

constexpr SInt16 kDrawerWidth = 200, kDrawerHeight = 230;

Rect DrawerPlace() {
    Rect frame{};
    GetWindowBounds(myHypertextWindow, kWindowContentRgn, &frame);
    Rect outer{};
    GetWindowBounds(myHypertextWindow, kWindowStructureRgn, &outer);
    const SInt16 left = std::max(frame.right, outer.right);
    return Rect{SInt16(frame.top + 2), left, SInt16(frame.top + 2 + kDrawerHeight),
                SInt16(left + kDrawerWidth)};
}

} // namespace

namespace hypertext_window {

void StepDrawerFade() {
    if (gDrawerFade == 0) return;
    if (!hypertextDrawerWindow) {
        gDrawerFade = 0;
        return;
    }
    const bool fadingIn = gDrawerFade > 0;
    gDrawerFade = SInt16(gDrawerFade + (fadingIn ? -1 : 1));
    const SInt16 step = SInt16(kHypertextFadeTicks - std::abs(gDrawerFade));
    SetWindowAlpha(hypertextDrawerWindow,
                   HypertextDrawerFadeAlpha(step, fadingIn, gHypertextTranslucentValue));
    if (!fadingIn && gDrawerFade == 0) CloseHypertextDrawerWindow();
}

} // namespace hypertext_window

float HypertextDrawerFadeAlpha(SInt16 step, bool fadingIn, bool translucent) {
    const float full = translucent ? 0.5f : 1.0f;
    const float done = full * float(std::clamp<SInt16>(step, 0, kHypertextFadeTicks)) / kHypertextFadeTicks;
    return fadingIn ? done : full - done;
}

void PlaceHypertextDrawer() {
    if (!hypertextDrawerWindow || !myHypertextWindow) return;
    const Rect place = DrawerPlace();
    MoveWindow(hypertextDrawerWindow, place.left, place.top, false);
}

void OpenHypertextDrawerWindow() {
    if (hypertextDrawerWindow && gDrawerFade < 0) {
        // Fading out: it turns back from the opacity it has reached.
        gDrawerFade = SInt16(kHypertextFadeTicks + gDrawerFade);
        SetTitle(kHypertextDrawerItem, kHideListTitle);
        return;
    }
    if (hypertextDrawerWindow || !myHypertextWindow) return;
    OpenToolWindow(kHypertextDrawerWindowReference);
}

Rect HypertextDrawerPlace(WindowPtr drawer) {
    const Rect place = DrawerPlace();
    MoveWindow(drawer, place.left, place.top, false);
    return place;
}

float HypertextDrawerOpeningAlpha() {
    return HypertextDrawerFadeAlpha(0, true, gHypertextTranslucentValue);
}

bool SetUpHypertextDrawer(WindowPtr drawer) {
    gDrawerFade = kHypertextFadeTicks;
    const WindowReference saved = GetPortReference();
    SetPortByReference(kHypertextDrawerWindowReference);
    const RGBColor back = GetPref(gThePreferences, kPrefBookmarkFormat).backColor;
    RGBBackColor(&back);
    Rect content{};
    GetPortBounds(GetWindowPort(drawer), &content);
    const TextFormatBlock format = GetPref(gThePreferences, kPrefBookmarkFormat);
    const TextStyle style{format.font, SInt16(format.face), format.size, format.textColor};
    HypertextListHandle = NewV1List(0, &content, GetWindowPort(drawer), &style);
    SetPortByReference(saved);
    PutHypertextInList();
    return true;
}

void HypertextDrawerOpened(WindowPtr) {
    SetTitle(kHypertextDrawerItem, kHideListTitle);
}

void TearDownHypertextDrawer() {
    if (HypertextListHandle) LDispose(HypertextListHandle);
    HypertextListHandle = nullptr;
}

void FadeOutHypertextDrawer() {
    if (!HypertextDrawerShown()) return;
    // Fading in: it turns back from the opacity it has reached.
    gDrawerFade = SInt16(-(kHypertextFadeTicks - gDrawerFade));
    if (gDrawerFade == 0) CloseHypertextDrawerWindow();
    SetTitle(kHypertextDrawerItem, kShowListTitle);
}

bool HypertextDrawerShown() {
    return hypertextDrawerWindow && gDrawerFade >= 0;
}

void CloseHypertextDrawerWindow() {
    gDrawerFade = 0;
    if (!hypertextDrawerWindow) return;
    // The port in use stays current, unless it was the drawer's own.
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    const bool own = port == GetWindowPort(hypertextDrawerWindow);
    CloseToolWindow(kHypertextDrawerWindowReference);
    if (!own) SetGWorld(port, device);
    SetTitle(kHypertextDrawerItem, kShowListTitle);
}
