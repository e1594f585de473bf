// The interpreter of the macro language: one command, by its number, run in the context of a macro.
#pragma once

#include "macro_commands.h"
#include "macros/macro_answer.h"
#include "macros/macro_params.h"
#include "platform/geometry.h"
#include "platform/windows.h"

#include <array>
#include <string>

// What the step that ran the command does next, besides advancing (status 0).
enum : SInt16 {
    kMacroStatusEndBurst = 1, // advance; a running burst ends after this command
    kMacroStatusRunAgain = 2, // do not advance: the same command runs again on a later tick
};

// Runs one command with its parameters (as compiled or typed) for the macro (the stand-alone record for a
// typed line). True: the caller advances to nextPC unless the status says otherwise; false: the command
// set the macro's program counter itself (a jump, a call or a return). repeatCounterAt is the word of the
// compiled data that counts a repeat command's loops (-1 none). The status is written only when given.
bool ExecuteMacroCommand(SInt16 command, SInt32 count, const MacroParam* params, MacroStruct* macro,
                         SInt16* status, SInt32 nextPC, SInt32 repeatCounterAt = -1);

// The seconds a wait command's parameters ask for (P1 to P5 as given); 0 means until stopped.
SInt32 MacroWaitSeconds(const MacroSlots& p);
// Two texts equal ignoring case and accents.
bool MacroTextsEqual(const char* a, const char* b);

// What a command's function is given: the command's number (a function several rows name tells them apart
// by it), its filled slots and whether any was given, the macro (the stand-alone record for a typed line),
// where its status goes (null: nowhere), the counter of the next command and the word that counts a repeat
// command's loops (-1 none). The function answers as ExecuteMacroCommand does.
struct MacroCall {
    SInt16 command;
    const MacroSlots& p;
    bool given;
    MacroStruct* macro;
    SInt16* status;
    SInt32 nextPC;
    SInt32 repeatCounterAt;
};
using MacroCommandFunction = bool (*)(const MacroCall& call);
// The functions the command rows name (resources/macros/commands.txt): a row naming one no file defines
// stops the build; ExecuteMacroCommand calls the function of the command's row.
#define ORVALIS_DECLARE_MACRO_COMMAND(function) bool function(const MacroCall& call);
ORVALIS_MACRO_FUNCTIONS(ORVALIS_DECLARE_MACRO_COMMAND)
#undef ORVALIS_DECLARE_MACRO_COMMAND

// The function a command's row names; null for a number outside the table or a declaration.
MacroCommandFunction MacroCommandFunctionOf(SInt16 command);

// Runs the command (a number of the table) by the function its row names when the row names the group
// given; "not mine" for a command of another group. The declarations do nothing.
MacroAnswer RunMacroCommandGroup(MacroCommandGroup group, SInt16 command, const MacroSlots& p, bool given,
                                 MacroStruct* macro, SInt16* status, SInt32 nextPC, SInt32 repeatCounterAt);
// Runs the command by its row's function with the slots as they are, outside the frame ExecuteMacroCommand
// gives it; "not mine" for a number outside the table or a declaration.
MacroAnswer RunMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro,
                            SInt16* status = nullptr);
// The whole finish time in seconds that lets the text still to go in the scroll direction (from the
// position and the pixels the text can scroll) take the given seconds; at most 0x1DFFFF.
SInt64 FinishTimeForRest(SInt64 seconds, SInt32 extraHeight, double currentPos, SInt16 direction);
// A face after a face command: which 1 plain, 2-8 the bits bold to extended (others keep the face);
// action 32000 toggles, another non-zero value sets, 0 clears. changed receives the bits it may change.
UInt8 MacroFace(UInt8 face, SInt32 which, SInt32 action, UInt8* changed);
// The colour of colour parameters from slot first: a program colour number in first + 3, else red,
// green and blue, else a colour value alone; none of them asks with the colour dialog. False: no colour.
bool GetMacroColour(const MacroSlots& p, SInt16 first, RGBColor* colour);
// The momentum amount after MomentumAmount asks for a value (-1 five more, -2 five less, -3 none, -4 all),
// held within 0 to 100.
SInt32 MomentumAfter(SInt32 current, SInt32 asked);
// Jumps to a label of the macro: false when it did (the counter is set), true when the label is not
// defined and the macro goes on.
bool JumpToMacroLabel(MacroStruct* macro, SInt32 label);
// The open window a window-kind number names (0 the prompter); null when it names none or is closed.
WindowPtr MacroWindowOfKind(SInt32 kind);
// Waiting for a calendar moment (WaitUntil), and the moment its parameters name from now.
bool DoWaitUntilMacroCommand(const MacroSlots& p, MacroStruct* macro);
UInt32 WaitUntilMoment(const MacroSlots& p, UInt32 now);
// Starting another macro file (RunMacro) or calling one and waiting for it (CallMacro).
bool DoRunMacroFileCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro);

// The file an open command hands to the shell, which may open it later from its timer.
extern std::string gMacroOpeningFile;

// By slot, the macro whose key wait has begun: only a key pressed after that counts.
using MacroKeyWaiters = std::array<const MacroStruct*, kMacroSlots>;
extern MacroKeyWaiters gMacroKeyWaiters;

// The tab-stop command's defaults (kind and spacing) and the kind it set last.
extern SInt16 gTabStopDefaultKind;
extern SInt32 gTabStopDefaultSpacing;
extern SInt16 gTabStopLastKind;
