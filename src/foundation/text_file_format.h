// How a plain-text script lies on disk (encoding, byte-order mark, line ends), so that it is written back
// the way it came; and the bytes a script's Mac Roman text becomes in that form.
#pragma once

#include "platform/types.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TextFileEncoding : UInt8 { MacRoman, Utf8, Utf16LE, Utf16BE, Rtf, WindowsLatin };
enum class TextLineEnds : UInt8 { CR, LF, CRLF };

// How many of the characters Mac Roman cannot hold a file's format keeps to name them.
inline constexpr size_t kUnheldExamples = 6;

// The characters a reader turned into '?': how many, and the first different ones in the order met (0 past
// the last), to name them.
struct UnheldTally {
    size_t count = 0;
    std::array<char32_t, kUnheldExamples> examples{};

    // Counts one; names it when it is a character (not a stray surrogate) not named yet and there is
    // room. Bytes that decode to nothing are all named by the replacement character, once.
    void Note(char32_t c) {
        ++count;
        if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) return;
        Name(c);
    }
    // Names a character counted before under another form (the first half of a surrogate pair).
    void Name(char32_t c) {
        const auto end = std::find(examples.begin(), examples.end(), char32_t(0));
        if (end != examples.end() && std::find(examples.begin(), end, c) == end) *end = c;
    }
};

// The line ends of a file whose lines did not all end alike: each ended line's end in order, with a
// fingerprint of the line's text, so that a save gives the lines that were not edited their own ends.
struct LineEndRecord {
    UInt64 fingerprint;
    TextLineEnds end;
};
using MixedLineEnds = std::vector<LineEndRecord>;

// The fingerprint of one line's Mac Roman text (without its end).
UInt64 LineFingerprint(std::string_view line);

// The units of a UTF-16 file that could not be read (each came in as '?', counted with the characters not
// held): the lone halves of surrogate pairs, the byte of the file the first starts at (counted from 1), and
// a stray odd byte at the end.
struct UnreadUnits {
    size_t loneHalves = 0;
    size_t firstLoneByte = 0;
    bool oddByte = false;
};

// Characters of a Unicode file that came in as a Mac Roman character standing for them (Greek capital delta
// as the increment sign, Greek mu as the micro sign, the ohm sign as Greek capital omega), and letters
// followed by a combining accent that came in as the one accented letter: each by its place in the text as
// it was read (or last saved), so that a save finds the characters not edited since and writes them as they
// were, whatever the rest of the text holds.
struct StandInCharacter {
    UInt32 at;
    char32_t original;
    // The accent that followed the letter, 0 for none.
    char32_t mark = 0;
};
struct StandInCharacters {
    // The Mac Roman text with CR line ends the places count in.
    std::string text;
    // In the order of their places.
    std::vector<StandInCharacter> characters;
};

struct TextFileFormat {
    TextFileEncoding encoding = TextFileEncoding::Utf8;
    bool byteOrderMark = false;
    // The line end of the file; with mixed ones, the most common, which lines typed later get.
    TextLineEnds lineEnds = TextLineEnds::LF;
    // How many characters of the file Mac Roman cannot hold: they came in as '?'.
    size_t unheldCharacters = 0;
    // The first different ones of them in the order met, 0 past the last: what a message names.
    std::array<char32_t, kUnheldExamples> unheldExamples{};
    // Each line's own end when they were mixed; null when every line ended with lineEnds.
    std::shared_ptr<const MixedLineEnds> mixedLineEnds;
    // RTF that was damaged: only the part of it that could be read came in, so a save over the file
    // would replace all of it with that part.
    bool partlyRead = false;
    // A file named as RTF that could not be read as RTF at all and came in as the text it is.
    bool rtfAsPlainText = false;
    // Of the unheld characters, how many were bytes of a file read as UTF-8 that belong to no character:
    // they came in as '?' too, and are neither characters nor named.
    size_t strayBytes = 0;
    // What of a UTF-16 file could not be read.
    UnreadUnits unread{};
    // The characters that came in as others standing for them; null when there were none.
    std::shared_ptr<const StandInCharacters> standIns{};
};

// What a new script is written as: UTF-8 without a mark, with line feeds.
inline const TextFileFormat kNewScriptFormat{};

// The bytes of Mac Roman text with CR line ends in the given form (not RTF: that takes the styles too).
// Windows Latin text holding a character Windows Latin lacks is written as UTF-8 with its mark instead, so
// that nothing typed is lost and other programs still read it; *written (when given) then becomes that
// form, and is the format given otherwise, with the characters that stood in for others at their places in
// the text written.
std::vector<UInt8> EncodeTextForFile(std::string_view macRoman, const TextFileFormat& format,
                                     TextFileFormat* written = nullptr);
