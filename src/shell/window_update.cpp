// The update dispatcher: a window is drawn by its own step in the registry of windows (the program's dialogs
// by theirs) between BeginUpdate and EndUpdate, so that what was not uncovered keeps its pixels.
#include "session/shell_calls.h"

#include "effects/shape_dialog.h"
#include "foundation/window_registry.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "scroll/scroll_control.h"
#include "shell/preferences_dialog.h"
#include "shell/shell_side.h"

namespace {

// Draws a window of the program with its port current; false when it is none of them.
bool DrawProgramWindow(WindowPtr window) {
    if (gScrollDialog && window == GetDialogWindow(gScrollDialog)) {
        DrawDialog(gScrollDialog);
    } else if (gPrefsDialog && window == GetDialogWindow(gPrefsDialog)) {
        DrawDialog(gPrefsDialog);
    } else if (gShapeDialog && window == GetDialogWindow(gShapeDialog)) {
        UpdateShapeDialog();
    } else if (const WindowEntry* entry = RegisteredWindowOf(window); entry && entry->update) {
        entry->update(window);
    } else {
        return false;
    }
    return true;
}

} // namespace

void ShellSide::DoUpdate(WindowPtr window) {
    if (!window) return;
    GrafPtr savedPort;
    GetPort(&savedPort);
    SetPort(GetWindowPort(window));
    BeginUpdate(window);
    DrawProgramWindow(window);
    EndUpdate(window);
    SetPort(savedPort);
}
