// The document resource header and the checks that bring a document's side resources into this
// machine's byte order; the bookmark list check also converts lists written before the header existed.
#include "scroll/doc_resource_header.h"

#include "platform/bytes.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/text_link_state.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Copying the bytes lets the value sit at any address, aligned or not.
UInt32 ReadNative32(const UInt8* p) {
    UInt32 value;
    std::memcpy(&value, p, 4);
    return value;
}

void WriteNative32(UInt8* p, UInt32 value) {
    std::memcpy(p, &value, 4);
}

void Swap32At(UInt8* p) {
    WriteNative32(p, SwapBytes32(ReadNative32(p)));
}

void Swap16At(UInt8* p) {
    std::swap(p[0], p[1]);
}

void MarkConvertedDocumentChanged(bool markChanged) {
    if (!markChanged) return;
    MarkDocumentChangedOnOpening();
}

// The order in which a tag was found, relative to this machine; kNone also covers a missing or too
// short resource.
enum class HeaderOrder { kNone, kNative, kSwapped };

// Resources are stored big-endian; one found in the other order came from an older writer, and the
// document is marked changed so that the next save stores it as it should be.
bool StoredOutOfOrder(HeaderOrder order) {
    if (order == HeaderOrder::kNone) return false;
    // On a little-endian machine kNative means the bytes were stored little-endian, so the answer
    // is true, while kSwapped means proper big-endian storage and gives false. On a big-endian
    // machine both answers turn round.
    return (order == HeaderOrder::kNative) != (std::endian::native == std::endian::big);
}

// Rewrites a 32-bit or 16-bit unit of this machine's order as big-endian.
void Native32ToBig(UInt8* p) {
    WriteBE32(p, ReadNative32(p));
}
void Native16ToBig(UInt8* p) {
    UInt16 value;
    std::memcpy(&value, p, 2);
    WriteBE16(p, value);
}

// Recognises the tag in either order; a swapped header is left swapped into this machine's order, a
// foreign one is left as it was.
HeaderOrder TestHeaderTag(Handle handle, ResType tag, ResType otherTag = 0) {
    if (!handle || GetHandleSize(handle) < kDocResourceHeaderSize) return HeaderOrder::kNone;
    UInt8* bytes = reinterpret_cast<UInt8*>(*handle);
    const UInt32 first = ReadNative32(bytes);
    // An otherTag of 0 means there is no second tag; without that test, a resource starting with
    // four zero bytes would match it.
    if (first == tag || (otherTag && first == otherTag)) return HeaderOrder::kNative;
    const UInt32 swapped = SwapBytes32(first);
    if (swapped != tag && !(otherTag && swapped == otherTag)) return HeaderOrder::kNone;
    WriteNative32(bytes, swapped);
    // The version is swapped along with the tag, but the content is not: that is left to the
    // caller. A second test of the same handle would answer kNative, so the first answer has to be
    // kept.
    Swap32At(bytes + 4);
    return HeaderOrder::kSwapped;
}

bool HasCurrentVersion(Handle handle) {
    // Needs a handle that TestHeaderTag has accepted: that guarantees the eight bytes and puts the
    // version in this machine's order.
    return ReadNative32(reinterpret_cast<const UInt8*>(*handle) + 4) == kDocResourceVersion;
}

// The check shared by the resources whose content after the header belongs to the subsystem reading it.
SInt16 CheckHeaderOnly(Handle handle, ResType tag, bool markChanged) {
    const HeaderOrder order = TestHeaderTag(handle, tag);
    if (order == HeaderOrder::kNone || !HasCurrentVersion(handle)) return 0;
    if (StoredOutOfOrder(order)) MarkConvertedDocumentChanged(markChanged);
    return 1;
}

