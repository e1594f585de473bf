// The keyword text form of overlays, as documents and ".text" files store them: the keyword table, the
// writer and the reader. The reader takes text from anywhere: every value goes through the clamping
// setters, and a word it does not know ends the reading with what was read kept.
#include "effects/effect_keywords.h"
#include "effects/effects.h"
#include "effects/overlays.h"
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/file_reach.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "resource_names.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

namespace {

constexpr ResID kOverlayKeywordTableID = kOverlayKeywordTable;

// The entries the writer uses.
enum : SInt32 {
    kLayerEntry = 1, // + layer
    kPositionEntry = 4,
    kAlignmentEntry = 6,
    kWidthEntry = 10,
    kHeightEntry = 11,
    kScrollEntry = 12,
    kFlowEntry = 14,
    kEffectEntry = 15, // + effect
    kPercentEntry = 19,
};

std::string KeywordText(SInt32 entry, bool shortKeywords) {
    OverlayKeyword keyword;
    if (!OverlayKeywordAt(entry, &keyword)) return {};
    return shortKeywords ? keyword.shortWord : keyword.longWord;
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(UInt8(x)) == std::tolower(UInt8(y));
           });
}

std::optional<SInt32> FindKeyword(std::string_view word) {
    OverlayKeyword keyword;
    for (SInt32 i = 0; OverlayKeywordAt(i, &keyword); ++i)
        if (SameWord(word, keyword.shortWord)) return i;
    for (SInt32 i = 0; OverlayKeywordAt(i, &keyword); ++i)
        if (SameWord(word, keyword.longWord)) return i;
    return std::nullopt;
}

// Words separated by blanks, returns and commas; a double-quoted name is one word, kept with its
// opening quote.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ','; };
    while (i < text.size()) {
        if (blank(text[i])) {
            ++i;
            continue;
        }
        const size_t start = i;
        if (text[i] == '"') {
            const size_t close = text.find('"', i + 1);
            i = close == std::string_view::npos ? text.size() : close + 1;
            words.push_back(
                text.substr(start, (close == std::string_view::npos ? text.size() : close) - start));
            continue;
        }
        while (i < text.size() && !blank(text[i]))
            ++i;
        words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::optional<SInt32> ParseNumber(std::string_view word) {
    if (word.empty()) return std::nullopt;
    size_t i = 0;
    const bool negative = word[0] == '-';
    if (negative || word[0] == '+') ++i;
    if (i == word.size()) return std::nullopt;
    SInt64 value = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return std::nullopt;
        value = std::min<SInt64>(value * 10 + (word[i] - '0'), SInt64(1) << 40);
    }
    value = negative ? -value : value;
    return SInt32(std::clamp<SInt64>(value, INT32_MIN, INT32_MAX));
}

// The parameters a number read from text may set: the plain numeric fields, never an action, a name,
// a colour, a rectangle, a world or the overlay's number (which follows its place).
bool NumberMaySet(SInt16 id) {
    switch (id) {
    case kOvLayer:
    case kOvPositionKind:
    case kOvX:
    case kOvY:
    case kOvTextOffset:
    case kOvAlignment:
    case kOvScrollsWithText:
    case kOvTextFlowsAround:
    case kOvEffect:
    case kOvSlotActive:
    case kOvSlotKind:
    case kOvSlotPercent:
    case kOvSelected:
    case kOvSpare:
    case kOvWidth:
    case kOvHeight:
        return true;
    default:
        return false;
    }
}

void SetFromText(SInt16 id, SInt16 sub, SInt16 whatChanged, SInt32 value, OverlayRec* record) {
    if (NumberMaySet(id)) SetOverlayValue(OverlayParam(id), sub, whatChanged, value, record);
}

class OverlayTextReader {
  public:
    OverlayTextReader(std::span<const std::string_view> words, OverlayRec* record)
        : words_(words), record_(record) {}

