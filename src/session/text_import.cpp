// Text import: a file's bytes become the script's plain Mac Roman text with CR line ends, whatever
// encoding and line ends the file was written with.
#include "session/text_import.h"

#include "foundation/app_paths.h"
#include "foundation/checked_wrappers.h"
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/file_reach.h"
#include "foundation/file_types.h"
#include "foundation/message_params.h"
#include "foundation/program_strings.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/stand_in_characters.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/script_document.h"
#include "session/script_file_checks.h"
#include "session/session_globals.h"
#include "session/single_byte_guess.h"
#include "session/text_encoding_memory.h"
#include "textengine/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// What is said of a file named as RTF that was not read whole, after its quoted name.
constexpr const char* kPartlyReadRtfText = " is damaged: only the part of it that could be read was opened.";
constexpr const char* kRtfAsPlainText = " could not be read as RTF and was opened as plain text.";

enum class TextEncodingGuess : UInt8 { MacRoman, Utf8, Utf16LE, Utf16BE, WindowsLatin };

// The length of the well-formed multibyte UTF-8 sequence that starts at `at` (no overlong form, surrogate or
// code point past U+10FFFF), 0 when none does.
size_t Utf8SequenceAt(std::string_view text, size_t at) {
    const UInt8 lead = UInt8(text[at]);
    size_t extra = 0;
    UInt32 code = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        extra = 1, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        extra = 2, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        extra = 3, code = lead & 0x07;
    else
        return 0;
    if (at + extra >= text.size()) return 0;
    for (size_t k = 1; k <= extra; ++k) {
        const UInt8 next = UInt8(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const UInt32 smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return extra + 1;
}

// Whether the bytes are well-formed UTF-8 and hold at least one multibyte sequence: plain ASCII stays as it
// is either way.
bool IsMultibyteUtf8(std::string_view text) {
    bool multibyte = false;
    for (size_t i = 0; i < text.size();) {
        if (UInt8(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceAt(text, i);
        if (length == 0) return false;
        multibyte = true;
        i += length;
    }
    return multibyte;
}

bool IsWellFormedUtf8(std::string_view text) {
    return IsMultibyteUtf8(text) ||
           std::none_of(text.begin(), text.end(), [](char c) { return UInt8(c) >= 0x80; });
}

// The well-formed multibyte sequences of the bytes and the bytes that belong to none, counted as the
// UTF-8 reader turns them into '?': one per byte that starts no well-formed sequence.
struct Utf8Tally {
    size_t sequences = 0;
    size_t strays = 0;
};

Utf8Tally CountUtf8(std::string_view text) {
    Utf8Tally tally;
    for (size_t i = 0; i < text.size();) {
        if (UInt8(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceAt(text, i);
        if (length == 0) {
            ++tally.strays;
            ++i;
            continue;
        }
        ++tally.sequences;
        i += length;
    }
    return tally;
}

// Whether the bytes are UTF-8 with a few stray bytes: more well-formed multibyte sequences than bytes
// that belong to none. Such a file is read as UTF-8 with only its stray bytes as '?', rather than every
// accent and quote of it read as two or three single-byte characters.
bool IsMostlyUtf8(std::string_view text) {
    const Utf8Tally tally = CountUtf8(text);
    return tally.sequences > tally.strays;
}

// The 16-bit units of UTF-16 bytes in the given order; an odd last byte is not a unit.
char16_t Utf16UnitAt(std::string_view bytes, size_t unit, bool littleEndian) {
    const UInt8 first = UInt8(bytes[2 * unit]), second = UInt8(bytes[2 * unit + 1]);
    return littleEndian ? char16_t(first | (second << 8)) : char16_t((first << 8) | second);
}

// Whether the bytes are well-formed UTF-16 in that order: an even length, and every surrogate in a pair.
bool IsWellFormedUtf16(std::string_view bytes, bool littleEndian) {
    if (bytes.size() % 2 != 0) return false;
    const size_t units = bytes.size() / 2;
    for (size_t i = 0; i < units; ++i) {
        const char16_t unit = Utf16UnitAt(bytes, i, littleEndian);
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == units) return false;
            const char16_t next = Utf16UnitAt(bytes, ++i, littleEndian);
            if (next < 0xDC00 || next > 0xDFFF) return false;
        }
    }
    return true;
}

// The units of UTF-16 bytes that cannot be read: each surrogate not in a pair, and an odd last byte.
struct Utf16Damage {
    size_t goodUnits = 0;
    size_t loneSurrogates = 0;
    size_t firstLoneAt = 0; // the byte of the bytes given where the first lone surrogate stands
    bool oddByte = false;
    size_t Bad() const { return loneSurrogates + (oddByte ? 1 : 0); }
};

Utf16Damage FindUtf16Damage(std::string_view bytes, bool littleEndian) {
    Utf16Damage damage;
    damage.oddByte = bytes.size() % 2 != 0;
    const size_t units = bytes.size() / 2;
    const auto lone = [&damage](size_t unit) {
        if (damage.loneSurrogates++ == 0) damage.firstLoneAt = 2 * unit;
    };
    for (size_t i = 0; i < units; ++i) {
        const char16_t unit = Utf16UnitAt(bytes, i, littleEndian);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char16_t next = Utf16UnitAt(bytes, i + 1, littleEndian);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                damage.goodUnits += 2;
                ++i;
                continue;
            }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF)
            lone(i);
        else
            ++damage.goodUnits;
    }
    return damage;
}

// Bytes after a UTF-16 mark that are UTF-16 but for a few units that cannot be read (a stray byte at the
// end, a lone half of a surrogate pair): at least as many units read as not. Such a file is read as UTF-16
// with each unit that cannot be read as '?', and the reader says where they were, rather than the whole
// file read as single bytes.
bool IsMostlyUtf16(std::string_view bytes, bool littleEndian) {
    const Utf16Damage damage = FindUtf16Damage(bytes, littleEndian);
    return damage.goodUnits > 0 && damage.goodUnits >= damage.Bad();
}

// The byte order of UTF-16 written without a mark, told by its zero bytes: text in the Latin range has a
// zero in the high byte of at least half the units, on the same side every time. Nothing (MacRoman) when the
// zeros show no such pattern, as in a Mac Roman file with a stray zero byte.
TextEncodingGuess GuessUnmarkedUtf16(std::string_view text) {
    if (text.size() % 2 != 0) return TextEncodingGuess::MacRoman;
    size_t evenZeros = 0, oddZeros = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == 0) ++((i & 1) ? oddZeros : evenZeros);
    const size_t units = text.size() / 2;
    const auto dominant = [units](size_t zeros, size_t others) {
        return zeros * 2 >= units && others * 8 <= zeros;
    };
    if (dominant(oddZeros, evenZeros) && IsWellFormedUtf16(text, true)) return TextEncodingGuess::Utf16LE;
    if (dominant(evenZeros, oddZeros) && IsWellFormedUtf16(text, false)) return TextEncodingGuess::Utf16BE;
    return TextEncodingGuess::MacRoman;
}

// How the bytes are read, first match wins:
//
//   content                                          read as
//   -----------------------------------------------  ----------------------------------------------
//   FF FE ..., well-formed UTF-16 after it           UTF-16, little-endian; the mark is dropped
//   FE FF ..., well-formed UTF-16 after it           UTF-16, big-endian; the mark is dropped
//   FF FE or FE FF, then UTF-16 with a few units     UTF-16 in that order, each unit that cannot be
//   that cannot be read (IsMostlyUtf16)              read as '?', the place of the first one told
//   FF FE or FE FF and one byte more                 UTF-16 in that order ending in a stray byte ('?')
//   EF BB BF ..., well-formed UTF-8 after it         UTF-8; the mark is dropped
//   a zero byte anywhere before the last byte        UTF-16 without a mark when the length is even, the
//                                                    zeros stand on one side of most units (little-
//                                                    endian when at odd offsets, ASCII "A\0") and the
//                                                    units are well-formed; else Mac Roman as it is
//   valid UTF-8 with at least one multibyte sequence UTF-8
//   UTF-8 with more well-formed multibyte sequences  UTF-8, each stray byte coming in as '?'
//   than stray bytes
//   ASCII alone                                      Mac Roman, kept as it is
//   high bytes that do not form UTF-8                Mac Roman when they read more naturally so
//                                                    (LooksLikeMacRoman), else Windows Latin
//
// A Mac Roman text whose high characters happen to form valid UTF-8 is rare (it takes pairs such as
// "√ß"); a single Mac Roman byte of 0xFE or 0xFF at the start is not taken for a mark. Bytes that are not
// what they first look like are kept as Mac Roman rather than decoded into question marks.
TextEncodingGuess GuessEncoding(std::string_view text, size_t* markLength) {
    *markLength = 0;
    const auto startsWith = [&](std::string_view mark) { return text.substr(0, mark.size()) == mark; };
    if (startsWith("\xFF\xFE") && IsWellFormedUtf16(text.substr(2), true))
        return *markLength = 2, TextEncodingGuess::Utf16LE;
    if (startsWith("\xFE\xFF") && IsWellFormedUtf16(text.substr(2), false))
        return *markLength = 2, TextEncodingGuess::Utf16BE;
    if (startsWith("\xFF\xFE") && IsMostlyUtf16(text.substr(2), true))
        return *markLength = 2, TextEncodingGuess::Utf16LE;
    if (startsWith("\xFE\xFF") && IsMostlyUtf16(text.substr(2), false))
        return *markLength = 2, TextEncodingGuess::Utf16BE;
    // A mark and one byte more: UTF-16 of the mark's order that ends in a stray byte, said as damage, rather
    // than single-byte text of which the mark would be two characters.
    if (text.size() == 3 && startsWith("\xFF\xFE")) return *markLength = 2, TextEncodingGuess::Utf16LE;
    if (text.size() == 3 && startsWith("\xFE\xFF")) return *markLength = 2, TextEncodingGuess::Utf16BE;
    if (startsWith("\xEF\xBB\xBF") && (IsWellFormedUtf8(text.substr(3)) || IsMostlyUtf8(text.substr(3))))
        return *markLength = 3, TextEncodingGuess::Utf8;
    if (text.size() > 1 && std::memchr(text.data(), 0, text.size() - 1)) {
        // A UTF-16 mark with nothing readable after it is not read as UTF-16 of the other order: its bytes
        // stay as they are.
        if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) return TextEncodingGuess::MacRoman;
        return GuessUnmarkedUtf16(text);
    }
    if (IsMultibyteUtf8(text) || IsMostlyUtf8(text)) return TextEncodingGuess::Utf8;
    if (std::none_of(text.begin(), text.end(), [](char c) { return UInt8(c) >= 0x80; }) ||
        LooksLikeMacRoman(text))
        return TextEncodingGuess::MacRoman;
    return TextEncodingGuess::WindowsLatin;
}

