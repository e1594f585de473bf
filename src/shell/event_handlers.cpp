// The application's and the windows' event handlers: each event goes to the dispatcher or the window
// operation that owns it; what the program takes no interest in is passed on to the platform.
#include "shell/event_handlers.h"

#include "scroll/rubber_band.h"
#include "session/shell_calls.h"
#include "shell/shell_side.h"

#include "controls/edit_fields.h"
#include "foundation/cursors.h"
#include "foundation/window_registry.h"
#include "macros/macro_services.h"
#include "platform/drag.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "resource_names.h"
#include "scroll/cue_marker.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tab_ruler.h"
#include "scroll/tab_stops.h"
#include "scroll/tool_windows.h"
#include "session/commands.h"
#include "session/open_purposes.h"
#include "session/prompter_calls.h"
#include "session/script_file_types.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/handed_files.h"
#include "shell/input_dispatch.h"
#include "shell/menus.h"
#include "shell/opened_tool_windows.h"
#include "shell/preferences_dialog.h"
#include "shell/script_drops.h"
#include "shell/startup.h"
#include "shell/window_frames.h"
#include "textengine/text_engine.h"
#include "texttools/color_chart.h"
#include "texttools/hypertext.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// An event nobody expects is a fault of the program, not something the user can act on: it goes to the
// log rather than into a message dialog.
void LogUnexpectedEvent(const char* what, const PlatformEvent& event) {
    std::fprintf(stderr, "Orvalis: %s (event kind %d)\n", what, int(event.kind));
}

void TakeModifiers(const PlatformEvent& event) {
    curEvent.modifiers = event.modifiers;
    curEvent.when = event.when;
}

OSStatus MouseMoved(const PlatformEvent& event) {
    if (inBackground) return eventNotHandledErr;
    WindowPtr front = FrontNonFloatingWindow();
    if (!front) return eventNotHandledErr;
    Rect content;
    if (GetWindowBounds(front, kWindowContentRgn, &content) != noErr) return eventNotHandledErr;
    const Point local{SInt16(event.globalPoint.v - content.top), SInt16(event.globalPoint.h - content.left)};
    AdjustCursor(front, event.modifiers, local);
    // With the option key held, the colour chart (which floats over the others) names the colour under the
    // mouse.
    if (RegisteredWindowPtr(kColorChartWindowReference) && (event.modifiers & optionKey) &&
        GetWindowBounds(RegisteredWindowPtr(kColorChartWindowReference), kWindowContentRgn, &content) ==
            noErr)
        ShowColorName(
            Point{SInt16(event.globalPoint.v - content.top), SInt16(event.globalPoint.h - content.left)});
    return noErr;
}

void ApplicationActivated() {
    inBackground = false;
    UpdateToolbarWindow();
    if (GetPref(gThePreferences, kPrefTimedMacrosOff) == 0) {
        gNextTimedMacroTime = GetNextTimedMacro(gTimedMacroName);
        UpdateMacroExecutingInfo(-1);
    }
}

// Closing the prompter closes the program: it is the program's main window, and the desktop offers no
// other place to quit from when the menu bar is hidden.
void WindowClosed(WindowPtr window) {
    if (window == ScrollWindow())
        HandleQuitApp();
    else
        DoGoAway(window);
}

// The text of a window that the user edits: the prompter's script while editing, and the edit window's.
WEReference EditableTextOf(WindowPtr window, GrafPtr* port) {
    if (window == ScrollWindow() && gShow.mode == kScrollOff) {
        *port = myScrollWindowAlias;
        return ScrollWEHandle;
    }
    if (window == RegisteredWindowPtr(kEditWindowReference) && RegisteredWindowPtr(kEditWindowReference) &&
        gShow.mode == kScrollOff) {
        *port = GetWindowPort(RegisteredWindowPtr(kEditWindowReference));
        return EditWEHandle;
    }
    return nullptr;
}

