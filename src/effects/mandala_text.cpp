// The keyword text of mandalas: the keyword table, writing one record as keyword text and reading
// keyword text back into the records. Text comes from files and documents and is not trusted: every
// value goes through the clamps of SetSpirographValue and the counts are bounded.
#include "effects/effect_keywords.h"
#include "effects/mandalas.h"

#include "foundation/keyword_dictionary.h"
#include "foundation/program_strings.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "resource_names.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr SInt16 kColorSlotList = kMandalaColorSlotNames;
constexpr SInt16 kPathSlotList = kMandalaPathSlotNames;
// Index of the last table entry the writer emits. Later entries, if the table has them, are still
// understood when reading, because FindKeyword searches the whole table.
constexpr SInt32 kLastWrittenKeyword = 43;

// How a keyword's value is written, as the keyword table gives it: a whole number (or the name of its
// value in the keyword's list), a decimal, a decimal stored in tenths, the path points as pairs, the end
// action's words and flags, and a set of numbered bits.
enum : SInt16 {
    kWordWhole = 1,
    kWordWholeNamed = 2,
    kWordDecimal = 3,
    kWordTenths = 4,
    kWordPoints = 5,
    kWordEndAction = 6,
    kWordBits = 7,
};

// One entry of the keyword table, as read from its big-endian bytes.
struct SpiroKeyword {
    std::string longWord;
    std::string shortWord;
    // Selects the record field: it is passed unchanged to the GetSpirograph calls and to
    // SetSpirographValue.
    SInt16 param = 0;
    // List that names the colors or paths the keyword applies to; 0 means the keyword has a single
    // value and takes no slot name.
    SInt16 subList = 0;
    SInt16 kind = 0;
    // List that gives names to values; 0 means the value has no names and is written as a number.
    SInt16 valueList = 0;
};

// Counts only complete entries, so a short table never lets KeywordAt read past the handle. No
// table gives 0.
SInt32 KeywordCount() {
    if (!gSpiroKeywords) return 0;
    return SInt32(std::min<Size>(GetHandleSize(gSpiroKeywords) / kSpiroKeywordSize, kSpiroKeywordCount));
}

// The index must lie in 0 to KeywordCount() - 1, as nothing is checked here. The words are copied
// out, so the result does not point into the handle.
SpiroKeyword KeywordAt(SInt32 i) {
    SpiroKeyword k;
    const UInt8* e = reinterpret_cast<const UInt8*>(*gSpiroKeywords) + i * kSpiroKeywordSize;
    // The long word is a length byte followed by its letters; the cap keeps a bad length byte from
    // reading past byte 19 of the entry.
    const UInt8 length = std::min<UInt8>(e[0], 19);
    k.longWord.assign(reinterpret_cast<const char*>(e + 1), length);
    k.shortWord.assign(reinterpret_cast<const char*>(e + kEffectShortKeywordAt), 4);
    k.param = SInt16(ReadBE16(e + 24));
    k.subList = SInt16(ReadBE16(e + 26));
    k.kind = SInt16(ReadBE16(e + 28));
    k.valueList = SInt16(ReadBE16(e + 30));
    return k;
}

// Number of slots a list can name, used both as the writer's number of passes and as the reader's
// limit on accepted names. Any other list gives 0.
SInt16 SubIndexCount(SInt16 list) {
    return list == kColorSlotList ? 2 : list == kPathSlotList ? 3 : 0;
}

