// Code page bytes to Unicode through the C library's converters, one 256-entry table per code page, built
// on first use. Windows Latin and Mac Roman do not depend on the converters being installed.
#include "platform/code_pages.h"
#include "platform/text_encoding.h"

#include <iconv.h>

#include <array>
#include <map>
#include <string>

namespace {

using CodePageTable = std::array<char32_t, 128>;

constexpr char32_t kNoCharacter = 0xFFFD;
// A document may name any number as its code page; past this many distinct ones the rest are unknown,
// so a hostile file cannot make the cache grow.
constexpr size_t kMostCodePages = 32;

CodePageTable WindowsLatinTable() {
    CodePageTable table{};
    for (int i = 0; i < 128; ++i)
        table[size_t(i)] = WindowsLatinToUnicode(UInt8(0x80 + i));
    return table;
}

CodePageTable ConverterTable(int codePage, bool* known) {
    CodePageTable table;
    table.fill(kNoCharacter);
    *known = false;
    const std::string name = "CP" + std::to_string(codePage);
    iconv_t converter = iconv_open("UTF-32LE", name.c_str());
    if (converter == iconv_t(-1)) return table;
    *known = true;
    for (int i = 0; i < 128; ++i) {
        char in = char(0x80 + i);
        unsigned char out[8] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = 1, outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || outLeft != 4) continue;
        table[size_t(i)] = char32_t(out[0] | (out[1] << 8) | (out[2] << 16) | (UInt32(out[3]) << 24));
    }
    iconv_close(converter);
    return table;
}

const CodePageTable* TableFor(int codePage) {
    static std::map<int, CodePageTable> tables;
    static std::map<int, bool> unknown;
    if (auto found = tables.find(codePage); found != tables.end()) return &found->second;
    if (unknown.count(codePage)) return nullptr;
    if (tables.size() + unknown.size() >= kMostCodePages) return nullptr;
    bool known = true;
    CodePageTable table =
        codePage == kCodePageWindowsLatin ? WindowsLatinTable() : ConverterTable(codePage, &known);
    if (!known) {
        unknown[codePage] = true;
        return nullptr;
    }
    return &tables.emplace(codePage, table).first->second;
}

} // namespace

char32_t CodePageCharacter(int codePage, UInt8 byte) {
    if (byte < 0x80) return byte;
    if (codePage == kCodePageMacRoman) return MacRomanToUnicode(byte);
    const CodePageTable* table = TableFor(codePage);
    return table ? (*table)[byte - 0x80] : kNoCharacter;
}

bool IsCodePageLeadByte(int codePage, UInt8 byte) {
    switch (codePage) {
    case 932: // Shift JIS: the half-width katakana between the two lead ranges are single bytes
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
        return byte >= 0x81 && byte <= 0xFE;
    default:
        return false;
    }
}

char32_t CodePagePairCharacter(int codePage, UInt8 lead, UInt8 trail) {
    if (!IsCodePageLeadByte(codePage, lead)) return kNoCharacter;
    // One converter per code page, kept until the program ends (and then closed): a document of thousands
    // of characters asks for each.
    struct Converters {
        std::map<int, iconv_t> byCodePage;
        ~Converters() {
            for (const auto& entry : byCodePage)
                if (entry.second != iconv_t(-1)) iconv_close(entry.second);
        }
    };
    static Converters converters;
    auto found = converters.byCodePage.find(codePage);
    if (found == converters.byCodePage.end()) {
        const std::string name = "CP" + std::to_string(codePage);
        found = converters.byCodePage.emplace(codePage, iconv_open("UTF-32LE", name.c_str())).first;
    }
    if (found->second == iconv_t(-1)) return kNoCharacter;
    char in[2] = {char(lead), char(trail)};
    unsigned char out[8] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 2, outLeft = sizeof out;
    iconv(found->second, nullptr, nullptr, nullptr, nullptr);
    if (iconv(found->second, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0 || outLeft != 4)
        return kNoCharacter;
    return char32_t(out[0] | (out[1] << 8) | (out[2] << 16) | (UInt32(out[3]) << 24));
}
