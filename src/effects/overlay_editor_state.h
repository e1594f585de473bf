// The overlay editor's state, in one record owned by the effects: its window and item records, which
// overlays the prompter shows, its Translucent box, its linked sides, the list's refresh after a click and
// its layout. The overlays themselves, the current one and their file are the script's (overlays.h), and
// an overlay dragged on the prompter is the design's (overlay_design.h). Its row in the window table names
// it (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "foundation/window_translucency.h"
#include "platform/geometry.h"
#include "platform/types.h"

#include <vector>

struct OverlayEditorState {
    // The window, the screen it is on and the records of its items, null while it is closed: the code
    // that opens the window closes them, so a reset leaves them.
    OpenedDialogWindow opened;
    // The field that had the keyboard last, given back when the window comes forward.
    SInt16 lastFocus = 0;
    // Which overlays the prompter shows: 2 none, 1 only the selected ones, any other value all.
    SInt16 showWhat = 0;
    // Translucency and the linked size outlive the window.
    Translucency translucency{};
    bool linked = true;
    // An edit was committed: the click handler refreshes the list when it ends.
    bool listAfterClick = false;
    // The item rectangles as the item list gives them: the column the list's height is laid out from.
    std::vector<Rect> listRects{};

    // Back to its start, the window it has open kept.
    void ResetTo(const OverlayEditorState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(lastFocus, showWhat, translucency, linked, listAfterClick, listRects)
    HELD_FIELDS(opened)
};

// The one record, defined from its folder's list (effects_globals.def).
extern OverlayEditorState gOverlayEditorState;
