// The macro editor's state, in one record owned by the macros: its window, the measures and scroll of its
// text, its scroll bar, the rectangles of its strip and buttons, its opacity, what the strip says about the
// last compile and what a macro reads about the latest click in it. The macro source it edits (its text
// view and copies, its file names and its text as last saved) is the source's, not the window's. Its row in
// the window table names it (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "controls/scroll_controls.h"
#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "session/prompter_state.h"

#include <string>

struct MacroEditorState {
    // The window and the screen it is on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedWindow opened;

    // The scroll: the text's top in pixels (0 at the top, negative further on) and the pixels of one page
    // step.
    SInt32 currentPos = 0;
    SInt32 pageScrollSize = 0;
    // The measures of the text (pixels): its whole height, the view's height, how far it can scroll
    // (negative when it fits), the line height scrolling uses, and the scroll bar's values with its pixels
    // per unit.
    SInt32 textHeight = 0;
    SInt32 textRectHeight = 0;
    SInt32 extraHeight = 0;
    SInt32 singleSpace = 16;
    SInt16 pixelSpace = 16;
    ScrollBarValues vScroll{};
    double vScrollDivisor = 1.0;
    // The scroll bar as drawn: the control layer's arrows, track and thumb over its right column.
    MyScrollControl barControl{};

    // The text's view, the button bar and its buttons.
    Rect textRect{};
    Rect extraRect{};
    Rect compileRect{};
    Rect testRect{};
    Rect openRect{};
    Rect saveTextRect{};
    Rect functionsRect{};
    Rect toCommandRect{};
    Rect opacityRect{};
    // How opaque the window is, in per cent.
    SInt16 opacity = 100;

    // What the strip says about the last compile, left of its buttons, in the program's one-byte
    // characters (empty: nothing yet).
    std::string status;
    // What a macro reads about the latest click in the editor: that there was one, and the character under
    // it (-1 outside the text).
    SInt32 mouseClicked = 0;
    SInt32 mouseTextPosAtClick = -1;

    // Back to its start, the window it has open kept.
    void ResetTo(const MacroEditorState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(currentPos, pageScrollSize, textHeight, textRectHeight, extraHeight, singleSpace, pixelSpace,
                 vScroll, vScrollDivisor, barControl, textRect, extraRect, compileRect, testRect, openRect,
                 saveTextRect, functionsRect, toCommandRect, opacityRect, opacity, status, mouseClicked,
                 mouseTextPosAtClick)
    HELD_FIELDS(opened)
};

// The one record, defined from the macros' list (macros_globals.def).
extern MacroEditorState gMacroEditorState;
