// A script's Mac Roman text as the bytes of a plain-text file: its line ends and encoding put back as
// the file had them.
#include "foundation/text_file_format.h"

#include "foundation/text_alignment.h"
#include "platform/text_encoding.h"

#include <string>

namespace {

void AppendLineEnd(std::string& out, TextLineEnds end) {
    out += end == TextLineEnds::CR ? "\r" : end == TextLineEnds::LF ? "\n" : "\r\n";
}

std::string WithLineEnds(std::string_view text, TextLineEnds lineEnds) {
    if (lineEnds == TextLineEnds::CR) return std::string(text);
    std::string out;
    out.reserve(text.size() + (lineEnds == TextLineEnds::CRLF ? text.size() / 16 : 0));
    for (char c : text) {
        if (c != '\r')
            out += c;
        else
            AppendLineEnd(out, lineEnds);
    }
    return out;
}

// Lines of a file whose line ends were mixed: the lines the same as when it was read, counted from the
// start and from the end, keep their own ends; the lines between (edited, typed or moved) get the most
// common one.
std::string WithMixedLineEnds(std::string_view text, const MixedLineEnds& kept, TextLineEnds common) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\r', start);
        if (end == std::string_view::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<TextLineEnds> ends(lines.size(), common);
    size_t same = 0;
    while (same < lines.size() && same < kept.size() &&
           LineFingerprint(lines[same]) == kept[same].fingerprint) {
        ends[same] = kept[same].end;
        ++same;
    }
    for (size_t back = 1; back <= lines.size() - same && back <= kept.size() - same; ++back) {
        if (LineFingerprint(lines[lines.size() - back]) != kept[kept.size() - back].fingerprint) break;
        ends[lines.size() - back] = kept[kept.size() - back].end;
    }
    // A CR end followed by an empty line ending in LF would be written as one CR-LF pair, which reads back
    // as a single line end: the empty line (typed, or kept beside a line that was removed) ends in CR-LF
    // instead, so every line comes back.
    for (size_t i = 1; i < lines.size(); ++i)
        if (ends[i - 1] == TextLineEnds::CR && lines[i].empty() && ends[i] == TextLineEnds::LF)
            ends[i] = TextLineEnds::CRLF;
    std::string out;
    out.reserve(text.size() + lines.size());
    size_t start = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        AppendLineEnd(out, ends[i]);
        start += lines[i].size() + 1;
    }
    out += text.substr(start);
    return out;
}

void AppendUtf16(std::vector<UInt8>& bytes, char16_t unit, bool littleEndian) {
    const UInt8 low = UInt8(unit & 0xFF), high = UInt8(unit >> 8);
    bytes.push_back(littleEndian ? low : high);
    bytes.push_back(littleEndian ? high : low);
}

// The characters that stood in for others which `macRoman` still holds where they were: found by aligning
// it with the text they were placed in. Those in a stretch that was edited are gone, and a character typed
// there is written as its own.
std::vector<StandInCharacter> StandInsStill(std::string_view macRoman, const StandInCharacters& standIns) {
    std::vector<StandInCharacter> still;
    const std::vector<AlignedPiece> pieces = AlignTexts(standIns.text, macRoman);
    auto piece = pieces.begin();
    for (const StandInCharacter& c : standIns.characters) {
        while (piece != pieces.end() && piece->before + piece->length <= c.at)
            ++piece;
        if (piece == pieces.end()) break;
        if (c.at < piece->before) continue;
        still.push_back({UInt32(piece->now + (c.at - piece->before)), c.original, c.mark});
    }
    return still;
}

