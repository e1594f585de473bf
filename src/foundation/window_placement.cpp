// Keeping a window on the screens: its content rectangle, the screen a stored place still shows on, and the
// frame fitted inside the usable areas below the prompter's menu bar.
#include "foundation/window_placement.h"
#include "foundation/usable_areas.h"

#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/menus.h"
#include "platform/own_menu_bar.h"
#include "platform/screens.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// How much of a window must stay on a screen for the user to grab it.
constexpr int kGrabWidth = 48;
constexpr int kGrabHeight = 24;

} // namespace

// One screen alone must show the grab area: parts showing on two neighbouring screens are not
// added up. The first screen that shows enough ends the search, and the place is returned
// untouched, even if most of it lies outside.
Rect KeepRectOnScreens(const Rect& place, std::span<const Rect> screens) {
    if (screens.empty()) return place;
    // A rectangle whose edges are swapped counts as having no size instead of a negative one.
    const int width = std::max(0, int(place.right) - place.left);
    const int height = std::max(0, int(place.bottom) - place.top);
    for (const Rect& screen : screens) {
        const int shownWidth =
            std::min<int>(place.right, screen.right) - std::max<int>(place.left, screen.left);
        const int shownHeight =
            std::min<int>(place.bottom, screen.bottom) - std::max<int>(place.top, screen.top);
        // The need shrinks with the window: one 30 wide must show its full width, one 400 wide
        // only 48. With its left edge at 1900 on a screen ending at 1920, the latter shows 20 and
        // is moved. The tests against 0 matter for an empty rectangle, whose need is 0 and would
        // otherwise be met by showing nothing.
        if (shownWidth >= std::min(width, kGrabWidth) && shownHeight >= std::min(height, kGrabHeight) &&
            shownWidth > 0 && shownHeight > 0)
            return place;
    }
    const Rect& main = screens.front();
    const int mainWidth = main.right - main.left;
    const int mainHeight = main.bottom - main.top;
    const int w = std::min(width, mainWidth);
    const int h = std::min(height, mainHeight);
    // Centred across, with a third of the spare height above: 400 by 300 on a 1920 by 1080 screen
    // at 0, 0 gives left 760 and top 260.
    const int left = main.left + (mainWidth - w) / 2;
    const int top = main.top + (mainHeight - h) / 3;
    return Rect{SInt16(top), SInt16(left), SInt16(top + h), SInt16(left + w)};
}

Rect KeepRectOnScreen(const Rect& place) {
    std::vector<Rect> screens;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device))
        screens.push_back(GetAvailableBounds(device));
    return KeepRectOnScreens(place, screens);
}

// The margins are added to the content first, the outer frame is fitted, and the margins are taken
// off again at the end, so the title bar counts as part of what must fit.
Rect FitFrameInsideAreas(const Rect& place, const Rect& margins, std::span<const Rect> areas) {
    if (areas.empty()) return place;
    const int frameTop = place.top - margins.top, frameLeft = place.left - margins.left;
    const int frameBottom = place.bottom + margins.bottom, frameRight = place.right + margins.right;
    // The front area stands unless another overlaps; on equal overlaps the earlier one wins, as
    // only a larger product replaces it.
    const Rect* area = &areas.front();
    SInt64 best = 0;
    for (const Rect& a : areas) {
        // The product of two screen-coordinate spans can pass 32 bits, hence SInt64. Both spans
        // are tested for being positive, since two negative ones would multiply to a positive
        // area.
        const SInt64 w = std::min<int>(frameRight, a.right) - std::max<int>(frameLeft, a.left);
        const SInt64 h = std::min<int>(frameBottom, a.bottom) - std::max<int>(frameTop, a.top);
        if (w > 0 && h > 0 && w * h > best) {
            best = w * h;
            area = &a;
        }
    }
    // Along one axis: the frame's start and length within the area's start and end.
    auto fit = [](int start, int length, int low, int high) {
        // Shortening comes before moving, so that the far end fits too: start 1800 and length 400
        // in 0 to 1920 give start 1520. The inner max keeps the clamp's limits in order even for
        // an area whose end lies before its start.
        length = std::max(0, std::min(length, high - low));
        start = std::clamp(start, low, std::max(low, high - length));
        return std::pair{start, length};
    };
    const auto [left, width] = fit(frameLeft, frameRight - frameLeft, area->left, area->right);
    const auto [top, height] = fit(frameTop, frameBottom - frameTop, area->top, area->bottom);
    // At least one pixel of content remains when the margins use up the whole area.
    const int contentWidth = std::max(1, width - margins.left - margins.right);
    const int contentHeight = std::max(1, height - margins.top - margins.bottom);
    const int contentLeft = left + margins.left, contentTop = top + margins.top;
    return Rect{SInt16(contentTop), SInt16(contentLeft), SInt16(contentTop + contentHeight),
                SInt16(contentLeft + contentWidth)};
}

