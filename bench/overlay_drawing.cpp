// Drawing two overlay pictures into a full-HD frame, one through colour-key effect 2 and one through
// effect 3, as every composed frame does while overlays are on; beside a plain frame copy. The pictures
// are made beforehand, so the drawing itself allocates nothing.
#include "effects/effects.h"
#include "effects/overlays.h"
#include "foundation/offscreen_copy.h"
#include "platform/drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"

#include <benchmark/benchmark.h>

namespace {

// Times the overlay step of composing a frame and counts the heap allocations made inside it. Two
// striped pictures go on the global overlay list, the frame world becomes the current port, and
// CopyOverlaysToPort runs once per iteration at a moving scroll position. The list is shared
// program state, so the benchmark empties it at the end.
constexpr SInt16 kWidth = 1920;
constexpr SInt16 kHeight = 1080;

// The new world is still the current port on return, so a caller must set its own before drawing.
GWorldPtr StripedPicture(SInt16 width, SInt16 height) {
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, height, width};
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0);
    SetGWorld(world, nullptr);
    for (SInt16 v = 0; v < height; v += 8) {
        const Rect stripe{v, 0, SInt16(v + 4), width};
        const RGBColor c{UInt16(v * 97), 0, UInt16(v * 31)};
        RGBForeColor(&c);
        PaintRect(&stripe);
    }
    return world;
}

// Both key slots match stripes painted by StripedPicture: slot 0 the one at v = 0, (0, 0, 0), and
// slot 1 the one at v = 8, (776, 0, 248).
void AddKeyedOverlay(SInt32 effect, SInt32 x, SInt32 y) {
    OverlayRec r;
    r.x = x;
    r.y = y;
    r.scrollsWithText = 1;
    r.picture = StripedPicture(640, 480);
    r.pictureRect = LongRect{0, 0, 480, 640};
    gOverlayList.push_back(r);
    OverlayRec& added = gOverlayList.back();
    SetOverlayValue(kOvEffect, 0, 0, effect, &added);
    for (SInt16 slot = 0; slot < 2; ++slot) {
        SetOverlayValue(kOvSlotActive, slot, 0, 1, &added);
        SetOverlaySlotColor(&added, slot, RGBColor{UInt16(slot * 8 * 97), 0, UInt16(slot * 8 * 31)});
        SetOverlayValue(kOvSlotPercent, slot, 0, 10, &added);
    }
}

void BM_TwoKeyedOverlays(benchmark::State& state) {
    const Rect frameRect{0, 0, kHeight, kWidth};
    GWorldPtr frame = nullptr;
    NewGWorld(&frame, 32, &frameRect, nullptr, nullptr, 0);
    gScrollTextRect = Rect{40, 60, SInt16(kHeight - 40), SInt16(kWidth - 60)};
    AddKeyedOverlay(2, 100, 100);
    AddKeyedOverlay(3, 900, 300);
    // Has to follow the overlays, since making their pictures moved the current port.
    SetGWorld(frame, nullptr);
    CopyOverlaysToPort(1); // the rectangle list takes its room once
    long allocations = 0, frames = 0;
    double position = 0;
    for (auto _ : state) {
        gScrollCurrentPos = position;
        position -= 1.5;
        // Starts over after 267 frames: positions run 0, -1.5 and so on to -399, and -400.5
        // becomes 0.
        if (position < -400) position = 0;
        const long before = gHeapAllocations.load(std::memory_order_relaxed);
        CopyOverlaysToPort(1);
        allocations += gHeapAllocations.load(std::memory_order_relaxed) - before;
        ++frames;
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0;
    RemoveAllOverlays();
    DisposeGWorld(frame);
}

} // namespace

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoKeyedOverlays)->Unit(benchmark::kMillisecond);