// A window that gets the focus gives it to its text, so the caret shows there while editing. The keyboard
// stays with the window that has it: a tool window's field keeps it while the desktop hands the focus
// back to the prompter after a menu or a pop-up.
void FocusAcquired(WindowPtr window) {
    NoteDocumentActivated(window);
    if (gFocusWindowWhenDeactivated) {
        window = gFocusWindowWhenDeactivated;
        gFocusWindowWhenDeactivated = nullptr;
    }
    const WindowReference keys = KeysWindow();
    if (keys == kPrompterWindowReference || keys == kEditWindowReference) GiveScriptTheCaret(window);
}

// A picture dropped on the script's text goes where it was dropped: the prompter's insertion point moves
// there, and the picture is placed at it as it opens.
void PutCaretWherePictureDropped(const PlatformEvent& event, const std::vector<std::string>& files) {
    GrafPtr port = nullptr;
    WEReference text = EditableTextOf(event.window, &port);
    if (!text || !ScrollWEHandle) return;
    if (std::none_of(files.begin(), files.end(),
                     [](const std::string& f) { return GetFileTypeOfPath(f) == kPictureFileType; }))
        return;
    LongPoint point;
    WEPointToLongPoint(GetDragMouse(event.drag), &point);
    SInt8 edge = 0;
    SInt32 offset = WEGetOffset(&point, &edge, text);
    if (text != ScrollWEHandle) offset = GetRealEditPosition(offset);
    WESetSelection(offset, offset, 0, ScrollWEHandle);
}

// Files dragged from another program (a file manager's drag) are opened as the desktop's open request
// opens them, on whichever window they are dropped; the text of their addresses is never typed in.
OSStatus FileDragEvent(const PlatformEvent& event) {
    if (!event.drag) return eventNotHandledErr;
    std::vector<std::string> files = GetDragFiles(event.drag);
    std::vector<RefusedAddress> refused = GetDragRefusedAddresses(event.drag);
    if (files.empty() && refused.empty()) return eventNotHandledErr;
    if (event.kind == EventKind::DragDropped) {
        gNothingHappened = 0;
        PutCaretWherePictureDropped(event, files);
        TakeDroppedFiles(files, refused);
    }
    return noErr;
}

// Drags over an editable text: the text shows where a drop would go and takes the drop.
OSStatus TextDragEvent(const PlatformEvent& event) {
    GrafPtr port = nullptr;
    WEReference text = EditableTextOf(event.window, &port);
    if (!text || !event.drag) return eventNotHandledErr;
    switch (event.kind) {
    case EventKind::DragEntered:
        WETrackDrag(2, event.drag, text);
        WETrackDrag(3, event.drag, text);
        return WECanAcceptDrag(event.drag, text) ? OSStatus(noErr) : OSStatus(eventNotHandledErr);
    case EventKind::DragMoved:
        WETrackDrag(3, event.drag, text);
        return WECanAcceptDrag(event.drag, text) ? OSStatus(noErr) : OSStatus(eventNotHandledErr);
    case EventKind::DragLeft:
        WETrackDrag(4, event.drag, text);
        return noErr;
    default:
        gNothingHappened = 0;
        WETrackDrag(4, event.drag, text);
        return DropIntoText(event.drag, text) == noErr ? OSStatus(noErr) : OSStatus(eventNotHandledErr);
    }
}

// An input method's step types into the focused text: what it confirms as typing, what it still
// composes underlined, with the caret where the input method puts it.
OSStatus TextInputMethodEvent(const PlatformEvent& event) {
    GrafPtr port = nullptr;
    WEReference text = EditableTextOf(event.window, &port);
    const InputMethodText* step = event.inputMethod;
    if (!text || !step) return eventNotHandledErr;
    gNothingHappened = 0;
    std::vector<WEInputRange> ranges;
    for (const InputMethodRange& range : step->ranges)
        ranges.push_back({range.start, range.start + range.length, range.style});
    if (!step->preedit.empty()) ranges.push_back({step->caret, step->caret, 1});
    const std::string all = step->commit + step->preedit;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(port);
    WEUpdateInputArea(reinterpret_cast<const UInt8*>(all.data()), SInt32(all.size()),
                      SInt32(step->commit.size()), ranges.data(), SInt16(ranges.size()), text);
    SetPort(saved);
    return noErr;
}

} // namespace

