// The names around macro source: the save name a source's name line asks for, the macro name of a plain
// text file, and the frame a plain text is put in to become a macro.
#include "macros/macro_editor.h"

#include "macros/macro_compiler.h"

#include <cctype>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// The offset of the first line (blanks before it allowed) that starts with the name line's keyword.
size_t FindNameLine(std::string_view source) {
    const std::string_view keyword = kMacroSourceName;
    size_t line = 0;
    while (line < source.size()) {
        size_t at = line;
        while (at < source.size() && (source[at] == ' ' || source[at] == '\t'))
            ++at;
        if (source.substr(at, keyword.size()) == keyword) return at;
        const size_t next = source.find_first_of("\r\n", at);
        if (next == std::string_view::npos) break;
        line = next + 1;
    }
    return std::string_view::npos;
}

} // namespace

std::string MacroTextNameFromSource(std::string_view source) {
    const size_t line = FindNameLine(source);
    if (line == std::string_view::npos) return {};
    const size_t blank = source.find(' ', line);
    const size_t close = source.find('>', line);
    const size_t eol = source.find_first_of("\r\n", line);
    if (blank == std::string_view::npos || close == std::string_view::npos || close < blank ||
        (eol != std::string_view::npos && eol < close))
        return {};
    std::string name(source.substr(blank + 1, close - blank - 1));
    while (!name.empty() && IsBlank(name.front()))
        name.erase(0, 1);
    while (!name.empty() && IsBlank(name.back()))
        name.pop_back();
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    if (name.empty()) return {};
    if (EndsWith(name, ".macro")) name.resize(name.size() - 6);
    return name + ".txt";
}

std::string MacroNameFromFileName(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::string(fileName) + ".macro";
    return std::string(fileName.substr(0, dot + 1)) + "macro";
}

bool IsFramedMacroSource(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    // The compiler knows the start line by its first two characters.
    return at + 1 < text.size() && text[at] == kMacroSourceStart[0] &&
           std::toupper(static_cast<unsigned char>(text[at + 1])) == kMacroSourceStart[1];
}

std::string FrameMacroSource(std::string_view body, std::string_view name) {
    std::string text = std::string(kMacroSourceStart) + "\r" + kMacroSourceName + " \"" + std::string(name) +
                       "\">\r" + kMacroSourceDescription + " \"\">\r\r" + std::string(body);
    if (!body.empty() && body.back() != '\r' && body.back() != '\n') text += '\r';
    return text + kMacroSourceEnd + "\r";
}
