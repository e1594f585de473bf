// Delivering a command's typed parameters into its six slots, and reading and writing macro variables.
#include "macros/macro_params.h"

#include "foundation/error_dialog.h"
#include "foundation/keyword_dictionary.h"
#include "macros/builtin_values.h"
#include "macros/macro_tables.h"
#include "platform/pstring.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Hands a command its parameters by matching typed values to six slots, then resolving each match
// to the number, character or text that the slot's target type asks for. GetMyParams looks up the
// slot descriptions and FillParamSlots does the matching, calling the GetParam readers and, for a
// text wanted as a number, CoerceStringToNumber. A slot that targets a variable can receive the
// variable's number instead of its content, and the SetParam functions take such a number to write
// to it. Readers and writers divide the numbers between the macro's own record, the shared Global
// arrays and the built-in values.
constexpr SInt32 kTypeCounters = 100;

bool IsVariableTarget(SInt32 type) {
    return type == kParamNumberVariable || type == kParamCharVariable || type == kParamStringVariable;
}

bool IsTextTarget(SInt32 type) {
    return IsStringType(type) && type != kParamComment;
}

// Types that arrive as a plain number and are delivered as one.
bool IsPlainNumber(SInt32 t) {
    return t == 1 || t == 4 || t == 5 || (t >= 8 && t <= 10) || t == 14 || t == 15 || (t >= 17 && t <= 20) ||
           (t >= 22 && t <= 24) || (t >= 29 && t <= 33) || t == 35 || t == 37 || (t >= 39 && t <= 43) ||
           t == 45 || (t >= 48 && t <= 74) || t == 76;
}

// These types resolve through GetParamNumberValue, whose switch must know each one, or the
// parameter is reported and becomes 0.
bool IsNumberSource(SInt32 t) {
    return t == kParamNumber || t == kParamNumberVariable || t == kParamCharacterCode || t == kParamRate ||
           t == kParamPitch;
}

// The text types of IsStringType without the comment, type 7, plus the string variable, type 36.
bool IsTextSource(SInt32 t) {
    return t == 11 || t == 12 || t == 16 || (t >= 25 && t <= 28) || t == kParamStringVariable || t == 38 ||
           t == 44 || t == 46;
}

void CopyText(const char* text, char* out) {
    // At most 255 bytes are copied, so the closing zero still fits the 256-byte buffer; a null
    // text becomes empty.
    const size_t n = text ? strnlen(text, kMacroStringSize - 1) : 0;
    if (n) std::memcpy(out, text, n);
    out[n] = 0;
}

void SetNumber(MacroSlotValue& slot, SInt32 number) {
    // Earlier text bytes may stay behind, but MacroSlots::Text gives an empty text while isText is
    // false.
    slot.isText = false;
    slot.number = number;
}

void SetText(MacroSlotValue& slot, const char* text) {
    slot.isText = true;
    CopyText(text, slot.text);
}

// A number a command wanted as text: the character whose code is its low byte.
void SetOneCharacter(MacroSlotValue& slot, SInt32 number) {
    slot.isText = true;
    // 321 is 0x141, so its low byte 65 gives the letter A; a low byte of 0 gives an empty text.
    slot.text[0] = char(UInt8(number));
    slot.text[1] = 0;
}

bool IsOwn(SInt32 n) {
    return n >= kFirstOwnVariable && n < kFirstOwnVariable + kMacroOwnVariables;
}
bool IsShared(SInt32 n) {
    return n >= kFirstSharedVariable && n < kFirstSharedVariable + kSharedVariableCount;
}
bool IsDeclared(SInt32 n) {
    return n >= kFirstDeclaredVariable && n <= kLastDeclaredVariable;
}

void BadParameter(const char* where) {
    DoErrorMessageText(std::string("Bad parameter in ") + where);
}

