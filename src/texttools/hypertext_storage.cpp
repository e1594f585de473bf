// The stored form of the links: 'HyTx' (tag, version, the style pool, the include pool and the link
// records, every field converted) written big-endian and read in either order, checked field by field,
// and the parameter texts that go with it as 'HyDt' resources.
#include "texttools/hypertext.h"

#include "foundation/error_dialog.h"
#include "platform/bytes.h"
#include "platform/text_encoding.h"

#include <cstring>

namespace {

// The decoder also uses the tag to find the byte order: it reads the first four bytes big-endian,
// and any mismatch makes it try the little-endian reading.
constexpr UInt32 kTag = FourCC("HyTx");
constexpr UInt32 kVersion = 0x30303031; // "0001"
// A stored link takes 2 + 2 bytes for type and activation, six 4-byte fields and a 4-byte text
// flag: 32. The style and include sizes also step through the pool handles in memory, so they must
// match the records kept there.
constexpr size_t kStyleBytes = 12, kIncludeBytes = 16, kLinkBytes = 32;

struct Writer {
    std::vector<UInt8>& out;
    void U16(UInt16 v) {
        out.push_back(UInt8(v >> 8));
        out.push_back(UInt8(v));
    }
    void U32(UInt32 v) {
        U16(UInt16(v >> 16));
        U16(UInt16(v));
    }
};

// Reads fields in the resource's own order; every read is inside the bytes (the caller checks sizes).
struct Reader {
    std::span<const UInt8> bytes;
    bool little;
    size_t at = 0;
    UInt16 U16() {
        const UInt8* p = bytes.data() + at;
        at += 2;
        return little ? UInt16(p[0] | p[1] << 8) : UInt16(p[0] << 8 | p[1]);
    }
    UInt32 U32() {
        // Separate declarators are evaluated left to right, so first is the earlier half; both
        // calls inside one expression would have no fixed order. Little-endian bytes 78 56 34 12
        // give first 0x5678, second 0x1234 and the result 0x12345678.
        const UInt32 first = U16(), second = U16();
        return little ? (second << 16 | first) : (first << 16 | second);
    }
    size_t Left() const { return bytes.size() - at; }
};

// A counted array's count, when that many records of the size fit in what is left.
bool ReadCount(Reader& in, size_t recordBytes, UInt32* count) {
    if (in.Left() < 4) return false;
    *count = in.U32();
    // The product is taken in 64 bits: a count of 0x08000000 times 32 would wrap to 0 in 32 bits
    // and pass. The count stays stored on failure, and the link reader then replaces it.
    return UInt64(*count) * recordBytes <= in.Left();
}

bool LinkIsSound(const HypertextLink& link, SInt32 previousEnd, SInt32 textLength, UInt32 styles,
                 UInt32 includes) {
    if (link.type == 0 || link.type > kHyperLastType || link.activation > kHyperOnOpen) return false;
    // The end is inclusive, so a text of 10 characters allows an end of 9 at most. Links must also
    // ascend without sharing a character: after one that ends at 9, the next starts at 10 or
    // later.
    if (link.start < 0 || link.start > link.end || link.end >= textLength || link.start <= previousEnd)
        return false;
    // -1 is what a pool lookup that ran out of memory stores; drawing skips it.
    for (SInt32 which = 0; which < 2; ++which) {
        // Widening the pool count to a signed 64-bit value keeps the comparison signed; against an
        // unsigned count, -1 would turn into 4294967295 and be refused.
        if (link.style[which] < -1 || link.style[which] >= SInt64(styles)) return false;
        if (link.include[which] < -1 || link.include[which] >= SInt64(includes)) return false;
    }
    return true;
}

} // namespace

