// The hypertext window's state, in one record owned by the text tools: its window and its drawer, the link it
// shows and the values being edited, its Translucent box, the save button, the drawer's list, page and fade,
// and what the parameter's suggestions were made for. The links themselves and their style pools are the
// document's (hypertext.h), not the window's. Its rows in the window table (the window's and the drawer's)
// name it (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "foundation/window_translucency.h"
#include "platform/lists.h"
#include "platform/memory.h"
#include "platform/types.h"
#include "platform/windows.h"
#include "texttools/hypertext.h"

struct HypertextWindowState {
    // The window, the screen it is on and the records of its items, and the drawer beside it and its
    // screen, null while closed: the code that opens them closes them, so a reset leaves them.
    OpenedDialogWindow opened;
    struct Drawer {
        WindowPtr window = nullptr;
        GDHandle device = nullptr;
    } drawer;
    // The item that had the keyboard last, given back when the window comes forward.
    SInt16 lastFocus = 0;

    // The range shown (end inclusive), the type and activation chosen, the two styles and their include
    // records, the parameter text being edited (never null while the window is open) and the sample text.
    SInt32 startPos = 0;
    SInt32 endPos = 0;
    UInt16 linkType = 0;
    UInt16 activation = 0;
    HypertextStyle style[2]{};
    HypertextInclude includes[2]{};
    Handle data = nullptr;
    Handle sample = nullptr;

    Translucency translucency{};
    // The drawer was open when the window last closed; the window is open; the save button's highlight (0
    // or 5) and the relation its title shows (-1 before the first).
    bool rememberDrawer = false;
    bool showing = false;
    SInt16 saveButtonColor = 0;
    SInt16 saveRelation = -1;

    // The drawer's list of links, the link that is current (-1 none or several), and the rows of one page
    // step.
    ListHandle list = nullptr;
    SInt32 linkSelected = -1;
    SInt16 pageScrollSize = 0;
    // The drawer's fade in timer ticks left: positive while it fades in, negative while it fades out.
    SInt16 drawerFade = 0;
    // The link type the parameter's suggestions were last made for, and for command links the parameter
    // position.
    SInt32 suggestionsBuiltFor = -1;
    SInt32 suggestionsToken = -1;

    // Back to its start, the window and the drawer it has open kept.
    void ResetTo(const HypertextWindowState& start) {
        const Drawer held = drawer;
        ResetKeepingOpened(*this, start);
        drawer = held;
    }

    RESET_FIELDS(lastFocus, startPos, endPos, linkType, activation, style, includes, translucency,
                 rememberDrawer, showing, saveButtonColor, saveRelation, linkSelected, pageScrollSize,
                 drawerFade, suggestionsBuiltFor, suggestionsToken)
    HELD_FIELDS(opened, drawer, data, sample, list)
};

// The one record, defined from its folder's list (texttools_globals.def).
extern HypertextWindowState gHypertextWindowState;
