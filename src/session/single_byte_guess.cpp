// Scoring the two readings of a single-byte text's upper half.
#include "session/single_byte_guess.h"

#include "platform/text_encoding.h"

#include <algorithm>
#include <cstddef>

namespace {

// What stands beside a byte, as far as the score cares.
enum class Neighbour { Edge, Space, Lower, Upper, Digit, Punctuation, High };

Neighbour ClassOf(std::string_view bytes, size_t at, int step) {
    const std::ptrdiff_t i = std::ptrdiff_t(at) + step;
    if (i < 0 || size_t(i) >= bytes.size()) return Neighbour::Edge;
    const unsigned char c = static_cast<unsigned char>(bytes[size_t(i)]);
    if (c >= 0x80) return Neighbour::High;
    if (c >= 'a' && c <= 'z') return Neighbour::Lower;
    if (c >= 'A' && c <= 'Z') return Neighbour::Upper;
    if (c >= '0' && c <= '9') return Neighbour::Digit;
    if (c <= ' ') return Neighbour::Space;
    return Neighbour::Punctuation;
}

bool IsWordPart(Neighbour n) {
    // A high byte beside is most likely another letter, in either reading.
    return n == Neighbour::Lower || n == Neighbour::Upper || n == Neighbour::High;
}

bool In(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

bool IsLowerLetter(char32_t c) {
    return (c >= 0xDF && c <= 0xFF && c != 0xF7) || In(c, U"\u0153\u0161\u017E\u0192\u0131");
}

bool IsUpperLetter(char32_t c) {
    return (c >= 0xC0 && c <= 0xDE && c != 0xD7) || In(c, U"\u0152\u0160\u017D\u0178");
}

// How natural the character is between its neighbours: above 0 natural, below 0 odd.
int Score(char32_t c, Neighbour before, Neighbour after) {
    if (IsLowerLetter(c)) return IsWordPart(before) || IsWordPart(after) ? 2 : 0;
    if (IsUpperLetter(c)) return before == Neighbour::Lower ? -1 : 1;
    const bool wordAfter = IsWordPart(after) || after == Neighbour::Digit;
    const bool wordBefore = IsWordPart(before) || before == Neighbour::Digit;
    if (In(c, U"\u201C\u2018\u201E\u201A\u00AB\u2039")) return wordAfter && !wordBefore ? 2 : 0;
    if (In(c, U"\u201D\u00BB\u203A")) return wordBefore || before == Neighbour::Punctuation ? 2 : 0;
    if (c == 0x2019) return wordBefore ? 2 : 0;
    if (In(c, U"\u2013\u2014\u2026\u2022\u00A0")) return 1;
    if (In(c, U"\u2260\u221E\u2264\u2265\u2202\u2211\u220F\u03C0\u222B\u03A9\u2206\u221A\u2248\u25CA\u2044"
              U"\uF8FF\uFB01\uFB02\u02C6\u02DC\u00AF\u02D8\u02D9\u02DA\u00B8\u02DD\u02DB\u02C7\u00B4\u00A8"
              U"\u00A4\u00A6\u00AC\u00AD\uFFFD") ||
        c < 0xA0)
        return -2;
    return 0;
}

} // namespace

bool LooksLikeMacRoman(std::string_view bytes) {
    long mac = 0, windows = 0;
    bool lineFeeds = false, returns = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b == '\n') lineFeeds = true;
        if (b == '\r') returns = true;
        if (b < 0x80) continue;
        const Neighbour before = ClassOf(bytes, i, -1), after = ClassOf(bytes, i, 1);
        mac += Score(MacRomanToUnicode(b), before, after);
        windows += Score(WindowsLatinToUnicode(b), before, after);
    }
    // Lines ended by carriage returns alone were written on the system whose own encoding is Mac Roman.
    if (returns && !lineFeeds) mac += 3;
    return mac > windows;
}
