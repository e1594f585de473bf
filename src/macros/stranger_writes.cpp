// The one rule for what a link's action or a running macro writes: the operator is asked first, in a
// question naming the file or set and where it goes, with Cancel the default.
#include "macros/stranger_writes.h"

#include "macros/macro_dialog.h"
#include "macros/macro_records.h"
#include "session/macro_state.h"

#include <string_view>

namespace {

// The bytes of the first `count` characters of UTF-8 `text` from its start (or, with `fromEnd`, of its last
// `count` characters).
size_t CharacterBytes(std::string_view text, size_t count, bool fromEnd) {
    size_t characters = 0;
    if (!fromEnd) {
        size_t i = 0;
        while (i < text.size() && characters < count) {
            ++i;
            while (i < text.size() && (UInt8(text[i]) & 0xC0) == 0x80)
                ++i;
            ++characters;
        }
        return i;
    }
    size_t i = text.size();
    while (i > 0 && characters < count) {
        --i;
        while (i > 0 && (UInt8(text[i]) & 0xC0) == 0x80)
            --i;
        ++characters;
    }
    return text.size() - i;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        if ((UInt8(c) & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

bool StrangerRunsCommand(const MacroStruct* macro) {
    return gLinkCommandRunning || (macro && macro != mySimpleMacro);
}

std::string QuotedName(const std::string& name, size_t most) {
    if (CharacterCount(name) <= most) return "\"" + name + "\"";
    const size_t half = (most - 1) / 2;
    return "\"" + name.substr(0, CharacterBytes(name, half, false)) + "\xE2\x80\xA6" +
           name.substr(name.size() - CharacterBytes(name, most - 1 - half, true)) + "\"";
}

std::string InFolderNamed(const std::string& folder) {
    std::string_view path(folder);
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return "in the folder " + QuotedName(std::string(last.empty() ? path : last), 40);
}

bool OperatorLetsWrite(const std::string& act, const std::string& replacing, MacroStruct* macro,
                       const char* ask) {
    if (!StrangerRunsCommand(macro)) return true;
    std::string question = std::string(gLinkCommandRunning ? "A link" : "A macro") + " wants to " + act;
    if (!replacing.empty()) question += ", " + replacing;
    question += std::string(" - ") + ask;
    // In UTF-8, so that a name in letters Mac Roman lacks shows as it is rather than as question marks.
    return AskBeforeActingUtf8(question, macro);
}

bool OperatorLetsKeepSetting(const std::string& act, MacroStruct* macro, const char* ask) {
    if (!StrangerRunsCommand(macro)) return true;
    gSettingAgreed = OperatorLetsWrite(act, "", macro, ask);
    return gSettingAgreed;
}