    // False when a word was not understood.
    bool Read() {
        while (at_ < words_.size()) {
            const std::string_view word = words_[at_++];
            if (word.empty() || !std::isalpha(UInt8(word[0]))) continue;
            const std::optional<SInt32> entry = FindKeyword(word);
            if (!entry) return false;
            OverlayKeyword k;
            OverlayKeywordAt(*entry, &k);
            if (!ReadKeyword(*entry, k)) return false;
        }
        return true;
    }

    bool pictureChanged() const { return pictureChanged_; }
    bool sizeChanged() const { return sizeChanged_; }

  private:
    std::optional<SInt32> NextNumber() {
        if (at_ >= words_.size()) return std::nullopt;
        const std::optional<SInt32> n = ParseNumber(words_[at_]);
        if (n) ++at_;
        return n;
    }

    // "#n" or "# n" after a keyword.
    std::optional<SInt32> SlotMark() {
        if (at_ >= words_.size() || words_[at_].empty() || words_[at_][0] != '#') return std::nullopt;
        const std::string_view rest = words_[at_].substr(1);
        if (!rest.empty()) {
            const std::optional<SInt32> n = ParseNumber(rest);
            if (n) ++at_;
            return n;
        }
        if (at_ + 1 < words_.size())
            if (const std::optional<SInt32> n = ParseNumber(words_[at_ + 1])) {
                at_ += 2;
                return n;
            }
        return std::nullopt;
    }

    bool ReadKeyword(SInt32 entry, const OverlayKeyword& k) {
        switch (k.kind) {
        case 0:
            SetFromText(k.firstParam, 0, 255, k.value, record_);
            return true;
        case 1: {
            SetFromText(k.firstParam, 0, 255, k.value, record_);
            SlotMark(); // the overlay number follows its place
            if (at_ >= words_.size()) return true;
            std::string_view name = words_[at_++];
            if (!name.empty() && name[0] == '"') name.remove_prefix(1);
            SetOverlayPictureName(record_, name);
            pictureChanged_ = true;
            return true;
        }
        case 2: {
            SetFromText(k.firstParam, 0, 255, k.value, record_);
            const std::optional<SInt32> h = NextNumber(), v = NextNumber();
            if (!h || !v) return false;
            SetFromText(k.secondParam, 0, 255, *h, record_);
            SetFromText(SInt16(k.secondParam + 1), 0, 255, *v, record_);
            return true;
        }
        case 3: {
            SetFromText(k.firstParam, 0, 255, k.value, record_);
            const std::optional<SInt32> offset = NextNumber();
            if (!offset) return false;
            SetFromText(k.secondParam, 0, 255, *offset, record_);
            return true;
        }
        case 4: {
            const std::optional<SInt32> mark = SlotMark();
            SInt32 slot = mark ? *mark : nextSlot_;
            if (slot < 0 || slot >= kOverlaySlotCount) slot = 0;
            nextSlot_ = slot + 1;
            slot_ = SInt16(slot);
            SetFromText(k.firstParam, 0, 255, k.value, record_);
            SetFromText(kOvSlotActive, slot_, 132, 1, record_);
            RGBColor color{};
            UInt16* parts[3] = {&color.red, &color.green, &color.blue};
            for (UInt16* part : parts) {
                const std::optional<SInt32> n = NextNumber();
                if (!n) return false;
                *part = UInt16(std::clamp<SInt32>(*n, 0, 65535));
            }
            SetOverlaySlotColor(record_, slot_, color);
            return true;
        }
        case 5: {
            SInt16 slot = slot_;
            if (const std::optional<SInt32> mark = SlotMark()) {
                slot = SInt16(std::clamp<SInt32>(*mark, -1, kOverlaySlotCount));
                if (slot < 0 || slot >= kOverlaySlotCount) slot = 0;
            }
            const std::optional<SInt32> n = NextNumber();
            if (!n) return false;
            SetFromText(k.secondParam, slot, 228, *n, record_);
            if (entry == kWidthEntry || entry == kHeightEntry) sizeChanged_ = true;
            return true;
        }
        default:
            return false;
        }
    }

