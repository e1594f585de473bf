// The text merge window's state, in one record owned by the text tools: its window, the list that shows the
// script's merge entries (which belong to the document, session/text_link_state.h) and the strip's buttons,
// and the typing into a cell. Its row in the window table names it (WindowEntry::state).
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/geometry.h"
#include "platform/lists.h"
#include "platform/memory.h"
#include "platform/types.h"
#include "platform/windows.h"

#include <string>

struct TextMergeWindowState {
    // The window and what it is drawn on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    struct Opened {
        WindowPtr window = nullptr;
        GDHandle device = nullptr;
    } opened;
    // Text merge window: rows are merge entries, columns keyword, replace-with text and prompt.
    ListHandle list = nullptr;
    SInt16 opacity = 100;
    // The list's row height and its scroll place in pixels (0 at the top, negative further down).
    SInt16 rowHeight = 0;
    SInt32 scrollPlace = 0;
    // Typed keys go to the window's selected cell (set by a click in the window, cleared by one elsewhere).
    bool hasKeys = false;
    Rect listRect{};
    Rect extraRect{};
    Rect addRect{};
    Rect removeRect{};
    Rect copyRect{};
    Rect specialRect{};
    Rect upRect{};
    Rect downRect{};
    Rect enableRect{};
    Rect importRect{};
    Rect clearRect{};
    Rect opacityRect{};
    // The cell typed into in place, and its text before the first key, which Escape puts back.
    bool typing = false;
    Cell typingCell = Cell{-1, -1};
    std::string typedOver{};

    // Back to its start, the window it has open kept.
    void ResetTo(const TextMergeWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(opacity, rowHeight, scrollPlace, hasKeys, listRect, extraRect, addRect, removeRect, copyRect,
                 specialRect, upRect, downRect, enableRect, importRect, clearRect, opacityRect, typing,
                 typingCell, typedOver)
    HELD_FIELDS(opened, list)
};

// The one record, defined from its folder's list (texttools_globals.def).
extern TextMergeWindowState gTextMergeWindowState;