// With no header to tell the format, the size and the values have to: a list of 32-bit entries in
// the right order ascends and stays within the text.
void ConvertHeaderlessBookmarks(Handle* handle, bool markChanged) {
    const Size size = GetHandleSize(*handle);
    if (size == 0) return;
    const Size textSize = myTextResource ? GetHandleSize(myTextResource) : 0;
    // Six bytes can only be three 16-bit entries, but eight could be four narrow or two wide ones,
    // so they are read as wide and judged by their values.
    const bool looks16 = size < 4 || size % 4 != 0;
    bool notAscending = false;
    bool outOfRange = false;
    SInt32 previous = 0;
    const UInt8* bytes = reinterpret_cast<const UInt8*>(**handle);
    for (Size i = 0; i < size / 4 && !(looks16 && notAscending); ++i) {
        const SInt32 entry = SInt32(ReadNative32(bytes + i * 4));
        if (entry < previous) notAscending = true;
        // Wrong byte order usually shows here: 256 read in the other order is 65536, past the end
        // of a 1000-byte text.
        if (entry < 0 || entry > textSize) outOfRange = true;
        previous = entry;
    }
    // A list that passes every test is left untouched, and PleaseConvertBookmarks is not called.
    if (!looks16 && !notAscending && !outOfRange) return;

    bool widen = false;
    bool swap = false;
    if (!PleaseConvertBookmarks(looks16, notAscending, outOfRange, &widen, &swap)) return;
    // A 16-bit list from the other order is swapped before it is widened, so that the sign extension
    // sees the real values.
    if (swap && looks16) {
        SwapBookmarks(*handle, true, 0);
        MarkConvertedDocumentChanged(markChanged);
    }
    if (widen) {
        // Each two-byte entry becomes four bytes, so 6 bytes grow to 12; an odd last byte is
        // dropped.
        Handle wide = NewHandle((size / 2) * 4);
        if (!wide) return;
        // The address is taken only after NewHandle, since an allocation can move the block a
        // handle refers to.
        const UInt8* narrow = reinterpret_cast<const UInt8*>(**handle);
        for (Size i = 0; i < size / 2; ++i) {
            SInt16 entry;
            std::memcpy(&entry, narrow + i * 2, 2);
            WriteNative32(reinterpret_cast<UInt8*>(*wide) + i * 4, UInt32(SInt32(entry)));
        }
        // The caller's handle is replaced, so any other copy of the old one is no longer valid.
        DisposeHandle(*handle);
        *handle = wide;
        MarkConvertedDocumentChanged(markChanged);
    }
    if (swap && !looks16) {
        SwapBookmarks(*handle, false, 0);
        MarkConvertedDocumentChanged(markChanged);
    }
}

} // namespace

void WriteDocResourceHeader(UInt8* out, ResType tag) {
    WriteBE32(out, tag);
    WriteBE32(out + 4, kDocResourceVersion);
}

// Converts the entries only, as WriteDocResourceHeader already writes the header big-endian. Run
// it once per resource: on a little-endian machine a second run would turn the entries back.
void PutBookmarksInStoredOrder(Handle resource) {
    if (!resource) return;
    UInt8* bytes = reinterpret_cast<UInt8*>(*resource);
    for (Size at = kDocResourceHeaderSize; at + 4 <= GetHandleSize(resource); at += 4)
        Native32ToBig(bytes + at);
}

void PutBookmarkNamesInStoredOrder(Handle resource) {
    if (!resource || GetHandleSize(resource) < kDocResourceHeaderSize + 2) return;
    // Only the 16-bit value right after the header is converted; the bytes after it stay as they
    // are.
    Native16ToBig(reinterpret_cast<UInt8*>(*resource) + kDocResourceHeaderSize);
}

void PutTabsInStoredOrder(Handle resource) {
    if (!resource) return;
    UInt8* bytes = reinterpret_cast<UInt8*>(*resource);
    const Size size = GetHandleSize(resource);
    if (size >= 16) {
        Native32ToBig(bytes + 8);
        Native32ToBig(bytes + 12);
    }
    // Every stop slot is written, used or not, so the stored list is the whole list in one order.
    for (Size at = 16; at + 2 <= size && at < 216; at += 2)
        Native16ToBig(bytes + at);
}

DocResourceHeader ReadDocResourceHeader(const UInt8* in) {
    return {ReadNative32(in), ReadNative32(in + 4)};
}

// first counts entries, not bytes: 2 starts at byte 4 for 16-bit entries and at byte 8 for 32-bit
// ones. A negative first swaps nothing, and leftover bytes too few for an entry are left alone.
void SwapBookmarks(Handle handle, bool as16, SInt32 first) {
    if (!handle) return;
    const Size unit = as16 ? 2 : 4;
    UInt8* bytes = reinterpret_cast<UInt8*>(*handle);
    for (Size at = Size(first) * unit; at >= 0 && at + unit <= GetHandleSize(handle); at += unit) {
        if (as16)
            Swap16At(bytes + at);
        else
            Swap32At(bytes + at);
    }
}

void CheckBookmarkCompatibility(Handle* handle, bool markChanged) {
    if (!handle || !*handle) return;
    const HeaderOrder order = TestHeaderTag(*handle, kBookmarkTag);
    if (order == HeaderOrder::kNone) {
        ConvertHeaderlessBookmarks(handle, markChanged);
        return;
    }
    const Size contentSize = GetHandleSize(*handle) - kDocResourceHeaderSize;
    Handle content = NewHandle(contentSize);
    if (!content) return;
    // From here on the caller holds bare 32-bit entries: the header is stripped, and the old
    // handle is disposed of once its content is copied.
    BlockMove(**handle + kDocResourceHeaderSize, *content, contentSize);
    DisposeHandle(*handle);
    *handle = content;
    if (order == HeaderOrder::kSwapped) SwapBookmarks(content, false, 0);
    if (StoredOutOfOrder(order)) MarkConvertedDocumentChanged(markChanged);
}

