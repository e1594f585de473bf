// The running macros: starting one in a free slot, one interpreter step per timer tick for every slot,
// waits, pauses and steps, calls that wait for the called macro, and ending.
#pragma once

#include "macros/macro_records.h"
#include "platform/types.h"

#include <string>

// Commands a macro runs per tick while its burst flag is set.
inline constexpr SInt16 kMacroBurstCommands = 20;

// Makes a record (or reuses `record`) for the compiled data, which the record owns from now on; null when
// memory is short (the data is then not taken).
MacroStruct* MakeNewMacroStruct(MacroStruct* record, Handle compiledData, ConstStr255Param name);
// Starts a copy of the compiled data in the first free slot; with a caller, the new macro gets the
// caller's eight variables, characters and texts and hands them back when it ends. The slot, or -1.
SInt16 RunThisMacro(Handle compiledData, ConstStr255Param name, MacroStruct* caller);
// Ends the macro: a called macro hands its variables back to a caller that still waits for it.
void FinishMacro(MacroStruct* macro);

// The clock waits are measured against, in seconds since 1904 (tests give their own).
using MacroClock = UInt32 (*)();
// The clock a test gives the macros (null: the program's).
extern MacroClock gMacroClock;
// Per slot: its generation, the generation of the caller a called macro hands back to, and whether its
// command is running now.
extern UInt32 gSlotGeneration[kMacroSlots];
extern UInt32 gCallerGeneration[kMacroSlots];
extern bool gSlotExecuting[kMacroSlots];
void SetMacroClock(MacroClock clock);
UInt32 MacroClockNow();

// A slot's generation: it changes whenever the slot is taken or freed, so that a record remembered by its
// slot can be told from a later one in the same slot.
UInt32 MacroSlotGeneration(SInt16 slot);
// True while the slot's command is running (for instance inside a modal dialog).
bool MacroSlotIsExecuting(SInt16 slot);

// Redraws the macro monitor's list when the monitor is open.
void RefreshMacroMonitorList();

// Runs the compiled macro file (found as given, else by its name in the macros, program, desktop and
// documents folders); with a caller, as a call the caller waits for. noErr once it runs.
OSErr RunMacroFile(const std::string& file, SInt16* slotOut, MacroStruct* caller);
