// One frame of the star-field and falling-character backgrounds at full-HD size, as the scroll tick runs it,
// beside a plain frame copy. A frame allocates nothing: allocs_per_frame must read 0. The star field draws
// the pictures installed beside the program, as it does when the program runs.
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"

#include "effects/effects.h"
#include "effects/shapes.h"
#include "effects/star_field.h"
#include "foundation/app_paths.h"
#include "platform/drawing.h"
#include "platform/resources.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "session/prompter_background.h"
#include "session/prompter_state.h"

#include <benchmark/benchmark.h>

namespace {

// Runs the step in a full-HD gMatrixPort after the start, counting the allocations of each frame.
template <typename Start, typename Step, typename Finish>
void MeasureFrames(benchmark::State& state, Start start, Step step, Finish finish) {
    const Rect frame{0, 0, 1080, 1920};
    gPictureRect = frame;
    NewGWorld(&gMatrixPort, 32, &frame, nullptr, nullptr, 0);
    SetGWorld(gMatrixPort, nullptr);
    start();
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = gHeapAllocations.load(std::memory_order_relaxed);
        step();
        allocations += gHeapAllocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0;
    finish();
    DisposeGWorld(gMatrixPort);
    gMatrixPort = nullptr;
}

bool OpenAppResources() {
    static const ResFileRefNum app = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    return app > 0;
}

void BM_StarFieldFrame(benchmark::State& state) {
    if (!OpenAppResources()) {
        state.SkipWithError("the resource file did not open");
        return;
    }
    const std::string resourceFile = ORVALIS_RESOURCE_FILE;
    gOVPaths[kInstructionsSlot] = resourceFile.substr(0, resourceFile.rfind('/') + 1);
    SetPref(gLivePreferences, kPrefStarSpeed, SInt32(65536));
    gSaveStarSpeed = 65536;
    SInt16 pictures = 0;
    const auto start = [&pictures] {
        InitializeStars();
        for (SInt16 row = 0; row < kStarPictureRows; ++row)
            pictures = SInt16(pictures + StarPictureCount(row));
    };
    MeasureFrames(state, start, StarsTimerAction, finishstars);
    state.counters["pictures"] = pictures;
}
BENCHMARK(BM_StarFieldFrame)->Unit(benchmark::kMillisecond);
void BM_FallingFrame(benchmark::State& state) {
    if (!OpenAppResources()) {
        state.SkipWithError("the resource file did not open");
        return;
    }
    MeasureFrames(state, InitializeMatrix, MatrixTimerAction, finishmatrix);
}
BENCHMARK(BM_FallingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