TextEncodingGuess AsGuess(TextFileEncoding encoding) {
    switch (encoding) {
    case TextFileEncoding::Utf8:
        return TextEncodingGuess::Utf8;
    case TextFileEncoding::Utf16LE:
        return TextEncodingGuess::Utf16LE;
    case TextFileEncoding::Utf16BE:
        return TextEncodingGuess::Utf16BE;
    case TextFileEncoding::WindowsLatin:
        return TextEncodingGuess::WindowsLatin;
    case TextFileEncoding::MacRoman:
    case TextFileEncoding::Rtf:
        break;
    }
    return TextEncodingGuess::MacRoman;
}

// Whether the bytes can be read in the encoding they were written or read in before (and the length of
// their mark in it): single bytes always can, UTF-8 and UTF-16 only when well-formed.
bool ReadableAs(std::string_view text, TextFileEncoding encoding, size_t* markLength) {
    *markLength = 0;
    const auto startsWith = [&](std::string_view mark) { return text.substr(0, mark.size()) == mark; };
    switch (encoding) {
    case TextFileEncoding::MacRoman:
    case TextFileEncoding::WindowsLatin:
        return true;
    case TextFileEncoding::Utf8:
        if (startsWith("\xEF\xBB\xBF")) *markLength = 3;
        return IsWellFormedUtf8(text.substr(*markLength));
    case TextFileEncoding::Utf16LE:
        if (startsWith("\xFF\xFE")) *markLength = 2;
        return IsWellFormedUtf16(text.substr(*markLength), true);
    case TextFileEncoding::Utf16BE:
        if (startsWith("\xFE\xFF")) *markLength = 2;
        return IsWellFormedUtf16(text.substr(*markLength), false);
    case TextFileEncoding::Rtf:
        break;
    }
    return false;
}

