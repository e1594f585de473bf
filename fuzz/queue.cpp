// Script queue records from outside: the bytes read as a stored queue (a resource's, widened when old, and
// bare in either byte order), each queue written back and read again unchanged, then the header's count and
// indices, every element's file, pause and follow-on read back, and each element made the document as
// opening the queue does.
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/memory.h"
#include "session/live_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "shell/file_opening.h"
#include "shell/script_documents.h"
#include "support/fuzz_support.h"

#include <cstring>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

namespace {

// A queue read from the bytes is written and read back as the same block.
void RoundTrip(Handle queue) {
    if (!queue) return;
    const std::vector<UInt8> stored = QueueToFileBytes(queue);
    Handle again = QueueFromResourceBytes(stored, nullptr);
    if (!again || GetHandleSize(again) > GetHandleSize(queue) ||
        std::memcmp(*again, *queue, size_t(GetHandleSize(again))) != 0)
        __builtin_trap();
    std::vector<UInt8> file;
    MakeQueueFile(queue, {}, file);
    DisposeHandle(again);
    DisposeHandle(queue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const UInt8> bytes(data, size);
    RoundTrip(QueueFromResourceBytes(bytes, nullptr));
    RoundTrip(QueueFromBareBytes(bytes, nullptr));

    Handle queue = NewHandle(Size(size));
    if (!queue) return 0;
    if (size) std::memcpy(*queue, data, size);
    gQueue = queue;

    const SInt32 count = GetQueueElementCount(queue);
    GetQueueFolder(queue);
    GetQueueOpeningIndex(queue);
    GetQueueCurrentIndex(queue);
    for (SInt32 i = -1; i <= count && i < 64; ++i) {
        GetQueueElementPauseAtEnd(queue, i);
        GetQueueElementContinues(queue, i);
        SetDocumentFromQueueElement(i);
    }
    SetQueueOpeningIndex(queue, count - 1);
    SetQueueElementFile(queue, count - 1, "Talk.txt", "/nowhere/");
    SetDocumentFromQueueElement(count - 1);

    gQueue = nullptr;
    DisposeHandle(queue);
    gLiveDocument.outName.clear();
    gLiveDocument.fileName.clear();
    gLiveDocument.inPath.clear();
    fuzz::ClearMessages();
    return 0;
}
