// The parameter tokens of a command line read as typed values: keywords of a type's value list, numbers,
// characters, quoted texts, dates and times, matched to the command's parameter forms.
#include "macros/param_matching.h"

#include "foundation/keyword_dictionary.h"
#include "foundation/window_registry.h"
#include "macro_commands.h"
#include "macros/builtin_values.h"
#include "macros/macro_tables.h"
#include "macros/param_tables.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/resources.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// Turns the tokens of a command line into MacroParams by trying them against the form bytes the
// command has for each position. MatchCommandParams runs passes over the tokens, and TryForm tries
// one form byte, first through GetParameterKeyValue as a keyword and then through
// GetParameterOtherValue as a literal. A returned type of 0 means no match, and a failed try
// leaves the param unwritten, so the next alternative or pass can still fill it. Texts point into
// the tokens, which must outlive the params.
constexpr UInt8 kOptional = 0x80;
constexpr SInt16 kNumberNames = 997;
constexpr SInt16 kCharacterNames = 998;
constexpr SInt16 kStringNames = 999;

// One sign is allowed and only the character after it is tested, so a lone minus is no number. The
// cast keeps isdigit from being handed a negative char.
bool LooksLikeNumber(const char* s) {
    if (*s == '-' || *s == '+') ++s;
    return std::isdigit(UInt8(*s)) != 0;
}

bool IsQuoted(const char* token) {
    return token[0] == '"' || token[0] == '\'';
}

bool ReadNumber(const char* token, SInt32* value) {
    if (!LooksLikeNumber(token)) return false;
    // Read in 64 bits and then clamped, so 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    const long long n = std::strtoll(token, nullptr, 10);
    *value = SInt32(n < INT32_MIN ? INT32_MIN : n > INT32_MAX ? INT32_MAX : n);
    return true;
}

// The value of entry `index` of value list `list` ('MacV'), or the index when the list has none.
SInt32 ValueOfListEntry(SInt16 list, SInt16 index) {
    SInt32 value = index;
    return GetValueListEntry(list, index, &value) ? value : index;
}

// Days from 1904-01-01 to the civil date.
SInt64 DaysSince1904(SInt64 year, SInt64 month, SInt64 day) {
    // Years run from March here, which puts the leap day last, so January and February belong to
    // the year before. 1904-01-01 becomes year 1903, era 4, yoe 303 and doy 306, and the sum comes
    // to 0.
    year -= month <= 2;
    const SInt64 era = (year >= 0 ? year : year - 399) / 400;
    const SInt64 yoe = year - era * 400;
    const SInt64 doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const SInt64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr SInt64 kDaysFrom1904To1970 = 24107;
    return era * 146097 + doe - 719468 + kDaysFrom1904To1970;
}

// "year-month-day" (the form macro text is written in, with an optional "Thours:minutes:seconds") or the
// short form "month/day/year".
bool ReadDate(const char* token, SInt32* value) {
    int month = 0, day = 0, year = 0, h = 0, m = 0, s = 0;
    char t = 0;
    // Three fields are enough, so a time left out or cut short counts as zero. A failed first scan
    // may have set year, but the short form overwrites all three date fields.
    if (std::sscanf(token, "%d-%d-%d%c%d:%d:%d", &year, &month, &day, &t, &h, &m, &s) >= 3) {
        if (t != 0 && (t != 'T' || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)) return false;
    } else if (std::sscanf(token, "%d/%d/%d", &month, &day, &year) != 3) {
        return false;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1904 || year > 2040) return false;
    // The count from 1904 is lowered by 3000000000 before it is stored: 2000-01-01 is day 35064,
    // or 3029529600 seconds, and gives 29529600.
    const SInt64 seconds = DaysSince1904(year, month, day) * 86400 + h * 3600 + m * 60 + s;
    *value = SInt32(UInt32(UInt64(seconds) - 3000000000u));
    return true;
}

