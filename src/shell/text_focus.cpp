// Which text the edit commands act on: a view of the script, the macro editor's text or the field of the
// tool window that has the keyboard.
#include "shell/edit_commands.h"

#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "foundation/window_registry.h"
#include "macros/macro_windows.h"
#include "platform/windows.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "session/session_globals.h"
#include "shell/event_handlers.h"
#include "shell/mode_switching.h"

// The prompter's text and the edit window's are the script's editable views; the scroll monitor joins
// them here once it takes the focus. Any other window in front, or with the keyboard, keeps the commands
// off the script.
WEReference FocusedTextView() {
    if (gEditOn == 0 && gShow.mode != kScrollOnEditable) return nullptr;
    const WindowReference keys = KeysWindow();
    if (keys != kPrompterWindowReference && keys != kEditWindowReference) return nullptr;
    const WindowPtr front = FrontNonFloatingWindow();
    if (EditWEHandle && RegisteredWindowPtr(kEditWindowReference) &&
        front == RegisteredWindowPtr(kEditWindowReference))
        return EditWEHandle;
    if (ScrollWEHandle && (!front || front == ScrollWindow())) return ScrollWEHandle;
    return nullptr;
}

WEReference KeysFieldText() {
    const WindowReference keys = KeysWindow();
    if (keys == kFunctionsWindowReference)
        return RegisteredWindowPtr(kFunctionsWindowReference) ? FocusedFunctionsSearchField() : nullptr;
    if (keys == kPrompterWindowReference || !gHasfocus || !gHasfocusDialog ||
        gHasfocusDialog->windowReference != keys)
        return nullptr;
    return GetMyControlTXNObject(keys, gHasfocus);
}

WEReference EditedTextView() {
    if (MacroEditWEHandle && KeysWindow() == kMacroEditorWindowReference) return MacroEditWEHandle;
    if (const WEReference field = KeysFieldText()) return field;
    return FocusedTextView();
}