// An odd last byte, which is no unit, comes in as '?' too, counted with the characters not held but not
// named: it is a damaged byte, not a character.
std::string Utf16BytesToMacRoman(std::string_view bytes, bool littleEndian, UnheldTally* unheld,
                                 const StandInCharacterCall& standIn) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = Utf16UnitAt(bytes, i, littleEndian);
    std::string text = Utf16ToMacRoman(
        units, [unheld](char32_t c) { unheld->Note(c); }, standIn);
    if (bytes.size() % 2 != 0) {
        unheld->Note(0);
        text += '?';
    }
    return text;
}

// The characters that stood in for others in the decoded text, found at their places before its line ends
// were folded, at their places in the folded text; null when there were none.
std::shared_ptr<const StandInCharacters> RecordStandIns(std::string_view unfolded, std::string_view folded,
                                                        const std::vector<StandInCharacter>& found) {
    if (found.empty()) return nullptr;
    auto standIns = std::make_shared<StandInCharacters>();
    standIns->text = std::string(folded);
    // Each CR-LF pair before a place became one character.
    size_t pairs = 0, scanned = 0;
    for (const StandInCharacter& c : found) {
        for (; scanned < c.at && scanned < unfolded.size(); ++scanned)
            if (unfolded[scanned] == '\n' && scanned > 0 && unfolded[scanned - 1] == '\r') ++pairs;
        standIns->characters.push_back({UInt32(c.at - pairs), c.original, c.mark});
    }
    return standIns;
}

