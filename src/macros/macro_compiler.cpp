// Compiling macro source: a first pass registers the description and the declared names, a second turns
// each line after the start line into a command record; bad lines are reported, counted and left out.
#include "macros/macro_compiler.h"

#include "foundation/error_dialog.h"
#include "macros/command_lines.h"
#include "macros/line_tokens.h"
#include "macros/macro_tables.h"
#include "macros/param_matching.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace {

constexpr SInt16 kAllMatchPasses = 6;

enum class LineKind { kEmpty, kStart, kName, kDescription, kEnd, kOtherDirective, kCommand };

LineKind KindOf(const LineTokens tokens, SInt16 last) {
    if (last < 0) return LineKind::kEmpty;
    const char* word = tokens[0];
    if (word[0] != '<' || word[1] == 0) return LineKind::kCommand;
    switch (std::toupper(UInt8(word[1]))) {
    case 'O':
        return LineKind::kStart;
    case 'M':
        return LineKind::kName;
    case 'D':
        return LineKind::kDescription;
    case 'E':
        return LineKind::kEnd;
    default:
        return LineKind::kOtherDirective;
    }
}

// The second token of a directive, without its opening quote and (for the name) a trailing ">".
std::string DirectiveText(const LineTokens tokens, SInt16 last, bool dropClosingBracket) {
    if (last < 1) return {};
    std::string text = tokens[1];
    if (!text.empty() && (text[0] == '"' || text[0] == '\'')) text.erase(0, 1);
    if (dropClosingBracket && !text.empty() && text.back() == '>') text.pop_back();
    return text;
}

bool IsQuoted(const char* token) {
    return token[0] == '"' || token[0] == '\'';
}

bool LooksLikeNumber(const char* s) {
    if (*s == '-' || *s == '+') ++s;
    return std::isdigit(UInt8(*s)) != 0;
}

std::string CommandName(SInt16 command) {
    if (!gFunctionsList || command < 0 || command >= gNumFunctions) return {};
    const auto* record =
        reinterpret_cast<const UInt8*>(*gFunctionsList) + size_t(command) * kFunctionRecordSize;
    return std::string(reinterpret_cast<const char*>(record + 1), std::min<size_t>(record[0], 23));
}

// The type a declaration gives its name.
SInt32 DeclaredType(SInt16 command) {
    switch (command) {
    case kMacroCmdLabel:
        return kParamLabel;
    case kMacroCmdDeclareVariable:
        return kParamNumberVariable;
    case kMacroCmdDeclareString:
        return kParamStringVariable;
    default:
        return kParamCharVariable;
    }
}

// A name the declaration may not take: a keyword of its first position's types (a built-in variable, or a
// name declared already), or something that reads as a number.
bool IsTakenName(SInt16 command, const char* token) {
    if (IsQuoted(token)) return false;
    if (LooksLikeNumber(token)) return true;
    for (SInt16 a = 0; a < 4; ++a) {
        const UInt8 form = CommandParamForm(command, 0, a);
        SInt32 value = 0;
        if ((form & 0x7F) != 0 && GetParameterKeyValue(form, token, &value) != 0) return true;
    }
    return false;
}

// Calls `line` for each line from `start` with its tokens and its offset, until it returns false or the text
// ends; the offset just behind the last line read.
template <typename Visit> SInt32 ForEachLine(const char* text, SInt32 length, SInt32 start, Visit line) {
    SInt32 at = std::clamp<SInt32>(start, 0, length);
    while (at < length) {
        const SInt32 lineStart = at;
        const SInt32 lineLength = FindEOL(text + at, text + length);
        LineTokens tokens;
        const SInt16 last = ParseThisLine(text + at, lineLength, tokens);
        at += lineLength;
        if (at < length) ++at; // the line end
        if (!line(tokens, last, lineStart)) break;
    }
    return at;
}