void GiveScriptTheCaret(WindowPtr window) {
    GrafPtr port = nullptr;
    WEReference text = EditableTextOf(window, &port);
    if (!text || !port || WEIsActive(text)) return;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(port);
    WEActivate(text);
    SetPort(saved);
}

void ShellSide::InstallWindowHandlers(WindowPtr window) {
    if (window) InstallWindowEventHandler(window, MyWindowEventHandler, nullptr);
}

OSStatus HandleCommandEvent(UInt32 commandID, MenuID menu, MenuItemIndex item) {
    curEvent.modifiers = GetCurrentKeyModifiers();
    // A preferences file that cannot be written is said once for all the records one command saves, and
    // again for the next thing the operator does.
    gPrefsSaveFailureSaid = false;
    ConsistifyMenus();
    gNothingHappened = 0;
    SInt32 result = 0;
    if (commandID == kCommandPreferences) {
        if (gShow.mode == kScrollOff) DoPreferences();
    } else if (commandID == kCommandAbout) {
        DoAbout(kAboutBox);
    } else {
        result = DoCommand(MakeMenuCommand(menu, SInt16(item)));
    }
    geeMouseIsDown = false;
    return result == 0 ? OSStatus(noErr) : OSStatus(eventNotHandledErr);
}

OSStatus MyAppEventHandler(const PlatformEvent& event, void*) {
    switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyRepeat:
        gNothingHappened = 0;
        if (gInModal != 0) return eventNotHandledErr;
        gPrefsSaveFailureSaid = false;
        TakeModifiers(event);
        DoKeyDown(event);
        return noErr;
    case EventKind::KeyUp:
        gNothingHappened = 0;
        return gInModal == 0 ? OSStatus(noErr) : OSStatus(eventNotHandledErr);
    case EventKind::MouseMoved:
        gNothingHappened = 0;
        // A move that comes without the button flag while a design drag runs is still part of that drag.
        if (gInModal == 0 && DoMouseDragged(event)) return noErr;
        return MouseMoved(event);
    case EventKind::ApplicationActivated:
        gNothingHappened = 0;
        ApplicationActivated();
        return eventNotHandledErr;
    case EventKind::ApplicationDeactivated:
        gNothingHappened = 0;
        inBackground = true;
        return eventNotHandledErr;
    case EventKind::MouseUp: {
        // Every release ends what a press began: a moved mark or a rubber band keeps its result.
        EventRecord release;
        EventRecordFromPlatformEvent(event, &release);
        release.what = mouseUp;
        release.where = event.globalPoint;
        release.when = event.when;
        DoMouseUp(&release);
        return eventNotHandledErr;
    }
    case EventKind::MouseDragged:
        if (gInModal == 0 && DoMouseDragged(event)) return noErr;
        return eventNotHandledErr;
    case EventKind::MouseDown:
    case EventKind::MouseWheel:
    case EventKind::DragEntered:
    case EventKind::DragMoved:
    case EventKind::DragLeft:
    case EventKind::DragDropped:
    case EventKind::InputMethod:
    case EventKind::WindowActivated:
    case EventKind::WindowDeactivated:
    case EventKind::WindowUpdate:
    case EventKind::WindowBoundsChanged:
    case EventKind::WindowClose:
        // Window events of windows whose handlers passed them on: the platform's defaults serve.
        return eventNotHandledErr;
    }
    LogUnexpectedEvent("some other action", event);
    return eventNotHandledErr;
}