// The line ends of the decoded text (before they are folded): the most common one, and when they are not
// all alike, each ended line's own. A text without one takes line feeds, unless it is Mac Roman, whose own
// line end is the CR; a tie goes to the first met.
TextLineEnds RecordLineEnds(std::string_view text, TextFileEncoding encoding,
                            std::shared_ptr<const MixedLineEnds>* mixed) {
    auto lines = std::make_shared<MixedLineEnds>();
    size_t counts[3] = {};
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        TextLineEnds end = text[i] == '\n' ? TextLineEnds::LF : TextLineEnds::CR;
        const std::string_view line = text.substr(start, i - start);
        if (end == TextLineEnds::CR && i + 1 < text.size() && text[i + 1] == '\n') {
            end = TextLineEnds::CRLF;
            ++i;
        }
        ++counts[size_t(end)];
        lines->push_back({LineFingerprint(line), end});
        start = i + 1;
    }
    if (lines->empty()) return encoding == TextFileEncoding::MacRoman ? TextLineEnds::CR : TextLineEnds::LF;
    TextLineEnds common = lines->front().end;
    for (TextLineEnds end : {TextLineEnds::CR, TextLineEnds::LF, TextLineEnds::CRLF})
        if (counts[size_t(end)] > counts[size_t(common)]) common = end;
    if (counts[size_t(common)] != lines->size()) *mixed = std::move(lines);
    return common;
}