// "hours:minutes" or "hours:minutes:seconds".
bool ReadTime(const char* token, SInt32* value) {
    int h = 0, m = 0, s = 0;
    const int n = std::sscanf(token, "%d:%d:%d", &h, &m, &s);
    // Two fields are enough and the seconds stay 0: 13:05 gives 47100.
    if (n < 2 || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
    *value = h * 3600 + m * 60 + s;
    return true;
}

SInt16 ValueListOfType(SInt32 type) {
    return MacroParamTypeValueList(type);
}

bool TryToken(UInt8 typeByte, const char* token, bool key, MacroParam* param) {
    // The low seven bits hold the type and the high bit marks the position as optional; type 0 is
    // an empty form that nothing matches.
    if (!token[0] || (typeByte & 0x7F) == 0) return false;
    SInt32 value = 0;
    const char* text = nullptr;
    SInt32 type = 0;
    if (key) {
        if (IsQuoted(token)) return false;
        type = GetParameterKeyValue(typeByte, token, &value);
    } else {
        type = GetParameterOtherValue(typeByte, token, &value, &text);
    }
    if (type == 0) return false;
    param->type = type;
    param->value = value;
    param->text = text;
    return true;
}

bool TryForm(UInt8 typeByte, const char* token, MacroParam* param) {
    return TryToken(typeByte, token, true, param) || TryToken(typeByte, token, false, param);
}

} // namespace

SInt32 GetParameterKeyValue(UInt8 typeByte, const char* token, SInt32* value) {
    const SInt32 type = typeByte & 0x7F;
    if (!token || !token[0] || type == 0 || type >= MacroParamTypeCount()) return 0;
    // Tokens that start like a number are left to the literal reading; only the loose keyword type
    // may match them by name.
    if (LooksLikeNumber(token) && type != kParamLooseKeyword) return 0;
    const SInt16 list = ValueListOfType(type);
    if (list <= 0) return 0;
    const SInt16 mode = type == kParamLooseKeyword ? kMatchClosestSameLetters : kMatchExact;
    SInt16 index = matchdict(list, kWholeList, kWholeList, token, mode);
    // A name not found in one of the three name lists may be a declared one. Its index is raised
    // by kFirstDeclaredVariable, which tells it apart from the list's own entries below.
    if (index < 0 && list >= kNumberNames && list <= kStringNames) {
        const SInt16 declared = list == kNumberNames      ? kDictVariableNames
                                : list == kCharacterNames ? kDictByteNames
                                                          : kDictASCIINames;
        const SInt16 found = matchdict(declared, kWholeList, kWholeList, token, kMatchExact);
        if (found >= 0) index = SInt16(kFirstDeclaredVariable + found);
    }
    if (index < 0 && list == kMacroWindowNamesList) {
        // A window added since the list was written is named by its row.
        if (const WindowEntry* added = RegisteredWindowOfMacroName(token)) {
            *value = added->macroNumber;
            return type;
        }
    }
    // Past this point index is valid. Lists above 999 translate it through their value entry; the
    // name lists and declared names use the index itself.
    if (index < 0) return 0;
    *value = list > kStringNames && index < kFirstDeclaredVariable ? ValueOfListEntry(list, index) : index;
    return type;
}

