// Clicks in the list and text tool windows that carry no mouse handler of their own: each window's button
// row, list or text and opacity button, calling that window's own operations.
// The macro windows' clicks have a file of their own.
#include "shell/tool_window_clicks.h"
#include "foundation/window_registry.h"

#include "controls/edit_fields.h"
#include "macros/macro_editor.h"
#include "macros/macro_windows.h"
#include "session/window_clicks.h"
#include "shell/shell_services.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <vector>

using namespace window_clicks;

namespace {

// A click in the window, or on its frame: the keys go to it when it takes typing, else stay where they
// were; the fields and cells of the other windows give them up.
WindowReference ClickTakesKeys(WindowPtr window) {
    const WindowEntry* entry = RegisteredWindowOf(window);
    WindowReference reference = kNoWindowReference;
    if (entry) reference = entry->reference;
    // The edit field of another window gives up the keys.
    if (gHasfocus && gHasfocusDialog && gHasfocusDialog->window != window)
        SetMyControlEditFocus(WindowReference(gHasfocusDialog->windowReference), gHasfocusDialog,
                              gHasfocus->itemNumber, false);
    FocusFunctionsSearchOnClick(reference == kFunctionsWindowReference);
    // A click, wherever it is, ends typing into a merge cell, the text typed kept.
    EndTextMergeTyping();
    GiveTextMergeTheKeys(reference == kTextMergeWindowReference);
    // Typing goes where the operator clicked last, when that window takes typing at all.
    if (entry && entry->takesKeys) GiveKeysTo(reference);
    return reference;
}

} // namespace

void WindowFrameClicked(WindowPtr window) {
    // A question that is up keeps the keys; a window that takes no typing leaves them where they are.
    const WindowEntry* entry = RegisteredWindowOf(window);
    gNothingHappened = 0;
    if (gInModal != 0 || !entry || !entry->takesKeys) return;
    ClickTakesKeys(window);
    // No click lands in its content to place the caret: the window shows it where it was.
    if (entry->keysBack) entry->keysBack();
}

void NoteToolWindowClick(const PlatformEvent& event, Point point) {
    const WindowReference reference = ClickTakesKeys(event.window);
    if (reference == kMacroEditorWindowReference) {
        NoteMacroEditorClick(point);
    } else if (reference == kHelpWindowReference) {
        // A drag of the text with the hand tool is no click in it; the gallery's samples take every click.
        if (RegisteredDialog(kHelpWindowReference) ||
            !(GetPref(gThePreferences, kPrefAllowHandTool) && SecondaryClick(event)))
            MouseInHelpWindow(curEvent, RegisteredDialog(kHelpWindowReference), point, 0);
    }
}
