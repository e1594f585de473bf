// Window frames: remembering places, keeping windows on a screen, laying windows out after a resize and
// closing them through their own closers.
#include "shell/window_frames.h"

#include "ebook/ebook_windows.h"
#include "effects/effect_windows.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_windows.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "platform/events.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "scroll/window_settings.h"
#include "session/session_globals.h"
#include "shell/mode_switching.h"
#include "shell/shell_side.h"
#include "texttools/help_window.h"
#include "texttools/hypertext_window.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <vector>

namespace {

// How much of a window a screen must show for it to count as on that screen: enough to grab it.
constexpr SInt16 kMinimumGrowSide = 80;

using SizeOperation = void (*)(SInt16 width, SInt16 height);

struct FrameEntry {
    WindowPtr* window;
    WindowPlace place;
    GDHandle* device;
    SizeOperation size;
};

// In the order the windows are looked for. The nonverbal window has a place but no layout of its own.
const FrameEntry kFrames[] = {
    {&myScrollWindow, kPlacePrompter, &myScrollDevice, NewScrollWindowSize},
    {&myEditWindow, kPlaceEdit, &myEditDevice, NewEditWindowSize},
    {&myBookmarkWindow, kPlaceBookmark, &myBookmarkDevice, NewBookmarkWindowSize},
    {&myToolbarWindow, kPlaceToolbar, &myToolbarDevice, NewToolbarWindowSize},
    {&myScrollMonitorWindow, kPlaceScrollMonitor, &myScrollMonitorDevice, NewScrollMonitorWindowSize},
    {&myMacroEditorWindow, kPlaceMacroEditor, &myMacroEditorDevice, NewMacroEditorWindowSize},
    {&myFunctionsWindow, kPlaceFunctions, &myFunctionsDevice, NewFunctionsWindowSize},
    {&myMacroMonitorWindow, kPlaceMacroMonitor, &myMacroMonitorDevice, NewMacroMonitorWindowSize},
    {&myFindReplaceWindow, kPlaceFindReplace, &myFindReplaceDevice, NewFindReplaceWindowSize},
    {&mySyllableSyncWindow, kPlaceSyllableSync, &mySyllableSyncDevice, NewSyllableSyncWindowSize},
    {&myHelpWindow, kPlaceHelp, &myHelpDevice, NewHelpWindowSize},
    {&myFormatPalWindow, kPlaceFormatPalette, &myFormatPalDevice, NewFormatPalWindowSize},
    {&myFindStyleWindow, kPlaceFindStyle, &myFindStyleDevice, NewFindStyleWindowSize},
    {&myTextMergeWindow, kPlaceTextMerge, &myTextMergeDevice, NewTextMergeWindowSize},
    {&myMediaQueueWindow, kPlaceMediaQueue, &myMediaQueueDevice, NewMediaQueueWindowSize},
    {&myRecordWindow, kPlaceRecord, &myRecordDevice, NewRecordWindowSize},
    {&myKeyEquivWindow, kPlaceKeyEquivalents, &myKeyEquivDevice, NewKeyEquivWindowSize},
    {&myCommandWindow, kPlaceCommand, &myCommandDevice, NewCommandWindowSize},
    {&myHypertextWindow, kPlaceHypertext, &myHypertextDevice, NewHypertextWindowSize},
    {&myColorChartWindow, kPlaceColorChart, &myColorChartDevice, NewColorChartWindowSize},
    {&mySpirographWindow, kPlaceMandala, &mySpirographDevice, NewSpirographWindowSize},
    {&mySearchDictWindow, kPlaceSearchDictionary, &mySearchDictDevice, NewSearchDictWindowSize},
    {&myOverlayWindow, kPlaceOverlay, &myOverlayDevice, NewOverlayWindowSize},
};

const FrameEntry* EntryFor(WindowPtr window) {
    if (!window) return nullptr;
    for (const FrameEntry& entry : kFrames)
        if (*entry.window == window) return &entry;
    return nullptr;
}

// The prompter keeps a separate rectangle while it scrolls when the settings ask for one.
bool PrompterUsesScrollingPlace() {
    return GetPref(gThePreferences, kPrefSetScreenSize) != 0 && gScrollOn;
}

// Clears the window, invalidates it and lets its subsystem lay it out for the new size.
void LayOut(WindowPtr window, const FrameEntry& entry, SInt16 width, SInt16 height) {
    WindowReference saved = GetPortReference();
    GetWindowRefandSetPort(window);
    if (entry.window != &myToolbarWindow) InvalGrowBox(window);
    Rect port;
    GetPortBounds(GetWindowPort(window), &port);
    ClipRect(&port);
    EraseRect(&port);
    InvalWindowRect(window, &port);
    entry.size(width, height);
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
    const FrameEntry* entry = EntryFor(window);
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
    gPositionPrefsChanged = true;
    if (!entry) return;
    const SInt16 width = RectWidth(bounds);
    const SInt16 height = RectHeight(bounds);
    bool sizeChanged = true;
    if (entry->window == &myScrollWindow || entry->window == &myEditWindow) {
        const Rect old = GetWindowPlace(gPositionPreferences, entry->place);
        sizeChanged = RectWidth(old) != width || RectHeight(old) != height;
    }
    // The full-screen prompter's bounds are the screen's, never its own place to come back to; nor are those
    // of a frameless prompter the window manager reports late, once the program counts it out of full screen.
    const bool fullScreenPrompter =
        entry->window == &myScrollWindow && (gIsFullScreen || IsWindowFrameless(window));
    if (!gUpdateWindowBounds && !fullScreenPrompter) {
        if (entry->window == &myScrollWindow && PrompterUsesScrollingPlace()) {
            // The scrolling rectangle only ever shrinks to what the window now covers.
            Rect scrolling = GetWindowPlace(gPositionPreferences, kPlacePrompterScrolling);
            scrolling.top = std::max(scrolling.top, bounds.top);
            scrolling.left = std::max(scrolling.left, bounds.left);
            scrolling.bottom = std::min(scrolling.bottom, bounds.bottom);
            scrolling.right = std::min(scrolling.right, bounds.right);
            SetWindowPlace(gPositionPreferences, kPlacePrompterScrolling, scrolling);
        } else {
            SetWindowPlace(gPositionPreferences, entry->place, bounds);
        }
    }
    *entry->device = GetWindowDevice(window);
    if (sizeChanged) LayOut(window, *entry, width, height);
    if (entry->window == &myScrollWindow && myCueLightWindow) PositionCueLightWindow();
    if (entry->window == &myHypertextWindow) PlaceHypertextDrawer();
}

void DoGrow(WindowPtr window) {
    const FrameEntry* entry = EntryFor(window);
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
    const bool scrolling = entry->window == &myScrollWindow && PrompterUsesScrollingPlace();
    SetWindowPlace(gPositionPreferences, scrolling ? kPlacePrompterScrolling : entry->place, end);
    LayOut(window, *entry, RectWidth(end), RectHeight(end));
    gPositionPrefsChanged = true;
}

void DoGoAway(WindowPtr window) {
    if (gQuitting || !window) return;
    // The platform leaves a window open when it is asked to close, so every closer disposes the window
    // itself as well as its contents.
    if (const WindowEntry* entry = RegisteredWindowOf(window)) CloseRegisteredWindow(entry->reference);
}