std::vector<UInt8> EncodeHypertextList() {
    std::vector<UInt8> out;
    const SInt32 count = gHypertextList && gNumHypertext > 0 ? gNumHypertext : 0;
    // With no links the result is empty, without even a header, and the pools are not written.
    if (count == 0) return out;
    Writer w{out};
    w.U32(kTag);
    w.U32(kVersion);
    const UInt32 styles = gHypertextStyles ? UInt32(GetHandleSize(gHypertextStyles) / kStyleBytes) : 0;
    w.U32(styles);
    for (UInt32 i = 0; i < styles; ++i) {
        HypertextStyle s;
        std::memcpy(&s, *gHypertextStyles + i * kStyleBytes, kStyleBytes);
        w.U16(UInt16(s.font));
        out.push_back(s.face);
        out.push_back(s.filler);
        w.U16(UInt16(s.size));
        w.U16(s.red);
        w.U16(s.green);
        w.U16(s.blue);
    }
    const UInt32 includes =
        gHypertextIncludes ? UInt32(GetHandleSize(gHypertextIncludes) / kIncludeBytes) : 0;
    w.U32(includes);
    const UInt8* includeBytes =
        gHypertextIncludes ? reinterpret_cast<const UInt8*>(*gHypertextIncludes) : nullptr;
    // Include records are copied byte for byte, and the decoder takes them back the same way, with
    // no swap in either direction.
    if (includes) out.insert(out.end(), includeBytes, includeBytes + includes * kIncludeBytes);
    w.U32(UInt32(count));
    for (SInt32 i = 0; i < count; ++i) {
        const HypertextLink& link = *HypertextLinkAt(i);
        w.U16(link.type);
        w.U16(link.activation);
        for (SInt32 field :
             {link.start, link.end, link.style[0], link.style[1], link.include[0], link.include[1]})
            w.U32(UInt32(field));
        const Handle text = HypertextParameter(link);
        // The record stores whether there is a text, not the parameter's number in memory. This
        // test must agree with the one in HypertextDataTexts, because the decoder pairs the flags
        // with the texts by counting.
        w.U32(text && GetHandleSize(text) > 0 ? 1 : 0);
    }
    return out;
}

std::vector<std::vector<UInt8>> HypertextDataTexts() {
    std::vector<std::vector<UInt8>> texts;
    for (SInt32 i = 0; HypertextLinkAt(i); ++i) {
        const Handle text = HypertextParameter(*HypertextLinkAt(i));
        if (!text || GetHandleSize(text) <= 0) continue;
        const UInt8* bytes = reinterpret_cast<const UInt8*>(*text);
        texts.emplace_back(bytes, bytes + GetHandleSize(text));
    }
    return texts;
}

