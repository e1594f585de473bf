// How often and how lately each macro command was used, the recent and favourite sets built from that,
// and the mark of the commands that match the functions window's search. All of it lives in the macro
// classes record (gMacroClasses), which the preference file keeps between runs.
#pragma once

#include "platform/types.h"

#include <string_view>

// The record's layout, in 32-bit words: a leading word, then 512 flag words (command n at word 1 + n),
// 512 last-use moments (seconds since 1904, word 513 + n) and 512 use counts (word 1025 + n).
inline constexpr SInt32 kUsageCommands = 512;
inline constexpr SInt32 kUsageFlagsAt = 1;
inline constexpr SInt32 kUsageLastUseAt = 513;
inline constexpr SInt32 kUsageCountAt = 1025;
// Flag bits of a command besides its classes (bits 0-6).
inline constexpr UInt32 kUsageRecent = 0x80;
inline constexpr UInt32 kUsageFavourite = 0x100;
inline constexpr UInt32 kUsageSearchMatch = 0x200;
// The recent and the favourite set hold at most this many commands each.
inline constexpr SInt32 kUsageSetLimit = 30;

// A command's words (0 for a command outside the record or without a record).
UInt32 CommandFlags(SInt32 command);
UInt32 CommandLastUse(SInt32 command);
UInt32 CommandUseCount(SInt32 command);
void SetCommandFlags(SInt32 command, UInt32 flags);

// The command was used: one more use, used now, the recent and favourite sets kept up to date and the
// record marked for saving. Commands numbered 512 and up are not counted.
void FunctionsUsed(SInt32 command);
// Takes the command into the recent and the favourite set when it belongs there, pushing out the one
// used longest ago or the least used one when a set is full.
void FunctionsRecentFavoritesRoutine(SInt32 command);

// Marks every command whose sample text holds the text: its name alone (allForms false), or the sample
// lines of all its forms with their parameters and its entry in the command information file, which says
// what it does (true). An empty text marks every command. Non-zero when it ran (the command tables are
// there).
SInt16 SearchFunctions(std::string_view text, bool allForms);

// The show modes of the functions window: mode 0 lists every command; mode n lists the commands whose
// flags have bit n - 1 (classes M P K A F S O, recent, favourite, search matches, then bits the macro
// core keeps for later use).
inline constexpr SInt16 kShowModeCount = 16;
UInt32 ShowModeMask(SInt16 mode);
bool CommandShownInMode(SInt32 command, SInt16 mode);

// Checks a macro classes record as read from the preference file (host order, 6,148 bytes): the search
// marks are cleared, and a record whose sets hold more than 30 commands or whose use counts are
// negative is damaged. False when damaged.
bool MacroClassesRecordSound(UInt8* record, Size size);
// Clears a damaged record, says so once through the error reporter, and marks it for saving.
void ResetDamagedMacroClasses();
