// One tick of the bouncing ball over the started program's prompter (its clock, its place on the arc, the
// pixels under its last place put back, the new place saved and painted, the two rectangles shown), drawn
// straight on the window and, with mirrored output, into the composed frame that is copied to the window;
// beside a plain frame copy. A tick allocates nothing: allocs_per_tick must read 0.
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/bouncing_ball.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "shell/mode_switching.h"
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"
#include "support/program_start.h"

#include <benchmark/benchmark.h>

namespace {

void MeasureTicks(benchmark::State& state) {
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
}

const std::string& ProgramHome(benchmark::State& state) {
    static const std::string home = StartProgramInFreshHome(state, "orvalis-ball");
    return home;
}

// Scrolls with the ball hopping over the cue line in the middle of the window, measures its ticks and
// stops; mirrored output composes the frame offscreen.
void MeasureScrollingBall(benchmark::State& state, bool mirrored) {
    if (ProgramHome(state).empty()) return;
    SetPref(gLivePreferences, kPrefHighlightKind, kHighlightBall);
    SetPref(gLivePreferences, kPrefPositionsFromCue, 1);
    SetPref(gLivePreferences, kPrefCuePositionKind, 0);
    SetPref(gLivePreferences, kPrefMirror, mirrored ? 1 : 0);
    StartScroll(1);
    PauseOff(0);
    if ((gOffscreenExtraWindow != nullptr) != mirrored)
        state.SkipWithError(mirrored ? "the mirrored prompter composes no frame"
                                     : "the prompter composes a frame");
    else
        MeasureTicks(state);
    StopScroll();
}

void BM_BallTick(benchmark::State& state) {
    MeasureScrollingBall(state, false);
}

void BM_BallTickInComposedFrame(benchmark::State& state) {
    MeasureScrollingBall(state, true);
}

BENCHMARK(BM_BallTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BallTickInComposedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
