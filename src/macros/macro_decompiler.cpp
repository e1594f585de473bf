// Compiled commands back as macro source: each command's name and parameters as text that compiles to the
// same record, for the macro monitor's next line and for a whole macro opened for editing.
#include "macros/macro_compiler.h"

#include "foundation/error_dialog.h"
#include "foundation/program_strings.h"
#include "foundation/window_registry.h"
#include "macro_commands.h"
#include "macros/builtin_values.h"
#include "macros/macro_params.h"
#include "macros/macro_runtime.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr SInt16 kNumberNames = 997;
constexpr SInt16 kCharacterNames = 998;
constexpr SInt16 kStringNames = 999;
// Built-in variables are numbered from 0 and list items from 1, so numbers 0 to 68 are looked up
// as items 1 to 69.
constexpr SInt32 kNamedNumbers = 69;
constexpr SInt32 kNamedCharacters = 18;
constexpr SInt32 kNamedStrings = 30;
// Added in unsigned arithmetic to a stored date to give seconds since 1904, so dates on both sides
// of the offset fit a signed 32-bit value.
constexpr UInt32 kDateOffset = 3000000000u;

// A text in double quotes, each quote inside doubled so that the tokeniser gives the text back.
std::string QuotedText(const char* text) {
    // For example, a"b becomes "a""b" with a space in front.
    std::string out = " \"";
    for (const char* c = text; *c; ++c) {
        out += *c;
        if (*c == '"') out += '"';
    }
    return out + '"';
}

// A character as the compiler reads it: in single quotes, or as its code where no quote can hold it.
std::string CharacterText(SInt32 code) {
    const UInt8 c = UInt8(code);
    // Control codes and 127 are written in decimal, so 13 gives 13. Only the low byte of the code
    // counts. A single quote is doubled inside its quotes.
    if (c < 32 || c == 127) return " " + std::to_string(c);
    std::string out = " '";
    out += char(c);
    if (c == '\'') out += '\'';
    return out + "'";
}

// Item `index` (from 1) of a string list, or false.
bool ListItem(SInt16 list, SInt32 index, std::string* text) {
    Str255 item;
    // The range check comes before the cast to 16 bits, which could otherwise turn a large index
    // into a valid one. An empty item counts as absent, and `text` is then left unchanged.
    if (index < 1 || index > 32767 || !GetOrvalisString(list, SInt16(index), item) || item[0] == 0)
        return false;
    *text = std::string(PStringView(item));
    return true;
}

// The item count from the list's first two bytes, high byte first: 1 and 2 give 258. Returns -1
// when the resource is missing or too short to hold a count, which keeps that case apart from an
// empty list.
SInt32 StringListCount(SInt16 list) {
    Handle h = GetResource(FourCC("STR#"), list);
    if (!h || GetHandleSize(h) < 2) return -1;
    const auto* bytes = reinterpret_cast<const UInt8*>(*h);
    return SInt32(bytes[0]) << 8 | bytes[1];
}

// The name of a variable: a built-in name from the list, or the name given to a declared one.
std::string VariableName(SInt16 list, SInt32 named, const char* declaredPrefix, SInt32 n) {
    std::string name;
    // A built-in number whose list item is missing or empty falls through to the checks below.
    if (n >= 0 && n < named && ListItem(list, n + 1, &name)) return " " + name;
    if (n >= kFirstDeclaredVariable && n <= kLastDeclaredVariable)
        return " " + std::string(declaredPrefix) + std::to_string(n - kFirstDeclaredVariable);
    return " Invalid";
}

// The keyword of a value in the type's value list; the value list's own order decides between keywords
// of the same value, as the first of them is the one the compiler finds.
std::string KeywordText(SInt16 list, SInt32 value) {
    const SInt32 count = StringListCount(list);
    if (count < 0) return " Resource missing";
    for (SInt32 k = 0; k < count; ++k) {
        SInt32 entry = k;
        // A keyword without an entry of its own stands for its position, counted from 0.
        if (!GetValueListEntry(list, k, &entry)) entry = k;
        std::string keyword;
        if (entry == value && ListItem(list, k + 1, &keyword)) return " " + keyword;
    }
    // Windows registered at run time have no item in the resource list, so their names are looked
    // up only after the list gave no match.
    if (list == kMacroWindowNamesList)
        if (const WindowEntry* added = RegisteredWindowOfMacroNumber(value); added && added->macroName)
            return " " + std::string(added->macroName);
    return " Invalid";
}

