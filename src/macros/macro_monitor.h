// The macro monitor: one list row per macro slot with the macro's state, the next command of the selected
// macro, and the buttons that end, pause, resume and single-step it.
#pragma once

#include "macros/macro_records.h"
#include "platform/types.h"

#include <string>

// The strip's text while no macro is selected: the next timed macro's name, the day (month/day/year) and
// the time it runs, or that none is waiting.
std::string GetNextMacroTimeString();
// The row's text for the slot's macro (null: an empty slot) at the macro clock's moment now: the slot
// number, then " ---" for an empty slot, or a blank, the macro's name and each state that applies
// (running, waiting with its whole seconds left, awaiting another slot, burst, paused).
std::string MacroMonitorRowText(SInt16 slot, const MacroStruct* macro, UInt32 now);

// Lays out the list, the information strip and the buttons for the window's present size.
void GetMacroMonitorRects();
void CreateMacroMonitorList();
// Refills the 20 rows from the slots, keeping the selected row.
void PutMacrosInList();
void SetMacroMonitorListText(const MacroStruct* macro, SInt16 row);
void MacroMonitorScrollThisMuch(SInt16 rows);
// The running macro a row shows (the number its text starts with names the slot); null for an empty slot
// or a row past the last slot.
MacroStruct* MonitorListToMacro(SInt16 row);
// Selects exactly that row, brings it into view and makes the pause button follow its macro.
void SelectMacro(SInt16 row);
// The selected row; -1 when none is or the window is closed.
SInt16 WhichMacroMonitorCellSelected();
bool ThisIsMacroSelected(SInt16 slot);
// Draws the information strip: the row's next command (-1: the selected row's), or the next timed macro
// when no row is selected.
void DrawMacroExecutingInfo(SInt16 row);
void UpdateMacroMonitorOpacityButton();