void StoreText(char* out, ConstStr255Param text) {
    // The first byte is the length and the characters start at text + 1; a null text stores an
    // empty string.
    const size_t n = text ? std::min<size_t>(text[0], kMacroStringSize - 1) : 0;
    if (n) std::memcpy(out, text + 1, n);
    out[n] = 0;
}

} // namespace

bool FillParamSlots(const MacroSlotSpec spec[kMacroParamSlots], SInt32 count, const MacroParam* params,
                    MacroStruct* macro, MacroSlots* slots) {
    // Every slot is reset first, so one that no parameter reaches reads as 0 and as an empty text.
    for (MacroSlotValue& slot : slots->p) {
        slot.given = false;
        slot.isText = false;
        slot.number = 0;
        slot.text[0] = 0;
    }
    SInt32 counters[kTypeCounters] = {};
    bool result = false;
    // Set once a variable's number has been delivered; from then on slots with a variable target
    // are passed over, so later parameters go in by content.
    bool variableTaken = false;
    count = std::clamp<SInt32>(count, 0, kMacroMaxParams);
    for (SInt32 i = 0; i < count; ++i) {
        const SInt32 t = params[i].type;
        // The type indexes counters, so one outside 0 to 99 is dropped before it is used.
        if (t < 0 || t >= kTypeCounters) continue;
        SInt16 found = -1;
        for (SInt16 s = 0; s < kMacroParamSlots && found < 0; ++s) {
            if (variableTaken && IsVariableTarget(spec[s].target & 0x7F)) continue;
            // The first slot in order wins whose occurrence equals the count so far for this type:
            // with counters[6] at 1, a type 6 parameter needs a slot with occurrence 1.
            if (counters[t] != spec[s].occurrence) continue;
            for (UInt16 accepted : spec[s].accepted)
                if (accepted != 0 && !(accepted & 0x80) && SInt32(accepted) == t) found = s;
        }
        if (found < 0) continue;
        // All types the slot lists move on together, including those with the high bit. If a slot
        // lists 6 and 13 with occurrence 0, filling it with a 6 makes a following 13 look for
        // occurrence 1.
        for (UInt16 accepted : spec[found].accepted)
            if (accepted & 0x7F) ++counters[accepted & 0x7F];

        MacroSlotValue& slot = slots->p[found];
        const SInt32 target = spec[found].target & 0x7F;
        const SInt32 value = params[i].value;
        const bool numeric = IsNumberType(target);
        if (IsPlainNumber(t)) {
            if (numeric)
                SetNumber(slot, value);
            else
                SetOneCharacter(slot, value);
        } else if (t == kParamCharacter || t == kParamCharVariable) {
            if (target == kParamCharVariable) {
                SetNumber(slot, value);
                variableTaken = true;
            } else if (numeric) {
                SetNumber(slot, GetParamCharacterValue(t, value, macro) & 0xFF);
            } else {
                SetOneCharacter(slot, GetParamCharacterValue(t, value, macro));
            }
        } else if (IsNumberSource(t)) {
            if (target == kParamNumberVariable) {
                SetNumber(slot, value);
                variableTaken = true;
            } else if (numeric) {
                // No range is applied to a number or a variable's content here; the limits in
                // CoerceStringToNumber touch only texts.
                SetNumber(slot, GetParamNumberValue(t, value, macro));
            } else {
                SetOneCharacter(slot, GetParamNumberValue(t, value, macro));
            }
        } else if (IsTextSource(t)) {
            if (target == kParamStringVariable) {
                // The counters have already moved on, so this occurrence is used up although
                // nothing is delivered.
                if (t != kParamStringVariable) continue; // a text names no variable to write
                SetNumber(slot, value);
                variableTaken = true;
            } else if (IsTextTarget(target)) {
                // The pointer may lead straight into a variable, so SetText copies the characters
                // at once.
                SetText(slot, GetParamStringPtr(t, value, params[i].text, macro));
            } else {
                SetNumber(slot, CoerceStringToNumber(t, target,
                                                     GetParamStringPtr(t, value, params[i].text, macro)));
            }
        } else {
            // Types in none of the classes, such as the comment 7 and the decimal 75, end here
            // undelivered.
            continue;
        }
        slot.given = true;
        result = true;
    }
    return result;
}