SInt32 GetParameterOtherValue(UInt8 typeByte, const char* token, SInt32* value, const char** text) {
    const SInt32 type = typeByte & 0x7F;
    *text = nullptr;
    // Types past kParamPitch have no literal form, so only a keyword can match them.
    if (!token || !token[0] || type == 0 || type >= MacroParamTypeCount() || type > kParamPitch) return 0;
    const bool quoted = token[0] == '"';
    switch (type) {
    case kParamCharacter:
        // An apostrophe followed by A gives 65; without an apostrophe the token must be a numeric
        // code.
        if (token[0] == '\'' && token[1]) {
            *value = UInt8(token[1]);
            return type;
        }
        return ReadNumber(token, value) ? type : 0;
    case kParamNumber:
    case kParamCharacterCode:
    case kParamPlainNumber:
    case kParamRate:
    case kParamCount:
    case kParamPitch:
        return ReadNumber(token, value) ? type : 0;
    case kParamComment:
    case kParamQuotedText:
    case kParamAnyText:
    case kParamVoiceName:
        if (!quoted) return 0;
        *text = token + 1;
        *value = 0;
        return type;
    case kParamText:
    case kParamFontName:
    case kParamLabel:
    case kParamMacroName:
    case kParamSoundName:
    case kParamCueName:
    case kParamSettingsName:
    case kParamMenuItemText:
        // A quoted text that starts like a number is refused for these types, which leaves it to
        // another alternative of the command, such as kParamAnyText.
        if (!quoted || LooksLikeNumber(token + 1)) return 0;
        *text = token + 1;
        *value = 0;
        return type;
    case kParamDate:
        // A bare number such as 1999 is no date; it needs a slash or a hyphen.
        return !LooksLikeNumber(token) || std::strpbrk(token, "/-") ? (ReadDate(token, value) ? type : 0) : 0;
    case kParamTimeOfDay:
        return std::strchr(token, ':') && ReadTime(token, value) ? type : 0;
    default:
        return 0;
    }
}

UInt8 CommandParamForm(SInt16 command, SInt16 position, SInt16 alternative) {
    return FunctionGridByte(command, position, alternative);
}

// Returns how many leading tokens matched and sets unresolved, if given, to the first that did
// not, or -1. Results are stored by token index, not by the position matched, and tokens needs
// count + 1 entries because reading starts at tokens[1].
SInt32 MatchCommandParams(SInt16 command, const LineTokens tokens, SInt32 count, SInt16 passes,
                          MacroParam params[kMacroMaxParams], SInt32* unresolved) {
    count = std::min<SInt32>(std::max<SInt32>(count, 0), kMacroMaxParams);
    bool resolved[kMacroMaxParams] = {};
    auto form = [&](SInt16 p, SInt16 a) {
        return p < kMacroMaxParams ? CommandParamForm(command, p, a) : UInt8(0);
    };
    auto optional = [&](SInt16 p, SInt16 a) { return (form(p, a) & kOptional) != 0; };
    // One pass: each unresolved token k in range tries position k + shift, for the alternatives allowed.
    auto pass = [&](SInt32 lastToken, SInt16 shift, auto allowed) {
        for (SInt32 k = 0; k < count && k <= lastToken; ++k) {
            // A token keeps its first match, so smaller shifts win over the later passes.
            if (resolved[k]) continue;
            for (SInt16 a = 0; a < 4 && !resolved[k]; ++a)
                if (allowed(SInt16(k), a))
                    resolved[k] = TryForm(form(SInt16(k + shift), a), tokens[k + 1], &params[k]);
        }
    };
    pass(3, 0, [](SInt16, SInt16) { return true; });
    // Allows for one left-out parameter: if position 0 is optional and omitted, token 0 is tried
    // at position 1. Here each token's own position must be optional; the third pass asks this of
    // position 0 alone and shifts all the tokens.
    if (passes >= 2) pass(2, 1, [&](SInt16 k, SInt16 a) { return optional(k, a); });
    if (passes >= 3) pass(2, 1, [&](SInt16, SInt16 a) { return optional(0, a); });
    // The last three passes allow for two left-out parameters, one pass for each pair among the
    // first three positions.
    if (passes >= 4) pass(1, 2, [&](SInt16, SInt16 a) { return optional(0, a) && optional(1, a); });
    if (passes >= 5) pass(1, 2, [&](SInt16, SInt16 a) { return optional(0, a) && optional(2, a); });
    if (passes >= 6) pass(1, 2, [&](SInt16, SInt16 a) { return optional(1, a) && optional(2, a); });
    SInt32 kept = 0;
    // Counting stops at the first gap, so a token matched after an unresolved one is not counted.
    while (kept < count && resolved[kept])
        ++kept;
    if (unresolved) *unresolved = kept < count ? kept : -1;
    return kept;
}
