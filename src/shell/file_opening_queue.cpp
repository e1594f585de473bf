// The fields of a script queue that opening a file reads and fills: the element count, the indices and
// each element's file; every access is checked against the handle's size.
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "shell/file_opening.h"
#include "shell/script_documents.h"

#include "session/script_queue_state.h"
#include "shell/shell_side.h"

#include <cstring>

namespace {

// Treats a queue handle as one flat block: a 780-byte header, then elements of 1060 bytes, with
// fields at fixed byte offsets. The public calls first test the header size or go through
// HasElement, and only then read or write through the unchecked helpers. Names and folders are
// stored as MacRoman Pascal strings and cross to the callers as UTF-8. SetDocumentFromQueueElement
// carries one element of gQueue over into the current document.
constexpr Size kQueueHeaderSize = 780;
constexpr Size kQueueElementSize = 1060;
constexpr Size kQueueFolderAt = 512, kQueueCountAt = 768, kQueueCurrentAt = 772, kQueueOpeningAt = 776;
constexpr Size kElementNameAt = 256, kElementFolderAt = 512, kElementIsTextAt = 1042, kElementIsDosAt = 1044;
constexpr Size kElementPauseAtEndAt = 1048, kElementContinuesAt = 1052;

// Checks no bounds itself: the caller must know that the whole field lies inside the handle.
template <typename T> T ReadField(Handle h, Size at) {
    T value;
    std::memcpy(&value, *h + at, sizeof value);
    return value;
}
template <typename T> void WriteField(Handle h, Size at, T value) {
    std::memcpy(*h + at, &value, sizeof value);
}

// A null or too short queue counts 0 elements, so every index fails here and callers need no null
// test of their own.
bool HasElement(Handle queue, SInt32 index) {
    return index >= 0 && index < GetQueueElementCount(queue);
}

// Element 2 starts at 780 + 2 * 1060 = 2900.
Size ElementAt(SInt32 index) {
    return kQueueHeaderSize + Size(index) * kQueueElementSize;
}

// Writes only the length byte and the characters, leaving older bytes behind them. A full Str255
// takes 256 bytes, just the distance from the name field to the folder field.
void StorePString(Handle h, Size at, const std::string& utf8) {
    Str255 text;
    SetPString(text, Utf8ToMacRoman(utf8));
    std::memcpy(*h + at, text, size_t(text[0]) + 1);
}

std::string ReadPString(Handle h, Size at) {
    return MacRomanToUtf8(PStringView(reinterpret_cast<ConstStringPtr>(*h + at)));
}

} // namespace

SInt32 ShellSide::GetQueueElementCount(Handle queue) {
    if (!queue || GetHandleSize(queue) < kQueueHeaderSize) return 0;
    const UInt32 count = ReadField<UInt32>(queue, kQueueCountAt);
    // A handle of 2900 bytes has room for 2 elements; a stored count of 3 gives 0, not 2, so the
    // queue then reads as empty.
    const Size room = (GetHandleSize(queue) - kQueueHeaderSize) / kQueueElementSize;
    // Compared unsigned: a damaged count of 2^31 or more must not turn into a negative element count.
    return count <= UInt32(room) ? SInt32(count) : 0;
}

std::string ShellSide::GetQueueFolder(Handle queue) {
    if (!queue || GetHandleSize(queue) < kQueueHeaderSize) return {};
    return ReadPString(queue, kQueueFolderAt);
}

void ShellSide::SetQueueElementFile(Handle queue, SInt32 index, const std::string& name,
                                    const std::string& folder) {
    if (!HasElement(queue, index)) return;
    StorePString(queue, ElementAt(index) + kElementNameAt, name);
    StorePString(queue, ElementAt(index) + kElementFolderAt, folder);
}

// AddQueueElement takes -1 to mean that no opening element is set and stores the index of the
// element it has just added.
SInt32 ShellSide::GetQueueOpeningIndex(Handle queue) {
    if (!queue || GetHandleSize(queue) < kQueueHeaderSize) return -1;
    return ReadField<SInt32>(queue, kQueueOpeningAt);
}

void ShellSide::SetQueueOpeningIndex(Handle queue, SInt32 index) {
    if (queue && GetHandleSize(queue) >= kQueueHeaderSize) WriteField<SInt32>(queue, kQueueOpeningAt, index);
}

// A missing element returns false before the queue or the document is touched.
bool SetDocumentFromQueueElement(SInt32 index) {
    if (!HasElement(gQueue, index)) return false;
    WriteField<SInt32>(gQueue, kQueueCurrentAt, index);
    WriteField<SInt32>(gQueue, kQueueOpeningAt, index);
    const Size element = ElementAt(index);
    SetDocumentName(ReadPString(gQueue, element + kElementNameAt));
    SetDocumentFileName(gDocument.outName);
    gOutPath = ReadPString(gQueue, element + kElementFolderAt);
    SetDocumentFolder(gOutPath);
    SetDocumentKind(ReadField<SInt16>(gQueue, element + kElementIsTextAt));
    SetDocumentLineEnds(ReadField<SInt16>(gQueue, element + kElementIsDosAt));
    return true;
}

std::string ShellSide::GetQueueElementName(Handle queue, SInt32 index) {
    return HasElement(queue, index) ? ReadPString(queue, ElementAt(index) + kElementNameAt) : std::string();
}

std::string ShellSide::GetQueueElementFolder(Handle queue, SInt32 index) {
    return HasElement(queue, index) ? ReadPString(queue, ElementAt(index) + kElementFolderAt) : std::string();
}

SInt16 GetQueueElementPauseAtEnd(Handle queue, SInt32 index) {
    return HasElement(queue, index) ? ReadField<SInt16>(queue, ElementAt(index) + kElementPauseAtEndAt) : 0;
}

bool GetQueueElementContinues(Handle queue, SInt32 index) {
    return HasElement(queue, index) && ReadField<SInt16>(queue, ElementAt(index) + kElementContinuesAt) != 0;
}

// Gives -1 without a full header, since 0 is the index of the first element.
SInt32 GetQueueCurrentIndex(Handle queue) {
    if (!queue || GetHandleSize(queue) < kQueueHeaderSize) return -1;
    return ReadField<SInt32>(queue, kQueueCurrentAt);
}
