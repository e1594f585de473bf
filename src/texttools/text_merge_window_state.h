// The text merge window's state, in one record owned by the text tools: its window, the merge entries, the
// list that shows them and the strip's buttons, the typing into a cell and where the merge last stopped. Its
// row in the window table names it (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "platform/geometry.h"
#include "platform/lists.h"
#include "platform/memory.h"
#include "platform/types.h"
#include "platform/windows.h"

#include <string>

// Where GetTextMergeText last stopped: the entry and its byte offset, while the list is as it was then.
struct TextMergeWalk {
    Handle list = nullptr;
    Size listSize = -1;
    SInt32 entry = -1;
    Size offset = 0;
};

struct TextMergeWindowState {
    // The window and what it is drawn on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    struct Opened {
        WindowPtr window = nullptr;
        GDHandle device = nullptr;
    } opened;
    // Three length-prefixed strings per entry (keyword, replace-with text, prompt); null when empty.
    Handle entries = nullptr;
    SInt32 entryCount = 0;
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
    TextMergeWalk walk{};

    // Back to its start, the window it has open kept.
    void ResetTo(const TextMergeWindowState& start) { ResetKeepingOpened(*this, start); }
};

// The one record, defined from its folder's list (texttools_globals.def).
extern TextMergeWindowState gTextMergeWindowState;

// The names the rest of the program reads, each a field of the record.
