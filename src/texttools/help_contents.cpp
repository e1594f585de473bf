// The help document's contents: reading its bookmark list and names from outside bytes, the titles of
// its bookmarks and the contents page made from them.
#include "texttools/help_contents.h"

#include "foundation/error_dialog.h"
#include "platform/bytes.h"
#include "platform/resources.h"
#include "scroll/doc_resource_header.h"
#include "session/prompter_calls.h"

#include <algorithm>

namespace {

// Turns the stored bookmark list and names of a help document into a clickable contents page.
// LoadHelpContentsResources fetches both resources and has the two readers decode them into
// vectors that share one slot index. BuildHelpContentsPage then makes a title line and a record
// for each slot, and HelpContentsEntryAt maps a page offset back to the record's index. Slots are
// therefore never dropped or reordered: an unset bookmark stays in place as -1.
constexpr size_t kHeader = kDocResourceHeaderSize;
constexpr SInt32 kTitleLength = 20;

enum class Order { kNone, kBig, kLittle };

// Our side resources begin with their tag in the byte order of the machine that wrote them.
Order HeaderOrder(std::span<const UInt8> bytes) {
    // Guards the four tag bytes read below, and lets the readers subtract kHeader from the size
    // without wrapping once an order is found.
    if (bytes.size() < kHeader) return Order::kNone;
    if (ReadBE32(bytes.data()) == kBookmarkTag) return Order::kBig;
    const UInt32 little =
        UInt32(bytes[0]) | UInt32(bytes[1]) << 8 | UInt32(bytes[2]) << 16 | UInt32(bytes[3]) << 24;
    return little == kBookmarkTag ? Order::kLittle : Order::kNone;
}

// Needs four readable bytes and an order other than kNone, which would be taken as little-endian;
// the readers refuse kNone first.
UInt32 Read32(const UInt8* p, Order order) {
    const UInt32 big = ReadBE32(p);
    return order == Order::kBig ? big : SwapBytes32(big);
}

UInt16 Read16(const UInt8* p, Order order) {
    const UInt16 big = ReadBE16(p);
    return order == Order::kBig ? big : SwapBytes16(big);
}

void ReportDamaged(ResType type, const std::string& documentName) {
    DoErrorMessageText("Part of the help document \"" + documentName + "\" is damaged (" +
                       SideDataDescription(type) + "); it is shown without that part.");
}

// The view points into the handle's own block, so it must be used up before the resource is
// released.
std::span<const UInt8> BytesOf(Handle handle) {
    if (!handle || !*handle) return {};
    return {reinterpret_cast<const UInt8*>(*handle), size_t(GetHandleSize(handle))};
}

} // namespace

bool ReadHelpBookmarkList(std::span<const UInt8> bytes, SInt32 textLength, std::vector<SInt32>& offsets) {
    offsets.clear();
    const Order order = HeaderOrder(bytes);
    if (order == Order::kNone || (bytes.size() - kHeader) % 4 != 0) return false;
    for (size_t at = kHeader; at < bytes.size(); at += 4) {
        const SInt32 offset = SInt32(Read32(bytes.data() + at, order));
        // An offset equal to textLength is kept: it opens an empty section at the end of the text.
        offsets.push_back(offset >= 0 && offset <= textLength ? offset : -1);
    }
    return true;
}

