// The script queue block: new queues, growing, shrinking and reordering it, and its conversion to and
// from the stored big-endian form with every size checked before a field is read.
#include "media/queue_records.h"

#include "foundation/program_strings.h"
#include "media/script_queue.h"
#include "platform/bytes.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resource_format.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <cstring>

namespace {

// Byte offsets into the queue header. The note sits at 0 and each of the three strings takes 256
// bytes, so the 32-bit count comes at 768.
constexpr Size kNameAt = 256, kFolderAt = 512, kCountAt = 768, kCurrentAt = 772, kOpeningAt = 776;
// Offsets from the start of an element, not of the block. The last two lie in the run of 16-bit
// fields that begins at kElementShortsAt.
constexpr Size kNumberAt = 1028, kIsTextAt = 1042, kContinuesAt = 1052;
// The fields whose byte order differs between memory and file: 32-bit ones in the header and in each
// element, and the 16-bit ones at the end of each element (one fewer in the old element form).
constexpr Size kHeaderLongs[] = {kCountAt, kCurrentAt, kOpeningAt};
constexpr Size kElementLongs[] = {kNumberAt, 1032, 1036};
constexpr Size kElementShortsAt = 1040;

UInt32 HostLong(const UInt8* p) {
    UInt32 v;
    std::memcpy(&v, p, 4);
    return v;
}
void PutHostLong(UInt8* p, UInt32 v) {
    std::memcpy(p, &v, 4);
}
// The pointer holds only until the handle is resized, because the block may move then; code that
// calls SetHandleSize asks for it afresh afterwards.
UInt8* Bytes(Handle h) {
    return reinterpret_cast<UInt8*>(*h);
}

UInt32 CountOf(Handle queue) {
    return HostLong(Bytes(queue) + kCountAt);
}

// No range check: an index equal to the count gives the end of the last element, which insertion
// and removal rely on.
Size ElementOffset(SInt32 index) {
    return kQueueHeaderBytes + index * kQueueElementBytes;
}

// Each element carries its own position, which goes stale when elements shift or trade places. The
// count is read from the block, so it must be stored before this is called.
void Renumber(Handle queue) {
    const UInt32 count = CountOf(queue);
    for (UInt32 i = 0; i < count; ++i)
        PutHostLong(Bytes(queue) + ElementOffset(SInt32(i)) + kNumberAt, i);
}

// The slot may still hold a copy of the element that was moved out of it, so all of it is cleared
// before the number and the two flags that start as 1 are set.
void MakeNewElement(Handle queue, SInt32 index) {
    UInt8* element = Bytes(queue) + ElementOffset(index);
    std::memset(element, 0, size_t(kQueueElementBytes));
    PutHostLong(element + kNumberAt, UInt32(index));
    const UInt16 one = 1;
    std::memcpy(element + kIsTextAt, &one, 2);
    std::memcpy(element + kContinuesAt, &one, 2);
}

// Needs 256 bytes at the destination. All of them are cleared first, so the tail of a longer
// former string does not stay in the block and reach the file.
void StorePString(UInt8* at, const std::string& utf8) {
    Str255 text;
    SetPString(text, Utf8ToMacRoman(utf8));
    std::memset(at, 0, 256);
    std::memcpy(at, text, size_t(text[0]) + 1);
}

// The total a header claiming `count` elements of `elementBytes` needs; 64 bits, so no count overflows.
UInt64 NeededBytes(UInt32 count, Size elementBytes) {
    return UInt64(kQueueHeaderBytes) + UInt64(count) * UInt64(elementBytes);
}

// Converts the stored fields between big-endian and host order (the same exchange both ways).
void ExchangeOrder(UInt8* block, UInt32 count, Size elementBytes) {
    // Reading as big-endian and storing in host order swaps the bytes on a little-endian machine
    // and changes nothing on a big-endian one, which is why one routine serves both loading and
    // saving.
    auto turn32 = [](UInt8* p) {
        const UInt32 v = ReadBE32(p);
        std::memcpy(p, &v, 4);
    };
    auto turn16 = [](UInt8* p) {
        const UInt16 v = ReadBE16(p);
        std::memcpy(p, &v, 2);
    };
    // The stored count is turned here too, so the loop over the elements uses the count passed in
    // and never rereads it from the block.
    for (Size at : kHeaderLongs)
        turn32(block + at);
    // The element size decides how many 16-bit fields are turned: 1060 bytes would give (1060 -
    // 1040) / 2 = 10, and two bytes fewer would give 9.
    const Size shorts = (elementBytes - kElementShortsAt) / 2;
    for (UInt32 i = 0; i < count; ++i) {
        UInt8* element = block + kQueueHeaderBytes + Size(i) * elementBytes;
        for (Size at : kElementLongs)
            turn32(element + at);
        for (Size s = 0; s < shorts; ++s)
            turn16(element + kElementShortsAt + 2 * s);
    }
}

Handle HandleOf(std::span<const UInt8> bytes, Size size) {
    Handle h = NewHandleClear(size);
    if (h) std::memcpy(*h, bytes.data(), std::min(bytes.size(), size_t(size)));
    return h;
}

// Sets the reason and returns null in one step. A null queue whose problem is still None therefore
// means that memory ran out, and LoadQueueFile words its message by that difference.
Handle Refuse(QueueBytesProblem* problem, QueueBytesProblem why) {
    if (problem) *problem = why;
    return nullptr;
}

} // namespace