// The test itself swaps the header in place, so only the first call on a swapped resource answers
// true. The caller must act on that answer for the rest of the data.
bool CheckBookmarkNamesSwapped(Handle* handle) {
    if (!handle || !*handle) return false;
    return TestHeaderTag(*handle, kBookmarkTag) == HeaderOrder::kSwapped;
}

SInt16 CheckTabCompatibility(Handle* handle, bool markChanged) {
    if (!handle || !*handle) return 0;
    const HeaderOrder order = TestHeaderTag(*handle, kTabsTag);
    if (order == HeaderOrder::kNone || !HasCurrentVersion(*handle)) return 0;
    if (order == HeaderOrder::kSwapped) {
        UInt8* bytes = reinterpret_cast<UInt8*>(**handle);
        const Size size = GetHandleSize(*handle);
        if (size >= 16) {
            Swap32At(bytes + 8);
            Swap32At(bytes + 12);
        }
        // The count can be read only after its own swap above. It is limited to 50 because the
        // second list begins 50 slots after the first, at 16 + 50 * 2 = 116.
        const SInt32 count = size >= 16 ? std::clamp(SInt32(ReadNative32(bytes + 12)), 0, SInt32(50)) : 0;
        for (SInt32 i = 0; i < count; ++i) {
            // Entry 2 of the lists lies at bytes 20 and 120; each is checked against the size, as
            // a short resource may end before either.
            if (16 + i * 2 + 2 <= size) Swap16At(bytes + 16 + i * 2);
            if (116 + i * 2 + 2 <= size) Swap16At(bytes + 116 + i * 2);
        }
    }
    if (StoredOutOfOrder(order)) MarkConvertedDocumentChanged(markChanged);
    return 1;
}

SInt16 CheckTextMergeCompatibility(Handle handle, bool markChanged) {
    const HeaderOrder order = TestHeaderTag(handle, kTextMergeTag, kWordSwapTag);
    if (order == HeaderOrder::kNone || !HasCurrentVersion(handle)) return 0;
    // Called for its side effect of setting gFlagDoWordSwap. The result is always 0 here, because
    // TestHeaderTag has accepted only these two tags.
    IsNotTextMergeData(ReadNative32(reinterpret_cast<const UInt8*>(*handle)));
    if (StoredOutOfOrder(order)) MarkConvertedDocumentChanged(markChanged);
    return 1;
}

SInt16 CheckHypertextCompatibility(Handle handle, bool markChanged) {
    return CheckHeaderOnly(handle, kHypertextTag, markChanged);
}

SInt16 CheckSpiroCompatibility(Handle handle, bool markChanged) {
    return CheckHeaderOnly(handle, kMandalaTag, markChanged);
}

SInt16 CheckOverlayCompatibility(Handle handle, bool markChanged) {
    return CheckHeaderOnly(handle, kOverlayTag, markChanged);
}

// Zero means the tag is recognised, 1 that it is not. The flag is only ever set here, never
// cleared.
SInt16 IsNotTextMergeData(ResType tag) {
    if (tag == kTextMergeTag) return 0;
    if (tag == kWordSwapTag) {
        gFlagDoWordSwap = true;
        return 0;
    }
    return 1;
}

// The phrases start in lower case to fit inside a sentence, and an unlisted type gets a general
// phrase rather than an empty string.
std::string SideDataDescription(ResType type) {
    struct Name {
        ResType type;
        const char* words;
    };
    static constexpr Name kNames[] = {
        {FourCC("BkMk"), "the bookmarks"},
        {FourCC("BmkN"), "the bookmark names"},
        {FourCC("OVTb"), "the tab stops"},
        {FourCC("TxMg"), "the text merge list"},
        {FourCC("HyTx"), "the hypertext links"},
        {FourCC("HyDt"), "the hypertext links"},
        {FourCC("Mndl"), "the mandalas"},
        {FourCC("OvLy"), "the overlays"},
        {FourCC("fPrf"), "the settings kept with the document"},
        {FourCC("styl"), "the text styles"},
        {FourCC("WrdA"), "the word timings"},
        {FourCC("SylA"), "the syllable timings"},
        {FourCC("Musc"), "the background music chosen for it"},
    };
    for (const Name& name : kNames)
        if (name.type == type) return name.words;
    return "some of its extra data";
}
