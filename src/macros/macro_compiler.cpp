// Compiling macro source: a first pass registers the description and the declared names, a second turns
// each line after the start line into a command record; every line at fault is listed with its reason,
// and a source with any fault gives no macro.
#include "macros/macro_compiler.h"

#include "foundation/message_params.h"
#include "foundation/program_strings.h"
#include "macros/command_lines.h"
#include "macros/line_tokens.h"
#include "macros/macro_tables.h"
#include "macros/param_matching.h"
#include "platform/pstring.h"
#include "resource_names.h"

#include <algorithm>
#include <cctype>
#include <cstring>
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
    case kCmdLabel:
        return kParamLabel;
    case kCmdVariable:
        return kParamNumberVariable;
    case kCmdString:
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

// The initial value of a declaration (its third token), read with the types of the command's second
// position; false when the token is none of them.
bool ReadDeclaredValue(SInt16 command, const char* token, MacroParam* value) {
    for (SInt16 a = 0; a < 4; ++a) {
        const UInt8 form = CommandParamForm(command, 1, a);
        const char* valueText = nullptr;
        const SInt32 type = GetParameterOtherValue(form, token, &value->value, &valueText);
        if (type == 0) continue;
        value->type = type;
        value->text = valueText;
        return true;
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
                          std::vector<CompileProblem>* problems) {
    bool ok = true;
    ForEachLine(text, length, start, [&](const LineTokens tokens, SInt16 last, SInt32 lineStart) {
        switch (KindOf(tokens, last)) {
        case LineKind::kEnd:
            return false;
        case LineKind::kDescription: {
            const std::string description = DirectiveText(tokens, last, false);
            if (!AddToMacro(build, kBuildDescription, 0, nullptr, description.c_str())) {
                problems->push_back({-1, build.problem});
                ok = false;
            }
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
            problems->push_back(
                {lineStart, std::string(tokens[1]) + " Bad parameter for " + CommandName(command)});
            return true;
        }
        MacroParam params[2];
        params[0].type = DeclaredType(command);
        SInt32 count = 1;
        if (command != kCmdLabel && last >= 2 && ReadDeclaredValue(command, tokens[2], &params[1])) count = 2;
        const char* name = tokens[1] + (IsQuoted(tokens[1]) ? 1 : 0);
        if (!AddToMacro(build, command, count, params, name)) problems->push_back({lineStart, build.problem});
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
    std::vector<CompileProblem>& problems = result.problems;
    if (!AddToMacro(build, kBuildStart, 0, nullptr)) {
        problems.push_back({-1, "Memory error"});
        return result;
    }
    if (!RegisterDeclarations(build, text, length, start, &problems)) return result;
    if (!AddToMacro(build, kBuildLayOutTables, 0, nullptr)) {
        problems.push_back({-1, build.problem});
        return result;
    }
    // Pass 1 found its faults in declaration lines, which pass 2 reads again: they are listed once.
    const size_t declarationProblems = problems.size();
    const auto listed = [&](SInt32 lineStart) {
        for (size_t i = 0; i < declarationProblems; ++i)
            if (problems[i].offset == lineStart) return true;
        return false;
    };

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
            if (listed(lineStart)) return true;
            if (!started) {
                problems.push_back({lineStart, "Macro data before Orvalis Macro declaration"});
                return true;
            }
            const SInt16 command = FindMacroCommand(tokens[0]);
            if (command < 0) {
                problems.push_back({lineStart, std::string(tokens[0]) + "  unrecognized"});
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
            if (command == kCmdRepeat && !hasLabel && unresolved < 0) {
                // A loop needs the label it goes back to.
                problems.push_back({lineStart, std::string(tokens[0]) + " needs a label"});
                return true;
            }
            // A declaration's initial value was read with the name in pass 1, and only the name is kept.
            MacroParam declared;
            if (unresolved == 1 && kept >= 1 && command != kCmdLabel && IsLabelType(command) &&
                ReadDeclaredValue(command, tokens[2], &declared))
                unresolved = -1;
            if (unresolved >= 0) {
                problems.push_back({lineStart, std::string(tokens[0]) + " " + tokens[unresolved + 1] +
                                                   " Unknown parameter encountered"});
                return true;
            }
            if (!AddToMacro(build, command, kept, params)) {
                problems.push_back({-1, build.problem});
                failed = true;
                return false;
            }
            ++commands;
            return true;
        });
    if (failed) return result;
    if (!started) {
        problems.push_back({-1, "Macro start keyword missing"});
        return result;
    }
    if (commands == 0 && problems.empty()) {
        problems.push_back({-1, "Empty macro"});
        return result;
    }
    // Pass 1's faults stand before pass 2's in the list; the source's order reads best.
    std::stable_sort(problems.begin(), problems.end(), [](const CompileProblem& a, const CompileProblem& b) {
        constexpr SInt32 kLast = 0x7FFFFFFF;
        return (a.offset < 0 ? kLast : a.offset) < (b.offset < 0 ? kLast : b.offset);
    });
    if (problems.empty()) result.data = std::move(build.data);
    return result;
}

SInt32 SourceLineNumber(std::string_view source, SInt32 offset) {
    const size_t end = std::min<size_t>(size_t(std::max<SInt32>(offset, 0)), source.size());
    SInt32 line = 1;
    for (size_t i = 0; i < end; ++i) {
        if (source[i] == '\n' && i > 0 && source[i - 1] == '\r') continue;
        if (source[i] == '\r' || source[i] == '\n') ++line;
    }
    return line;
}

std::string CompileProblemsMessage(std::string_view source, const std::vector<CompileProblem>& problems) {
    // The error reporter shows up to 255 bytes; a list too long for them says how many lines it leaves out.
    constexpr size_t kMessageRoom = 255, kLineRoom = 100;
    const auto text = [](SInt16 item, const char* fallback, const std::string& param) {
        Str255 found;
        const std::string form = GetOrvalisString(kCompileMessages, item, found) && found[0] > 0
                                     ? std::string(PStringView(found))
                                     : std::string(fallback);
        const std::string params[3] = {param, {}, {}};
        return SubstituteMessageParams(form, params);
    };
    std::string message = text(kMacroNotCompiledText, "Macro not compiled", {});
    for (size_t i = 0; i < problems.size(); ++i) {
        const CompileProblem& p = problems[i];
        std::string line =
            p.offset < 0
                ? p.text
                : text(kCompileLineText, "Line ^0: ", std::to_string(SourceLineNumber(source, p.offset))) +
                      p.text;
        if (line.size() > kLineRoom) line = line.substr(0, kLineRoom - 3) + "...";
        const size_t left = problems.size() - i - 1;
        const std::string more = "\n" + text(kCompileMoreText, "... and ^0 more", std::to_string(left + 1));
        const std::string separator = i == 0 ? ":\n" : "\n";
        if (message.size() + separator.size() + line.size() + (left > 0 ? more.size() : 0) > kMessageRoom) {
            message += more;
            break;
        }
        message += separator + line;
    }
    return message;
}

SInt32 MacroCompileStart(std::string_view source, SInt32 selectionStart, SInt32 selectionEnd) {
    if (selectionStart == selectionEnd) return 0;
    const SInt32 length = SInt32(source.size());
    const SInt32 from = std::clamp<SInt32>(std::min(selectionStart, selectionEnd), 0, length);
    // The start of the line that holds the selection's start.
    SInt32 lineStart = from;
    while (lineStart > 0 && source[size_t(lineStart - 1)] != '\r' && source[size_t(lineStart - 1)] != '\n')
        --lineStart;
    // The start line of the macro around it: the last start line before it, unless an end line closed
    // that macro before the selection's line.
    SInt32 macroStart = -1;
    ForEachLine(source.data(), length, 0, [&](const LineTokens tokens, SInt16 last, SInt32 at) {
        if (at > lineStart) return false;
        const LineKind kind = KindOf(tokens, last);
        if (kind == LineKind::kStart) macroStart = at;
        if (kind == LineKind::kEnd && at < lineStart) macroStart = -1;
        return true;
    });
    return macroStart >= 0 ? macroStart : lineStart;
}