bool GetMyParams(SInt16 command, SInt32 count, const MacroParam* params, MacroStruct* macro,
                 MacroSlots* slots) {
    MacroSlotSpec spec[kMacroParamSlots];
    if (!GetParamLocation(command, spec)) {
        // Only the given flags are cleared; numbers and texts keep what they held, so the caller
        // must go by the flags or the false result.
        for (MacroSlotValue& slot : slots->p)
            slot.given = false;
        return false;
    }
    return FillParamSlots(spec, count, params, macro, slots);
}

SInt32 GetParamNumberValue(SInt32 type, SInt32 value, MacroStruct* macro) {
    switch (type) {
    case kParamCharacter:
    case kParamNumber:
    case kParamCharacterCode:
    case kParamRate:
    case kParamPitch:
        return value;
    case kParamCharVariable:
        return GetParamCharacterValue(type, value, macro);
    case kParamNumberVariable:
        // Variables 0 to 7 live in the macro's record, so without a macro they read as 0, while
        // the shared and built-in ones still resolve.
        if (IsOwn(value)) return macro ? macro->variables[value] : 0;
        if (IsShared(value)) return GlobalVariables[value - kFirstSharedVariable];
        // Variable 21, the result variable, is values18to21[3].
        if (value >= kFirstValues18to21 && value < kFirstBuiltInNumber)
            return macro ? macro->values18to21[value - kFirstValues18to21] : 0;
        if (value >= kFirstBuiltInNumber && value <= kLastBuiltInNumber) return GetBuiltInNumber(value);
        // Declared numbers start at 128, so variable 130 is declaredVariables[2].
        if (IsDeclared(value)) return macro ? macro->declaredVariables[value - kFirstDeclaredVariable] : 0;
        return 0;
    default:
        BadParameter("GetParamNumberValue");
        return 0;
    }
}

SInt32 GetParamCharacterValue(SInt32 type, SInt32 value, MacroStruct* macro) {
    switch (type) {
    case kParamCharacter:
    case kParamCharacterCode:
        return value & 0xFF;
    case kParamCharVariable:
        // Characters are kept in 32-bit fields of which only the low byte counts, hence the mask.
        if (IsOwn(value)) return macro ? macro->characters[value] & 0xFF : 0;
        if (IsShared(value)) return GlobalBytes[value - kFirstSharedVariable];
        if (IsDeclared(value))
            return macro ? macro->declaredCharacters[value - kFirstDeclaredVariable] & 0xFF : 0;
        return 0;
    default:
        BadParameter("GetParamNumberValue");
        return 0;
    }
}

const char* GetParamStringPtr(SInt32 type, SInt32 value, const char* text, MacroStruct* macro) {
    if (IsTextTarget(type) && type != kParamStringVariable) return text ? text : "";
    if (type != kParamStringVariable) {
        BadParameter("GetParamStringPtr");
        return "";
    }
    // The result points into the variable's own storage, so a later write to that variable changes
    // the text behind it.
    if (IsOwn(value)) return macro ? macro->strings[value] : "";
    if (IsShared(value)) return GlobalASCII[value - kFirstSharedVariable];
    // Number 20 lies inside the built-in range 18 to 29, so it must be tested before that range.
    if (value == kMacroString20) return macro ? macro->string20 : "";
    if (value >= kFirstBuiltInString && value <= kLastBuiltInString) return GetBuiltInString(value);
    if (IsDeclared(value)) return macro ? macro->declaredStrings[value - kFirstDeclaredVariable] : "";
    return "";
}