// The caller owns the handle. A count of 0 gives a header alone; the note, the folder and the
// current and opening indexes stay zero from the cleared block.
Handle CreateNewQueue(SInt32 count) {
    if (count < 0 || NeededBytes(UInt32(count), kQueueElementBytes) > 0x7FFFFFFF) return nullptr;
    Handle queue = NewHandleClear(Size(NeededBytes(UInt32(count), kQueueElementBytes)));
    if (!queue) return nullptr;
    Str255 untitled;
    // The program's text is in Mac Roman while StorePString expects UTF-8 and converts back, hence
    // the detour.
    std::string name = GetOrvalisString(kProgramTexts, kUntitledNameItem, untitled)
                           ? MacRomanToUtf8(PStringView(untitled))
                           : std::string("Untitled");
    StorePString(Bytes(queue) + kNameAt, name + ".queue");
    PutHostLong(Bytes(queue) + kCountAt, UInt32(count));
    for (SInt32 i = 0; i < count; ++i)
        MakeNewElement(queue, i);
    return queue;
}

// Drops the open queue without saving it or asking; the global is set to null so that the disposed
// handle is not used again.
void DisposeQueue() {
    if (gQueue) DisposeHandle(gQueue);
    gQueue = nullptr;
    gQueueIsDirty = false;
}

// A negative position, or one at or past the end, appends. With 3 elements, position 1 moves
// elements 1 and 2 to 2 and 3 and puts the new one at 1. The current index in the header is not
// adjusted.
OSErr AddToQueueList(Handle queue, SInt32 position) {
    if (!queue || GetHandleSize(queue) < kQueueHeaderBytes) return paramErr;
    const SInt32 count = GetQueueElementCount(queue);
    if (NeededBytes(UInt32(count) + 1, kQueueElementBytes) > 0x7FFFFFFF) return memFullErr;
    // Taken from the count and not from the handle's size, since a queue read from bare bytes may
    // carry surplus bytes after its last element; those are not kept.
    const Size oldSize = Size(NeededBytes(UInt32(count), kQueueElementBytes));
    SetHandleSize(queue, oldSize + kQueueElementBytes);
    // Leaving here keeps the count and the elements as they were, as nothing has been moved yet.
    if (const OSErr err = MemError(); err != noErr) return err;
    const SInt32 at = position < 0 || position >= count ? count : position;
    std::memmove(Bytes(queue) + ElementOffset(at + 1), Bytes(queue) + ElementOffset(at),
                 size_t(oldSize - ElementOffset(at)));
    MakeNewElement(queue, at);
    PutHostLong(Bytes(queue) + kCountAt, UInt32(count + 1));
    Renumber(queue);
    return noErr;
}

// With 4 elements, removing index 1 slides 2 and 3 down to 1 and 2; removing the last one moves
// nothing. An index out of range changes nothing and returns false.
bool DeleteFromQueueList(Handle queue, SInt32 index) {
    const SInt32 count = GetQueueElementCount(queue);
    if (index < 0 || index >= count) return false;
    const Size end = ElementOffset(count);
    std::memmove(Bytes(queue) + ElementOffset(index), Bytes(queue) + ElementOffset(index + 1),
                 size_t(end - ElementOffset(index + 1)));
    PutHostLong(Bytes(queue) + kCountAt, UInt32(count - 1));
    // The block is cut only after the slide, because until then the part cut off holds the last
    // element.
    SetHandleSize(queue, end - kQueueElementBytes);
    Renumber(queue);
    return true;
}

