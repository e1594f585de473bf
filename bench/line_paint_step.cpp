// The whole timer step of the running program while large text scrolls, at 36, 72 and 144 pixels, upright,
// mirrored and over a picture, at 1920 x 1080 and 3840 x 2160: 1,200 steps of 4 pixels, one on each tick
// of the real clock (so that the time budgets of the step hold as in the program), each timed on its own
// (thread CPU time), the steps that paint a line (ahead of its coming into view, or as it comes into view)
// told from those that only copy. Each configuration is one iteration of about 20 seconds; the plain frame
// copies at both sizes are the yardstick of the same run. Heap allocations are counted by the program's
// own operator new, on the steps that paint nothing. ORVALIS_SLOW_STEPS=ms lists the steps slower than ms.
#include "foundation/offscreen_copy.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/glyph_cache.h"
#include "platform/unicode_layout.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"
#include "shell/mode_switching.h"
#include "shell/scroll_tick.h"
#include "shell/startup.h"

#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"
#include "support/program_start.h"
#include "support/sample_script.h"

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kSteps = 1200;

enum Output { kUpright, kMirrored, kOverPicture };

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// As the program's timer does: one step on each tick.
void WaitForNextTick() {
    const UInt32 tick = TickCount();
    while (TickCount() == tick)
        usleep(500);
}

void BM_LinePaintStep(benchmark::State& state) {
    const Output output = Output(state.range(0));
    const SInt16 size = SInt16(state.range(1));
    const bool uhd = state.range(2) != 0;
    const SInt16 width = uhd ? 3840 : 1920, height = uhd ? 2160 : 1080;
    const std::string home = StartProgramInFreshHome(state, "orvalis-line-paint");
    if (home.empty()) return;
    PrefsRecord& p = gLivePreferences;
    TextFormatBlock format = GetPref(p, kPrefPrompterFormat);
    format.size = size;
    SetPref(p, kPrefPrompterFormat, format);
    OpenSampleScript(home);
    SetPref(p, kPrefFullScreen, 0);
    SetPref(p, kPrefMirror, output == kMirrored);
    SetPref(p, kPrefBackgroundKind, output == kOverPicture ? 1 : 0);
    SetPref(p, kPrefPictureFillsArea, output == kOverPicture ? 1 : 0);
    SetPref(p, kPrefTextRectBackStyle, output == kOverPicture ? 2 : 0);
    SetPref(p, kPrefLoopingText, 0);
    SetPref(p, kPrefMomentum, 0);
    SizeWindow(ScrollWindow(), SInt16(width + kScrollBarStrip), height, false);
    NewScrollWindowSize(SInt16(width + kScrollBarStrip), height);
    StartScroll(1);
    PauseOff(0);
    StartScrollTickClock(TickCount());
    gScrollDistance = 4;
    // The steps after the start paint the screenful and the lines around it; they are not counted.
    for (int i = 0; i < 60; ++i) {
        WaitForNextTick();
        TimerAction();
    }
    const char* slow = std::getenv("ORVALIS_SLOW_STEPS");
    std::vector<double> all, painting;
    all.reserve(kSteps);
    painting.reserve(kSteps);
    long quietAllocations = 0, quietSteps = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            WaitForNextTick();
            const UInt64 paintedBefore = UnicodeLinesPainted();
            const UInt64 rasterisedBefore = GetGlyphCacheCounts().rasterised;
            const long allocationsBefore = gHeapAllocations.load(std::memory_order_relaxed);
            const double start = ThreadMilliseconds();
            TimerAction();
            const double spent = ThreadMilliseconds() - start;
            const long made = gHeapAllocations.load(std::memory_order_relaxed) - allocationsBefore;
            if (gIScrolled == 0) {
                ScrollScrollToBeginning(0);
                continue;
            }
            all.push_back(spent);
            if (slow && spent > std::atof(slow))
                std::fprintf(stderr, "step %d: %.2f ms, %d lines painted, %d glyphs rasterised\n", i, spent,
                             int(UnicodeLinesPainted() - paintedBefore),
                             int(GetGlyphCacheCounts().rasterised - rasterisedBefore));
            if (UnicodeLinesPainted() != paintedBefore) {
                painting.push_back(spent);
            } else {
                quietAllocations += made;
                ++quietSteps;
            }
        }
    }
    state.counters["steps"] = double(all.size());
    state.counters["p50_ms"] = Percentile(all, 0.5);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["max_ms"] = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
    state.counters["painting_steps"] = double(painting.size());
    state.counters["painting_p50_ms"] = Percentile(painting, 0.5);
    state.counters["painting_max_ms"] =
        painting.empty() ? 0 : *std::max_element(painting.begin(), painting.end());
    state.counters["kept_line_mpx"] = double(PaintedLinesPixels()) / 1e6;
    state.counters["glyph_mb"] = double(GetGlyphCacheCounts().bytes) / 1e6;
    state.counters["quiet_allocs_per_step"] = quietSteps ? double(quietAllocations) / double(quietSteps) : 0;
    QuitProgram();
    if (gMainResFileNum > 0) CloseResFile(gMainResFileNum);
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_LinePaintStep)
    ->ArgNames({"upright0_mirrored1_picture2", "size", "uhd"})
    ->ArgsProduct({{kUpright, kMirrored, kOverPicture}, {36, 72, 144}, {0}})
    ->ArgsProduct({{kUpright, kMirrored}, {36, 72, 144}, {1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFrameCopyUhd)->Unit(benchmark::kMillisecond);

} // namespace
