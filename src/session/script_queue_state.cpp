// What the prompter reads of the loaded script queue: whether the script on air goes on to the next one.
#include "session/script_queue_state.h"

#include "session/script_document.h"
#include "session/session_globals.h"

#include <cstring>

namespace {

constexpr Size kHeaderSize = 780;
constexpr Size kElementSize = 1060;
constexpr Size kCountAt = 768, kCurrentAt = 772, kContinuesAt = 1052;

template <typename T> T FieldAt(Size at) {
    T value;
    std::memcpy(&value, *gQueue + at, sizeof value);
    return value;
}

} // namespace

bool QueueGoesOnFromScriptOnAir() {
    if (!gQueue || GetHandleSize(gQueue) < kHeaderSize) return false;
    const UInt32 count = FieldAt<UInt32>(kCountAt);
    const SInt32 current = FieldAt<SInt32>(kCurrentAt);
    const Size room = (GetHandleSize(gQueue) - kHeaderSize) / kElementSize;
    if (count > UInt32(room) || current < 0 || UInt32(current) >= count) return false;
    if (FieldAt<UInt16>(kHeaderSize + Size(current) * kElementSize + kContinuesAt) == 0) return false;
    return gDocument.currentScriptItem >= 1 && UInt32(gDocument.currentScriptItem) < count;
}
