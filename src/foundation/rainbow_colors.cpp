// The rainbow colours ('Rnbw' 128: big-endian 0xAARRGGBB words) and the stripes' phase.
#include "foundation/rainbow_colors.h"

#include "foundation/checked_wrappers.h"
#include "foundation/offscreen_copy.h"
#include "foundation/rainbow_color_state.h"
#include "platform/bytes.h"
#include "resource_names.h"

#include <vector>

namespace {

// Refills the shared colours; up to three leftover bytes are ignored, and a null or empty handle
// leaves the list empty.
void TakeRainbowColors(Handle colors) {
    gRainbowColors.clear();
    if (!colors || !*colors) return;
    const Size size = GetHandleSize(colors);
    const auto* bytes = reinterpret_cast<const UInt8*>(*colors);
    for (Size at = 0; at + 4 <= size; at += 4)
        gRainbowColors.push_back(ReadBE32(bytes + at));
}
} // namespace

bool EnsureRainbowColors() {
    if (!gRainbowColorsLoaded) {
        // Set before the load, so a missing resource is looked up once and later calls just return
        // false.
        gRainbowColorsLoaded = true;
        TakeRainbowColors(MyGetResource(FourCC("Rnbw"), kRainbowID, 0));
    }
    return !gRainbowColors.empty();
}

void SetRainbowColors(Handle colors) {
    TakeRainbowColors(colors);
    gRainbowColorsLoaded = true;
    gRainbow = RainbowState{};
}

RainbowState GetRainbowState() {
    return gRainbow;
}

void StartRainbowPhase(CopyContext& context) {
    const SInt32 count = SInt32(gRainbowColors.size());
    // With 5 colours, calls from a fresh state give t = 1, 2, 3, 4, 0; at t = 1 the destination
    // starts at 1 and the source at 4.
    if (++gRainbow.callCount >= count) gRainbow.callCount = 0;
    const SInt32 t = gRainbow.callCount;
    gRainbow.destinationIndex = t;
    gRainbow.sourceIndex = t > 0 ? count - t : 0;
    // The context borrows the list's storage, so the pointer must not be used after a refill.
    context.rainbow = gRainbowColors.data();
    context.rainbowCount = count;
    context.sourceIndex = gRainbow.sourceIndex;
    context.destinationIndex = gRainbow.destinationIndex;
    context.pixelCount = gRainbow.pixelCount;
}

// Only pixelCount carries into the next StartRainbowPhase, which works out both indexes again from
// callCount.
void StoreRainbowPhase(const CopyContext& context) {
    gRainbow.sourceIndex = context.sourceIndex;
    gRainbow.destinationIndex = context.destinationIndex;
    gRainbow.pixelCount = context.pixelCount;
}
