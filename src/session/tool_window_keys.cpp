/*
 * Turns a Tab press into a focus move between a window's fields, backwards with Shift.
 */
#include "session/tool_window_keys.h"

#include "controls/edit_fields.h"

bool ToolWindowMoveKey(WindowReference reference, MyDialogHandle dialog, const PlatformEvent& key) {
    if (key.charCode != kTabCharCode) return false;
    SetMyControlEditNextFocus(reference, dialog, (key.modifiers & shiftKey) ? -1 : 1);
    return true;
}