// The encoding a save writes back: what the bytes were read as, except that text of ASCII alone is
// UTF-8 (what it also is), so that characters typed into it later are written as other programs expect.
TextFileEncoding EncodingToWriteBack(TextEncodingGuess guess, std::string_view bytes) {
    switch (guess) {
    case TextEncodingGuess::Utf8:
        return TextFileEncoding::Utf8;
    case TextEncodingGuess::Utf16LE:
        return TextFileEncoding::Utf16LE;
    case TextEncodingGuess::Utf16BE:
        return TextFileEncoding::Utf16BE;
    case TextEncodingGuess::WindowsLatin:
        return TextFileEncoding::WindowsLatin;
    case TextEncodingGuess::MacRoman:
        break;
    }
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return UInt8(c) < 0x80 && c != 0; })
               ? TextFileEncoding::Utf8
               : TextFileEncoding::MacRoman;
}

// CR-LF and lone LF become CR, in place; the new length. Sets the document's CR-LF mark when a CR-LF pair was
// folded.
SInt32 FoldLineEnds(char* text, SInt32 length) {
    SInt32 out = 0;
    bool foldedPair = false;
    for (SInt32 i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < length && text[i + 1] == '\n') {
            foldedPair = true;
            ++i;
        } else if (c == '\n') {
            c = '\r';
        }
        text[out++] = c;
    }
    if (foldedPair) SetDocumentLineEnds(1);
    return out;
}

// Whether the bytes open as RTF does; a file named as RTF that does not is read as the text it is.
bool StartsAsRtf(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    return text.substr(0, 5) == "{\\rtf";
}

bool HasEnding(ConstStr255Param name, const char* ending) {
    Str255 pending;
    SetPString(pending, ending);
    return IsFileType(pending, name);
}

} // namespace

void ProcessText(Ptr buffer, SInt32* length, ConstStr255Param fileName, Handle* styleScrap) {
    ProcessText(buffer, length, fileName, styleScrap, nullptr);
}

