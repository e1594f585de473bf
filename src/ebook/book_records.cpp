// Word, half, colour, rectangle, string and handle access to the records of the electronic book.
#include "ebook/book_records.h"

#include "platform/memory.h"

#include <cstring>
#include <unordered_map>

namespace {

// True only when the whole span lies inside the record's present size. A null or empty handle or a
// negative offset fails, so the getters below then give zero or an empty string and the setters
// write nothing.
bool Holds(Handle record, SInt32 byteOffset, SInt32 bytes) {
    return record && *record && byteOffset >= 0 && byteOffset + bytes <= GetHandleSize(record);
}

} // namespace

SInt32 GetRecordWord(Handle record, SInt32 word) {
    SInt32 value = 0;
    if (Holds(record, word * 4, 4)) std::memcpy(&value, *record + word * 4, 4);
    return value;
}

void SetRecordWord(Handle record, SInt32 word, SInt32 value) {
    if (Holds(record, word * 4, 4)) std::memcpy(*record + word * 4, &value, 4);
}

// The half may run past 1 into the following words, which colours and rectangles rely on: word 9,
// half 3 is byte 42.
SInt16 GetRecordHalf(Handle record, SInt32 word, SInt32 half) {
    SInt16 value = 0;
    const SInt32 at = word * 4 + half * 2;
    if (Holds(record, at, 2)) std::memcpy(&value, *record + at, 2);
    return value;
}

void SetRecordHalf(Handle record, SInt32 word, SInt32 half, SInt16 value) {
    const SInt32 at = word * 4 + half * 2;
    if (Holds(record, at, 2)) std::memcpy(*record + at, &value, 2);
}

// Colours are packed six bytes apart from the given word, so colour 1 takes halves 3 to 5.
RGBColor GetRecordColor(Handle record, SInt32 word, SInt32 n) {
    return {UInt16(GetRecordHalf(record, word, n * 3)), UInt16(GetRecordHalf(record, word, n * 3 + 1)),
            UInt16(GetRecordHalf(record, word, n * 3 + 2))};
}

void SetRecordColor(Handle record, SInt32 word, SInt32 n, const RGBColor& color) {
    SetRecordHalf(record, word, n * 3, SInt16(color.red));
    SetRecordHalf(record, word, n * 3 + 1, SInt16(color.green));
    SetRecordHalf(record, word, n * 3 + 2, SInt16(color.blue));
}

Rect GetRecordRect(Handle record, SInt32 word) {
    return {GetRecordHalf(record, word, 0), GetRecordHalf(record, word, 1), GetRecordHalf(record, word, 2),
            GetRecordHalf(record, word, 3)};
}

void SetRecordRect(Handle record, SInt32 word, const Rect& rect) {
    SetRecordHalf(record, word, 0, rect.top);
    SetRecordHalf(record, word, 1, rect.left);
    SetRecordHalf(record, word, 2, rect.bottom);
    SetRecordHalf(record, word, 3, rect.right);
}

std::string GetRecordString(Handle record, SInt32 word) {
    if (!Holds(record, word * 4, 1)) return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(*record + word * 4);
    SInt32 length = bytes[0];
    // A length byte larger than what is left is cut: in a 16-byte record, word 2 leaves room for 7
    // characters.
    const SInt32 room = SInt32(GetHandleSize(record)) - word * 4 - 1;
    if (length > room) length = room;
    return std::string(reinterpret_cast<const char*>(bytes + 1), size_t(length));
}

// The capacity counts the length byte, so 64 keeps at most 63 characters. The full capacity must
// fit in the record, or nothing is written; bytes after a shorter text keep their old values.
void SetRecordString(Handle record, SInt32 word, SInt32 capacity, const std::string& text) {
    if (capacity < 1 || !Holds(record, word * 4, capacity)) return;
    const size_t length = std::min<size_t>(text.size(), size_t(std::min(capacity - 1, 255)));
    auto* bytes = reinterpret_cast<unsigned char*>(*record + word * 4);
    bytes[0] = static_cast<unsigned char>(length);
    std::memcpy(bytes + 1, text.data(), length);
}

// A record word holds this number in place of the pointer. The same handle gets the same number
// until it is disposed of or the tables are cleared; 0 stands for null.
UInt32 BookHandleNumber(Handle value) {
    if (!value) return 0;
    const auto found = gNumberOfHandle.find(value);
    if (found != gNumberOfHandle.end()) return found->second;
    const UInt32 number = ++gLastHandleNumber;
    gNumberOfHandle[value] = number;
    gHandleOfNumber[number] = value;
    return number;
}

Handle BookHandleOfNumber(UInt32 number) {
    const auto found = gHandleOfNumber.find(number);
    return found == gHandleOfNumber.end() ? nullptr : found->second;
}

Handle GetRecordHandle(Handle record, SInt32 word) {
    return BookHandleOfNumber(UInt32(GetRecordWord(record, word)));
}

// Only the number is replaced; the handle stored there before is not disposed of.
void SetRecordHandle(Handle record, SInt32 word, Handle value) {
    SetRecordWord(record, word, SInt32(BookHandleNumber(value)));
}

void DisposeBookHandle(Handle value) {
    if (!value) return;
    // The entries go before the memory does, so a new handle at the same address cannot inherit
    // the number. Words still holding it then read as null.
    const auto found = gNumberOfHandle.find(value);
    if (found != gNumberOfHandle.end()) {
        gHandleOfNumber.erase(found->second);
        gNumberOfHandle.erase(found);
    }
    DisposeHandle(value);
}

// The handles themselves are not disposed of. Numbering restarts at 1, so a number kept from
// before may later name a different handle.
void ForgetBookHandles() {
    gHandleOfNumber.clear();
    gNumberOfHandle.clear();
    gLastHandleNumber = 0;
}