// The element numbers travel with the swapped bytes, so Renumber puts them back in order of
// position afterwards.
bool SwapQueueListItems(Handle queue, SInt32 first, SInt32 second) {
    const SInt32 count = GetQueueElementCount(queue);
    if (first < 0 || second < 0 || first >= count || second >= count) return false;
    UInt8 held[kQueueElementBytes];
    UInt8* a = Bytes(queue) + ElementOffset(first);
    UInt8* b = Bytes(queue) + ElementOffset(second);
    std::memcpy(held, a, sizeof held);
    // When both indexes are the same, the two ranges are one and the same, which memmove allows
    // and memcpy does not.
    std::memmove(a, b, sizeof held);
    std::memcpy(b, held, sizeof held);
    Renumber(queue);
    return true;
}

// Fills the existing target handle instead of making a new one, so whoever holds that handle sees
// the new contents. Both blocks are dereferenced only after the resize.
bool CopyQueue(Handle from, Handle to) {
    if (!from || !to) return false;
    const Size size = GetHandleSize(from);
    SetHandleSize(to, size);
    if (MemError() != noErr) {
        SysBeep(10);
        return false;
    }
    std::memcpy(*to, *from, size_t(size));
    return true;
}

// Accepts stored big-endian bytes only when their size matches the count exactly, in either the
// old or the present element form. The caller owns the queue returned.
Handle QueueFromResourceBytes(std::span<const UInt8> bytes, QueueBytesProblem* problem) {
    if (problem) *problem = QueueBytesProblem::None;
    if (bytes.size() < size_t(kQueueHeaderBytes)) return Refuse(problem, QueueBytesProblem::TooShort);
    const UInt32 count = ReadBE32(bytes.data() + kCountAt);
    const UInt64 size = bytes.size();
    Size elementBytes = 0;
    // With a count of 0 both forms need the same size and the old one is picked, which makes no
    // difference as there are no elements to read.
    if (size == NeededBytes(count, kOldQueueElementBytes))
        elementBytes = kOldQueueElementBytes;
    else if (size == NeededBytes(count, kQueueElementBytes))
        elementBytes = kQueueElementBytes;
    else
        return Refuse(problem, size < NeededBytes(count, kOldQueueElementBytes)
                                   ? QueueBytesProblem::CountTooLarge
                                   : QueueBytesProblem::WrongSize);
    // The block fits in the bytes at hand, so its widened form stays within the size a handle can have
    // only when checked.
    if (NeededBytes(count, kQueueElementBytes) > 0x7FFFFFFF)
        return Refuse(problem, QueueBytesProblem::CountTooLarge);
    // The input is read-only, so the exchange is done in a copy, still at the stored element size.
    std::vector<UInt8> block(bytes.begin(), bytes.end());
    ExchangeOrder(block.data(), count, elementBytes);
    // Cleared memory matters for the old form: the field its elements lack reads as 0 once they
    // are widened.
    Handle queue = NewHandleClear(Size(NeededBytes(count, kQueueElementBytes)));
    if (!queue) return nullptr;
    std::memcpy(*queue, block.data(), size_t(kQueueHeaderBytes));
    // Source and destination advance by different element sizes when the old form is widened, so
    // one copy of the whole block would not do.
    for (UInt32 i = 0; i < count; ++i)
        std::memcpy(Bytes(queue) + ElementOffset(SInt32(i)),
                    block.data() + kQueueHeaderBytes + Size(i) * elementBytes, size_t(elementBytes));
    return queue;
}

