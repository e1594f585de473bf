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
#include "foundation/wheel_handler.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/shell_calls.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_parts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstdint>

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
    const Rect bounds = DrawerPlace();
    // Without a title of its own the window system would show the program's name over the list.
    Str255 title{};
    SetPString(title, "Links");
    WindowPtr drawer =
        NewWindowOfClass(kFloatingWindowClass, &bounds, title, kHypertextDrawerWindowReference);
    if (!drawer) return;
    SetWRefCon(drawer, kHypertextDrawerWindowReference);
    hypertextDrawerWindow = drawer;
    myHypertextDrawerDevice = GetMaxDevice(&bounds);
    SetWindowAlpha(drawer, HypertextDrawerFadeAlpha(0, true, gHypertextTranslucentValue));
    gDrawerFade = kHypertextFadeTicks;
    {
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
    }
    InstallWindowHandlers(drawer);
    InstallWindowEventHandler(drawer, GetMouseWheelHandler(),
                              reinterpret_cast<void*>(std::intptr_t(kHypertextDrawerWindowReference)));
    PutHypertextInList();
    ShowWindow(drawer);
    SetTitle(kHypertextDrawerItem, kHideListTitle);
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
    if (HypertextListHandle) LDispose(HypertextListHandle);
    HypertextListHandle = nullptr;
    DisposeWindow(hypertextDrawerWindow);
    hypertextDrawerWindow = nullptr;
    myHypertextDrawerDevice = nullptr;
    SetTitle(kHypertextDrawerItem, kShowListTitle);
}
