// Mac Roman <-> Unicode through one 128-entry table for the upper half; the lower half is ASCII.
#include "platform/text_encoding.h"
#include "platform/stand_in_characters.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Converts text between Mac Roman, Windows Latin, UTF-8 and UTF-16 one character at a time, with a
// Unicode code point as the step between. Reading Mac Roman indexes this table; writing it goes
// through UnicodeToMacRomanExact, which searches a reverse table made from the same data at
// compile time. The UTF-8 and UTF-16 converters hand each code point to AppendMacRoman, which also
// folds an accent into the letter already written. On the way into Mac Roman, a character it lacks
// becomes '?' and is reported to the caller, and malformed input is treated the same way as
// U+FFFD.
constexpr char16_t kUpperHalf[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // F8
};

// Unicode characters that look the same as a Mac Roman one and commonly stand in for it.
struct Alias {
    char32_t unicode;
    UInt8 macRoman;
};
// These work only towards Mac Roman: U+2126 is written as 0xBD, but 0xBD reads back as U+03A9.
constexpr Alias kAliases[] = {
    {0x2126, 0xBD}, // ohm sign -> capital omega
    {0x03BC, 0xB5}, // Greek small mu -> micro sign
    {0x0394, 0xC6}, // Greek capital delta -> increment
};

struct ReverseTable {
    // Sorted by Unicode value for binary search; 128 table entries plus the aliases.
    std::array<Alias, 128 + std::size(kAliases)> entries{};
    // An alias must not repeat a value of kUpperHalf: the search would find the table's own entry
    // first and the alias would have no effect.
    constexpr ReverseTable() {
        size_t n = 0;
        for (int i = 0; i < 128; ++i)
            entries[n++] = {kUpperHalf[i], UInt8(0x80 + i)};
        for (const Alias& a : kAliases)
            entries[n++] = a;
        // Insertion sort: each entry moves down past larger neighbours. UnicodeToMacRomanExact
        // depends on this order.
        for (size_t i = 1; i < n; ++i)
            for (size_t j = i; j > 0 && entries[j - 1].unicode > entries[j].unicode; --j) {
                Alias t = entries[j];
                entries[j] = entries[j - 1];
                entries[j - 1] = t;
            }
    }
};
constexpr ReverseTable kReverse;

// Decodes one UTF-8 character at s[i]; returns the number of bytes used, 0 for an invalid sequence.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t* out) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and the range
    // tests would fail.
    auto byte = [&](size_t k) { return UInt8(s[k]); };
    UInt8 b0 = byte(i);
    if (b0 < 0x80) {
        *out = b0;
        return 1;
    }
    size_t len;
    char32_t c;
    // The smallest code point that needs this many bytes; anything below it was encoded too long.
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and testing here keeps the loop from
    // reading past the end.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        UInt8 b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, values past Unicode's end and surrogates. The bytes C0 AF give 0x2F,
    // below the minimum of 0x80 for two bytes, so they do not pass as a slash.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    *out = c;
    return len;
}

// The Latin-1 letters as a base letter and a combining accent, in the order of their codes from U+00C0
// (0 where the code is no such letter); lower case follows at U+00E0 with the same accents.
struct Decomposed {
    char base;
    char16_t mark;
};
constexpr Decomposed kLatinUpper[32] = {
    {'A', 0x300}, {'A', 0x301}, {'A', 0x302}, {'A', 0x303}, {'A', 0x308}, {'A', 0x30A}, {0, 0},
    {'C', 0x327}, {'E', 0x300}, {'E', 0x301}, {'E', 0x302}, {'E', 0x308}, {'I', 0x300}, {'I', 0x301},
    {'I', 0x302}, {'I', 0x308}, {0, 0},       {'N', 0x303}, {'O', 0x300}, {'O', 0x301}, {'O', 0x302},
    {'O', 0x303}, {'O', 0x308}, {0, 0},       {0, 0},       {'U', 0x300}, {'U', 0x301}, {'U', 0x302},
    {'U', 0x308}, {'Y', 0x301}, {0, 0},       {0, 0}};

