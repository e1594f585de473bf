// The remembered encodings of plain-text files: one line per file content, "<fingerprint> <encoding>", in
// a file of the preferences folder, newest last.
#include "session/text_encoding_memory.h"

#include "platform/file_io.h"
#include "platform/folders.h"
#include "session/text_import.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Contents beyond this many are forgotten, oldest first.
constexpr size_t kMostRemembered = 1000;

// Empty when there is no preferences folder, which the callers take as having no memory at all.
std::string MemoryPath() {
    const std::string folder = PreferencesFolder();
    return folder.empty() ? std::string() : folder + "/Text Encodings";
}

// The length of the bytes and their 64-bit FNV-1a hash.
std::string Fingerprint(std::span<const UInt8> bytes) {
    // These prints are stored on disk, so any change to the calculation makes the remembered lines
    // match nothing.
    UInt64 hash = 0xCBF29CE484222325ull;
    for (UInt8 c : bytes)
        hash = (hash ^ c) * 0x100000001B3ull;
    // Two 16-digit hexadecimal numbers, the hyphen and the closing zero take 34 characters at
    // most. The print holds no blank, which ReadMemory relies on to find its end.
    char print[48];
    std::snprintf(print, sizeof print, "%zx-%016llx", bytes.size(), static_cast<unsigned long long>(hash));
    return print;
}

struct Remembered {
    std::string print;
    // A plain number, because a line read from the file may name an encoding that IsPlainEncoding
    // refuses.
    int encoding;
};

// A missing or unreadable file gives an empty list. Malformed lines are dropped singly, as is a
// last line without its line feed.
std::vector<Remembered> ReadMemory() {
    std::vector<Remembered> lines;
    std::vector<UInt8> bytes;
    const std::string path = MemoryPath();
    if (path.empty() || ReadWholeFile(path, bytes) != noErr) return lines;
    std::string line;
    for (UInt8 c : bytes) {
        if (c != '\n') {
            line += char(c);
            continue;
        }
        const size_t blank = line.find(' ');
        // Exactly one digit must follow the first blank. An encoding numbered above 5 would be
        // written but not read back until this range is widened.
        if (blank != std::string::npos && blank + 2 == line.size() && line.back() >= '0' &&
            line.back() <= '5')
            lines.push_back({line.substr(0, blank), line.back() - '0'});
        line.clear();
    }
    return lines;
}

bool IsPlainEncoding(int encoding) {
    return encoding >= 0 && encoding <= int(TextFileEncoding::WindowsLatin) &&
           encoding != int(TextFileEncoding::Rtf);
}

} // namespace

std::optional<TextFileEncoding> RememberedTextEncoding(std::span<const UInt8> bytes) {
    if (bytes.empty()) return std::nullopt;
    const std::vector<Remembered> lines = ReadMemory();
    if (lines.empty()) return std::nullopt;
    const std::string print = Fingerprint(bytes);
    // Newest first, so a later answer for the same bytes wins over an older one.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (line->print == print && IsPlainEncoding(line->encoding)) return TextFileEncoding(line->encoding);
    return std::nullopt;
}

bool RememberTextEncoding(std::span<const UInt8> bytes, TextFileEncoding encoding, OSErr* why) {
    if (bytes.empty() || encoding == TextFileEncoding::Rtf || MemoryPath().empty()) return true;
    // Must be the same guess that import makes, or a file that needs remembering would be passed
    // over.
    const bool needed = GuessTextFileEncoding(bytes) != encoding;
    std::vector<Remembered> lines = ReadMemory();
    const std::string print = Fingerprint(bytes);
    const size_t before = lines.size();
    std::erase_if(lines, [&](const Remembered& line) { return line.print == print; });
    // Only removal has happened so far, so an equal size means that nothing changed and the file
    // need not be written.
    if (!needed && lines.size() == before) return true;
    // A repeated answer was erased above and goes in again at the end, which makes it the newest
    // and the last to be forgotten.
    if (needed) lines.push_back({print, int(encoding)});
    // With 1001 lines the first one goes.
    if (lines.size() > kMostRemembered) lines.erase(lines.begin(), lines.end() - kMostRemembered);
    std::vector<UInt8> out;
    for (const Remembered& line : lines) {
        const std::string text = line.print + " " + char('0' + line.encoding) + "\n";
        out.insert(out.end(), text.begin(), text.end());
    }
    // The folder is made first, and if that fails its error is the one reported.
    OSErr err = MakePreferencesFolder();
    if (err == noErr) err = WriteFileClearingLeftovers(MemoryPath(), out);
    if (why) *why = err;
    return err == noErr;
}

void ClearTextEncodingLeftovers() {
    // Most saves find nothing to change in the memory and never write it, so they would never clear these.
    if (const std::string path = MemoryPath(); !path.empty()) RemoveWriteLeftovers(path);
}