OSStatus MyWindowEventHandler(const PlatformEvent& event, void*) {
    switch (event.kind) {
    case EventKind::WindowUpdate:
        DoCarbonUpdate(event.window);
        return noErr;
    case EventKind::MouseDown:
        TakeModifiers(event);
        gNothingHappened = 0;
        DoMouseDown(event);
        return noErr;
    case EventKind::WindowBoundsChanged:
        DoBoundsChanged(event.window);
        return eventNotHandledErr;
    case EventKind::WindowClose:
        WindowClosed(event.window);
        return eventNotHandledErr;
    case EventKind::WindowActivated:
        FocusAcquired(event.window);
        return eventNotHandledErr;
    case EventKind::DragEntered:
    case EventKind::DragMoved:
    case EventKind::DragLeft:
    case EventKind::DragDropped:
        if (FileDragEvent(event) == noErr) return noErr;
        return TextDragEvent(event);
    case EventKind::InputMethod:
        return TextInputMethodEvent(event);
    case EventKind::KeyDown:
    case EventKind::KeyRepeat:
    case EventKind::KeyUp:
    case EventKind::MouseUp:
    case EventKind::MouseMoved:
    case EventKind::MouseDragged:
    case EventKind::MouseWheel:
    case EventKind::WindowDeactivated:
    case EventKind::ApplicationActivated:
    case EventKind::ApplicationDeactivated:
        // Keys and movement belong to the application's handler.
        return eventNotHandledErr;
    }
    LogUnexpectedEvent("Should I capture this event?", event);
    return eventNotHandledErr;
}

void DoCarbonUpdate(WindowPtr window) {
    DoUpdate(window);
}

void AdjustCursor(WindowPtr window, UInt16, Point localPoint) {
    // A point link fires when the mouse comes onto it in the prompter's text while prompting.
    if (window == ScrollWindow() && gShow.mode == kScrollOn && gNumHypertext > 0 &&
        PtInRect(localPoint, &gScrollTextRect))
        PointAtHypertext(GetScreenPositionCharacter(localPoint));
    // Over a tab ruler: a stop can be moved, elsewhere a click adds a stop of the kind chosen. (While a
    // stop is dragged the drag's own loop shows the cursor.)
    SInt16 tab = -1;
    bool overRuler = false;
    if (window == ScrollWindow() && gTabBarShowing && PtInRect(localPoint, &gTabBarRect)) {
        overRuler = true;
        tab = FindScrollTab(localPoint, nullptr);
    } else if (window && window == RegisteredWindowPtr(kEditWindowReference) &&
               PtInRect(localPoint, &gEditWindowState.tabBarRect)) {
        overRuler = true;
        tab = FindEditTab(localPoint, nullptr);
    }
    if (overRuler)
        return SetThisCursor(tab >= 0 ? SInt16(kTabMoveCursor) : SInt16(kTabKindCursor + gCurrentTabKind));
    // Over the text of a tool window's field that has the keyboard focus, the text sets the cursor itself;
    // the number last set is then no longer shown, and the next numbered cursor must be asked for again.
    Rect content;
    if (gHasfocus && window && GetWindowBounds(window, kWindowContentRgn, &content) == noErr) {
        const Point global{SInt16(localPoint.v + content.top), SInt16(localPoint.h + content.left)};
        if (AdjustCursorInMyEditField(global)) {
            cursorSet = -1;
            return;
        }
    }
    SetThisCursor(-1);
}

void DoApp4Event(EventRecord* event) {
    if (!event) return;
    const UInt32 message = event->message;
    event->what = nullEvent;
    if ((message >> 24) != 1) return;
    inBackground = (message & 1) == 0;
    if (WindowPtr front = FrontWindow()) {
        PlatformEvent activate;
        activate.kind = EventKind::WindowActivated;
        activate.window = front;
        EventRecordFromPlatformEvent(activate, event);
        // The old message's low bit says resume, which is the activate record's active flag.
        event->modifiers = UInt16(message);
    }
}

void DoKeyUp() {}
