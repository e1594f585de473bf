// The two records of the macro language: the compiled macro (the content of a macro file) with its
// layout and command records, and the record of one running macro, with the slots that hold them.
#pragma once

#include "macro_commands.h"
#include "platform/types.h"

#include <cstring>

// ---- Compiled macro: 32-bit words in the writer's byte order on disk, in the host's order in memory ----

inline constexpr UInt32 kMacroMagic = 0x01311969;
// The four characters "2 1 " as a little-endian writer lays them down; readers test the high half only.
inline constexpr UInt32 kMacroVersion = 0x20312032;
inline constexpr UInt32 kMacroVersionHigh = 0x2031;
// The old compiled form: no description, every word index 64 smaller.
inline constexpr UInt32 kOldMacroVersion = 0x00010000;
inline constexpr Size kOldMacroHeaderShift = 256;
inline constexpr SInt32 kOldMacroWordShift = 64;

// Byte offsets of the header.
inline constexpr Size kMacroMagicAt = 0;
inline constexpr Size kMacroVersionAt = 4;
inline constexpr Size kMacroDescriptionAt = 8;
inline constexpr Size kMacroDescriptionSize = 256;
inline constexpr Size kMacroFirstCommandAt = 264; // word index of the first command record
inline constexpr Size kMacroLabelCountAt = 268;
inline constexpr Size kMacroLabelsAt = 272; // label n: word index of its label command, 0 while unplaced
inline constexpr Size kOldMacroFirstCommandAt = 8;
inline constexpr Size kOldMacroLabelCountAt = 12;
// A macro that declares nothing: the header, the first-command index, the label count and three zero
// counts.
inline constexpr Size kMacroEmptyHeaderSize = 284;

// Declared labels, variables, characters and strings: at most 32 of each; strings take 256 bytes.
inline constexpr SInt32 kMacroMaxDeclared = 32;
inline constexpr Size kMacroStringSize = 256;

// Command records: command number, parameter count, then per parameter its type and its body.
// kMacroCommandCount (macro_commands.h) is the number of commands, counted from the master text.
inline constexpr SInt32 kMacroMaxParams = 4;

// A declaration record (Label, Variable, String or CharacterVariable with its one parameter) is four words
// long.
inline constexpr SInt32 kMacroDeclarationWords = 4;

// Parameter types (MacroParamType) whose meaning the program fixes. The others are numbers, mostly a
// keyword's value, named by the command tables.
enum : SInt32 {
    kParamNone = 0,
    kParamCharacter = 2,
    kParamCharVariable = 3,
    kParamNumber = 6,  // held to 0..65535 when coerced from text
    kParamComment = 7, // text that is never delivered
    kParamDate = 9,    // seconds since 1904 less 3,000,000,000
    kParamText = 11,
    kParamFontName = 12,
    kParamNumberVariable = 13,
    kParamLabel = 15,
    kParamMacroName = 16,
    kParamCharacterCode = 21,
    kParamPlainNumber = 22,
    kParamSoundName = 25,
    kParamCueName = 26,
    kParamSettingsName = 27,
    kParamMenuItemText = 28,
    kParamRate = 34, // held to 50..1000 when coerced
    kParamStringVariable = 36,
    kParamAnyText = 38,
    kParamCount = 41,
    kParamTimeOfDay = 43, // seconds since midnight
    kParamVoiceName = 44,
    kParamQuotedText = 46,
    kParamPitch = 47, // held to 20..150 when coerced
    kParamLooseKeyword = 65,
    kParamDecimal = 75, // never in compiled data
    kParamLastType = 76,
};

// Text parameters (the text is the body, zero-terminated and padded to 4 bytes).
bool IsStringType(SInt32 type);
// Parameters whose body is a plain number (variable numbers, 3, 13 and 36, are in neither class).
bool IsNumberType(SInt32 type);
// The declaration commands Label, Variable, String and CharacterVariable (the compiler and the interpreter
// step over them).
bool IsLabelType(SInt32 command);
// Types that may appear in compiled data: 0 to 74 and 76.
inline bool IsStoredParamType(SInt32 type) {
    return type >= 0 && type <= kParamLastType && type != kParamDecimal;
}

// One 32-bit word of compiled data in the host's order; the caller keeps the index within the data.
inline SInt32 MacroWord(const void* data, SInt32 index) {
    SInt32 word;
    std::memcpy(&word, static_cast<const UInt8*>(data) + size_t(index) * 4, 4);
    return word;
}
inline void SetMacroWord(void* data, SInt32 index, SInt32 word) {
    std::memcpy(static_cast<UInt8*>(data) + size_t(index) * 4, &word, 4);
}

// Where the tables of a compiled macro lie, in word indexes from its start.
struct MacroLayout {
    SInt32 firstCommand = 0; // as stored at byte 264
    SInt32 labelCount = 0;
    SInt32 labelsAt = 0;
    SInt32 variableCount = 0;
    SInt32 variablesAt = 0;
    SInt32 characterCount = 0;
    SInt32 charactersAt = 0;
    SInt32 stringCount = 0;
    SInt32 stringsAt = 0;  // the first 256-byte string
    SInt32 commandsAt = 0; // just past the declarations: where the command records start
    SInt32 wordCount = 0;  // whole words in the data
};
// Reads the layout of host-order data; false when a count is outside 0..32 or a table runs past the end.
bool ReadMacroLayout(const void* data, Size size, MacroLayout* layout);

