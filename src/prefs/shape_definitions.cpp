// Shape definitions as blocks: the default triangle, new blocks, and stored blocks checked and brought
// into host order (they may come from a machine of either byte order, or from anywhere at all).
#include "prefs/shape_definitions.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "prefs/host_order.h"

#include <cstring>

namespace {

// The five header words fill bytes 0 to 19 of the 36-byte header; a byte-order reversal leaves
// bytes 20 to 35 alone.
constexpr size_t kHeaderWords = 5, kEntryWords = 6;

void Put32(UInt8* block, size_t at, UInt32 v) {
    StoreHost32(block + at, v);
}

void FillHeader(UInt8* block, UInt32 kind, UInt32 width, UInt32 count) {
    std::memset(block, 0, kShapeEntriesAt);
    Put32(block, kShapeMagicAt, kShapeMagic);
    Put32(block, kShapeVersionAt, kShapeVersion);
    Put32(block, kShapeKindAt, kind);
    Put32(block, kShapeWidthAt, width);
    Put32(block, kShapeCountAt, count);
}

// Reverses the header words and the first six words of each entry; the last 8 bytes of an entry are left.
void ReverseBlock(UInt8* block, size_t size) {
    for (size_t w = 0; w < kHeaderWords; ++w)
        ReverseUnit32(block + 4 * w);
    // An incomplete entry at the end is skipped: a size of 100 covers the entries at 36 and 68.
    for (size_t entry = kShapeEntriesAt; entry + kShapeEntrySize <= size; entry += kShapeEntrySize)
        for (size_t w = 0; w < kEntryWords; ++w)
            ReverseUnit32(block + entry + 4 * w);
}

} // namespace

// Expects host order and checks nothing; a count with its top bit set comes out negative, so
// callers test the range.
SInt32 ShapeEntryCount(const UInt8* block) {
    return SInt32(LoadHost32(block + kShapeCountAt));
}

// `spec` must have room for kShapeRecordMaxSize bytes, since all of them are cleared first.
void SetDefaultShape(UInt8* spec) {
    std::memset(spec, 0, kShapeRecordMaxSize);
    FillHeader(spec, kShapeSpecKind, 100, 2);
    UInt8* top = spec + kShapeEntriesAt;
    UInt8* bottom = top + kShapeEntrySize;
    // 49 and 51 percent in 16.16 give a band 2 percent wide; the top y values and the bottom left
    // x keep the 0 from the clearing.
    Put32(top, kShapeLeftXAt, 49 << 16);
    Put32(top, kShapeRightXAt, 51 << 16);
    Put32(bottom, kShapeLeftYAt, UInt32(kShapeFullExtent));
    Put32(bottom, kShapeRightXAt, UInt32(kShapeFullExtent));
    Put32(bottom, kShapeRightYAt, UInt32(kShapeFullExtent));
}

Handle MakeNewShapeSpec(UInt32 kind, UInt32 width, UInt32 count) {
    if (count > 0x3FFFFFF) return nullptr;
    Handle h = NewHandle(Size(kShapeEntriesAt + kShapeEntrySize * count));
    if (!h) return nullptr;
    FillHeader(reinterpret_cast<UInt8*>(*h), kind, width, count);
    return h;
}

bool TakeShapeBytes(std::vector<UInt8>& bytes) {
    if (bytes.size() < kShapeEntriesAt) return false;
    UInt8* block = bytes.data();
    const UInt32 magic = LoadHost32(block + kShapeMagicAt);
    bool swapped = false;
    if (magic != kShapeMagic) {
        if (SwapBytes32(magic) != kShapeMagic) return false;
        swapped = true;
    }
    // Read into a local and swapped there, because the block must stay untouched until every check
    // has passed.
    UInt32 count = LoadHost32(block + kShapeCountAt);
    if (swapped) count = SwapBytes32(count);
    // Bounding the count first keeps the size below small: 100 entries make 36 + 3,200 = 3,236
    // bytes.
    if (count < UInt32(kShapeMinEntries) || count > UInt32(kShapeMaxEntries)) return false;
    const size_t used = kShapeEntriesAt + kShapeEntrySize * count;
    if (used > bytes.size()) return false;
    // This can only shrink the vector, so `block` still points at its data.
    bytes.resize(used);
    if (swapped) ReverseBlock(block, used);
    // Written after the reversal, which would otherwise turn the version round too.
    Put32(block, kShapeVersionAt, kShapeVersion);
    return true;
}

std::vector<UInt8> ShapeFileBytes(const UInt8* spec) {
    // A count outside 0 to 100 gives the 36-byte header alone.
    SInt32 count = ShapeEntryCount(spec);
    if (count < 0 || count > kShapeMaxEntries) count = 0;
    std::vector<UInt8> bytes(spec, spec + kShapeEntriesAt + kShapeEntrySize * size_t(count));
    // Only the copy is reversed; `spec` stays in host order.
    if (kHostIsLittleEndian) ReverseBlock(bytes.data(), bytes.size());
    return bytes;
}