void SetParamNumberValue(SInt32 type, SInt32 number, SInt32 value, MacroStruct* macro) {
    if (type == kParamCharVariable) return SetParamCharacterValue(type, number, value, macro);
    if (type != kParamNumberVariable) return;
    // Shared and built-in numbers come before the macro test because they can be written without a
    // running macro.
    if (IsShared(number)) {
        GlobalVariables[number - kFirstSharedVariable] = value;
    } else if (number >= kFirstBuiltInNumber && number <= kLastBuiltInNumber) {
        SetBuiltInNumber(number, value);
    } else if (macro) {
        // The three ranges do not overlap, so at most one store happens; a number such as 100
        // matches none and is ignored.
        if (IsOwn(number)) macro->variables[number] = value;
        if (number >= kFirstValues18to21 && number < kFirstBuiltInNumber)
            macro->values18to21[number - kFirstValues18to21] = value;
        if (IsDeclared(number)) macro->declaredVariables[number - kFirstDeclaredVariable] = value;
    }
}

void SetParamCharacterValue(SInt32 type, SInt32 number, SInt32 value, MacroStruct* macro) {
    // A wrong type is reported here, whereas the number and string writers return silently.
    if (type != kParamCharVariable) return BadParameter("SetParamCharacterValue");
    if (IsShared(number)) {
        GlobalBytes[number - kFirstSharedVariable] = UInt8(value);
    } else if (macro) {
        if (IsOwn(number)) macro->characters[number] = value & 0xFF;
        if (IsDeclared(number)) macro->declaredCharacters[number - kFirstDeclaredVariable] = value & 0xFF;
    }
}

void SetParamStringPtr(SInt32 type, SInt32 number, ConstStr255Param text, MacroStruct* macro) {
    if (type != kParamStringVariable) return;
    if (IsShared(number)) {
        StoreText(GlobalASCII[number - kFirstSharedVariable], text);
    } else if (number >= kFirstBuiltInString && number <= kLastBuiltInString && number != kMacroString20) {
        // Number 20 is excluded so that it falls through to the macro's string20.
        SetBuiltInString(number, text);
    } else if (macro) {
        if (IsOwn(number)) StoreText(macro->strings[number], text);
        if (number == kMacroString20) StoreText(macro->string20, text);
        if (IsDeclared(number)) StoreText(macro->declaredStrings[number - kFirstDeclaredVariable], text);
    }
}

SInt32 CoerceStringToNumber(SInt32 sourceType, SInt32 targetType, const char* text) {
    if (!text) text = "";
    SInt64 n = 0;
    if (sourceType == kParamFontName) {
        Str255 name;
        SetPString(name, text);
        n = FindFontFamilyByName(name, true);
    } else if (sourceType == kParamDecimal) {
        // "1.25" becomes 125, and "1.259" also becomes 125 because the cast drops the fraction.
        // The limits are compared as doubles first, since casting a double too large for SInt64 is
        // undefined.
        const double hundredths = std::strtod(text, nullptr) * 100.0;
        n = hundredths >= 2147483647.0    ? INT32_MAX
            : hundredths <= -2147483648.0 ? INT32_MIN
                                          : SInt64(hundredths);
    } else {
        // Reading stops at the first character that is not part of the number: "12abc" gives 12
        // and "abc" gives 0.
        n = std::strtoll(text, nullptr, 10);
    }
    n = std::clamp<SInt64>(n, INT32_MIN, INT32_MAX);
    switch (targetType) {
    case kParamNumber:
        return SInt32(std::clamp<SInt64>(n, 0, 65535));
    case kParamRate:
        // Text that holds no number is 0 by now, so a rate becomes 50 and, below, a pitch becomes
        // 20.
        return SInt32(std::clamp<SInt64>(n, 50, 1000));
    case kParamPitch:
        return SInt32(std::clamp<SInt64>(n, 20, 150));
    case kParamCharacter:
        return SInt32(std::clamp<SInt64>(n, 0, 255));
    default:
        return SInt32(n);
    }
}