// Pass 1: the description and the declared names.
bool RegisterDeclarations(MacroBuild& build, const char* text, SInt32 length, SInt32 start,
                          std::set<SInt32>* errorLines) {
    bool ok = true;
    ForEachLine(text, length, start, [&](const LineTokens tokens, SInt16 last, SInt32 lineStart) {
        switch (KindOf(tokens, last)) {
        case LineKind::kEnd:
            return false;
        case LineKind::kDescription: {
            const std::string description = DirectiveText(tokens, last, false);
            if (!AddToMacro(build, -3, 0, nullptr, description.c_str())) ok = false;
            return ok;
        }
        case LineKind::kCommand:
            break;
        default:
            return true;
        }
        const SInt16 command = FindMacroCommand(tokens[0]);
        if (!IsLabelType(command) || last < 1) return true;
        if (IsTakenName(command, tokens[1])) {
            DoErrorMessageText(std::string(tokens[1]) + " Bad parameter for " + CommandName(command));
            errorLines->insert(lineStart);
            return true;
        }
        MacroParam params[2];
        params[0].type = DeclaredType(command);
        SInt32 count = 1;
        if (command != kMacroCmdLabel && last >= 2) {
            for (SInt16 a = 0; a < 4 && count == 1; ++a) {
                const UInt8 form = CommandParamForm(command, 1, a);
                const char* valueText = nullptr;
                const SInt32 type = GetParameterOtherValue(form, tokens[2], &params[1].value, &valueText);
                if (type == 0) continue;
                params[1].type = type;
                params[1].text = valueText;
                count = 2;
            }
        }
        const char* name = tokens[1] + (IsQuoted(tokens[1]) ? 1 : 0);
        if (!AddToMacro(build, command, count, params, name)) errorLines->insert(lineStart);
        return true;
    });
    return ok;
}

} // namespace

SInt32 FindEOL(const char* from, const char* to) {
    const char* at = from;
    while (at < to && *at != '\r' && *at != '\n' && *at != 0)
        ++at;
    return SInt32(at - from);
}

CompiledSource CompileMacroSource(const char* text, SInt32 length, SInt32 start) {
    CompiledSource result;
    if (!text) length = 0;
    GetFunctions();
    GetParameters();
    MacroBuild build;
    if (!AddToMacro(build, -1, 0, nullptr)) {
        DoErrorMessageText("Memory error");
        return result;
    }
    std::set<SInt32> errorLines;
    if (!RegisterDeclarations(build, text, length, start, &errorLines) || !AddToMacro(build, -2, 0, nullptr))
        return result;

    bool started = false;
    SInt32 commands = 0;
    bool failed = false;
    result.next =
        ForEachLine(text, length, start, [&](const LineTokens tokens, SInt16 last, SInt32 lineStart) {
            switch (KindOf(tokens, last)) {
            case LineKind::kEmpty:
                return true;
            case LineKind::kStart:
                started = true;
                return true;
            case LineKind::kEnd:
                return false;
            case LineKind::kName:
                result.name = DirectiveText(tokens, last, true);
                return true;
            case LineKind::kDescription:
            case LineKind::kOtherDirective:
                return true;
            case LineKind::kCommand:
                break;
            }
            if (!started) {
                DoErrorMessageText("Macro data before Orvalis Macro declaration");
                errorLines.insert(lineStart);
                return true;
            }
            const SInt16 command = FindMacroCommand(tokens[0]);
            if (command < 0) {
                DoErrorMessageText(std::string(tokens[0]) + "  unrecognized");
                errorLines.insert(lineStart);
                return true;
            }
            MacroParam params[kMacroMaxParams];
            SInt32 unresolved = -1;
            SInt32 kept = MatchCommandParams(command, tokens, last, kAllMatchPasses, params, &unresolved);
            // A label must be one this macro declares: a quoted name or a number would jump nowhere.
            for (SInt32 i = 0; i < kept; ++i)
                if (params[i].type == kParamLabel &&
                    (params[i].text || params[i].value < 0 || params[i].value >= gNumLabels)) {
                    unresolved = i;
                    kept = i;
                }
            bool hasLabel = false;
            for (SInt32 i = 0; i < kept; ++i)
                hasLabel = hasLabel || params[i].type == kParamLabel;
            if (command == kMacroCmdRepeat && !hasLabel) {
                // A loop needs the label it goes back to; without one the line is left out.
                DoErrorMessageText(std::string(tokens[0]) + " needs a label");
                errorLines.insert(lineStart);
                return true;
            }
            if (unresolved >= 0) {
                DoErrorMessageText(std::string(tokens[0]) + " " + tokens[unresolved + 1] +
                                   " Unknown parameter encountered");
                errorLines.insert(lineStart);
            }
            if (!AddToMacro(build, command, kept, params)) {
                failed = true;
                return false;
            }
            ++commands;
            return true;
        });
    result.errorLines = SInt32(errorLines.size());
    if (failed) return result;
    if (!started) {
        DoErrorMessageText("Macro start keyword missing");
        return result;
    }
    if (commands == 0) {
        DoErrorMessageText("Empty macro");
        return result;
    }
    result.data = std::move(build.data);
    if (result.errorLines > 0)
        DoErrorMessageText(std::to_string(result.errorLines) +
                           (result.errorLines == 1 ? " line with errors was" : " lines with errors were") +
                           " left out of the macro or cut short");
    return result;
}
