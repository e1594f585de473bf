// The command-W key: the window it closes, each by the close operation the registry of windows holds
// for it.
#include "shell/key_stages.h"

#include "foundation/window_registry.h"
#include "platform/windows.h"
#include "scroll/scroll_windows.h"

namespace {

// Closes the window when it is registered with a close operation (and, asked for documents only, stands
// among the documents); false when it is not such a window.
bool CloseIfClosable(WindowPtr window, bool documentsOnly) {
    const WindowEntry* entry = RegisteredWindowOf(window);
    if (!entry || !entry->close || (documentsOnly && !entry->amongDocuments)) return false;
    return CloseRegisteredWindow(entry->reference);
}

} // namespace

void CloseFrontWindowByKey() {
    // The tool window with the keyboard is the one the operator is using: it closes first.
    if (const WindowReference keys = KeysWindow(); keys != kPrompterWindowReference)
        if (IsWindowVisible(GetWindowByReference(keys, true)) && CloseRegisteredWindow(keys)) return;
    const WindowPtr front = FrontNonFloatingWindow();
    if (!front) return;
    if (CloseIfClosable(front, true)) return;
    if (front != myScrollWindow) return;
    // The bookmark list and the nonverbal window float here, so the front window of all can be one of
    // the documents as well.
    const WindowPtr floating = FrontWindow();
    if (!floating || floating == myScrollWindow) return;
    CloseIfClosable(floating, false);
}