// Windows Latin's 0x80..0x9F, where it differs from ISO Latin 1.
constexpr char16_t kWindowsLatinHigh[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                            0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

bool IsCombiningMark(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

// Appends the Mac Roman form of c, or joins c to the letter before it when c is an accent the two make one
// letter with; tells unheld of a '?'. *joinable says whether the last byte written came from a letter
// an accent may still join.
void AppendMacRoman(std::string& out, char32_t c, bool* joinable, const UnheldCharacterCall& unheld,
                    const StandInCharacterCall& standIn = {}) {
    if (IsCombiningMark(c) && *joinable && !out.empty()) {
        // The letter is read back from the byte already written. For 'e' followed by U+0301, the
        // joined letter is U+00E9 and the 'e' in out is overwritten with 0x8E.
        const char32_t base = MacRomanToUnicode(UInt8(out.back()));
        const char32_t joined = ComposeWithMark(base, c);
        if (joined != 0) {
            // Told before the byte changes, with the position of the letter and both code points
            // that went into it.
            if (standIn) standIn(out.size() - 1, base, c);
            out.back() = char(UnicodeToMacRoman(joined));
            *joinable = false;
            // The accent adds no byte, and joinable is now false, so a second accent on the same
            // letter becomes '?'.
            return;
        }
    }
    UInt8 held = '?';
    // If c is not held and no unheld callback is set, the else branch is still tried, but held is
    // then '?', below 0x80, so standIn is not called. For a character that is held, standIn hears
    // of aliases only, with the position its byte is about to take.
    if (!UnicodeToMacRomanExact(c, &held) && unheld)
        unheld(c);
    else if (standIn && held >= 0x80 && MacRomanToUnicode(held) != c)
        standIn(out.size(), c, 0);
    out += char(held);
    *joinable = held != '?';
}

} // namespace

char32_t ComposeWithMark(char32_t base, char32_t mark) {
    // Y with diaeresis is handled apart because its capital, U+0178, lies outside the Latin-1
    // range that kLatinUpper covers.
    if (base == 'Y' && mark == 0x308) return 0x178;
    if (base == 'y' && mark == 0x308) return 0xFF;
    const bool lower = base >= 'a' && base <= 'z';
    const char upper = char(lower ? base - 32 : base);
    if (upper < 'A' || upper > 'Z') return 0;
    for (size_t i = 0; i < std::size(kLatinUpper); ++i) {
        if (kLatinUpper[i].base != upper || kLatinUpper[i].mark != mark) continue;
        // The index gives the code: 'n' with U+0303 matches entry 17, so 0xC0 + 17 + 0x20 = 0xF1.
        const char32_t joined = char32_t(0xC0 + i + (lower ? 0x20 : 0));
        UInt8 ignored;
        // A letter that Mac Roman lacks is not joined: 'Y' with U+0301 would be U+00DD, so 0 is
        // returned and the plain 'Y' survives in the text.
        return UnicodeToMacRomanExact(joined, &ignored) ? joined : 0;
    }
    return 0;
}

char32_t WindowsLatinToUnicode(UInt8 c) {
    // Five slots of this range hold U+FFFD, which Mac Roman lacks, so those bytes end up as '?'.
    if (c >= 0x80 && c < 0xA0) return kWindowsLatinHigh[c - 0x80];
    return c;
}

// One byte in gives one byte out, so positions in the text stay the same. Accents are not joined
// here.
std::string WindowsLatinToMacRoman(std::string_view windowsLatin, const UnheldCharacterCall& unheld) {
    std::string out;
    out.reserve(windowsLatin.size());
    for (char ch : windowsLatin) {
        const char32_t c = WindowsLatinToUnicode(UInt8(ch));
        UInt8 held = '?';
        if (!UnicodeToMacRomanExact(c, &held) && unheld) unheld(c);
        out += char(held);
    }
    return out;
}

std::string WindowsLatinToMacRoman(std::string_view windowsLatin, size_t* unheld) {
    size_t replaced = 0;
    std::string out = WindowsLatinToMacRoman(windowsLatin, [&replaced](char32_t) { ++replaced; });
    if (unheld) *unheld = replaced;
    return out;
}

// Stops with false at the first character Windows Latin lacks; out then holds only what was
// converted before it.
bool MacRomanToWindowsLatin(std::string_view macRoman, std::string* out) {
    out->clear();
    out->reserve(macRoman.size());
    for (char ch : macRoman) {
        const char32_t c = MacRomanToUnicode(UInt8(ch));
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *out += char(c);
            continue;
        }
        // The place in the table gives the byte: Mac Roman 0xA5 is U+2022, found at index 21, so
        // 0x80 + 21 = 0x95 is written.
        const char16_t* found = std::find(std::begin(kWindowsLatinHigh), std::end(kWindowsLatinHigh), c);
        if (c == 0xFFFD || found == std::end(kWindowsLatinHigh)) return false;
        *out += char(0x80 + (found - std::begin(kWindowsLatinHigh)));
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+2022 comes out as E2 80 A2: the top four bits go in the lead byte, then six bits in
        // each of the next two.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

char16_t MacRomanToUnicode(UInt8 c) {
    return c < 0x80 ? char16_t(c) : kUpperHalf[c - 0x80];
}

// Writes *out on failure too, as '?', which lets UnicodeToMacRoman ignore the result. Aliases
// count as held.
bool UnicodeToMacRomanExact(char32_t c, UInt8* out) {
    if (c < 0x80) {
        *out = UInt8(c);
        return true;
    }
    // Finds the first entry not below c. When c is above them all, lo ends at the size, hence the
    // bound test before the entry is read.
    size_t lo = 0, hi = kReverse.entries.size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (kReverse.entries[mid].unicode < c)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < kReverse.entries.size() && kReverse.entries[lo].unicode == c) {
        *out = kReverse.entries[lo].macRoman;
        return true;
    }
    *out = '?';
    return false;
}

UInt8 UnicodeToMacRoman(char32_t c) {
    UInt8 out;
    UnicodeToMacRomanExact(c, &out);
    return out;
}

std::string MacRomanToUtf8(std::string_view macRoman) {
    std::string out;
    out.reserve(macRoman.size());
    for (char ch : macRoman)
        AppendUtf8(out, MacRomanToUnicode(UInt8(ch)));
    return out;
}

std::u16string MacRomanToUtf16(std::string_view macRoman) {
    // Each Mac Roman byte is exactly one UTF-16 unit, so the length is known beforehand.
    std::u16string out(macRoman.size(), u'\0');
    for (size_t i = 0; i < macRoman.size(); ++i)
        out[i] = MacRomanToUnicode(UInt8(macRoman[i]));
    return out;
}

std::string Utf8ToMacRoman(std::string_view utf8, const UnheldCharacterCall& unheld,
                           const StandInCharacterCall& standIn) {
    std::string out;
    out.reserve(utf8.size());
    bool joinable = false;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c;
        size_t n = DecodeUtf8(utf8, i, &c);
        if (n == 0) {
            // Only one byte is skipped, so decoding picks up again at the next one. A three-byte
            // character cut to E2 80 gives two '?'.
            n = 1;
            c = 0xFFFD;
        }
        AppendMacRoman(out, c, &joinable, unheld, standIn);
        i += n;
    }
    return out;
}

