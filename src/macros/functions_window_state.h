// The functions window's state, in one record owned by the macros: its window, its list and what the list
// shows, the rows of the list page, its scroll, the rectangles of its parts and buttons, its opacity, its
// search field and text, and the information texts loaded on first use with where each entry starts. The
// lines the rows are sorted by are the functions list's (functions_list.h), shared with the command
// window's and the hypertext window's menus. Its row in the window table names it (WindowEntry::state); the
// rest of the program reads and writes its fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "macros/functions_list.h"
#include "platform/geometry.h"
#include "platform/lists.h"
#include "platform/types.h"
#include "textengine/text_engine_types.h"

#include <string>
#include <vector>

struct FunctionsWindowState {
    // The window and the screen it is on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedWindow opened;

    // The list, and what it shows: the functions of one group (listSelect, kFunctionsSearchGroup the
    // search matches), sorted by their lines or not, or with showInfo one function's description or
    // (showHelpInstead) the help.
    ListHandle list = nullptr;
    SInt16 showInfo = 0;
    SInt16 showHelpInstead = 0;
    SInt16 listSelect = 0;
    UInt8 sorted = 0;
    // The function and form last selected in the list (-1 none).
    SInt16 lastFunctionSelected = -1;
    SInt16 lastFormSelected = -1;
    // The rows in the list, and those that carry a command form (0 on the information and help pages).
    SInt16 lineCount = 0;
    SInt16 placeCount = 0;
    // The rows of the list page.
    std::vector<FunctionRow> rows;
    // The commands' usage changed: the window redraws its lists.
    bool usageChanged = false;

    // The scroll: the list's top in pixels and the rows of a page step.
    SInt32 currentPos = 0;
    SInt16 pageScrollSize = 0;
    // The height of a line of the window's text.
    SInt16 singleSpace = 12;

    // The rectangles of its parts and buttons.
    Rect listRect{};
    Rect topRect{};
    Rect extraRect{};
    Rect searchBoxRect{};
    Rect copyRect{};
    Rect infoRect{};
    Rect moreRect{};
    Rect helpRect{};
    Rect opacityRect{};
    // How opaque the window is, in per cent.
    SInt16 opacity = 100;

    // The search field (null while the window has none), whether it owns the keys, and its text.
    WEReference searchField = nullptr;
    bool searchHasFocus = false;
    std::string searchText;

    // The descriptions of the commands and of the parameters and the help, each read on first use, with
    // where each entry of the first two starts.
    std::string commandInfoText;
    std::string paramInfoText;
    std::string helpText;
    std::vector<SInt32> commandInfoOffsets;
    std::vector<SInt32> paramInfoOffsets;
    bool commandInfoRead = false;
    bool paramInfoRead = false;
    bool helpRead = false;

    // Back to its start, the window it has open kept.
    void ResetTo(const FunctionsWindowState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(showInfo, showHelpInstead, listSelect, sorted, lastFunctionSelected, lastFormSelected,
                 lineCount, placeCount, rows, usageChanged, currentPos, pageScrollSize, singleSpace, listRect,
                 topRect, extraRect, searchBoxRect, copyRect, infoRect, moreRect, helpRect, opacityRect,
                 opacity, searchHasFocus, searchText, commandInfoText, paramInfoText, helpText,
                 commandInfoOffsets, paramInfoOffsets, commandInfoRead, paramInfoRead, helpRead)
    HELD_FIELDS(opened, list, searchField)
};

// The one record, defined from the macros' list (macros_globals.def).
extern FunctionsWindowState gFunctionsWindowState;