Handle QueueFromBareBytes(std::span<const UInt8> bytes, QueueBytesProblem* problem) {
    if (problem) *problem = QueueBytesProblem::None;
    if (bytes.size() < size_t(kQueueHeaderBytes)) return Refuse(problem, QueueBytesProblem::TooShort);
    if (bytes.size() > 0x3FFFFFFF) return Refuse(problem, QueueBytesProblem::WrongSize);
    const UInt64 size = bytes.size();
    // Bare bytes are taken in this machine's order; bytes written on a machine of the other order show it
    // by a count that only fits the size when read the other way round.
    const UInt32 hostCount = HostLong(bytes.data() + kCountAt);
    // A count of 2 written in the other byte order reads as 33,554,432 in this one, which needs
    // far more bytes than the limit above admits, so the second test finds the right order.
    const UInt32 bigCount = ReadBE32(bytes.data() + kCountAt);
    // The count may need less than the size; the handle keeps all the bytes, and the surplus stays
    // behind the last element.
    if (NeededBytes(hostCount, kQueueElementBytes) <= size) return HandleOf(bytes, Size(size));
    if (NeededBytes(bigCount, kQueueElementBytes) <= size) {
        Handle queue = HandleOf(bytes, Size(size));
        if (queue) ExchangeOrder(Bytes(queue), bigCount, kQueueElementBytes);
        return queue;
    }
    return Refuse(problem, QueueBytesProblem::CountTooLarge);
}

// Copies just the header and the counted elements, so surplus bytes are not written. The exchange
// works on the copy, and the open queue stays in host order.
std::vector<UInt8> QueueToFileBytes(Handle queue) {
    const SInt32 count = GetQueueElementCount(queue);
    std::vector<UInt8> out(Bytes(queue), Bytes(queue) + ElementOffset(count));
    ExchangeOrder(out.data(), UInt32(count), kQueueElementBytes);
    return out;
}

namespace {

// A resource-editor template of the queue record: label, then the field's kind.
std::vector<UInt8> QueueTemplate() {
    std::vector<UInt8> out;
    // An entry is a length byte, the label and a four-letter kind: "Element count" takes 1 + 13 +
    // 4 = 18 bytes. A label must stay within 255 characters.
    auto field = [&out](const char* label, const char* kind) {
        out.push_back(UInt8(std::strlen(label)));
        out.insert(out.end(), label, label + std::strlen(label));
        out.insert(out.end(), kind, kind + 4);
    };
    // The fields must follow the block's layout in order, without gaps. P100 covers 256 bytes, the
    // 100 being hexadecimal, which matches the spacing of the header strings.
    field("Queue note", "P100");
    field("Queue file name", "P100");
    field("Queue folder", "P100");
    field("Element count", "DLNG");
    field("Current element", "DLNG");
    field("Element being opened", "DLNG");
    // The fields from here to the closing LSTE repeat for each element until the resource ends.
    field("Elements", "LSTB");
    field("Note", "P100");
    field("File name", "P100");
    field("Folder", "P100");
    field("Preference set", "P100");
    field("Reserved", "DLNG");
    field("Element number", "DLNG");
    field("Reserved", "DLNG");
    field("Reserved", "DLNG");
    // Four strings and four longs come before this in an element, 4 * 256 + 4 * 4 = 1040 bytes,
    // which is kElementShortsAt.
    field("Apply preference set", "DWRD");
    field("Plain text", "DWRD");
    field("CR LF line ends", "DWRD");
    field("Reserved", "DWRD");
    field("Pause at end (seconds)", "DWRD");
    field("Wait before start (seconds)", "DWRD");
    field("Go on to next", "DWRD");
    field("Start by itself", "DWRD");
    field("Option", "DWRD");
    field("Reserved", "DWRD");
    field("*****", "LSTE");
    return out;
}

} // namespace

// Rebuilds the file around the queue: other resources in the existing file are carried over, and
// only the queue data is replaced.
OSErr MakeQueueFile(Handle queue, std::span<const UInt8> existing, std::vector<UInt8>& out) {
    const std::vector<UInt8> data = QueueToFileBytes(queue);
    const std::vector<UInt8> templ = QueueTemplate();
    ResourceForkContents former;
    ResourceForkContents contents;
    bool haveTemplate = false;
    // An existing file that is empty or does not parse as a resource fork, such as one of bare
    // queue bytes, contributes nothing, and the result holds just the template and the queue.
    if (!existing.empty() && ParseResourceFork(existing, former) == noErr) {
        contents.mapAttributes = former.mapAttributes;
        for (const ResourceEntry& entry : former.entries) {
            // The former queue data is left out because the new data is appended below; keeping it
            // would leave two resources with the same type and ID.
            if (entry.type == kQueueDataType && entry.id == kQueueDataID) continue;
            // A template already in the file is kept as it is and not overwritten.
            if (entry.type == FourCC("TMPL") && entry.id == 128) haveTemplate = true;
            contents.entries.push_back(entry);
        }
    }
    if (!haveTemplate) contents.entries.push_back({FourCC("TMPL"), 128, true, "OvQu", 0, templ});
    contents.entries.push_back({kQueueDataType, kQueueDataID, true, "Queue Data", 0, data});
    return SerializeResourceFork(contents, out);
}