bool ReadHelpBookmarkNames(std::span<const UInt8> bytes, std::vector<std::string>& names) {
    names.clear();
    // A missing or header-only resource counts as having no names, and its tag is not checked.
    if (bytes.size() <= kHeader) return true;
    const Order order = HeaderOrder(bytes);
    if (order == Order::kNone || bytes.size() < kHeader + 2) return false;
    const SInt16 count = SInt16(Read16(bytes.data() + kHeader, order));
    if (count < 0) return false;
    size_t at = kHeader + 2;
    for (SInt16 i = 0; i < count; ++i) {
        if (at >= bytes.size()) return false;
        const size_t length = bytes[at];
        // Written as a subtraction so that it cannot overflow; at is below the size here. With 20
        // bytes, at 15 and length 5, only 4 bytes remain, so the reader stops and keeps the names
        // already read.
        if (length > bytes.size() - at - 1) return false;
        names.emplace_back(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
        at += 1 + length;
    }
    return true;
}

std::string HelpTextAtCharacter(std::string_view text, SInt32 offset, SInt32 count, std::string_view none) {
    if (offset < 0 || size_t(offset) >= text.size() || count <= 0) return std::string(none);
    const size_t taken = std::min({size_t(count), size_t(255), text.size() - size_t(offset)});
    std::string result(text.substr(size_t(offset), taken));
    for (char& c : result)
        if (!IsPrintable(UInt8(c))) c = '.';
    return result;
}

std::string HelpBookmarkTitle(std::string_view text, const std::vector<SInt32>& offsets,
                              const std::vector<std::string>& names, size_t slot, std::string_view none) {
    if (slot < names.size() && !names[slot].empty()) return names[slot];
    // A slot beyond the list is treated like an unset bookmark and gets the `none` title.
    const SInt32 offset = slot < offsets.size() ? offsets[slot] : -1;
    return HelpTextAtCharacter(text, offset, kTitleLength, none);
}

HelpContentsPage BuildHelpContentsPage(std::string_view heading, std::string_view text,
                                       const std::vector<SInt32>& offsets,
                                       const std::vector<std::string>& names, std::string_view none) {
    HelpContentsPage page;
    page.text.append(heading).push_back('\r');
    const SInt32 textLength = SInt32(std::min(text.size(), size_t(0x7fffffff)));
    for (size_t slot = 0; slot < offsets.size(); ++slot) {
        // Offsets are taken from the growing page text. After the heading "Contents" and its line
        // break the first entry starts at 9; the title "Intro" makes it end at 15.
        HelpContentsRecord record{SInt32(page.text.size()), 0, -1, -1};
        page.text.append(HelpBookmarkTitle(text, offsets, names, slot, none)).push_back('\r');
        record.entryEnd = SInt32(page.text.size());
        const SInt32 start = offsets[slot];
        if (start >= 0 && start <= textLength) {
            record.sectionStart = start;
            record.sectionEnd = textLength;
            for (size_t later = slot + 1; later < offsets.size(); ++later) {
                // Earlier offsets are skipped, so a section never ends before it starts. With
                // offsets 100, 40, 300 and a text of 500, the sections are 100-300, 40-300 and
                // 300-500. Two equal offsets give the first of them an empty section.
                if (offsets[later] >= start && offsets[later] <= textLength) {
                    record.sectionEnd = offsets[later];
                    break;
                }
            }
        }
        page.records.push_back(record);
    }
    return page;
}

SInt32 HelpContentsEntryAt(const HelpContentsPage& page, SInt32 offset) {
    // Ends are exclusive, so an offset on a line break still belongs to that line's entry, and the
    // next one to the following entry.
    for (size_t i = 0; i < page.records.size(); ++i)
        if (offset >= page.records[i].entryStart && offset < page.records[i].entryEnd) return SInt32(i);
    return -1;
}

RGBColor HelpContentsEntryColor(size_t) {
    // Every entry in one dark blue, which reads as something to click and stays readable on white.
    return RGBColor{0, 0x2800, 0x9000};
}

bool LoadHelpContentsResources(const std::string& documentName, SInt32 textLength,
                               std::vector<SInt32>& offsets, std::vector<std::string>& names) {
    offsets.clear();
    names.clear();
    Handle list = Get1Resource(kBookmarkTag, 128);
    // A document without a bookmark list is normal and goes unreported.
    if (!list) return false;
    const bool listSound = ReadHelpBookmarkList(BytesOf(list), textLength, offsets);
    ReleaseResource(list);
    if (!listSound) {
        ReportDamaged(kBookmarkTag, documentName);
        return false;
    }
    Handle stored = Get1Resource(FourCC("BmkN"), 128);
    if (stored) {
        // Damaged names do not fail the load: those read before the damage stay, and the other
        // slots take their titles from the text.
        if (!ReadHelpBookmarkNames(BytesOf(stored), names)) ReportDamaged(FourCC("BmkN"), documentName);
        ReleaseResource(stored);
    }
    // A sound list with no slots also answers false, as there is nothing to list.
    return !offsets.empty();
}
