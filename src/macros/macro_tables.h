// The macro language's command table and the compiler's name tables, as the keyword look-up reads them.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"
#include "resource_names.h"

// 64-byte command records: the command's name as a length-prefixed string at the start and a
// four-character second name at bytes 52-55. Null until GetFunctions loads it.
extern Handle gFunctionsList;
extern SInt32 gNumFunctions;
inline constexpr Size kFunctionRecordSize = 64;
inline constexpr Size kFunctionShortNameAt = 52;
// Loads the command table (and its parameter table) once.
void GetFunctions();
void GetParameters();

// The names the macro being compiled declares: 32-byte entries each holding a NUL-terminated name.
inline constexpr Size kMacroNameSize = 32;
extern Handle gVariableNames;
extern UInt16 gNumVariables;
extern Handle gByteNames;
extern UInt16 gNumBytes;
extern Handle gASCIINames;
extern UInt16 gNumASCIIs;
extern Handle gLabelNames;
extern UInt16 gNumLabels;

// ---- The command tables, loaded from the resource file and kept in the host's byte order ----

// 'MacF' 128: bytes 24-39 hold the parameter grid (byte 24 + position + 4 x alternative; the high bit
// marks an optional position, the low seven bits the type), bytes 48-51 up to four class letters.
inline constexpr Size kFunctionGridAt = 24;
inline constexpr Size kFunctionClassesAt = 48;
inline constexpr UInt8 kOptionalParam = 0x80;
// The grid byte of alternative `alternative` (0-3) of parameter position `position` (0-3); 0 for a command
// outside the table.
UInt8 FunctionGridByte(SInt32 command, SInt32 position, SInt32 alternative);

// 'MacP' 128: one 128-byte record per parameter type (a length-prefixed name first, the type's value list
// at byte 26); at most 100 are used.
inline constexpr Size kParamTypeRecordSize = 128;
inline constexpr Size kParamTypeListAt = 26;
inline constexpr SInt32 kMaxParamTypes = 100;
extern Handle gParamTypesList;
extern SInt32 gNumParamTypes;
// The value list of a type (0 none, 997-999 the variable names, 1000 and up keywords with values in
// 'MacV'), 0 for a type outside the table.
SInt16 GetParamTypeList(SInt32 type);

// 'MFet' 128: per command number six slots that receive its parameters when it runs.
struct ParamLocationSlot {
    UInt16 accepted[4]; // a type in the low seven bits; the high bit: counted, not taken
    UInt16 target;      // the type the command wants in this slot
    UInt16 occurrence;  // which occurrence of a type the slot takes, from 0
    UInt16 unused;
    UInt16 filled;
    SInt32 value;
};
static_assert(sizeof(ParamLocationSlot) == 20);
inline constexpr SInt32 kParamSlotsPerCommand = 6;
struct ParamLocationEntry {
    ParamLocationSlot slots[kParamSlotsPerCommand];
};
static_assert(sizeof(ParamLocationEntry) == 120);
inline constexpr UInt16 kCountedNotTaken = 0x80;
extern Handle gParamLocations;
// The entry of a command, or null when the command number is outside the table.
ParamLocationEntry* GetParamLocationEntry(SInt32 command);

// 'MacV' N (N 1000 and up): the values of the keywords of string list N, cached at N - 1000.
inline constexpr SInt16 kFirstValueListID = 1000;
inline constexpr Size kValueRecordSize = 52;
inline constexpr SInt16 kColorValueList = kColorNamesList;
extern Handle gParameterValues[kMaxParamTypes];
// The value of entry `index` (from 0) of value list N; false when the list is missing or the index is
// outside it.
bool GetValueListEntry(SInt16 list, SInt32 index, SInt32* value);

// The colour number of entry `index` of the colour list, or 8 (the default colour) when there is none.
SInt32 GetColorIDFromValue(SInt32 index);

// The last compiled macro waiting to be saved; CloseMacros disposes of it.
extern Handle gMacroData;
void CloseMacros();

// The stand-alone record single command lines run in, loaded from 'MacS' 128 on first use; null when the
// resource is missing or short.
struct MacroStruct;
MacroStruct* LoadSimpleMacro();
// Frees every loaded table (the globals' reset calls it).
void DisposeMacroTables();

// Whether the macro tables were read from the program's resources.
extern bool gMacrosInitialized;