void ProcessText(Ptr buffer, SInt32* length, ConstStr255Param fileName, Handle* styleScrap,
                 TextFileFormat* format, std::optional<TextFileEncoding> kept) {
    if (styleScrap) *styleScrap = nullptr;
    if (format) *format = kNewScriptFormat;
    if (!buffer || !length || *length <= 0) return;
    const bool named = fileName && fileName[0] > 0;
    bool rtfAsPlainText = false;
    if (named && (HasEnding(fileName, ".rtf") || HasEnding(fileName, ".wri")) &&
        StartsAsRtf(std::string_view(buffer, size_t(*length)))) {
        const std::string original(buffer, size_t(*length));
        Handle styles = nullptr;
        UnheldTally unheld;
        const SInt16 status = ProcessRTF(buffer, length, &styles, &unheld);
        const std::string quotedName = "\"" + std::string(PStringView(fileName)) + "\"";
        if (status == kRTFDone || *length > 0) {
            // With a format to tell it in, the caller says what was met, once for the file.
            if (status != kRTFDone && !format) DoErrorMessageText(quotedName + kPartlyReadRtfText);
            if (styleScrap)
                *styleScrap = styles;
            else if (styles)
                DisposeHandle(styles);
            if (format) {
                *format = {TextFileEncoding::Rtf, false,           TextLineEnds::CR,
                           unheld.count,          unheld.examples, nullptr};
                format->partlyRead = status != kRTFDone;
            }
            return;
        }
        // RTF that could not be read at all comes in as the text it is, rather than as an empty script
        // that a save would write over the file.
        if (!format) DoErrorMessageText(quotedName + kRtfAsPlainText);
        if (styles) DisposeHandle(styles);
        std::memcpy(buffer, original.data(), original.size());
        *length = SInt32(original.size());
        rtfAsPlainText = true;
    } else if (named && (HasEnding(fileName, ".doc") || HasEnding(fileName, ".cwk"))) {
        ProcessDOC(buffer, length);
        if (format) *format = {TextFileEncoding::MacRoman, false, TextLineEnds::CR, 0, {}, nullptr};
        return;
    }
    size_t markLength = 0;
    UnheldTally unheld;
    size_t strays = 0;
    UnreadUnits unread;
    const std::string_view bytes(buffer, size_t(*length));
    TextEncodingGuess encoding = GuessEncoding(bytes, &markLength);
    TextFileEncoding writeBack = EncodingToWriteBack(encoding, bytes);
    // Bytes that were last written or read in a known encoding are read in it again, not guessed anew.
    if (size_t keptMark = 0; kept && ReadableAs(bytes, *kept, &keptMark)) {
        encoding = AsGuess(*kept);
        writeBack = *kept;
        markLength = keptMark;
    }
    std::vector<StandInCharacter> standIns;
    const StandInCharacterCall noteStandIn = [&standIns](size_t at, char32_t c, char32_t mark) {
        standIns.push_back({UInt32(at), c, mark});
    };
    if (encoding != TextEncodingGuess::MacRoman) {
        const std::string_view body = bytes.substr(markLength);
        std::string converted;
        if (encoding == TextEncodingGuess::Utf8) {
            // A byte of no character decodes to the replacement character: it is counted, not named.
            converted = Utf8ToMacRoman(
                body, [&unheld](char32_t c) { unheld.Note(c == 0xFFFD ? 0 : c); }, noteStandIn);
            strays = CountUtf8(body).strays;
        } else if (encoding == TextEncodingGuess::WindowsLatin) {
            converted = WindowsLatinToMacRoman(body, [&unheld](char32_t c) { unheld.Note(c); });
        } else {
            converted =
                Utf16BytesToMacRoman(body, encoding == TextEncodingGuess::Utf16LE, &unheld, noteStandIn);
            if (format) {
                const Utf16Damage damage = FindUtf16Damage(body, encoding == TextEncodingGuess::Utf16LE);
                unread = {damage.loneSurrogates,
                          damage.loneSurrogates ? markLength + damage.firstLoneAt + 1 : 0, damage.oddByte};
                // What could not be read came in as '?' too, but is no character of the text.
                strays = damage.loneSurrogates + (damage.oddByte ? 1 : 0);
            }
        }
        // Every encoding read here takes at least one byte per character, so the text only shrinks.
        std::memcpy(buffer, converted.data(), converted.size());
        *length = SInt32(converted.size());
    }
    if (format) {
        *format = {writeBack, markLength > 0, TextLineEnds::LF, unheld.count, unheld.examples, nullptr};
        format->rtfAsPlainText = rtfAsPlainText;
        format->strayBytes = std::min(strays, unheld.count);
        format->unread = unread;
        format->lineEnds =
            RecordLineEnds(std::string_view(buffer, size_t(*length)), writeBack, &format->mixedLineEnds);
    }
    // Line ends are folded after decoding, so that the bytes of a UTF-16 character are never taken
    // for a CR or an LF.
    const std::string unfolded = standIns.empty() ? std::string() : std::string(buffer, size_t(*length));
    *length = FoldLineEnds(buffer, *length);
    if (format)
        format->standIns = RecordStandIns(unfolded, std::string_view(buffer, size_t(*length)), standIns);
}

TextFileEncoding GuessTextFileEncoding(std::span<const UInt8> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t markLength = 0;
    return EncodingToWriteBack(GuessEncoding(text, &markLength), text);
}

bool LooksLikeText(std::span<const UInt8> start) {
    std::string_view bytes(reinterpret_cast<const char*>(start.data()), start.size());
    size_t markLength = 0;
    // A start cut in the middle of a unit or of a surrogate pair is still UTF-16.
    for (size_t cut = 0; cut < 4 && cut < bytes.size(); ++cut) {
        const TextEncodingGuess guess = GuessEncoding(bytes.substr(0, bytes.size() - cut), &markLength);
        if (guess == TextEncodingGuess::Utf16LE || guess == TextEncodingGuess::Utf16BE) return true;
    }
    size_t controls = 0;
    for (char c : bytes) {
        const UInt8 b = UInt8(c);
        // Tab, line feed, vertical tab, form feed, return, the old end-of-file mark and escape are met
        // in texts.
        if (b < 0x20 && !(b >= 9 && b <= 13) && b != 0x1A && b != 0x1B) ++controls;
    }
    // Random data has about one control byte in ten; a text with a stray one stays far below this.
    return controls <= bytes.size() / 32 + 1;
}

