// Window frames: remembering places, keeping windows on a screen, laying windows out after a resize and
// closing them through their own closers.
#include "shell/window_frames.h"

#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/events.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"
#include "session/show_state.h"
#include "shell/mode_switching.h"
#include "shell/shell_side.h"

#include <algorithm>
#include <vector>

namespace {

// How much of a window a screen must show for it to count as on that screen: enough to grab it.
constexpr SInt16 kMinimumGrowSide = 80;

// The row of a window the shell lays out as it is resized; null for any other.
const WindowEntry* EntryFor(WindowPtr window) {
    const WindowEntry* entry = RegisteredWindowOf(window);
    return entry && entry->resized ? entry : nullptr;
}

// The prompter keeps a separate rectangle while it scrolls when the settings ask for one.
bool PrompterUsesScrollingPlace() {
    return GetPref(gThePreferences, kPrefSetScreenSize) != 0 && gShow.mode;
}

// Clears the window, invalidates it and lets its subsystem lay it out for the new size.
void LayOut(WindowPtr window, const WindowEntry& entry, SInt16 width, SInt16 height) {
    WindowReference saved = GetPortReference();
    GetWindowRefandSetPort(window);
    if (entry.reference != kToolbarWindowReference) InvalGrowBox(window);
    Rect port;
    GetPortBounds(GetWindowPort(window), &port);
    ClipRect(&port);
    EraseRect(&port);
    InvalWindowRect(window, &port);
    entry.resized(width, height);
    SetPortByReference(saved);
}

} // namespace

void InvalGrowBox(WindowPtr window) {
    if (!window) return;
    Rect port;
    GetPortBounds(GetWindowPort(window), &port);
    const Rect box{SInt16(port.bottom - 15), SInt16(port.right - 15), port.bottom, port.right};
    InvalWindowRect(window, &box);
}

void ShellSide::DoBoundsChanged(WindowPtr window) {
    if (gInhibitBoundChanged || !window) return;
    Rect bounds;
    GetWindowRect(window, &bounds);
    const WindowEntry* entry = EntryFor(window);
    if (entry && !gUpdateWindowBounds) {
        // A window dragged or resized off every screen comes back where it can be reached; the move
        // brings another bounds change, which stores the place it ends at.
        const Rect kept = KeepRectOnScreen(bounds);
        if (!(kept == bounds)) {
            SizeWindow(window, RectWidth(kept), RectHeight(kept), true);
            MoveWindow(window, kept.left, kept.top, false);
            bounds = kept;
        }
    }
    MarkPlacesChanged();
    if (!entry) return;
    const SInt16 width = RectWidth(bounds);
    const SInt16 height = RectHeight(bounds);
    bool sizeChanged = true;
    if (entry->reference == kPrompterWindowReference) {
        // Measured against what the text was laid out for, not the place remembered: a size set by a link
        // or a macro during the show and the window's own size back from full screen may both equal the
        // remembered place while the text still stands laid out for the other.
        Rect port{};
        GetPortBounds(GetWindowPort(window), &port);
        sizeChanged = gPrompterLaidOutSize.h != RectWidth(port) || gPrompterLaidOutSize.v != RectHeight(port);
    } else if (entry->reference == kEditWindowReference) {
        const Rect old = GetWindowPlace(gPositionPreferences, WindowPlace(entry->place));
        sizeChanged = RectWidth(old) != width || RectHeight(old) != height;
    }
    // The full-screen prompter's bounds are the screen's, never its own place to come back to; nor are those
    // of a frameless prompter the window manager reports late, once the program counts it out of full screen.
    const bool fullScreenPrompter =
        entry->reference == kPrompterWindowReference && (gShow.fullScreen || IsWindowFrameless(window));
    if (!gUpdateWindowBounds && !fullScreenPrompter) {
        if (entry->reference == kPrompterWindowReference && PrompterUsesScrollingPlace()) {
            // The scrolling rectangle only ever shrinks to what the window now covers.
            Rect scrolling = GetWindowPlace(gPositionPreferences, kPlacePrompterScrolling);
            scrolling.top = std::max(scrolling.top, bounds.top);
            scrolling.left = std::max(scrolling.left, bounds.left);
            scrolling.bottom = std::min(scrolling.bottom, bounds.bottom);
            scrolling.right = std::min(scrolling.right, bounds.right);
            SetWindowPlace(gPositionPreferences, kPlacePrompterScrolling, scrolling);
        } else {
            SetWindowPlace(gPositionPreferences, WindowPlace(entry->place), bounds);
        }
    }
    *entry->device = GetWindowDevice(window);
    if (sizeChanged) LayOut(window, *entry, width, height);
    if (entry->moved) entry->moved();
}

void DoGrow(WindowPtr window) {
    const WindowEntry* entry = EntryFor(window);
    if (!entry) return;
    Rect start{};
    GetWindowRect(window, &start);
    SInt32 width = RectWidth(start);
    SInt32 height = RectHeight(start);
    Point last;
    GetGlobalMouse(&last);
    while (StillDown()) {
        Point mouse;
        GetGlobalMouse(&mouse);
        if (mouse == last) {
            Delay(1, nullptr);
            continue;
        }
        width = std::max<SInt32>(kMinimumGrowSide, width + mouse.h - last.h);
        height = std::max<SInt32>(kMinimumGrowSide, height + mouse.v - last.v);
        last = mouse;
        SizeWindow(window, SInt16(width), SInt16(height), false);
    }
    // The size kept is one that lies on a screen.
    Rect end{start.top, start.left, SInt16(start.top + height), SInt16(start.left + width)};
    end = KeepRectOnScreen(end);
    SizeWindow(window, RectWidth(end), RectHeight(end), false);
    MoveWindow(window, end.left, end.top, false);
    const bool scrolling = entry->reference == kPrompterWindowReference && PrompterUsesScrollingPlace();
    SetWindowPlace(gPositionPreferences, scrolling ? kPlacePrompterScrolling : WindowPlace(entry->place),
                   end);
    LayOut(window, *entry, RectWidth(end), RectHeight(end));
    MarkPlacesChanged();
}

void DoGoAway(WindowPtr window) {
    if (gQuitting || !window) return;
    // The platform leaves a window open when it is asked to close, so every closer disposes the window
    // itself as well as its contents.
    if (const WindowEntry* entry = RegisteredWindowOf(window)) CloseRegisteredWindow(entry->reference);
}
