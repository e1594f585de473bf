// The command-W key: the window it closes, each by the close operation the registry of windows holds
// for it.
#include "shell/key_stages.h"

#include "foundation/window_left_for_script.h"
#include "foundation/window_registry.h"
#include "platform/windows.h"
#include "scroll/scroll_windows.h"

namespace {

// The window a close key closes: the tool window with the keyboard, else the front window among the
// documents, else, with the prompter in front, the front floating window. Null when there is none.
const WindowEntry* WindowClosedByKey() {
    // The tool window with the keyboard is the one the operator is using: it closes first.
    if (const WindowReference keys = KeysWindow(); keys != kPrompterWindowReference)
        if (IsWindowVisible(GetWindowByReference(keys, true)))
            if (const WindowEntry* entry = RegisteredWindow(keys); entry && entry->close) return entry;
    const WindowPtr front = FrontNonFloatingWindow();
    if (!front) return nullptr;
    if (const WindowEntry* entry = RegisteredWindowOf(front); entry && entry->close && entry->amongDocuments)
        return entry;
    if (front != ScrollWindow()) return nullptr;
    // The bookmark list and the nonverbal window float here, so the front window of all can be one of
    // the documents as well.
    const WindowPtr floating = FrontWindow();
    if (!floating || floating == ScrollWindow()) return nullptr;
    const WindowEntry* entry = RegisteredWindowOf(floating);
    return entry && entry->close ? entry : nullptr;
}

} // namespace

void CloseFrontWindowByKey() {
    if (const WindowEntry* entry = WindowClosedByKey()) CloseRegisteredWindow(entry->reference);
}

bool CloseFrontWindowByEscape() {
    const WindowEntry* entry = WindowClosedByKey();
    if (!entry || !entry->closedByEscape) return false;
    // The window the operator left for the script by giving it the keys is not the one Escape in the script
    // is for: it stays open behind it with what was being written there (a macro, a search).
    if (KeysWindow() == kPrompterWindowReference && entry->reference == gWindowLeftForScript) return false;
    return CloseRegisteredWindow(entry->reference);
}