    std::span<const std::string_view> words_;
    OverlayRec* record_;
    size_t at_ = 0;
    SInt32 nextSlot_ = 0;
    SInt16 slot_ = 0;
    bool pictureChanged_ = false;
    bool sizeChanged_ = false;
};

// A picture name read from outside that has folders in it may only lead inside `home` (the folder the
// text came from) or the program's own folders, and is never read relative to the folder the program
// was started from. A name leading elsewhere keeps only its file name, which is looked for where
// pictures are as any bare name is; false then. Names are Mac Roman.
bool KeepPictureNameInReach(OverlayRec* record, const std::string& home) {
    const std::string& name = record->pictureName;
    if (name.find('/') == std::string::npos) return true;
    const std::string fileName = name.substr(name.rfind('/') + 1);
    std::string path;
    switch (FindFileInReach(MacRomanToUtf8(name), home, &path)) {
    case Reach::kFound:
        SetOverlayPictureName(record, Utf8ToMacRoman(path));
        return true;
    case Reach::kNotFound:
        // Missing where it was named: a full path stays as it is; a relative one is taken from home.
        if (name.front() != '/')
            SetOverlayPictureName(record, home.empty() ? fileName : Utf8ToMacRoman(home) + name);
        return true;
    case Reach::kRefused:
        break;
    }
    SetOverlayPictureName(record, fileName);
    return false;
}

} // namespace

std::string RefusedOverlayPictureMessage(const std::string& name, const std::string& where) {
    return "The overlay picture \"" + name + "\"" + (where.empty() ? "" : " named in \"" + where + "\"") +
           " lies outside the folder it came from and the program's own folders, so it was not opened; a "
           "picture of the same file name is looked for in the usual picture folders instead.";
}

void GetOverlayKeywords() {
    if (gOverlayKeywords) return;
    Handle table = GetResource(FourCC("OvrF"), kOverlayKeywordTableID);
    if (!table) return;
    DetachResource(table);
    gOverlayKeywords = table;
}

bool OverlayKeywordAt(SInt32 index, OverlayKeyword* keyword) {
    GetOverlayKeywords();
    if (!gOverlayKeywords || index < 0) return false;
    const Size size = GetHandleSize(gOverlayKeywords);
    if (Size(index + 1) * kOverlayKeywordSize > size) return false;
    const UInt8* p = reinterpret_cast<const UInt8*>(*gOverlayKeywords) + index * kOverlayKeywordSize;
    const size_t length = std::min<size_t>(p[0], 19);
    keyword->longWord.assign(reinterpret_cast<const char*>(p + 1), length);
    keyword->shortWord.assign(reinterpret_cast<const char*>(p + kEffectShortKeywordAt), 4);
    keyword->firstParam = SInt16(ReadBE32(p + 24) & 0xFFFF);
    keyword->value = SInt32(ReadBE32(p + 32));
    keyword->kind = SInt32(ReadBE32(p + 36));
    keyword->secondParam = SInt16(ReadBE32(p + 40) & 0xFFFF);
    return true;
}

