// The bookmark list window's state, in one record owned by the scroll engine: its window and its list, the
// layout of the list and of the button strip under it, the list's scroll position and the window's opacity.
// The bookmarks themselves and their names are the script's (gBookmarkList, gBookmarkNames,
// scroll/bookmarks.h). Its row in the window table names it (WindowEntry::state); the rest of the program
// reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/geometry.h"
#include "platform/lists.h"
#include "platform/types.h"

struct BookmarkListWindowState {
    // The window and the screen it is on, and its list of rows, null while it is closed: the code that opens
    // the window closes them, so a reset leaves them.
    OpenedWindow opened;
    ListHandle list = nullptr;

    // The list's rectangle, and under it the button strip's: the strip itself, its go-to, fill-in, remove,
    // sort, names and rename buttons, and the opacity button.
    Rect listRect{};
    Rect extraRect{};
    Rect gotoRect{};
    Rect fillinRect{};
    Rect removeRect{};
    Rect sortRect{};
    Rect namesRect{};
    Rect renameRect{};
    Rect opacityRect{};
    // A row's height in pixels; the rows' whole height (rows by row height); the content's height; how far
    // the rows reach past the list's rectangle.
    SInt16 singleSpace = 0;
    SInt32 listHeight = 0;
    SInt16 windowHeight = 0;
    SInt32 extraHeight = 0;
    // Pixels scrolled, 0 or negative; the rows a page step moves.
    SInt32 currentPos = 0;
    SInt16 pageScrollSize = 10;
    // The window's opacity in percent.
    SInt16 opacity = 100;

    // Back to its start, the window and the list it has open kept.
    void ResetTo(const BookmarkListWindowState& start) {
        const ListHandle held = list;
        ResetKeepingOpened(*this, start);
        list = held;
    }

    RESET_FIELDS(listRect, extraRect, gotoRect, fillinRect, removeRect, sortRect, namesRect, renameRect,
                 opacityRect, singleSpace, listHeight, windowHeight, extraHeight, currentPos, pageScrollSize,
                 opacity)
    HELD_FIELDS(opened, list)
};

// The one record, defined from the scroll engine's list (scroll_globals.def).
extern BookmarkListWindowState gBookmarkListWindowState;
