#include "session/tool_window_keys.h"

#include "controls/edit_fields.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

bool ToolWindowMoveKey(WindowReference reference, MyDialogHandle dialog, const PlatformEvent& key) {
    switch (key.charCode) {
    case kTabCharCode:
        SetMyControlEditNextFocus(reference, dialog, (key.modifiers & shiftKey) ? -1 : 1);
        return true;
    case kEscapeCharCode:
        if (gScrollOn) DoCommand(MakeMenuCommand(kScrollMenuID, kEditModeItem));
        return true;
    default:
        return false;
    }
}