// The result is true only when everything read was sound. False can still leave usable links in
// the list, so a caller has to look at gNumHypertext to tell a partial list from none.
bool DecodeHypertextList(std::span<const UInt8> bytes, const std::vector<std::vector<UInt8>>& data,
                         SInt32 textLength, bool* otherOrder) {
    ClearHypertextList();
    if (otherOrder) *otherOrder = false;
    if (bytes.size() < 8) return false;
    const bool little = ReadBE32(bytes.data()) != kTag;
    Reader in{bytes, little};
    // A tag that matches in neither order stops here, before otherOrder is set, with the list
    // already cleared.
    if (in.U32() != kTag || in.U32() != kVersion) return false;
    if (otherOrder) *otherOrder = little;

    UInt32 styles = 0, includes = 0, links = 0;
    if (!ReadCount(in, kStyleBytes, &styles)) return false;
    // ReadCount has already limited the count to what the bytes can hold, so a wild count cannot
    // ask for a huge pool.
    std::vector<HypertextStyle> stylePool(styles);
    for (HypertextStyle& s : stylePool) {
        s.font = SInt16(in.U16());
        s.face = bytes[in.at++];
        s.filler = bytes[in.at++];
        s.size = SInt16(in.U16());
        s.red = in.U16();
        s.green = in.U16();
        s.blue = in.U16();
    }
    if (!ReadCount(in, kIncludeBytes, &includes)) return false;
    const UInt8* includeBytes = bytes.data() + in.at;
    in.at += includes * kIncludeBytes;
    // A link count that runs past the end keeps the whole records that are there.
    bool sound = in.Left() >= 4;
    if (sound) {
        sound = ReadCount(in, kLinkBytes, &links);
        // With 100 bytes left after a count of 10, three records of 32 bytes are read and the last
        // 4 bytes are ignored; sound stays false.
        if (!sound) links = UInt32(in.Left() / kLinkBytes);
    }
    if (styles && PtrToHand(stylePool.data(), &gHypertextStyles, Size(styles * kStyleBytes)) != noErr)
        return false;
    if (includes && PtrToHand(includeBytes, &gHypertextIncludes, Size(includes * kIncludeBytes)) != noErr) {
        // The style pool may already be in its global at this point, so this failure clears again,
        // while a failed style copy simply returns.
        ClearHypertextList();
        return false;
    }

    // Kept links go in one at a time, so each is checked against the list as it stands.
    std::vector<HypertextLink> kept;
    // Runs parallel to kept: the index into data for the link at the same position, or SIZE_MAX
    // for a link without a text.
    std::vector<size_t> dataOf;
    size_t nextData = 0;
    SInt32 previousEnd = -1;
    for (UInt32 i = 0; i < links; ++i) {
        HypertextLink link{};
        link.type = in.U16();
        link.activation = in.U16();
        for (SInt32* field :
             {&link.start, &link.end, &link.style[0], &link.style[1], &link.include[0], &link.include[1]})
            *field = SInt32(in.U32());
        const bool hasText = in.U32() != 0;
        // The parameter texts are numbered over every link that claims one, kept or not.
        const size_t dataIndex = hasText ? nextData++ : SIZE_MAX;
        if (!LinkIsSound(link, previousEnd, textLength, styles, includes)) {
            sound = false;
            // previousEnd is left alone, so a refused link does not block its successors: after a
            // kept end of 9, a bad link to 500 is skipped and one starting at 10 still fits.
            continue;
        }
        previousEnd = link.end;
        kept.push_back(link);
        dataOf.push_back(dataIndex);
    }
    if (!kept.empty()) {
        if (PtrToHand(kept.data(), &gHypertextList, Size(kept.size() * sizeof(HypertextLink))) != noErr) {
            ClearHypertextList();
            return false;
        }
        gNumHypertext = SInt32(kept.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            HypertextLink& link = *HypertextLinkAt(SInt32(i));
            link.parameter = 0;
            // SIZE_MAX fails this test too. A link whose text is absent or empty stays in the list
            // with parameter 0, meaning no text, and sound is not changed.
            if (dataOf[i] >= data.size() || data[dataOf[i]].empty()) continue;
            Handle text = nullptr;
            const std::vector<UInt8>& bytesOfText = data[dataOf[i]];
            if (PtrToHand(bytesOfText.data(), &text, Size(bytesOfText.size())) != noErr) continue;
            try {
                gHypertextParameters.push_back(text);
                // Parameter numbers count from 1, so the size after the push is the new text's
                // number. The record is looked up again because allocating may move a handle's
                // block and leave the earlier reference stale.
                HypertextLinkAt(SInt32(i))->parameter = UInt32(gHypertextParameters.size());
            } catch (const std::bad_alloc&) {
                // The push failed, so no list holds the handle and it must be released here.
                DisposeHandle(text);
            }
        }
    }
    // Pools without any link to use them are dropped as well.
    if (gNumHypertext == 0) ClearHypertextList();
    return sound;
}

void ReportDamagedHypertext(const std::string& documentName, SInt32 kept) {
    const std::string name = "\"" + Utf8ToMacRoman(documentName) + "\"";
    if (kept > 0)
        DoErrorMessageText("Some hypertext links of " + name + " were damaged and were left out; the other " +
                           std::to_string(kept) + " links are open with the document.");
    else
        DoErrorMessageText("The hypertext links of " + name +
                           " could not be read and were not used; they are written back unchanged when the "
                           "script is saved.");
}
