// Plain-text scripts through a whole round trip: a file's bytes are read, written again in any encoding,
// byte-order mark and line ends (or as they came, mixed ends and all), read as that file, edited as a user
// edits (typing, blank lines, deleting), saved in the form the file came in and read once more. What was
// typed must come back exactly, in the encoding it was saved in, and UTF-8 must be written whole. An empty
// text written as no bytes at all opens again as an empty script.
#include "support/fuzz_support.h"

#include "foundation/text_file_format.h"
#include "platform/folders.h"
#include "platform/memory.h"
#include "session/text_encoding_memory.h"
#include "session/text_import.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

struct Read {
    bool ok = false;
    std::string text; // Mac Roman, CR line ends
    TextFileFormat format;
};

Read ReadFile(const std::string& path, std::span<const uint8_t> bytes) {
    fuzz::WriteScratch(path, bytes);
    Read read;
    Handle text = nullptr;
    read.ok = ReadWholeTextFile(path, &text, nullptr, nullptr, &read.format) == noErr && text;
    if (text) {
        read.text.assign(*text, size_t(GetHandleSize(text)));
        DisposeHandle(text);
    }
    return read;
}

// A save as the program makes it: the bytes in the file's form, its encoding remembered.
std::vector<UInt8> Save(const std::string& text, const TextFileFormat& format, TextFileFormat* written) {
    std::vector<UInt8> bytes = EncodeTextForFile(text, format, written);
    RememberTextEncoding(bytes, written->encoding);
    return bytes;
}

bool IsWholeUtf8(std::span<const UInt8> bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const UInt8 lead = bytes[i];
        size_t extra = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            extra = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            extra = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            extra = 3;
        else if (lead >= 0x80)
            return false;
        if (i + extra >= bytes.size() && extra > 0) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

constexpr TextFileEncoding kEncodings[] = {TextFileEncoding::MacRoman, TextFileEncoding::Utf8,
                                           TextFileEncoding::Utf16LE, TextFileEncoding::Utf16BE,
                                           TextFileEncoding::WindowsLatin};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

// The input: a form byte (bits 0-2 the encoding the file is first written in, 5 and above: as it came;
// bit 3 its byte-order mark; bits 4-5 its line ends: 0 as they came, else CR, LF, CR-LF), an edit count,
// each edit as a kind byte, a place byte and a piece of typed text, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t form = input.Byte();
    struct Edit {
        uint8_t kind, place;
        std::string typed;
    };
    std::vector<Edit> edits(input.Byte() % 5);
    for (Edit& edit : edits) {
        edit.kind = input.Byte();
        edit.place = input.Byte();
        const std::span<const uint8_t> piece = input.Piece();
        edit.typed.assign(piece.begin(), piece.end());
        // Typing and pasting put CRs in the script, never line feeds.
        std::replace(edit.typed.begin(), edit.typed.end(), '\n', '\r');
    }
    const std::span<const uint8_t> file = input.Rest();

    static const std::string folder = fuzz::ScratchFolder() + "/";
    const std::string path = folder + "Talk.txt";
    // Each input starts with nothing remembered of any file's encoding.
    static const std::string memory = PreferencesFolder() + "/Text Encodings";
    fuzz::RemoveScratch(memory);
    Read read = ReadFile(path, file);
    if (read.ok) {
        // The same text as a file written in the chosen form.
        if ((form & 7) < std::size(kEncodings)) {
            TextFileFormat chosen = read.format;
            chosen.encoding = kEncodings[form & 7];
            chosen.byteOrderMark = (form & 8) != 0;
            if ((form >> 4) & 3) {
                chosen.lineEnds = TextLineEnds(((form >> 4) & 3) - 1);
                chosen.mixedLineEnds = nullptr;
            }
            TextFileFormat written;
            const std::vector<UInt8> bytes = Save(read.text, chosen, &written);
            if (bytes.empty()) {
                // An empty text in a form without a mark (a file that held only a byte-order mark, written
                // again as single bytes) is a file of no bytes, which the program opens as an empty script
                // of a new script's form: there is nothing in it to read back.
                if (!read.text.empty()) __builtin_trap();
                read.format = kNewScriptFormat;
            } else {
                const Read again = ReadFile(path, bytes);
                if (!again.ok || again.text != read.text || again.format.encoding != written.encoding)
                    __builtin_trap();
                read = again;
            }
        }
        std::string text = read.text;
        for (const Edit& edit : edits) {
            const size_t at = text.size() * edit.place / 256;
            switch (edit.kind % 3) {
            case 0:
                text.insert(at, edit.typed);
                break;
            case 1:
                text.erase(at, std::min(text.size() - at, edit.typed.size() + 1));
                break;
            default:
                text.insert(at, "\r");
                break;
            }
        }
        TextFileFormat written;
        const std::vector<UInt8> bytes = Save(text, read.format, &written);
        if (written.encoding == TextFileEncoding::Utf8 && !IsWholeUtf8(bytes)) __builtin_trap();
        if (!text.empty()) {
            const Read saved = ReadFile(path, bytes);
            // Exactly what was typed, in the encoding it was saved in, with nothing taken for a
            // character it cannot hold.
            if (!saved.ok || saved.text != text || saved.format.encoding != written.encoding ||
                saved.format.unheldCharacters != 0)
                __builtin_trap();
        }
    }
    fuzz::RemoveScratch(path);
    fuzz::ClearMessages();
    return 0;
}