std::string GetStringFromOverlay(const OverlayRec& r, bool shortKeywords, bool fileNameOnly) {
    if (KeywordText(0, shortKeywords).empty()) return {};
    std::string out;
    const auto word = [&](SInt32 entry) { out += KeywordText(entry, shortKeywords) + ' '; };
    const auto number = [&](SInt32 n) { out += std::to_string(n) + ' '; };
    word(kLayerEntry + std::clamp<SInt32>(r.layer, 1, 2));
    out += '#' + std::to_string(r.number) + ' ';
    std::string name = r.pictureName.empty() ? GetDefaultOverlayPictureName() : r.pictureName;
    // The list shows a picture by its file's name, whichever separator its folders are written with.
    if (fileNameOnly && name.find_last_of(":/") != std::string::npos)
        name = name.substr(name.find_last_of(":/") + 1);
    // A quote would end the name early: the reader takes the name up to the next one.
    std::replace(name.begin(), name.end(), '"', '\'');
    out += '"' + name + "\" ";
    const SInt32 kind = std::clamp<SInt32>(r.positionKind, 0, 1);
    word(kPositionEntry + kind);
    if (kind == 0) {
        number(r.x);
        number(r.y);
    } else {
        number(r.textOffset);
    }
    word(kAlignmentEntry + std::clamp<SInt32>(r.alignment, 0, 3));
    word(kWidthEntry);
    number(r.pictureRect.right - r.pictureRect.left);
    word(kHeightEntry);
    number(r.pictureRect.bottom - r.pictureRect.top);
    word(kScrollEntry + (r.scrollsWithText ? 1 : 0));
    word(kFlowEntry + (r.textFlowsAround ? 1 : 0));
    for (const OverlayEffectSlot& slot : r.slots) {
        if (!slot.active) break;
        const SInt32 effect = std::clamp<SInt32>(r.effect, 1, 3);
        word(kEffectEntry + effect);
        if (effect > 1) {
            number(slot.color.red);
            number(slot.color.green);
            number(slot.color.blue);
        }
        word(kPercentEntry);
        number(slot.percent);
    }
    return out;
}

bool SetOverlayFromTextHandle(std::span<const UInt8> text, bool append, const std::string* home,
                              std::string* refused) {
    // Without the keyword table no word can be read.
    GetOverlayKeywords();
    if (!gOverlayKeywords) return false;
    const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
    const std::vector<std::string_view> words = SplitWords(view);
    bool added = false;
    // A new overlay's picture is read once the text has named it.
    if (gOverlayList.empty()) {
        AddOverlay(0, nullptr, false);
        added = true;
    } else if (words.size() != 1 && append) {
        OverlayClearSelected();
        AddOverlay(SInt32(gOverlayList.size()), nullptr, false);
        RenumberOverlays();
        added = true;
    }
    OverlayRec* record = OverlayAt(gCurrentOverlay);
    if (!record) return false;
    OverlayTextReader reader(words, record);
    const bool whole = reader.Read();
    if (reader.pictureChanged()) {
        const std::string named = record->pictureName;
        if (!KeepPictureNameInReach(record, home ? *home : ScriptHome())) {
            if (!refused)
                DoErrorMessageText(RefusedOverlayPictureMessage(named, ""));
            else if (refused->empty())
                *refused = named;
        }
    }
    // The picture is read once, at the size the text asks for.
    if (reader.pictureChanged() || reader.sizeChanged() || added)
        ReloadOverlayPicture(record, reader.sizeChanged());
    ExternalOverlaySetValues(230);
    return whole;
}

std::vector<std::span<const UInt8>> SplitOverlayBlocks(std::span<const UInt8> file) {
    std::vector<std::span<const UInt8>> blocks;
    if (file.size() < 8) return blocks;
    const std::span<const UInt8> separator = file.first(8);
    // A picture name between quotes may hold anything, the separator too: it splits only outside them.
    bool quoted = false;
    size_t start = 8;
    for (size_t i = 8; i < file.size(); ++i) {
        if (file[i] == '"') quoted = !quoted;
        if (quoted || i + 8 > file.size() ||
            !std::equal(separator.begin(), separator.end(), file.begin() + long(i)))
            continue;
        blocks.push_back(file.subspan(start, i - start));
        start = i + 8;
        i += 7;
    }
    blocks.push_back(file.subspan(start));
    return blocks;
}

std::vector<UInt8> OverlayFileBytes() {
    std::vector<UInt8> bytes;
    for (const OverlayRec& record : gOverlayList) {
        const std::string text = GetStringFromOverlay(record, true, false);
        for (char c : std::string_view("Over0001"))
            bytes.push_back(UInt8(c));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

bool ReadOverlayFileBytes(std::span<const UInt8> file, const std::string* home, std::string* refused) {
    bool whole = true;
    for (std::span<const UInt8> block : SplitOverlayBlocks(file))
        whole = SetOverlayFromTextHandle(block, true, home, refused) && whole;
    return whole;
}
