// Overlay files and document overlays from outside: read into the records, whose fields must stay within
// their limits, then written and read back.
#include "support/fuzz_support.h"

#include "effects/overlays.h"

#include <cstdlib>

namespace {

void CheckLimits() {
    for (const OverlayRec& r : gOverlayList) {
        const SInt32 width = r.pictureRect.right - r.pictureRect.left;
        const SInt32 height = r.pictureRect.bottom - r.pictureRect.top;
        if (width < 0 || width > kOverlayMaxPictureSide || height < 0 || height > kOverlayMaxPictureSide)
            __builtin_trap();
        if (r.layer < 1 || r.layer > 2 || r.alignment < 0 || r.alignment > 3 || r.effect < 0 ||
            r.effect > 3 || std::abs(r.x) > kOverlayMaxPosition || std::abs(r.y) > kOverlayMaxPosition)
            __builtin_trap();
        for (const OverlayEffectSlot& slot : r.slots)
            if (slot.percent < 0 || slot.percent > 100) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RemoveAllOverlays();
    ReadOverlayFileBytes(std::span<const UInt8>(data, size));
    CheckLimits();
    // What the writer makes of it reads back into as many overlays.
    const size_t count = gOverlayList.size();
    const std::vector<UInt8> written = OverlayFileBytes();
    RemoveAllOverlays();
    ReadOverlayFileBytes(written);
    if (gOverlayList.size() != count) __builtin_trap();
    CheckLimits();
    RemoveAllOverlays();
    fuzz::ClearMessages();
    return 0;
}