// The characters of `text` (the Mac Roman text with its line ends as they are written, `macRoman` with CR
// ends) in Unicode: each its Mac Roman character's own, except those that stood in for others, which are
// those again.
std::u32string UnicodeForFile(std::string_view macRoman, std::string_view text,
                              const std::vector<StandInCharacter>& standIns) {
    std::u32string out;
    out.reserve(text.size());
    auto standIn = standIns.begin();
    // Only CR ends differ between the two: each becomes a CR, an LF or a CR-LF pair in `text`.
    for (size_t i = 0, j = 0; j < text.size(); ++i) {
        if (i < macRoman.size() && macRoman[i] == '\r') {
            const size_t width = text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n' ? 2 : 1;
            for (size_t k = 0; k < width; ++k)
                out += char32_t(text[j + k]);
            j += width;
            continue;
        }
        while (standIn != standIns.end() && standIn->at < i)
            ++standIn;
        if (standIn != standIns.end() && standIn->at == i) {
            out += standIn->original;
            if (standIn->mark) out += standIn->mark;
        } else {
            out += char32_t(MacRomanToUnicode(UInt8(text[j])));
        }
        ++j;
    }
    return out;
}

} // namespace

UInt64 LineFingerprint(std::string_view line) {
    UInt64 hash = 0xCBF29CE484222325ull; // 64-bit FNV-1a
    for (char c : line)
        hash = (hash ^ UInt8(c)) * 0x100000001B3ull;
    return hash;
}

std::vector<UInt8> EncodeTextForFile(std::string_view macRoman, const TextFileFormat& format,
                                     TextFileFormat* written) {
    if (written) *written = format;
    const std::string text = format.mixedLineEnds
                                 ? WithMixedLineEnds(macRoman, *format.mixedLineEnds, format.lineEnds)
                                 : WithLineEnds(macRoman, format.lineEnds);
    std::vector<UInt8> bytes;
    // Only Unicode can write the characters that stood in for others; the file written holds them where
    // the text now does.
    std::vector<StandInCharacter> standIns;
    const bool unicode = format.encoding == TextFileEncoding::Utf8 ||
                         format.encoding == TextFileEncoding::Utf16LE ||
                         format.encoding == TextFileEncoding::Utf16BE;
    if (format.standIns && unicode) standIns = StandInsStill(macRoman, *format.standIns);
    if (written)
        written->standIns = standIns.empty() ? nullptr
                                             : std::make_shared<const StandInCharacters>(
                                                   StandInCharacters{std::string(macRoman), standIns});
    if (format.encoding == TextFileEncoding::WindowsLatin) {
        std::string windowsLatin;
        if (MacRomanToWindowsLatin(text, &windowsLatin)) return {windowsLatin.begin(), windowsLatin.end()};
        TextFileFormat asUtf8 = format;
        asUtf8.encoding = TextFileEncoding::Utf8;
        asUtf8.byteOrderMark = true;
        return EncodeTextForFile(macRoman, asUtf8, written);
    }
    switch (format.encoding) {
    case TextFileEncoding::MacRoman:
    case TextFileEncoding::Rtf:
    case TextFileEncoding::WindowsLatin:
        bytes.assign(text.begin(), text.end());
        break;
    case TextFileEncoding::Utf8: {
        if (format.byteOrderMark) bytes = {0xEF, 0xBB, 0xBF};
        std::string utf8;
        utf8.reserve(text.size());
        for (char32_t c : UnicodeForFile(macRoman, text, standIns))
            AppendUtf8(utf8, c);
        bytes.insert(bytes.end(), utf8.begin(), utf8.end());
        break;
    }
    case TextFileEncoding::Utf16LE:
    case TextFileEncoding::Utf16BE: {
        const bool littleEndian = format.encoding == TextFileEncoding::Utf16LE;
        bytes.reserve(2 * text.size() + 2);
        if (format.byteOrderMark) AppendUtf16(bytes, u'\uFEFF', littleEndian);
        // Every character Mac Roman holds, and every one that stood in for, lies in the basic plane.
        for (char32_t c : UnicodeForFile(macRoman, text, standIns))
            AppendUtf16(bytes, char16_t(c), littleEndian);
        break;
    }
    }
    return bytes;
}