std::string NameUnheldCharacters(const TextFileFormat& format) {
    std::string named;
    for (size_t i = 0; i < format.unheldExamples.size() && format.unheldExamples[i] != 0; ++i) {
        if (!named.empty()) named += ' ';
        if (i + 1 == format.unheldExamples.size()) {
            named += "\u2026";
            break;
        }
        AppendUtf8(named, format.unheldExamples[i]);
    }
    return named;
}

namespace {

// What of a UTF-16 file could not be read, in words: "a stray byte at its end".
std::string UnreadParts(const UnreadUnits& unread) {
    std::string parts;
    if (unread.loneHalves == 1)
        parts = "a lone half of a character pair at byte " + std::to_string(unread.firstLoneByte);
    else if (unread.loneHalves > 1)
        parts = std::to_string(unread.loneHalves) + " lone halves of character pairs, the first at byte " +
                std::to_string(unread.firstLoneByte);
    if (unread.oddByte) parts += std::string(parts.empty() ? "" : ", and ") + "a stray byte at its end";
    return parts;
}

bool HasUnreadUnits(const TextFileFormat& format) {
    return format.unread.loneHalves > 0 || format.unread.oddByte;
}

// Whether all that came in as '?' is what could not be read (a damaged UTF-16 file holding only characters
// the script can hold): DescribeUnheldCharacters then says what could not be read, and nothing more is said.
bool OnlyUnreadUnits(const TextFileFormat& format) {
    return HasUnreadUnits(format) && format.strayBytes >= format.unheldCharacters;
}

} // namespace

std::string DescribeUnreadUnits(const TextFileFormat& format) {
    if (!HasUnreadUnits(format) || OnlyUnreadUnits(format)) return {};
    return " It was read as UTF-16, but " + UnreadParts(format.unread) + " could not be read.";
}

std::string DescribeUnheldCharacters(SInt16 item, const std::string& fileName, const TextFileFormat& format) {
    const auto text = [](SInt16 index) {
        Str255 s;
        GetOrvalisString(kUnheldCharacterTexts, index, s);
        return MacRomanToUtf8(PStringView(s));
    };
    const size_t strays = std::min(format.strayBytes, format.unheldCharacters);
    const size_t characters = format.unheldCharacters - strays;
    if (OnlyUnreadUnits(format)) {
        const std::string params[3] = {fileName, UnreadParts(format.unread), {}};
        return SubstituteMessageParams(
            text(item == kUnheldQuestionText ? kDamagedUtf16QuestionText : kDamagedUtf16MessageText), params);
    }
    const std::string bytes =
        std::to_string(strays) + " " + text(strays == 1 ? kStrayOneText : kStrayManyText);
    if (characters == 0 && strays > 0) {
        const std::string params[3] = {fileName, bytes, {}};
        return SubstituteMessageParams(
            text(item == kUnheldQuestionText ? kStrayBytesQuestionText : kStrayBytesMessageText), params);
    }
    const std::string params[3] = {
        fileName, std::to_string(characters) + " " + text(characters == 1 ? kUnheldOneText : kUnheldManyText),
        NameUnheldCharacters(format)};
    std::string said = SubstituteMessageParams(text(item), params);
    if (strays > 0 && item == kUnheldMessageText && !HasUnreadUnits(format)) {
        const std::string also[3] = {fileName, bytes, {}};
        said += " " + SubstituteMessageParams(text(kStrayBytesAlsoText), also);
    }
    return said;
}

