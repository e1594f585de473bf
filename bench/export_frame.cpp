// One 1280x720 frame of an export: handed from the composed picture to the writer's queue (what the
// scroll step pays), and handed over and encoded into a movie with the writer keeping pace (what the
// export costs in all). Read beside the plain copy of a frame of the same size. And the frame composed
// from the running program's prompter (text, cue marker, information strip, plain areas), which must
// allocate nothing: allocs_per_frame reads 0 but for the strip's text drawn again once a second.
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"
#include "support/program_start.h"
#include "support/sample_script.h"

#include "media/scroll_export.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "shell/desktop_events.h"
#include "shell/mode_switching.h"

#include "foundation/world_making.h"
#include "platform/drawing.h"
#include "platform/movie_writer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr SInt16 kWidth = 1280;
constexpr SInt16 kHeight = 720;
constexpr SInt32 kQueuedFrames = 24;

GWorldPtr GradientWorld() {
    const Rect bounds{0, 0, kHeight, kWidth};
    GWorldPtr world = nullptr;
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0);
    UInt32* pixels = GetPixBaseAddr(world);
    const SInt32 row = GetPixRowBytes(world) / 4;
    for (SInt32 y = 0; y < kHeight; ++y)
        for (SInt32 x = 0; x < kWidth; ++x)
            pixels[y * row + x] = 0xFF000000u | UInt32((x * 255 / kWidth) << 16) | UInt32(y * 255 / kHeight);
    return world;
}

MovieWriter OpenMovie(const std::string& path, SInt32 queue) {
    MovieWriterSettings s;
    s.path = path;
    s.width = kWidth;
    s.height = kHeight;
    s.queueLength = queue;
    OSErr err = noErr;
    return OpenMovieWriter(s, &err);
}

void BM_PlainFrameCopy720(benchmark::State& state) {
    PlainFrameCopies(state, kWidth, kHeight);
}

// The step's share: a copy into a free buffer of the queue. The queue is as long as the run, so no frame
// waits for the encoder.
void BM_FrameHandOff(benchmark::State& state) {
    const std::string path = "/tmp/bench_export_" + std::to_string(getpid()) + ".mov";
    GWorldPtr world = GradientWorld();
    MovieWriter writer = OpenMovie(path, kQueuedFrames);
    if (!writer) {
        state.SkipWithError("the movie writer did not open");
        return;
    }
    long frames = 0;
    const long before = gHeapAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        if (HandFrameToWriter(writer, world, nullptr, false) != noErr) state.SkipWithError("a frame waited");
        ++frames;
    }
    const long made = gHeapAllocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_frame"] = frames ? double(made) / double(frames) : 0;
    CloseMovieWriter(writer);
    DisposeGWorld(world);
    std::remove(path.c_str());
}

// Handing over and encoding: with the queue full every hand-off waits for one frame to be encoded.
void BM_FrameHandOffAndEncode(benchmark::State& state) {
    const std::string path = "/tmp/bench_export_encode_" + std::to_string(getpid()) + ".mov";
    GWorldPtr world = GradientWorld();
    MovieWriter writer = OpenMovie(path, 2);
    if (!writer) {
        state.SkipWithError("the movie writer did not open");
        return;
    }
    for (auto _ : state)
        HandFrameToWriter(writer, world, nullptr, true);
    CloseMovieWriter(writer);
    DisposeGWorld(world);
    std::remove(path.c_str());
}

// The program's prompter scrolling mirrored (so it composes its frame offscreen) with the cue marker and
// the information strip's fields shown; each iteration composes one export frame of the prompter's size.
void BM_ExportFrameComposed(benchmark::State& state) {
    const std::string home = StartProgramInFreshHome(state, "orvalis-export");
    if (home.empty()) return;
    OpenSampleScript(home);
    PrefsRecord& p = gLivePreferences;
    SetPref(p, kPrefFullScreen, 0);
    SetPref(p, kPrefMirror, 1);
    SetPref(p, kPrefCueMarkerShown, 1);
    SetPref(p, kPrefShowInformation, 1);
    SetPref(p, kPrefInfoShowsTimes, 1);
    StartScroll(1);
    PauseOff(0);
    Rect frame = GetScrollWindowContent();
    frame.right -= kScrollBarStrip;
    GWorldPtr world = NewWorld(frame);
    if (!world || !gOffscreenExtraWindow) {
        state.SkipWithError("the prompter composes no frame");
        return;
    }
    DrawScrollWindowtoWindow(world);
    long frames = 0;
    const long before = gHeapAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        DrawScrollWindowtoWindow(world);
        ++frames;
    }
    const long made = gHeapAllocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_frame"] = frames ? double(made) / double(frames) : 0;
    state.counters["width"] = frame.right - frame.left;
    state.counters["height"] = frame.bottom - frame.top;
    StopScroll();
    DisposeWorld(&world);
}

} // namespace

BENCHMARK(BM_PlainFrameCopy720);
BENCHMARK(BM_ExportFrameComposed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameHandOff)->Iterations(kQueuedFrames);
BENCHMARK(BM_FrameHandOffAndEncode)->UseRealTime()->Iterations(120);
