// One frame of the mandala background at full-HD size, as the scroll tick runs it: the default mandala
// drawn and moved on in gMatrixPort, standing still or turning (so its figure is rebuilt every frame),
// beside a plain frame copy. A frame allocates nothing: allocs_per_frame must read 0.
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"

#include "effects/effects.h"
#include "effects/mandalas.h"
#include "platform/drawing.h"
#include "platform/resources.h"
#include "session/prompter_background.h"
#include "session/prompter_state.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MandalaFrame(benchmark::State& state) {
    static const ResFileRefNum app = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    if (app <= 0) {
        state.SkipWithError("the resource file did not open");
        return;
    }
    const Rect frame{0, 0, 1080, 1920};
    gPictureRect = frame;
    NewGWorld(&gMatrixPort, 32, &frame, nullptr, nullptr, 0);
    SetGWorld(gMatrixPort, nullptr);
    RemoveAllSpirographs();
    InitializeSpirograph();
    gSpirographData[0].difAngle = state.range(0) ? 10 : 0;
    gSpirographData[0].difRotation = state.range(0) ? 5 : 0;
    // The first frame makes the figure's lists and the colour sets.
    SpirographTimerAction();
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = gHeapAllocations.load(std::memory_order_relaxed);
        SpirographTimerAction();
        allocations += gHeapAllocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0;
    finishSpirograph();
    DisposeGWorld(gMatrixPort);
    gMatrixPort = nullptr;
}
BENCHMARK(BM_MandalaFrame)->ArgNames({"turning"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