// DoSaveQueue calls this before MakeQueueFile, so the name and folder written into the file are
// those it is being saved under.
void SetQueueFileName(Handle queue, const std::string& name, const std::string& folder) {
    if (!queue || GetHandleSize(queue) < kQueueHeaderBytes) return;
    StorePString(Bytes(queue) + kNameAt, name);
    StorePString(Bytes(queue) + kFolderAt, folder);
}

std::string GetQueueFileName(Handle queue) {
    if (!queue || GetHandleSize(queue) < kQueueHeaderBytes) return {};
    return MacRomanToUtf8(PStringView(reinterpret_cast<ConstStringPtr>(Bytes(queue) + kNameAt)));
}

namespace {

bool HasElement(Handle queue, SInt32 index) {
    return index >= 0 && index < GetQueueElementCount(queue);
}

std::string ReadPString(const UInt8* at) {
    return MacRomanToUtf8(PStringView(reinterpret_cast<ConstStringPtr>(at)));
}

} // namespace

// The enumerator's value is itself the field's byte offset within the element. A missing element
// gives 0, which a caller cannot tell from a flag that is 0.
UInt16 GetQueueFlag(Handle queue, SInt32 index, QueueFlag flag) {
    if (!HasElement(queue, index)) return 0;
    UInt16 value;
    std::memcpy(&value, Bytes(queue) + ElementOffset(index) + Size(flag), 2);
    return value;
}

// An index out of range is ignored without any sign to the caller.
void SetQueueFlag(Handle queue, SInt32 index, QueueFlag flag, UInt16 value) {
    if (HasElement(queue, index)) std::memcpy(Bytes(queue) + ElementOffset(index) + Size(flag), &value, 2);
}

std::string GetQueueText(Handle queue, SInt32 index, QueueText text) {
    return HasElement(queue, index) ? ReadPString(Bytes(queue) + ElementOffset(index) + Size(text))
                                    : std::string();
}

// The enumerator must be the offset of a 256-byte string field, since StorePString clears that
// whole length.
void SetQueueText(Handle queue, SInt32 index, QueueText text, const std::string& value) {
    if (HasElement(queue, index)) StorePString(Bytes(queue) + ElementOffset(index) + Size(text), value);
}

std::string GetQueueNote(Handle queue) {
    if (!queue || GetHandleSize(queue) < kQueueHeaderBytes) return {};
    return ReadPString(Bytes(queue));
}

void SetQueueNote(Handle queue, const std::string& note) {
    if (queue && GetHandleSize(queue) >= kQueueHeaderBytes) StorePString(Bytes(queue), note);
}

// Sets the current element and the one being opened together. The index is not checked against the
// count, and -1 is stored as 0xFFFFFFFF.
void SetQueueCurrentIndex(Handle queue, SInt32 index) {
    if (!queue || GetHandleSize(queue) < kQueueHeaderBytes) return;
    PutHostLong(Bytes(queue) + kCurrentAt, UInt32(index));
    PutHostLong(Bytes(queue) + kOpeningAt, UInt32(index));
}

// With 2 on air, an insertion at 2 gives 3 and one at 3 leaves 2. The place must be the real one,
// not the negative position AddToQueueList takes for appending, which would count as before the
// script on air.
SInt32 OnAirAfterInsert(SInt32 onAir, SInt32 at) {
    return onAir >= 0 && at <= onAir ? onAir + 1 : onAir;
}

// With 2 on air, removing 0 gives 1, removing 2 gives kOffTheQueue and removing 3 leaves 2. A
// negative value passes through unchanged.
SInt32 OnAirAfterRemove(SInt32 onAir, SInt32 at) {
    if (onAir < 0) return onAir;
    if (at == onAir) return kOffTheQueue;
    return at < onAir ? onAir - 1 : onAir;
}

// The script on air follows its element: with 1 on air, swapping 1 and 3 gives 3, while swapping 0
// and 2 leaves 1.
SInt32 OnAirAfterSwap(SInt32 onAir, SInt32 first, SInt32 second) {
    if (onAir == first) return second;
    if (onAir == second) return first;
    return onAir;
}