SInt16 GetMenuBarHeight() {
    const GDHandle main = GetMainDevice();
    return SInt16(GetAvailableBounds(main).top - GetDeviceBounds(main).top);
}

SInt16 GetMenuBarBottom() {
    const GDHandle main = GetMainDevice();
    const SInt16 usableTop = GetAvailableBounds(main).top;
    WindowPtr prompter = GetWindowByReference(kPrompterWindowReference, true);
    // The bar counts only while it belongs to the prompter and is visible; otherwise the desktop's
    // usable top is the limit.
    if (!prompter || GetMenuBarWindow() != prompter || !IsMenuBarVisible()) return usableTop;
    Rect content{};
    GetWindowBounds(prompter, kWindowContentRgn, &content);
    // A prompter standing mostly on another screen has its bar there, so it takes nothing from the
    // main one.
    if (GetMaxDevice(&content) != main) return usableTop;
    return std::max(usableTop, content.top);
}

// For the prompter the bar's bottom is set to the lowest SInt16, which can't lie below an area's
// top, so its own bar never cuts its area.
std::vector<Rect> UsableAreasFor(WindowPtr window) {
    // Every window but the prompter opens below the prompter's menu bar, so that no tool window covers the
    // menu titles or the bar's right end.
    const SInt16 menuBarBottom =
        window == GetWindowByReference(kPrompterWindowReference, true) ? SInt16(-32768) : GetMenuBarBottom();
    const GDHandle main = GetMainDevice();
    // The menus' own window (while the prompter covers another screen) stands at the top of its screen as
    // a menu bar does: the windows of that screen open below it.
    Rect menus{};
    const bool menusApart = GetMenuBarOwnWindowFrame(&menus);
    std::vector<Rect> areas;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        Rect area = GetAvailableBounds(device);
        // A bar ending at or past the area's bottom would leave no height, so the area then stays
        // whole.
        if (device == main && menuBarBottom > area.top && menuBarBottom < area.bottom)
            area.top = menuBarBottom;
        // The top left corner of the menus' window decides which screen it belongs to. Where both
        // cuts apply to one area, the lower top wins.
        const Point corner{menus.top, menus.left};
        if (menusApart && PtInRect(corner, &area) && menus.bottom < area.bottom)
            area.top = std::max(area.top, menus.bottom);
        areas.push_back(area);
    }
    return areas;
}

Rect PlaceWindowInsideScreens(WindowPtr window, const Rect& place) {
    if (!window) return place;
    const std::vector<Rect> areas = UsableAreasFor(window);
    const Rect fitted = FitFrameInsideAreas(place, GetWindowFrameMargins(window), areas);
    SizeWindow(window, RectWidth(fitted), RectHeight(fitted), true);
    MoveWindow(window, fitted.left, fitted.top, false);
    return fitted;
}

void OpenOnMenusScreen(WindowPtr window) {
    const WindowEntry* entry = window ? RegisteredWindowOf(window) : nullptr;
    Rect menus{};
    if (!entry || entry->placement != WindowPlacement::kApartWhenShown || !GetMenuBarOwnWindowFrame(&menus))
        return;
    Rect place{};
    GetWindowRect(window, &place);
    // Each rectangle belongs to the screen holding most of it; when both are on the same one, the
    // window is already where it should be.
    const GDHandle to = GetMaxDevice(&menus), from = GetMaxDevice(&place);
    if (!to || !from || to == from) return;
    const Rect screen = GetDeviceBounds(to), own = GetDeviceBounds(from);
    // With screen corners at 0, 0 and 1920, 0, a window at left 200, top 100 goes to left 2120,
    // top 100. The fitting that follows is needed because the new screen may be smaller or have
    // the menus at its top.
    OffsetRect(&place, SInt16(screen.left - own.left), SInt16(screen.top - own.top));
    place = PlaceWindowInsideScreens(window, place);
    if (entry->device) *entry->device = GetMaxDevice(&place);
}

void GetWindowRect(WindowPtr window, Rect* r) {
    if (window && r) GetWindowBounds(window, kWindowContentRgn, r);
}
