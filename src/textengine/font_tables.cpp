// Building, checking and applying the font table of stored styled text. Every offset and count read from a
// table is checked against its size first: tables arrive from documents written elsewhere.
#include "textengine/font_tables.h"
#include "textengine/engine_internal.h"
#include "textengine/style_scrap.h"

#include "foundation/keyword_dictionary.h"
#include "platform/memory.h"
#include "platform/text_drawing.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <vector>

namespace {

// A table is built from a record or a style scrap, then brought up to date with WEUpdateFontTable,
// and only then applied with WEUpdateStyleScrap. The header keeps the tag at byte 0, the version
// at 4 and the entry count at 8.
constexpr Size kHeaderSize = 16;
// An entry keeps the stored font at byte 0, the mapped font at 2 and, at 12, the offset of its
// name from the start of the table. Names follow the entries, each with a leading length byte.
constexpr Size kEntrySize = 16;

// Here swapped means the opposite of this machine's order, not a particular endianness; memcpy
// lets p be unaligned.
UInt32 Load32(const UInt8* p, bool swapped) {
    UInt32 v;
    std::memcpy(&v, p, 4);
    return swapped ? __builtin_bswap32(v) : v;
}

SInt16 Load16(const UInt8* p, bool swapped) {
    UInt16 v;
    std::memcpy(&v, p, 2);
    return SInt16(swapped ? __builtin_bswap16(v) : v);
}

// Tables are built big-endian, the order of stored documents; an update writes back in the table's order.
void StoreBE32(UInt8* p, UInt32 v) {
    p[0] = UInt8(v >> 24);
    p[1] = UInt8(v >> 16);
    p[2] = UInt8(v >> 8);
    p[3] = UInt8(v);
}

void Store16(UInt8* p, SInt16 v, bool swapped) {
    UInt16 u = UInt16(v);
    if (swapped) u = __builtin_bswap16(u);
    std::memcpy(p, &u, 2);
}

struct TableEntry {
    SInt16 oldFont;
    SInt16 newFont;
    Str255 name;
};

// The entries of a table after checking it; swapped tells that it was written in the other byte order.
OSErr ReadTable(Handle table, std::vector<TableEntry>* entries, bool* swapped) {
    if (!table) return nilHandleErr;
    const Size size = GetHandleSize(table);
    if (size < kHeaderSize) return weBadStyleScrapErr;
    const auto* p = reinterpret_cast<const UInt8*>(*table);
    // The tag settles the byte order: whichever reading matches applies to all later fields. On a
    // little-endian machine a big-endian table comes out as swapped.
    if (Load32(p, false) == kFontTableTag)
        *swapped = false;
    else if (Load32(p, true) == kFontTableTag)
        *swapped = true;
    else
        return weBadStyleScrapErr;
    // Only the top byte of the version counts, so any 0x01xxxxxx is accepted.
    if ((Load32(p + 4, *swapped) >> 24) != 0x01) return kFontTableVersionErr;
    const UInt32 count = Load32(p + 8, *swapped);
    // The product is taken in 64 bits because a count of 0x10000000 times 16 would wrap to 0 in 32
    // bits and pass.
    if (SInt64(count) * kEntrySize > SInt64(size - kHeaderSize)) return weBadStyleScrapErr;
    entries->clear();
    for (UInt32 i = 0; i < count; ++i) {
        const UInt8* e = p + kHeaderSize + i * kEntrySize;
        TableEntry entry{Load16(e, *swapped), Load16(e + 2, *swapped), {0}};
        const UInt32 nameOffset = Load32(e + 12, *swapped);
        // The first test makes sure that the length byte can be read before the second uses it. In
        // a table of 100 bytes, a name at 90 may have 9 letters (90 + 1 + 9 = 100) but not 10.
        if (nameOffset >= UInt32(size) || nameOffset + 1 + p[nameOffset] > UInt32(size))
            return weBadStyleScrapErr;
        // At most 256 bytes, a length byte and 255 letters, which is just what a Str255 holds.
        std::memcpy(entry.name, p + nameOffset, 1 + p[nameOffset]);
        entries->push_back(entry);
    }
    return noErr;
}

// Keeps the order of first appearance, which becomes the order of the table's entries.
void AddFont(std::vector<SInt16>* fonts, SInt16 font) {
    if (std::find(fonts->begin(), fonts->end(), font) == fonts->end()) fonts->push_back(font);
}

// Fills the handle with a table of the fonts, in their order.
OSErr FillTable(Handle fontTable, const std::vector<SInt16>& fonts, WEFontIDToNameProcPtr filter) {
    // All names are collected before the handle is touched, so an error from the filter leaves its
    // old contents alone.
    std::vector<UInt8> names;
    std::vector<UInt32> nameOffsets;
    for (SInt16 font : fonts) {
        Str255 name;
        GetFontName(font, name);
        // The filter may rewrite the name in place, so its length is read only afterwards.
        if (filter) {
            if (const OSErr err = filter(font, name); err != noErr) return err;
        }
        nameOffsets.push_back(UInt32(names.size()));
        names.insert(names.end(), name, name + 1 + name[0]);
        // Pads to a multiple of four: a name of 6 letters takes 7 bytes with its length and is
        // filled to 8, where the next one starts.
        names.resize((names.size() + 3) & ~size_t(3), 0);
    }
    const Size entriesEnd = kHeaderSize + Size(fonts.size()) * kEntrySize;
    SetHandleSize(fontTable, entriesEnd + Size(names.size()));
    if (const OSErr err = MemError(); err != noErr) return err;
    // Taken only after the resize, which may move the block.
    auto* p = reinterpret_cast<UInt8*>(*fontTable);
    // Clears the header and entry bytes that no store below fills.
    std::memset(p, 0, size_t(entriesEnd));
    const bool swapped = std::endian::native != std::endian::big;
    StoreBE32(p, kFontTableTag);
    StoreBE32(p + 4, kFontTableVersion);
    StoreBE32(p + 8, UInt32(fonts.size()));
    for (size_t i = 0; i < fonts.size(); ++i) {
        UInt8* e = p + kHeaderSize + i * kEntrySize;
        Store16(e, fonts[i], swapped);
        // A fresh table maps each font to itself, so applying it changes nothing until
        // WEUpdateFontTable has run.
        Store16(e + 2, fonts[i], swapped);
        // Every font is read as the program's one script: right-to-left runs are told apart by face.
        Store16(e + 4, 0, swapped);
        // With two fonts the entries end at 16 + 32 = 48, so a name collected at 8 is found at 56.
        StoreBE32(e + 12, UInt32(entriesEnd) + nameOffsets[i]);
    }
    if (!names.empty()) std::memcpy(p + entriesEnd, names.data(), names.size());
    return noErr;
}

} // namespace

