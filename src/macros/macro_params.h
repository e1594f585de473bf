// A command's parameters as it receives them: typed values matched to the command's six parameter slots,
// variables resolved and values coerced to the types the command wants, and the macro variables behind them.
#pragma once

#include "macros/macro_records.h"
#include "platform/types.h"

// One parameter of a command as compiled or typed: its type and a number, a variable number or a label
// number; text parameters point at their zero-terminated text, which outlives the command's call.
struct MacroParam {
    SInt32 type = 0;
    SInt32 value = 0;
    const char* text = nullptr;
};

// One of the six slots a command reads (P1 to P6). A delivered text is the slot's own copy, so nothing a
// command does to a variable or to the compiled data can change a parameter it already holds.
inline constexpr SInt16 kMacroParamSlots = 6;
struct MacroSlotValue {
    bool given = false;
    bool isText = false;
    SInt32 number = 0;
    char text[kMacroStringSize] = {};
};
// The value of a switch parameter that asks for the opposite of the current setting.
inline constexpr SInt32 kMacroToggle = 32000;
// The number variable commands leave their result in (the result variable).
inline constexpr SInt32 kMacroResultVariable = 21;
struct MacroSlots {
    MacroSlotValue p[kMacroParamSlots];
    bool Given(SInt16 k) const { return p[k].given; }
    SInt32 Number(SInt16 k) const { return p[k].number; }
    const char* Text(SInt16 k) const { return p[k].isText ? p[k].text : ""; }
    // The toggle rule of a switch in slot k: kMacroToggle wants the opposite of current, another non-zero
    // value on, 0 off.
    bool Wanted(SInt16 k, bool current) const {
        return Number(k) == kMacroToggle ? !current : Number(k) != 0;
    }
    // The same rule for a stored value: the toggle gives 0 for a set current value and 1 for 0; another
    // value is kept as given.
    SInt32 Toggled(SInt16 k, SInt32 current) const {
        return Number(k) == kMacroToggle ? (current ? 0 : 1) : Number(k);
    }
};

// What the command's parameter-location entry says of one slot: the types it accepts (a type with the
// high bit is counted but not accepted), the type the command wants and which occurrence it takes.
struct MacroSlotSpec {
    UInt16 accepted[4] = {};
    UInt16 target = 0;
    UInt16 occurrence = 0;
};
// The six slot descriptions of a command; false for a command number outside the loaded table.
bool GetParamLocation(SInt16 command, MacroSlotSpec spec[kMacroParamSlots]);

// Fills the command's slots from its typed parameters; true when at least one slot was filled.
bool GetMyParams(SInt16 command, SInt32 count, const MacroParam* params, MacroStruct* macro,
                 MacroSlots* slots);
// The same with the slot descriptions given (the table is not read).
bool FillParamSlots(const MacroSlotSpec spec[kMacroParamSlots], SInt32 count, const MacroParam* params,
                    MacroStruct* macro, MacroSlots* slots);

// Resolving a parameter to a number, a character code or a text (types 2, 3, 6, 13, 21, 34, 36, 47 and
// the text types); a type that names no such value is reported and gives 0 or the empty text.
SInt32 GetParamNumberValue(SInt32 type, SInt32 value, MacroStruct* macro);
SInt32 GetParamCharacterValue(SInt32 type, SInt32 value, MacroStruct* macro);
const char* GetParamStringPtr(SInt32 type, SInt32 value, const char* text, MacroStruct* macro);
// Writing a variable: number (types 13 and 3), character (type 3) and string (type 36, a length-prefixed
// text) variables; read-only and unknown numbers are left alone.
void SetParamNumberValue(SInt32 type, SInt32 number, SInt32 value, MacroStruct* macro);
void SetParamCharacterValue(SInt32 type, SInt32 number, SInt32 value, MacroStruct* macro);
void SetParamStringPtr(SInt32 type, SInt32 number, ConstStr255Param text, MacroStruct* macro);

// A text read as the target type wants it: a font name as its family, a decimal as hundredths, anything
// else as an integer; then held to the target's range (6: 0-65535, 34: 50-1000, 47: 20-150, 2: 0-255).
SInt32 CoerceStringToNumber(SInt32 sourceType, SInt32 targetType, const char* text);

// The variables every macro shares (8-17), for the life of the program.
extern SInt32 GlobalVariables[kSharedVariableCount];
extern UInt8 GlobalBytes[kSharedVariableCount];
extern char GlobalASCII[kSharedVariableCount][kMacroStringSize];