std::string Utf8ToMacRoman(std::string_view utf8, const UnheldCharacterCall& unheld) {
    return Utf8ToMacRoman(utf8, unheld, StandInCharacterCall());
}

std::string Utf8ToMacRoman(std::string_view utf8, size_t* unheld) {
    size_t replaced = 0;
    std::string out = Utf8ToMacRoman(utf8, [&replaced](char32_t) { ++replaced; });
    // A null pointer means the caller does not want the count. Accents joined to their letter are
    // not in it.
    if (unheld) *unheld = replaced;
    return out;
}

std::string Utf16ToMacRoman(std::u16string_view utf16, const UnheldCharacterCall& unheld,
                            const StandInCharacterCall& standIn) {
    std::string out;
    out.reserve(utf16.size());
    bool joinable = false;
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra step of
        // i passes over its second half.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // A character beyond the basic plane: one character, which Mac Roman has none of.
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner is no character; it is written as '?' and reported
            // as U+FFFD.
            c = 0xFFFD;
        }
        AppendMacRoman(out, c, &joinable, unheld, standIn);
    }
    return out;
}

std::string Utf16ToMacRoman(std::u16string_view utf16, const UnheldCharacterCall& unheld) {
    return Utf16ToMacRoman(utf16, unheld, StandInCharacterCall());
}

std::string Utf16ToMacRoman(std::u16string_view utf16, size_t* unheld) {
    size_t replaced = 0;
    std::string out = Utf16ToMacRoman(utf16, [&replaced](char32_t) { ++replaced; });
    if (unheld) *unheld = replaced;
    return out;
}

// Judges each code point by itself, so a letter followed by a combining accent does not fit, even
// where Utf8ToMacRoman would join them. Invalid UTF-8 does not fit; empty text does.
bool Utf8FitsMacRoman(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        char32_t c;
        size_t n = DecodeUtf8(utf8, i, &c);
        UInt8 ignored;
        if (n == 0 || !UnicodeToMacRomanExact(c, &ignored)) return false;
        i += n;
    }
    return true;
}