// Items count from 1. An item out of range or not found gives an empty string, which WriteValue
// takes as a sign to write the number instead.
std::string ListItem(SInt16 list, SInt32 item) {
    if (item < 1 || item > 32767) return {};
    Str255 text;
    if (!GetOrvalisString(list, SInt16(item), text)) return {};
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// A value name must stay one word, because SplitWords ends an unquoted word at a blank.
std::string WithoutSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// At most three decimals, truncated, without trailing zeros or point.
std::string DecimalText(double v) {
    if (!std::isfinite(v)) v = 0;
    // The nudge keeps a value read from its own text (123.456 is 123455.99... thousandths) at its digits.
    const double thousandths = std::trunc(v * 1000 + (v >= 0 ? 1e-6 : -1e-6));
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", thousandths / 1000);
    std::string s = text;
    // Stripping stops at the point, so zeros of the whole part survive: 100.000 becomes "100." and
    // then "100", while 2.500 becomes "2.5".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A small negative value truncates to minus zero: -0.0004 prints as "-0.000", which is
    // stripped to "-0".
    if (s == "-0") s = "0";
    return s;
}

// Appends one value in the form SetSpirographFromText reads back for the same kind. The slot
// counts from 0 and is 0 for keywords without a slot list.
void WriteValue(std::string& out, const SpiroKeyword& k, const MandalaRec& r, SInt16 sub) {
    switch (k.kind) {
    case kWordWhole:
    case kWordWholeNamed: {
        const SInt32 value = GetSpirographLong(k.param, sub, &r);
        const std::string name = k.valueList ? WithoutSpaces(ListItem(k.valueList, value)) : std::string();
        out += name.empty() ? std::to_string(value) : name;
        break;
    }
    case kWordDecimal:
        out += DecimalText(GetSpirographDouble(k.param, sub, &r));
        break;
    case kWordTenths:
        // A stored 125 is written as 12.5; the reader multiplies by 10 to get 125 back.
        out += DecimalText(GetSpirographDouble(k.param, sub, &r) / 10);
        break;
    case kWordPoints: {
        const PointList& points = r.paths[sub].points;
        // An empty path still gets a value. The reader skips zero pairs at the start, so "0 0"
        // reads back as no points.
        if (points.empty()) {
            out += "0 0";
            break;
        }
        for (size_t i = 0; i < points.size(); ++i) {
            // The first point is written as 0 0 whatever it holds, so a path whose second point is
            // (10, 5) starts "0 0 10 5".
            const double x = i == 0 ? 0 : points[i].x, y = i == 0 ? 0 : points[i].y;
            out += std::to_string(SInt64(std::trunc(x))) + " " + std::to_string(SInt64(std::trunc(y))) + " ";
        }
        out.pop_back();
        break;
    }
    case kWordEndAction: {
        const SInt32 value = GetSpirographLong(k.param, sub, &r);
        const SInt32 action = value & 15;
        // Only the two named actions have names; any other value is kept as its number.
        if ((action != 0 && action != 1) || (value & ~0x1FF)) {
            out += std::to_string(value);
            break;
        }
        // The low four bits hold the action and bits 4 to 8 the flags. Actions 0 and 1 are items 2
        // and 3 of the list, the flags items 5 to 9. For example 33 is action 1 plus flag 1,
        // written as items 3 and 6.
        out += ListItem(k.valueList, action + 2);
        for (SInt32 flag = 0; flag < 5; ++flag)
            if (value & (16 << flag)) out += " " + ListItem(k.valueList, flag + 5);
        break;
    }
    case kWordBits: {
        // Bits are numbered from 1 in the text, so the value 5 is written "1 3". An empty set is
        // written "0", a number the reader ignores.
        const UInt32 bits = UInt32(GetSpirographLong(k.param, sub, &r));
        std::string list;
        for (SInt32 bit = 0; bit < 32; ++bit)
            if (bits & (1u << bit)) list += std::to_string(bit + 1) + " ";
        if (list.empty())
            list = "0";
        else
            list.pop_back();
        out += list;
        break;
    }
    default:
        SpiroDebugMessage("What kind of number is this?");
        out += "0";
        break;
    }
}

// The words of a text: separated by blanks, a word in double or single quotes may hold blanks; line
// ends separate words too. A word is cut to 255 bytes.
std::vector<std::string> SplitWords(const char* text, SInt32 length) {
    std::vector<std::string> words;
    SInt32 i = 0;
    // A zero byte counts as a blank, so text with embedded zeros is split there and not cut short.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0; };
    while (i < length) {
        while (i < length && blank(text[i]))
            ++i;
        if (i >= length) break;
        std::string word;
        if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i++];
            while (i < length && text[i] != quote) {
                // A quoted word may run over a line end; the carriage return is dropped and the
                // words on both sides join. Letters past the limit are passed over so that the
                // closing quote is still found.
                if (text[i] != '\r' && word.size() < 255) word += text[i];
                ++i;
            }
            // Steps over the closing quote. If the quote was never closed this moves one past the
            // end, which the loop condition also ends on.
            ++i;
        } else {
            while (i < length && !blank(text[i])) {
                if (word.size() < 255) word += text[i];
                ++i;
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for negative char values, which bytes above 127
    // can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(UInt8(a[i])) != std::tolower(UInt8(b[i]))) return false;
    return true;
}

// Returns the table index or -1. All short words are tried before any long word, so a word that
// fits both kinds means the short one.
SInt32 FindKeyword(const std::string& word) {
    const SInt32 count = KeywordCount();
    for (SInt32 i = 0; i < count; ++i)
        if (SameIgnoringCase(KeywordAt(i).shortWord, word)) return i;
    for (SInt32 i = 0; i < count; ++i)
        if (SameIgnoringCase(KeywordAt(i).longWord, word)) return i;
    return -1;
}

// The item number (from 1) of a name in a string list, or 0.
SInt32 FindName(SInt16 list, const std::string& word) {
    if (!list || word.empty()) return 0;
    // The match position counts from 0 and is negative when nothing matched, hence the added 1.
    // The cleanup runs in both cases.
    const SInt16 found = matchdict(list, kWholeList, kWholeList, word.c_str(), kMatchExactLettersDigits);
    MatchCleanup(list);
    return found >= 0 ? found + 1 : 0;
}

bool StartsWithLetter(const std::string& w) {
    return !w.empty() && std::isalpha(UInt8(w[0]));
}

// Judges only the start of the word: "-5", ".5" and "3x" pass, a lone "-" or "." does not. It ends
// the lists of points and bits at the next keyword.
bool LooksLikeNumber(const std::string& w) {
    if (w.empty()) return false;
    size_t i = w[0] == '-' || w[0] == '+' ? 1 : 0;
    return i < w.size() && (std::isdigit(UInt8(w[i])) || (w[i] == '.' && i + 1 < w.size()));
}

// Takes the number at the start of the word. A word without one gives 0, as do infinities and NaN.
double NumberOf(const std::string& w) {
    const double v = std::strtod(w.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;
}

// Rounds toward zero, so "-2.7" gives -2. The clamp must come before the cast, since converting a
// double outside the range of SInt32 is undefined.
SInt32 WholeOf(const std::string& w) {
    const double v = std::trunc(NumberOf(w));
    return SInt32(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Appends a random record for the reader, clearing the selection and renumbering; null when full.
MandalaRec* AppendForReading() {
    SpiroClearSelected();
    const SInt32 index = AddSpirograph(-1, nullptr);
    RenumberSpirographs();
    return SpiroRecord(index);
}

} // namespace

// Loads the table once and keeps a copy of it, so the resource itself can be released. After a
// failure the global stays null and the next call tries again.
void GetSpiroKeywords() {
    if (gSpiroKeywords) return;
    Handle table = GetResource(FourCC("SpiF"), kSpiroKeywordTable);
    if (!table) return;
    Handle copy = table;
    if (HandToHand(&copy) == noErr) gSpiroKeywords = copy;
    ReleaseResource(table);
}

// True only if the table reaches the last entry the writer uses, so that a record can be written
// in full.
bool SpiroKeywordsLoaded() {
    GetSpiroKeywords();
    return KeywordCount() > kLastWrittenKeyword;
}

std::string GetTextFromSpirograph(const MandalaRec& r, bool shortKeywords) {
    GetSpiroKeywords();
    const SInt32 count = std::min(KeywordCount(), kLastWrittenKeyword + 1);
    std::string out;
    out.reserve(3000);
    // Entry 0 is never written.
    SInt32 i = 1;
    while (i < count) {
        const SpiroKeyword first = KeywordAt(i);
        // Neighboring entries with the same slot list form a group that is written slot by slot:
        // for two path keywords A and B the order is A1 B1 A2 B2 A3 B3.
        SInt32 end = i + 1;
        if (first.subList)
            while (end < count && KeywordAt(end).subList == first.subList)
                ++end;
        const SInt16 passes = first.subList ? SubIndexCount(first.subList) : 1;
        for (SInt16 sub = 0; sub < passes; ++sub)
            for (SInt32 j = i; j < end; ++j) {
                const SpiroKeyword k = KeywordAt(j);
                out += shortKeywords ? k.shortWord : k.longWord;
                out += ' ';
                // In the short form only the first keyword of each pass names its slot; the others
                // rely on the reader keeping the last slot named.
                if (k.subList && (!shortKeywords || j == i)) out += ListItem(k.subList, sub + 1) + ' ';
                WriteValue(out, k, r, sub);
                out += "\r ";
            }
        i = end;
    }
    // Removes the blank after the last carriage return; the return itself stays.
    if (!out.empty()) out.pop_back();
    return out;
}

// Returns false if reading stopped at an unknown keyword or kind; values set before that point are
// kept. With append the text goes into a new record, otherwise into the current one.
bool SetSpirographFromText(const char* text, SInt32 length, bool append) {
    GetSpiroKeywords();
    // Without the keyword table nothing can be read, nor can the text be judged.
    if (KeywordCount() == 0) return true;
    const std::vector<std::string> words = SplitWords(text, std::max<SInt32>(length, 0));
    MandalaRec* r = nullptr;
    bool made = false;
    // With no records one is made first, and the flag then stops append from adding a second. A
    // text of a single word does not append either.
    if (gSpirographData.empty()) {
        const SInt32 index = AddSpirograph(-1, nullptr);
        r = SpiroRecord(index);
        made = true;
    }
    if (words.size() != 1 && append && !made)
        r = AppendForReading();
    else if (!r)
        r = SpiroRecord(gCurrentSpirograph);
    // Falls back to the last record. If that gives none either, the loop below is skipped.
    if (!r) r = SpiroRecord(SInt32(gSpirographData.size()) - 1);

    size_t w = 0;
    // Lives across keywords: a slot once named holds until another is named.
    SInt16 sub = 0;
    bool whole = true;
    while (r) {
        // Skips stray words such as surplus numbers, so that they are not taken for unknown
        // keywords.
        while (w < words.size() && !StartsWithLetter(words[w]))
            ++w;
        if (w >= words.size()) break;
        const SInt32 entry = FindKeyword(words[w++]);
        if (entry < 0) {
            whole = false;
            break;
        }
        const SpiroKeyword k = KeywordAt(entry);
        if (k.subList && w < words.size()) {
            const SInt32 named = FindName(k.subList, words[w]);
            // The word is used up only if it names a valid slot. Otherwise it is left to be read
            // as the value, and the earlier slot stays in force.
            if (named >= 1 && named <= SubIndexCount(k.subList)) {
                sub = SInt16(named - 1);
                ++w;
            }
        }
        if (k.kind > kWordBits || k.kind < kWordWhole) {
            SpiroDebugMessage("Unknown variable type");
            whole = false;
            break;
        }
        // The slot may come from a keyword of the other list: after the third path, a color
        // keyword without a name would ask for slot 2, and this brings it down to 1.
        const SInt16 slot = std::min<SInt16>(sub, k.subList == kColorSlotList ? 1 : 2);
        if (k.param == kSpiroCircleNumber) {
            const SInt32 n = w < words.size() ? WholeOf(words[w++]) : 0;
            // The number has already been taken from the words, so when appending, or when it is
            // not positive, it is dropped without effect.
            if (append || n <= 0) continue;
            const SInt32 wanted = std::min(n, kMaxSpirographs);
            // Adds records until the wanted one exists, then goes on reading into it: with three
            // records, number 5 adds two and selects the fifth. If adding fails, the last record
            // is used.
            while (SInt32(gSpirographData.size()) < wanted)
                if (!AppendForReading()) break;
            r = SpiroRecord(std::min(wanted, SInt32(gSpirographData.size())) - 1);
            continue;
        }
        switch (k.kind) {
        case kWordWhole:
        case kWordWholeNamed: {
            if (w >= words.size()) break;
            const std::string& word = words[w++];
            // A word starting with a letter that is not in the list ends up as 0 through WholeOf.
            const SInt32 named = StartsWithLetter(word) ? FindName(k.valueList, word) : 0;
            const SInt32 value = named ? named : WholeOf(word);
            SetSpirographValue(k.param, slot, false, value, value, r);
            break;
        }
        case kWordDecimal:
        case kWordTenths: {
            if (w >= words.size()) break;
            const double value = NumberOf(words[w++]) * (k.kind == kWordTenths ? 10 : 1);
            // The value is passed both as a decimal and as a whole number; the clamp only keeps
            // the conversion of the second within SInt32.
            SetSpirographValue(k.param, slot, false, value, SInt32(std::clamp(value, -2e9, 2e9)), r);
            break;
        }
        case kWordPoints: {
            // The points read replace the old path, even when no numbers follow the keyword.
            DeleteAllSpirographPathPoints(r, slot);
            bool added = false;
            // Path points are whole pixels.
            while (w < words.size() && LooksLikeNumber(words[w])) {
                const double x = std::trunc(NumberOf(words[w++]));
                // An odd last number gets 0 as its partner: "10 20 30" gives (10, 20) and (30, 0).
                const double y =
                    w < words.size() && LooksLikeNumber(words[w]) ? std::trunc(NumberOf(words[w++])) : 0;
                // Zero pairs are skipped only until a point is added; a later "0 0" is a real
                // point.
                if (!added && x == 0 && y == 0) continue;
                const double px = std::clamp(x, -32768.0, 32767.0), py = std::clamp(y, -32768.0, 32767.0);
                if (px != x || py != y) CountClampedSpirographValue();
                AddSpirographPathPoint(r, slot, px, py);
                added = true;
            }
            break;
        }
        case kWordEndAction: {
            if (w >= words.size()) break;
            SInt32 value = 0;
            // The first word decides the form: if it is no name, it is read as the whole number
            // the writer uses for values it cannot name.
            if (!FindName(k.valueList, words[w])) {
                value = WholeOf(words[w++]);
            } else {
                while (w < words.size()) {
                    const SInt32 item = FindName(k.valueList, words[w]);
                    // The first word that is no name ends the list and is left for the next
                    // keyword.
                    if (!item) break;
                    ++w;
                    // The last action named wins, while flags add up: item 3 and then item 6 give
                    // 1 + 32 = 33. Other items are used up without effect.
                    if (item == 2 || item == 3) value = (value & ~15) | (item - 2);
                    if (item >= 5 && item <= 9) value |= 16 << (item - 5);
                }
            }
            SetSpirographValue(k.param, slot, false, value, value, r);
            break;
        }
        case kWordBits: {
            UInt32 bits = 0;
            while (w < words.size() && LooksLikeNumber(words[w])) {
                const SInt32 n = WholeOf(words[w++]);
                // Numbers outside 1 to 32 are ignored, which also keeps the shift within the width
                // of the type.
                if (n >= 1 && n <= 32) bits |= 1u << (n - 1);
            }
            SetSpirographValue(k.param, slot, false, 0, SInt32(bits), r);
            break;
        }
        }
    }
    // Runs over all records, not only those read into, and also after reading stopped early.
    for (MandalaRec& record : gSpirographData) {
        ResetSpirographCurrents(&record, -1, kResetAll);
        record.recordChanged = true;
    }
    return whole;
}
