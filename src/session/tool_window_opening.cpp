// The one opening and closing of the tool windows, read from their rows.
#include "session/tool_window_opening.h"
#include "session/tool_window_behind.h"

#include "controls/control_records.h"
#include "controls/window_callbacks.h"
#include "foundation/dialog_size.h"
#include "foundation/screen_rects.h"
#include "foundation/window_placement.h"
#include "foundation/window_registry.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/saved_window_places.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening_state.h"

#include <cstdint>

namespace {

// Both cells must exist because Make and Dispose write through them without asking again. A
// resource of 0 marks a row that is not opened from here.
bool IsOpenedByRow(const WindowEntry* entry) {
    return entry && entry->window && entry->device && entry->opening.resource != 0;
}

// The Point takes height first, then width, so the callers read v as height and h as width. The
// port's size stands unless the row asks for its item list's size and names a list.
Point OwnSize(const WindowEntry& entry, WindowPtr window) {
    Rect bounds{};
    GetPortBounds(GetWindowPort(window), &bounds);
    const Point size{RectHeight(bounds), RectWidth(bounds)};
    if (!entry.opening.place.sizeOfItemList || entry.opening.firstItemList == 0) return size;
    return DialogResourceSize(entry.opening.firstItemList, size);
}

// Its remembered place when that lies on a screen (the whole rectangle, or its corner at the window's own
// size), else its default one; kept inside the screens.
Rect PlaceOnOpening(const WindowEntry& entry, WindowPtr window) {
    const OpeningPlace& rule = entry.opening.place;
    // A row with its own placing function skips everything below: its rectangle is neither moved
    // inside the screens nor remembered here.
    if (rule.own) return rule.own(window);
    const auto slot = WindowPlace(entry.place);
    Rect place = GetWindowPlace(gPositionPreferences, slot);
    // Asked before the size is replaced below, since an empty rectangle given the window's size
    // would then pass for a remembered one.
    const bool saved = !EmptyRect(&place);
    // Only the corner is kept here: left 100 and top 50 with a window 300 wide and 200 high give
    // right 400 and bottom 250.
    if (!rule.rememberedSize) {
        const Point size = OwnSize(entry, window);
        place.right = SInt16(place.left + size.h);
        place.bottom = SInt16(place.top + size.v);
    }
    const bool fallback = !saved || !IsRectWithinADeviceRect(&place);
    if (fallback) {
        place = rule.byDefault ? rule.byDefault(window) : SavedOrCentredPlace(slot, OwnSize(entry, window));
        MarkPlacesChanged();
    }
    place = PlaceWindowInsideScreens(window, place);
    // A remembered place that had to be moved inside the screens is written back only when the row
    // asks for it each time; otherwise the stored one stays as it was.
    if (fallback || rule.rememberedEachTime) SetWindowPlace(gPositionPreferences, slot, place);
    return place;
}

void ShowAgain(const WindowEntry& entry) {
    WindowPtr window = *entry.window;
    if (entry.opening.showAgain) {
        if (entry.opening.hidden) *entry.opening.hidden = false;
        ShowWindow(window);
    }
    SelectWindow(window);
}

// Lets go of the window's controls, then of the window (left alone when the desktop has taken it already)
// and its references; the prompter's port is current afterwards.
void Dispose(const WindowEntry& entry, WindowReference reference, bool alreadyGone) {
    if (entry.dialog) {
        // Make also comes here when no controls could be made, so the handle may be null; the
        // callbacks are cleared all the same.
        if (*entry.dialog) DisposeMyDialogControls(*entry.dialog);
        *entry.dialog = nullptr;
        ClearMyWindowCallbacks(reference);
    }
    if (*entry.window && !alreadyGone) DisposeWindow(*entry.window);
    *entry.window = nullptr;
    *entry.device = nullptr;
    SetPortByReference(kPrompterWindowReference);
}

// Until the row's cells are filled a failure simply returns; from then on it goes through Dispose,
// which empties them again.
bool Make(const WindowEntry& entry, WindowReference reference, WindowPtr behind) {
    const ToolWindowOpening& opening = entry.opening;
    if (opening.ready && !opening.ready()) return false;
    WindowPtr window = GetNewCWindow(opening.resource, nullptr, behind);
    if (!window) return false;
    SetWRefCon(window, reference);
    const Rect place = PlaceOnOpening(entry, window);
    *entry.window = window;
    *entry.device = GetMaxDevice(&place);
    if (opening.opacity) SetWindowAlpha(window, opening.opacity());
    if (entry.dialog && opening.firstItemList != 0) {
        SetPort(GetWindowPort(window));
        *entry.dialog =
            CreateMyDialogControls(reference, window, opening.firstItemList, opening.lastItemList);
        if (!*entry.dialog) {
            Dispose(entry, reference, false);
            return false;
        }
    }
    // The window and its controls are already in the row's cells but not yet shown, so a refusal
    // here never puts the window on screen.
    if (opening.setUp && !opening.setUp(window)) {
        Dispose(entry, reference, false);
        return false;
    }
    OpenOnMenusScreen(window);
    InstallWindowHandlers(window);
    // The reference itself travels in the handler's pointer argument, widened to pointer size; it
    // is not an address to read from.
    if (opening.wheel)
        InstallWindowEventHandler(window, opening.wheel(), reinterpret_cast<void*>(std::intptr_t(reference)));
    ShowWindow(window);
    if (opening.shown) opening.shown(window);
    return true;
}

} // namespace

namespace {

bool Open(WindowReference reference, bool behindFront) {
    const WindowEntry* entry = RegisteredWindow(reference);
    if (!IsOpenedByRow(entry)) return false;
    if (*entry->window) {
        if (!behindFront) ShowAgain(*entry);
        return true;
    }
    // While Make runs its first steps the window cell is still null, so the test above would let a
    // nested request make a second window; this flag stops it.
    bool& opening = gOpeningToolWindow[reference];
    if (opening) return false;
    opening = true;
    WindowPtr front = behindFront ? FrontNonFloatingWindow() : nullptr;
    const bool made = Make(*entry, reference, front ? front : kFirstWindowOfClass);
    opening = false;
    // The cell is read again because a step such as shown may have closed the window in the
    // meantime.
    return made && *entry->window;
}

} // namespace

bool OpenToolWindow(WindowReference reference) {
    return Open(reference, false);
}

bool OpenToolWindowBehindFront(WindowReference reference) {
    return Open(reference, true);
}

void CloseToolWindow(WindowReference reference, bool alreadyGone) {
    const WindowEntry* entry = RegisteredWindow(reference);
    if (!IsOpenedByRow(entry) || !*entry->window) return;
    // The cell stays filled during tearDown, so a nested close would pass the test above; the flag
    // ends it here.
    bool& closing = gClosingToolWindow[reference];
    if (closing) return;
    closing = true;
    if (entry->opening.tearDown) entry->opening.tearDown();
    Dispose(*entry, reference, alreadyGone);
    closing = false;
}
