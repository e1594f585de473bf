// The media queue window's state, in one record owned by the media: its window, the rows it shows, its list
// and its strip's parts, its opacity, its stepping aside for the open dialog, and its rows' measures and
// scroll place. The media list itself, what plays and whether it loops or pauses are the media's
// (media_list.h, media_windows.h). Its row in the window table names it (WindowEntry::state); the rest of
// the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "platform/geometry.h"
#include "platform/lists.h"
#include "platform/types.h"

#include <vector>

struct MediaQueueWindowState {
    // The window and the screen it is on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedWindow opened;

    // The serials of the media list's entries the rows show, in row order.
    std::vector<UInt32> rowEntries{};
    // The list, and the parts of the window: the list, the strip and its buttons, the progress bar and the
    // opacity box.
    ListHandle list = nullptr;
    Rect listRect{};
    Rect extraRect{};
    Rect addRect{};
    Rect removeRect{};
    Rect upRect{};
    Rect downRect{};
    Rect loopRect{};
    Rect repeatRect{};
    Rect pauseRect{};
    Rect progressRect{};
    Rect opacityRect{};
    // The window's opacity in per cent.
    SInt16 opacity = 100;
    // The window stepped aside for the open dialog of its add button.
    bool hiddenByOpen = false;
    // Rows in the list, their height, the pixels they overflow the list (0 or less: nothing to scroll) and
    // the pixels scrolled.
    SInt16 rowCount = 0;
    SInt16 singleSpace = 0;
    SInt32 extraHeight = 0;
    SInt32 currentPos = 0;

    // Back to its start, the window it has open kept.
    void ResetTo(const MediaQueueWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(rowEntries, listRect, extraRect, addRect, removeRect, upRect, downRect, loopRect, repeatRect,
                 pauseRect, progressRect, opacityRect, opacity, hiddenByOpen, rowCount, singleSpace,
                 extraHeight, currentPos)
    HELD_FIELDS(opened, list)
};

// The one record, defined from the media's list (media_globals.def).
extern MediaQueueWindowState gMediaQueueWindowState;
