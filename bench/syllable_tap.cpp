// One tap of the space bar while syllable times are recorded in the syllable-sync window (the time read,
// stored in the syllable, and the syllable given back the text colour), after the syllable was coloured
// as waiting, beside a plain frame copy. The tapped syllable is on screen, so its line is drawn again in
// the new colour; allocs_per_tap counts what the tap allocates.
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"
#include "support/program_start.h"
#include "support/sample_script.h"
#include "texttools/syllable_sync_window_state.h"

#include "foundation/syllable_arrays.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "scroll/prompter_window.h"
#include "scroll/text_highlighting.h"
#include "shell/desktop_events.h"
#include "shell/key_stages.h"
#include "texttools/syllable_sync.h"
#include "texttools/text_tool_windows.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

constexpr SInt32 kShownSyllables = 40;

void BM_SyllableTap(benchmark::State& state) {
    static const std::string home = StartProgramInFreshHome(state, "orvalis-syllable-tap");
    if (home.empty()) return;
    static bool opened = false;
    if (!opened) {
        const std::string path = home + "/script.txt";
        std::ofstream(path, std::ios::binary) << SampleScript(20'000);
        OpenDocumentsEvent({path});
        OpenSyllableSyncWindow();
        opened = true;
    }
    if (!gSyllableSyncWindowState.opened.window || gTotalSyllables < kShownSyllables) {
        state.SkipWithError("the syllable-sync window did not open on the script");
        return;
    }
    gRecordingTaps = true;
    PlatformEvent space;
    space.kind = EventKind::KeyDown;
    space.charCode = ' ';
    long allocations = 0, taps = 0;
    SInt32 syllable = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The syllable waits in the syllable colour, as a recording from the beginning colours it.
        HighlightSyllables(mySyllableArray, ScrollWEHandle, syllable, syllable);
        gSylWaitingForThisTap = syllable;
        space.when = TickCount();
        state.ResumeTiming();
        const long before = gHeapAllocations.load(std::memory_order_relaxed);
        TapSyllableKey(space);
        allocations += gHeapAllocations.load(std::memory_order_relaxed) - before;
        ++taps;
        // The syllables of the first lines, which the prompter shows, as the tapped one always is.
        syllable = (syllable + 1) % kShownSyllables;
    }
    state.counters["allocs_per_tap"] = taps ? double(allocations) / double(taps) : 0;
    gRecordingTaps = false;
}
BENCHMARK(BM_SyllableTap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
