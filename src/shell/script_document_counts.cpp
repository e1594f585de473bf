// Counts stored inside side resources, checked against the resource's size before anything trusts them,
// and the word and syllable arrays turned between the records documents store and the smaller ones kept in
// memory.
#include "foundation/error_dialog.h"
#include "platform/bytes.h"
#include "scroll/doc_resource_header.h"
#include "shell/script_document_parts.h"

#include <cstring>
#include <iterator>

namespace {

constexpr size_t kHeaderSize = 8;

UInt32 ReadUnit32(const UInt8* p, bool otherOrder) {
    UInt32 v;
    std::memcpy(&v, p, 4);
    return otherOrder ? SwapBytes32(v) : v;
}

// Length-prefixed strings back to back from `at`: false when one runs past the end. `count` limits how
// many are read (-1: up to the end).
bool StringsFit(std::span<const UInt8> data, size_t at, SInt32 count) {
    for (SInt32 i = 0; count < 0 ? at < data.size() : i < count; ++i) {
        if (at >= data.size()) return false;
        at += size_t(data[at]) + 1;
        if (at > data.size()) return false;
    }
    return true;
}

// One counted array of the hypertext resource: its u32 count, then count records of `recordSize`.
bool CountedArrayFits(std::span<const UInt8> data, size_t& at, size_t recordSize, bool otherOrder) {
    if (at + 4 > data.size()) return false;
    const UInt64 count = ReadUnit32(data.data() + at, otherOrder);
    at += 4;
    if (count * recordSize > data.size() - at) return false;
    at += size_t(count * recordSize);
    return true;
}

} // namespace

bool SideResourceCountsFit(ResType type, std::span<const UInt8> data, bool otherOrder) {
    if (type == FourCC("BmkN")) {
        if (data.size() <= kHeaderSize) return true;
        if (data.size() < kHeaderSize + 2) return false;
        UInt16 count;
        std::memcpy(&count, data.data() + kHeaderSize, 2);
        if (otherOrder) count = SwapBytes16(count);
        return SInt16(count) >= 0 && StringsFit(data, kHeaderSize + 2, SInt16(count));
    }
    if (type == FourCC("TxMg")) return data.size() >= kHeaderSize && StringsFit(data, kHeaderSize, -1);
    if (type == FourCC("HyTx")) {
        size_t at = kHeaderSize;
        return CountedArrayFits(data, at, 12, otherOrder) && CountedArrayFits(data, at, 16, otherOrder) &&
               CountedArrayFits(data, at, 32, otherOrder);
    }
    return true;
}

void ReportDamagedSideResource(ResType type, const std::string& documentName) {
    DoErrorMessageText("Damaged data in \"" + documentName + "\" was not used: " + SideDataDescription(type) +
                       ". The rest of the document is open, and that data is written back unchanged when it "
                       "is saved.");
}

namespace {

// The stored fields kept in memory, in the memory record's order; the others are the record's number
// (stored field 2 of both) and the words' reserved field (stored field 9, 0).
constexpr int kWordFieldsKept[] = {0, 1, 3, 4, 5, 6, 7, 8};
constexpr int kSyllableFieldsKept[] = {0, 1, 3, 4, 5, 6};
constexpr int kNumberField = 2;
static_assert(std::size(kWordFieldsKept) * 4 == sizeof(WordLineRec) && kStoredWordLineSize == 40);
static_assert(std::size(kSyllableFieldsKept) * 4 == sizeof(SyllableRec) && kStoredSyllableSize == 28);

// Records are made smaller front to back, each read whole before it is written, so one handle serves.
template <size_t N> Handle FromStored(Handle stored, Size storedSize, const int (&kept)[N]) {
    if (!stored) return nullptr;
    const Size count = GetHandleSize(stored) / storedSize;
    UInt8* bytes = reinterpret_cast<UInt8*>(*stored);
    for (Size k = 0; k < count; ++k) {
        SInt32 fields[N];
        for (size_t f = 0; f < N; ++f)
            fields[f] = SInt32(ReadBE32(bytes + k * storedSize + Size(kept[f]) * 4));
        std::memcpy(bytes + k * Size(N * 4), fields, N * 4);
    }
    SetHandleSize(stored, count * Size(N * 4));
    return stored;
}

template <size_t N> Handle ToStored(Handle array, Size storedSize, const int (&kept)[N]) {
    if (!array) return nullptr;
    const SInt32 records = SInt32(GetHandleSize(array) / Size(N * 4));
    Handle stored = NewHandleClear(records * storedSize);
    if (!stored) return nullptr;
    const UInt8* from = reinterpret_cast<const UInt8*>(*array);
    UInt8* to = reinterpret_cast<UInt8*>(*stored);
    for (SInt32 k = 0; k < records; ++k) {
        UInt8* record = to + k * storedSize;
        for (size_t f = 0; f < N; ++f) {
            SInt32 field;
            std::memcpy(&field, from + (size_t(k) * N + f) * 4, 4);
            WriteBE32(record + kept[f] * 4, UInt32(field));
        }
        WriteBE32(record + kNumberField * 4, UInt32(RecordNumber(k, records - 1)));
    }
    return stored;
}

} // namespace

WordLineHdl WordLinesFromStored(Handle stored) {
    return FromStored(stored, kStoredWordLineSize, kWordFieldsKept);
}

SyllableHdl SyllablesFromStored(Handle stored) {
    return FromStored(stored, kStoredSyllableSize, kSyllableFieldsKept);
}

Handle StoredWordLines(WordLineHdl words) {
    return ToStored(words, kStoredWordLineSize, kWordFieldsKept);
}

Handle StoredSyllables(SyllableHdl syllables) {
    return ToStored(syllables, kStoredSyllableSize, kSyllableFieldsKept);
}