// One command record, read from host-order data.
struct MacroCommandRecord {
    SInt32 pc = 0;      // word index of the command word
    SInt16 command = 0; // the low 16 bits of the command word
    SInt32 paramCount = 0;
    SInt32 types[kMacroMaxParams] = {};
    // A number, a variable number or a label number; for a text, the word index where the text starts.
    SInt32 values[kMacroMaxParams] = {};
    SInt32 repeatCounterAt = -1; // word index of Repeat's counter, -1 when the record has none
    SInt32 nextPC = 0;           // word index of the record that follows
};
// Reads the record at word pc; false when it is malformed or runs past the end (the count is outside 0-4,
// a type cannot be stored, a text has no terminator). Does not check the command number.
bool ReadMacroCommand(const void* data, Size size, SInt32 pc, MacroCommandRecord* record);
// The zero-terminated text of a text parameter read by ReadMacroCommand.
inline const char* MacroTextAt(const void* data, SInt32 wordIndex) {
    return reinterpret_cast<const char*>(data) + size_t(wordIndex) * 4;
}

// ---- The record of one running macro ----

inline constexpr SInt16 kMacroSlots = 20;
inline constexpr SInt32 kMacroOwnVariables = 8;
inline constexpr SInt32 kMacroReturnStackDepth = 32;
inline constexpr Size kMacroNameSize32 = 32;
// ownSlot of the stand-alone record that single command lines run in.
inline constexpr SInt32 kStandAloneMacroSlot = -2;

// Variable numbers (the value of a type 13, 3 or 36 parameter).
enum : SInt32 {
    kFirstOwnVariable = 0,    // 0-7: the macro's own
    kFirstSharedVariable = 8, // 8-17: shared by every macro
    kSharedVariableCount = 10,
    kFirstValues18to21 = 18,  // number variables 18-21: the macro's values18to21
    kFirstBuiltInNumber = 22, // 22-68: the program's state
    kLastBuiltInNumber = 68,
    kFirstBuiltInString = 18, // string variables 18-29 (20 is the macro's string20)
    kMacroString20 = 20,
    kLastBuiltInString = 29,
    kFirstDeclaredVariable = 128, // 128-159: declared by the macro
    kLastDeclaredVariable = 159,
};

// The record of one running macro. Kept as a C++ record in memory; its stored image ('MacS') is 11,040
// big-endian bytes in the field order below.
struct MacroStruct {
    SInt32 inUse = 0;
    SInt32 running = 0;
    SInt32 ownSlot = -1;    // 0-19; -1 before it has one; kStandAloneMacroSlot for the stand-alone record
    SInt32 callerSlot = -1; // the macro that called this one and waits for it; -1 none
    SInt32 pc = 0;          // word index of the next command record
    SInt32 waiting = 0;
    UInt32 waitUntil = 0;    // seconds since 1904
    SInt32 awaitedSlot = -1; // a called macro this one waits for; -1 none
    SInt32 burst = 0;
    SInt32 pause = 0;        // 0 running, 1 paused, 2 one command then pause
    SInt32 dialogAnswer = 0; // what the macro's dialog answers by itself at its time-out (1 OK, 2 Cancel)
    SInt32 values18to21[4] = {};
    char string20[kMacroStringSize] = {};
    SInt32 declaredVariables[kMacroMaxDeclared] = {};
    SInt32 declaredCharacters[kMacroMaxDeclared] = {}; // low byte used
    char declaredStrings[kMacroMaxDeclared][kMacroStringSize] = {};
    SInt32 variables[kMacroOwnVariables] = {};
    SInt32 characters[kMacroOwnVariables] = {}; // low byte used
    char strings[kMacroOwnVariables][kMacroStringSize] = {};
    SInt32 returnStack[kMacroReturnStackDepth] = {};
    UInt8 name[kMacroNameSize32] = {}; // length-prefixed, at most 31 characters
    Handle compiledData = nullptr;     // the macro's own copy of its compiled data, owned by the record
};

inline constexpr Size kMacroStructImageSize = 11040;
// The stored image into a record (the handle field is not taken: the record gets none); false when the
// image is shorter than kMacroStructImageSize.
bool MacroStructFromImage(const UInt8* image, Size size, MacroStruct* macro);
// The record as its stored image (kMacroStructImageSize bytes; the handle field is written as zero).
void MacroStructToImage(const MacroStruct& macro, UInt8* image);
// Frees a record and the compiled data it owns.
void DisposeMacroStruct(MacroStruct* macro);

// The running macros: null for a free slot; each record is owned by its slot.
extern MacroStruct* gTheMacros[kMacroSlots];
// The stand-alone record single command lines run in (loaded from 'MacS' 128); null until loaded.
extern MacroStruct* mySimpleMacro;
// True when the record is one of the running macros' slots.
bool VerifyMacroValid(const MacroStruct* macro);
