// One tick of the bouncing ball over the started program's prompter (its clock, its place on the arc, the
// pixels under its last place put back, the new place saved and painted, the two rectangles flushed),
// beside a plain frame copy. A tick allocates nothing: allocs_per_tick must read 0.
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"
#include "support/program_start.h"

#include "media/media_services.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_window.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BallTick(benchmark::State& state) {
    static const std::string home = StartProgramInFreshHome(state, "orvalis-ball");
    if (home.empty()) return;
    SetPref(gThePreferences, kPrefHighlightKind, kHighlightBall);
    InitializeBalls();
    if (!gBallsReady) {
        state.SkipWithError("the ball was not set up");
        return;
    }
    // The first tick places the ball; every later one moves it.
    BallTimerAction();
    long allocations = 0, ticks = 0;
    for (auto _ : state) {
        const long before = gHeapAllocations.load(std::memory_order_relaxed);
        BallTimerAction();
        allocations += gHeapAllocations.load(std::memory_order_relaxed) - before;
        ++ticks;
    }
    state.counters["allocs_per_tick"] = ticks ? double(allocations) / double(ticks) : 0;
    finishballs();
}
BENCHMARK(BM_BallTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