// A stored 0 is 3000000000 seconds: day 34722 with 19200 seconds left, written as
// 1999-01-24T05:20:00. At exactly midnight the time part is dropped.
std::string DateText(SInt32 value) {
    const UInt32 seconds = UInt32(value) + kDateOffset;
    const UInt32 rest = seconds % 86400;
    // The civil date of a day count from 1970 (days since 1904 less 24,107).
    const SInt64 z = SInt64(seconds / 86400) - 24107 + 719468;
    // An era is 400 years, or 146097 days. The day count cannot be negative here, as unsigned
    // seconds start at 1904, so plain division rounds the right way.
    const SInt64 era = z / 146097;
    const SInt64 doe = z - era * 146097;
    const SInt64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const SInt64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are counted from March, which puts the leap day at the end of the year: mp 0 is March
    // and 10 is January. January and February therefore add one to the year below.
    const SInt64 mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yoe + era * 400 + (month <= 2));
    char text[48];
    if (rest == 0)
        std::snprintf(text, sizeof text, " %04d-%02d-%02d", year, month, day);
    else
        std::snprintf(text, sizeof text, " %04d-%02d-%02dT%02u:%02u:%02u", year, month, day, rest / 3600,
                      rest / 60 % 60, rest % 60);
    return text;
}

// Seconds since midnight, wrapped to one day: 3661 gives 01:01:01.
std::string TimeText(SInt32 value) {
    const UInt32 s = UInt32(value) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, " %02u:%02u:%02u", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::string ParamText(SInt32 type, SInt32 value, const char* text, const MacroStruct* macro, bool inspect) {
    // The value getters take a non-const record, hence the cast.
    auto* record = const_cast<MacroStruct*>(macro);
    switch (type) {
    case kParamNone:
        return {};
    case kParamCharacter:
        return CharacterText(value);
    case kParamCharVariable:
        if (inspect)
            return " Char" + std::to_string(value) + "= " +
                   std::to_string(GetParamCharacterValue(type, value, record));
        return VariableName(kCharacterNames, kNamedCharacters, "MyCharacter", value);
    case kParamNumberVariable:
        if (inspect)
            return " Int" + std::to_string(value) + "= " +
                   std::to_string(GetParamNumberValue(type, value, record));
        return VariableName(kNumberNames, kNamedNumbers, "MyVariable", value);
    case kParamStringVariable:
        if (inspect)
            return " Str" + std::to_string(value) + "=\" " + GetParamStringPtr(type, value, nullptr, record) +
                   "\"";
        return VariableName(kStringNames, kNamedStrings, "MyString", value);
    case kParamLabel:
        // A label's number is used as it stands, while VariableName subtracts the first declared
        // number.
        return inspect ? " " + std::to_string(value) : " MyLabel" + std::to_string(value);
    case kParamDate:
        return inspect ? " " + std::to_string(UInt32(value) + kDateOffset) : DateText(value);
    case kParamTimeOfDay:
        return inspect ? " " + std::to_string(value) : TimeText(value);
    default:
        break;
    }
    // String types are settled before the value lists are consulted. With inspect, a keyword type
    // skips its list and shows the plain number if it is a number type.
    if (IsStringType(type)) return QuotedText(text ? text : "");
    const SInt16 list = GetParamTypeList(type);
    if (list >= kFirstValueListID && !inspect) return KeywordText(list, value);
    if (IsNumberType(type)) return " " + std::to_string(value);
    DoErrorMessageText("Bad parameter");
    return {};
}

// The current value a declaration shows after its name.
std::string DeclaredValueText(SInt16 command, SInt32 n, const MacroStruct* macro) {
    // Declared variables are numbered from kFirstDeclaredVariable, but their values are stored
    // from index 0. Without a macro, or with a number outside the table, no value is added.
    const SInt32 i = n - kFirstDeclaredVariable;
    if (!macro || i < 0 || i >= kMacroMaxDeclared) return {};
    switch (command) {
    case kCmdVariable:
        return " " + std::to_string(macro->declaredVariables[i]);
    case kCmdCharacterVariable:
        return " " + std::to_string(UInt8(macro->declaredCharacters[i]));
    case kCmdString:
        return QuotedText(macro->declaredStrings[i]);
    default:
        return {};
    }
}

// Reads a fixed-size table record: a length byte, then the name, cut at 23 characters. The caller
// must have loaded the table and checked the command number, as nothing is checked here.
std::string CommandName(SInt16 command) {
    const auto* record =
        reinterpret_cast<const UInt8*>(*gFunctionsList) + size_t(command) * kFunctionRecordSize;
    return std::string(reinterpret_cast<const char*>(record + 1), std::min<size_t>(record[0], 23));
}

// A record holding the compiled initial values of the declarations, as a macro starts with them.
void TakeInitialValues(const void* data, Size size, MacroStruct* macro) {
    MacroLayout layout;
    if (!ReadMacroLayout(data, size, &layout)) return;
    // Layout positions count 4-byte words, so variables and characters take one word each, while
    // strings advance by kMacroStringSize / 4 words.
    for (SInt32 i = 0; i < layout.variableCount; ++i)
        macro->declaredVariables[i] = MacroWord(data, layout.variablesAt + i);
    for (SInt32 i = 0; i < layout.characterCount; ++i)
        macro->declaredCharacters[i] = MacroWord(data, layout.charactersAt + i);
    for (SInt32 i = 0; i < layout.stringCount; ++i) {
        const char* text = MacroTextAt(data, layout.stringsAt + i * SInt32(kMacroStringSize / 4));
        std::memcpy(macro->declaredStrings[i], text, kMacroStringSize);
        // Ends the copy even when the stored text fills its whole field, since QuotedText reads up
        // to a zero byte.
        macro->declaredStrings[i][kMacroStringSize - 1] = 0;
    }
}

} // namespace

