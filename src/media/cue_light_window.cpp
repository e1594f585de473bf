// The cue light: a small window on the prompter's edge that shines while recording, and its nine places
// shown in the record window.
#include "media/record_window.h"

#include "controls/control_drawing.h"
#include "controls/control_values.h"
#include "foundation/record_window_values.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "media/cue_light_window_state.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "media/record_window_parts.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/shell_calls.h"

using namespace record_window;

// Keeps the nine position controls in the record window and the light's own window in step with
// the chosen place and the colour preference. ConsistifyCueLightPosition refreshes the dialog,
// then passes an open light window to PositionCueLightWindow, which moves and recolours it.
// Opening and closing keep the window pointer in gCueLightWindowState, and the other functions
// test that pointer before they touch the window.
void ConsistifyCueLightPosition() {
    if (gRecordWindowState.opened.dialog) {
        const bool on = gRecordWindowState.showCueLight != 0;
        // With the cue light on, the folders button gives its place to the nine positions.
        MyHideControl(kReference, gRecordWindowState.opened.dialog, kRecordFoldersItem, on);
        const RGBColor light = GetPref(gThePreferences, kPrefCueLightColor);
        for (SInt16 position = 0; position < 9; ++position) {
            const SInt16 item = kPositionItems[position];
            const bool current = position == gRecordWindowState.cueLightPosition;
            // The value, maximum and minimum carry red, green and blue here, not a range. With
            // cueLightPosition 4, kPositionItems[4] gets the light's colour and the other eight
            // items get kGrey.
            const SInt32 value = current ? light.red : kGrey, maximum = current ? light.green : kGrey,
                         minimum = current ? light.blue : kGrey;
            ExternalSetMyControlValues(kReference, gRecordWindowState.opened.dialog, item, &value, &maximum,
                                       &minimum);
            MyHideControl(kReference, gRecordWindowState.opened.dialog, item, !on);
        }
    }
    if (gCueLightWindowState.opened.window) {
        PositionCueLightWindow();
    }
}

void PositionCueLightWindow() {
    // The place is worked out from the prompter window's bounds, so without that window the light
    // stays where it is.
    if (!gCueLightWindowState.opened.window || !gRecordWindowState.showCueLight ||
        !RegisteredWindowPtr(kPrompterWindowReference))
        return;
    Rect prompter{};
    GetWindowBounds(RegisteredWindowPtr(kPrompterWindowReference), kWindowContentRgn, &prompter);
    const Point place = CueLightPlace(prompter, gRecordWindowState.cueLightPosition);
    MoveWindow(gCueLightWindowState.opened.window, place.h, place.v, false);
    const WindowReference saved = GetPortReference();
    // RGBBackColor acts on the current port, so the light's port is made current first and the
    // previous one is put back at the end.
    SetPort(GetWindowPort(gCueLightWindowState.opened.window));
    const RGBColor light = GetPref(gThePreferences, kPrefCueLightColor);
    RGBBackColor(&light);
    Rect content;
    GetPortBounds(GetWindowPort(gCueLightWindowState.opened.window), &content);
    InvalWindowRect(gCueLightWindowState.opened.window, &content);
    SetPortByReference(saved);
}

void OpenCueLightWindow() {
    if (gCueLightWindowState.opened.window) return PositionCueLightWindow();
    WindowPtr window = GetNewCWindow(kCueLightWindowID, nullptr, kFirstWindowOfClass);
    if (!window) return;
    SetWRefCon(window, kCueLightWindowReference);
    // Stored before placing, because PositionCueLightWindow returns at once while this field is
    // null.
    gCueLightWindowState.opened.window = window;
    SetWindowAlpha(window, 0.8f);
    PositionCueLightWindow();
    gCueLightWindowState.opened.device = GetMainDevice();
    InstallWindowHandlers(window);
    if (gSoundRecordingRunning) ShowWindow(window);
}

void TurnCueLightOff() {
    // Cleared first, since ConsistifyCueLightPosition reads it below to hide the nine positions
    // and bring back the folders button.
    Store(gRecordWindowState.showCueLight, kPrefRecordShowCueLight, 0);
    if (gRecordWindowState.opened.dialog) Check(kRecordCueLightItem, false);
    CloseCueLightWindow();
    if (gRecordWindowState.opened.dialog) {
        ConsistifyCueLightPosition();
        UpdateMyDialogWindow(kReference, gRecordWindowState.opened.dialog, 0);
    }
}

void CloseCueLightWindow() {
    if (!gCueLightWindowState.opened.window) return;
    DisposeWindow(gCueLightWindowState.opened.window);
    // Null makes a second close do nothing and lets OpenCueLightWindow create a new window.
    gCueLightWindowState.opened.window = nullptr;
    gCueLightWindowState.opened.device = nullptr;
}