OSErr ReadWholeTextFile(const std::string& path, Handle* text, Handle* styles, bool* wasCut,
                        TextFileFormat* format, bool sayUnheld, bool sayDamage) {
    *text = nullptr;
    if (format) *format = kNewScriptFormat;
    if (styles) *styles = nullptr;
    if (wasCut) *wasCut = false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return fnfErr;
    if (size == 0) return eofErr;
    // Only a script the program can hold is read at all.
    if (size > kMaxScriptFileBytes) return kScriptTooLargeErr;
    const size_t wanted = size_t(std::min<std::uintmax_t>(size, kMaxTextFileBytes));
    // Read straight into the script's handle: a long script is not written twice more on its way in.
    Handle handle = NewHandle(Size(wanted));
    if (!handle) return memFullErr;
    size_t got = 0;
    const OSErr readError =
        ReadFileStartInto(path, std::span<UInt8>(reinterpret_cast<UInt8*>(*handle), wanted), &got);
    if (readError != noErr || got == 0) {
        DisposeHandle(handle);
        return readError != noErr ? readError : OSErr(eofErr);
    }
    SetHandleSize(handle, Size(got));

    Str255 macName;
    SetPString(macName, Utf8ToMacRoman(std::filesystem::path(path).filename().string()));
    SInt32 length = SInt32(GetHandleSize(handle));
    Handle runs = nullptr;
    TextFileFormat found;
    HLock(handle);
    const std::optional<TextFileEncoding> kept =
        RememberedTextEncoding(std::span<const UInt8>(reinterpret_cast<const UInt8*>(*handle), got));
    ProcessText(*handle, &length, macName, &runs, &found, kept);
    HUnlock(handle);
    if (sayDamage && (found.partlyRead || found.rtfAsPlainText))
        DoErrorMessageText("\"" + std::string(PStringView(macName)) + "\"" +
                           (found.partlyRead ? kPartlyReadRtfText : kRtfAsPlainText));
    if (found.unheldCharacters > 0 && sayUnheld)
        DoErrorMessageUtf8(DescribeUnheldCharacters(kUnheldMessageText,
                                                    std::filesystem::path(path).filename().string(), found) +
                           DescribeUnreadUnits(found));
    if (format) *format = found;
    SetHandleSize(handle, std::max<SInt32>(length, 0));
    *text = handle;
    if (styles)
        *styles = runs;
    else if (runs)
        DisposeHandle(runs);
    if (wasCut) *wasCut = size > std::uintmax_t(kMaxTextFileBytes);
    return noErr;
}

Handle GetAndProcessText(const std::string& path) {
    Handle text = nullptr;
    if (path.empty() || ReadWholeTextFile(path, &text, nullptr, nullptr) != noErr) return nullptr;
    return text;
}

Handle FindGetAndProcessText(ConstStr255Param name) {
    if (!name || name[0] == 0) return nullptr;
    // The name comes from a macro or a document: it is looked for as every such name is, in the script's
    // folder and the program's own folders, never on the desktop, in the documents or along a path or a
    // link that leads out of them.
    std::string found;
    Reach reach = FindFileInReach(MacRomanToUtf8(PStringView(name)), ScriptHome(), &found);
    if (reach == Reach::kNotFound && IsFileOfType(name, kTextFileTypes)) {
        SInt16 count = 0;
        GetThisFileTypeFileExt(kTextFileTypes, 0, &count);
        Str255 other;
        for (SInt16 i = 0; i < count && reach == Reach::kNotFound; ++i) {
            CopyPString(name, other);
            ChangeExtension(other, GetThisFileTypeFileExt(kTextFileTypes, i, nullptr));
            reach = FindFileInReach(MacRomanToUtf8(PStringView(other)), ScriptHome(), &found);
        }
    }
    if (reach == Reach::kRefused)
        DoErrorMessageText(OutOfReachMessage("The file", std::string(PStringView(name))));
    if (reach != Reach::kFound) return nullptr;
    SetPString(gGlobalFindGetFilename, Utf8ToMacRoman(found).substr(0, 255));
    return GetAndProcessText(found);
}