OSErr WEBuildFontTable(Handle fontTable, WEFontIDToNameProcPtr filter, WEReference we) {
    if (!fontTable) return nilHandleErr;
    const WERec& r = RecordOf(we);
    std::vector<SInt16> fonts;
    for (SInt32 i = 0; i < r.styleCount; ++i) {
        const WEStyleEntry& entry = StylesOf(r)[i];
        // Entries with no references are free slots of the style table, and their fonts are left
        // out.
        if (entry.refCount != 0) AddFont(&fonts, entry.record.style.font);
    }
    return FillTable(fontTable, fonts, filter);
}

OSErr WEBuildStyleScrapFontTable(Handle fontTable, Handle styleScrap) {
    if (!fontTable) return nilHandleErr;
    StyleScrapShape shape;
    if (const OSErr err = CheckStyleScrap(styleScrap, &shape); err != noErr) return err;
    std::vector<SInt16> fonts;
    for (SInt32 i = 0; i < shape.count; ++i)
        AddFont(&fonts, ReadStyleScrapElement(styleScrap, shape, i).record.style.font);
    return FillTable(fontTable, fonts, nullptr);
}

// Works from copies of the entries and writes back only the mapped font, so the stored number
// stays as the key for WEUpdateStyleScrap. If the filter fails, entries handled earlier keep their
// new values.
OSErr WEUpdateFontTable(Handle fontTable, WEFontNameToIDProcPtr filter, Boolean* changed) {
    if (changed) *changed = false;
    std::vector<TableEntry> entries;
    bool swapped = false;
    if (const OSErr err = ReadTable(fontTable, &entries, &swapped); err != noErr) return err;
    Str255 systemName;
    GetFontName(systemFont, systemName);
    for (size_t i = 0; i < entries.size(); ++i) {
        TableEntry& entry = entries[i];
        SInt16 font = FindFontFamilyByName(entry.name, false);
        if (font < 0) {
            // The system font's name may not be found as a family, so it is compared by length and
            // then by letters before the application font is used.
            const bool isSystem = entry.name[0] == systemName[0] &&
                                  std::memcmp(entry.name + 1, systemName + 1, systemName[0]) == 0;
            font = isSystem ? SInt16(systemFont) : SInt16(applicationFont);
        }
        // The filter comes last, so it sees the family found or the fallback and can override
        // either.
        if (filter) {
            if (const OSErr err = filter(entry.name, entry.oldFont, &font); err != noErr) return err;
        }
        // The handle is dereferenced again for each entry, since the calls above may have moved
        // its block.
        Store16(reinterpret_cast<UInt8*>(*fontTable) + kHeaderSize + i * kEntrySize + 2, font, swapped);
        if (changed && font != entry.oldFont) *changed = true;
    }
    return noErr;
}

// Both the table and the scrap are checked before the first write, so damaged input leaves the
// scrap unchanged.
OSErr WEUpdateStyleScrap(Handle styleScrap, Handle fontTable) {
    std::vector<TableEntry> entries;
    bool swapped = false;
    if (const OSErr err = ReadTable(fontTable, &entries, &swapped); err != noErr) return err;
    StyleScrapShape shape;
    if (const OSErr err = CheckStyleScrap(styleScrap, &shape); err != noErr) return err;
    // Each run is mapped once from its stored font, so a table that swaps two numbers swaps them.
    std::map<SInt16, SInt16> remap;
    // Fonts that keep their number are left out, and if a stored font is listed twice with new
    // numbers, emplace keeps the first.
    for (const TableEntry& entry : entries)
        if (entry.oldFont != entry.newFont) remap.emplace(entry.oldFont, entry.newFont);
    for (SInt32 i = 0; i < shape.count; ++i) {
        StyleScrapElement element = ReadStyleScrapElement(styleScrap, shape, i);
        const auto found = remap.find(element.record.style.font);
        if (found == remap.end()) continue;
        element.record.style.font = found->second;
        WriteStyleScrapElement(
            reinterpret_cast<UInt8*>(*styleScrap) + shape.headerSize + i * kStyleScrapElementSize, element);
    }
    return noErr;
}
