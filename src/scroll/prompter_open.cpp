// Opening the prompter window where it was last, on a screen that still exists, and closing it.
#include "scroll/prompter_window.h"

#include "foundation/screen_rects.h"
#include "foundation/wheel_handler.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/own_menu_bar.h"
#include "platform/screens.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_side.h"
#include "scroll/screen_changes.h"
#include "scroll/script_pictures.h"
#include "scroll/scroll_windows.h"
#include "scroll/tab_ruler.h"
#include "session/prompter_calls.h"
#include "session/shell_calls.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cstdint>

Rect PrompterSide::GetScrollWindowContent() {
    Rect content{};
    if (ScrollWindow()) GetPortBounds(GetWindowPort(ScrollWindow()), &content);
    return content;
}

SInt16 PrompterSide::DefaultToolWindowTop(WindowPtr window) {
    return SInt16(GetMenuBarBottom() + GetWindowFrameMargins(window).top);
}

namespace {

// The place the prompter opens at when its stored place is empty or on no screen any more.
Rect DefaultPrompterPlace() {
    Rect r = GetDeviceBounds(GetMainDevice());
    r.left += 5;
    r.right -= 5;
    r.bottom -= 4;
    r.top += GetMenuBarHeight() + 22;
    return r;
}

} // namespace

void PlaceScrollVerticalScrollRect() {
    const Rect content = GetScrollWindowContent();
    ScrollVerticalScrollRect = content;
    ScrollVerticalScrollRect.left = SInt16(content.right - 15);
    ScrollVerticalScrollRect.right = SInt16(content.right + 1);
    ScrollVerticalScrollRect.bottom = SInt16(content.bottom - 15);
}

void OpenScrollWindow() {
    if (ScrollWindow()) return;
    WindowPtr window = GetNewCWindow(kPrompterWindowID, nullptr, kFirstWindowOfClass);
    if (!window) return;
    SetWRefCon(window, kFirstWindowReference);
    Rect place = GetWindowPlace(gPositionPreferences, kPlacePrompter);
    if (EmptyRect(&place) || !IsRectWithinADeviceRect(&place)) {
        place = DefaultPrompterPlace();
        SetWindowPlace(gPositionPreferences, kPlacePrompter, place);
        MarkPlacesChanged();
    }
    gPrompterWindowState.opened.window = window;
    // The program's menu bar stands at the top of the prompter, above its content; the tool windows float
    // over it.
    SetMenuBarWindow(window);
    SetToolWindowOwner(window);
    const Rect stored = place;
    const SInt16 lowestTop = SInt16(2 * GetMenuBarHeight());
    if (place.top < lowestTop && GetMaxDevice(&place) == GetMainDevice() &&
        GetPref(gThePreferences, kPrefSeparateEditWindow) == 0)
        OffsetRect(&place, 0, SInt16(lowestTop - place.top));
    // The whole window, title bar and menu bar included, opens inside the screen's usable area. The place it
    // opens at is the one kept, moved down or fitted alike: full screen comes back to it.
    const Rect fitted = PlaceWindowInsideScreens(window, place);
    if (!(fitted == stored)) {
        SetWindowPlace(gPositionPreferences, kPlacePrompter, fitted);
        MarkPlacesChanged();
    }
    gPrompterWindowState.opened.device = GetMaxDevice(&fitted);
    myScrollWindowAlias = GetWindowPort(window);
    SetPort(myScrollWindowAlias);
    const RGBColor back = GetPref(gThePreferences, kPrefPrompterFormat).backColor;
    RGBBackColor(&back);
    CreateScrollTextBox();
    PlaceScrollVerticalScrollRect();
    InstallWindowHandlers(window);
    SetScreensChangedProc(PrompterScreensChanged);
    InstallWindowEventHandler(window, GetMouseWheelHandler(),
                              reinterpret_cast<void*>(std::intptr_t(kFirstWindowReference)));
    ShowWindow(window);
}

void CloseScrollWindow() {
    // The picture, the cue icon and the tab ruler's markers are loaded again for the next prompter, from the
    // preferences it has.
    DisposeScrollPicture();
    DisposeCue();
    DisposeTabPics();
    KeepPrompterPictureRooms();
    if (ScrollWEHandle) WEDispose(ScrollWEHandle);
    ScrollWEHandle = nullptr;
    gPicturesGivenTo = nullptr;
    if (ScrollWindow() && (GetMenuBarWindow() == ScrollWindow() || IsMenuBarInOwnWindow()))
        SetMenuBarWindow(nullptr);
    if (ScrollWindow() && GetToolWindowOwner() == ScrollWindow()) SetToolWindowOwner(nullptr);
    if (ScrollWindow()) DisposeWindow(ScrollWindow());
    gPrompterWindowState.opened.window = nullptr;
    myScrollWindowAlias = nullptr;
    gPrompterWindowState.opened.device = nullptr;
}