std::string CreateTextFromMacroCommand(const void* data, Size size, const MacroCommandRecord& record,
                                       const MacroStruct* macro, bool inspect) {
    (void)size;
    // The tables are loaded on first use. If the function table is still missing afterwards, the
    // result is empty.
    if (!gFunctionsList) GetFunctions();
    if (!gParamTypesList) GetParameters();
    if (!gFunctionsList || record.command < 0 || record.command >= gNumFunctions) return {};
    // Showing a value must not use up a click report that the command itself is still to read.
    const PeekAtBuiltInNumbers peek;
    std::string text = CommandName(record.command);
    for (SInt32 i = 0; i < record.paramCount && i < kMacroMaxParams; ++i) {
        const SInt32 type = record.types[i];
        // For a string type the record's value is not the text but its position in the compiled
        // data.
        const char* body = IsStringType(type) ? MacroTextAt(data, record.values[i]) : nullptr;
        text += ParamText(type, record.values[i], body, macro, inspect);
        // The initial value of a declaration is no parameter of its own, so it is added right
        // after the first parameter, the declared name.
        if (i == 0 && record.command >= kCmdVariable && record.command <= kCmdCharacterVariable)
            text += DeclaredValueText(record.command, record.values[0], macro);
    }
    return text + '\r';
}

void GetMacroNextLine(SInt16 slot, SInt16 advance, SInt16 inspect, StringPtr line) {
    if (!line) return;
    // Set first, so that every later early return leaves an empty line.
    line[0] = 0;
    if (slot < 0 || slot >= kMacroSlots) return;
    MacroStruct* macro = gTheMacros[slot];
    if (!macro || !macro->compiledData || !*macro->compiledData) return;
    const Size size = GetHandleSize(macro->compiledData);
    MacroCommandRecord record;
    // The program counter counts 4-byte words: in 400 bytes of data, 99 is the last valid value.
    // The product is 64-bit so that a large counter cannot overflow.
    if (SInt64(macro->pc) * 4 >= size || !ReadMacroCommand(*macro->compiledData, size, macro->pc, &record))
        return;
    std::string text = CreateTextFromMacroCommand(*macro->compiledData, size, record, macro, inspect != 0);
    // A Pascal string holds at most 255 characters. A longer line loses its end, including the
    // carriage return.
    if (text.size() > 255) text.resize(255);
    SetPString(line, text);
    // Reached only when the command could be read, so a failed call leaves the macro where it was.
    if (advance) macro->pc = record.nextPC;
}

// Gives an empty string when there is no data or its layout cannot be read.
std::string DecompileMacroText(const void* data, Size size, const std::string& name) {
    MacroLayout layout;
    if (!data || !ReadMacroLayout(data, size, &layout)) return {};
    auto initial = std::make_unique<MacroStruct>();
    TakeInitialValues(data, size, initial.get());
    // The length is bounded because a description that fills its field may have no zero byte.
    std::string description(
        static_cast<const char*>(data) + kMacroDescriptionAt,
        strnlen(static_cast<const char*>(data) + kMacroDescriptionAt, kMacroDescriptionSize));
    std::string text = std::string(kMacroSourceStart) + "\r" + kMacroSourceName + QuotedText(name.c_str()) +
                       ">\r" + kMacroSourceDescription + QuotedText(description.c_str()) + ">\r";
    // Commands vary in length, so each record supplies the position of the next. An unreadable
    // record ends the listing early, and the end line is still added.
    for (SInt32 pc = layout.firstCommand; pc < layout.wordCount;) {
        MacroCommandRecord record;
        if (!ReadMacroCommand(data, size, pc, &record)) break;
        text += CreateTextFromMacroCommand(data, size, record, initial.get(), false);
        pc = record.nextPC;
    }
    return text + kMacroSourceEnd + "\r";
}
