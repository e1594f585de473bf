// The macro monitor's state, in one record owned by the macros: its window, its list of macro slots, the
// rectangles of its parts and buttons, its opacity, its buttons' states and the line each slot's macro
// runs next as its strip shows it. The running macros themselves are the macros' (macro_records.h). Its
// row in the window table names it (WindowEntry::state); the rest of the program reads and writes its
// fields.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "macros/macro_records.h"
#include "platform/geometry.h"
#include "platform/lists.h"
#include "platform/types.h"

#include <type_traits>

struct MacroMonitorState {
    // The window and the screen it is on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedWindow opened;

    // The list: one row per macro slot (kMacroSlots).
    ListHandle list = nullptr;
    // The rectangles of its parts and buttons.
    Rect listRect{};
    Rect macroInfoRect{};
    Rect extraRect{};
    Rect killRect{};
    Rect pauseRect{};
    Rect stepRect{};
    Rect autoPauseRect{};
    Rect opacityRect{};
    Rect inspectRect{};
    // How opaque the window is, in per cent.
    SInt16 opacity = 100;

    // What the pause button offers: 0 the selected macro runs (pause it), 1 it is paused (resume it).
    SInt16 pauseUnpause = 0;
    // While on (off for a new user: the monitor's button turns it on), every macro that starts while the
    // monitor is open is paused before its first command.
    UInt16 autoPauseOn = 0;
    // The information strip shows parameters with their values.
    SInt16 inspectOn = 0;
    // Per slot, the command line the macro runs next, as the strip shows it.
    std::type_identity_t<Str255[kMacroSlots]> nextLines{};

    // Back to its start, the window it has open kept.
    void ResetTo(const MacroMonitorState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(listRect, macroInfoRect, extraRect, killRect, pauseRect, stepRect, autoPauseRect,
                 opacityRect, inspectRect, opacity, pauseUnpause, autoPauseOn, inspectOn, nextLines)
    HELD_FIELDS(opened, list)
};

// The one record, defined from the macros' list (macros_globals.def).
extern MacroMonitorState gMacroMonitorState;
