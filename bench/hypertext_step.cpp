// The per-tick link tests while scrolling: the scrolled-into-view and reading-position tests over 1,000
// links as the text moves down a window's worth of characters, with every heap allocation counted, beside
// one plain full-HD frame copy.
#include "platform/memory.h"
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"
#include "texttools/hypertext.h"

#include <benchmark/benchmark.h>

namespace {

constexpr SInt32 kLinks = 1000;

// Links of 20 characters every 100, alternating the two scrolling activations, none of them firing
// anything when it is picked (the benchmark runs only the tests).
void MakeLinks() {
    const HypertextStyle styles[2] = {};
    const HypertextInclude includes[2] = {};
    for (SInt32 i = 0; i < kLinks; ++i)
        SetHypertext(28, i % 2 ? kHyperReadPosition : kHyperScrolledIntoView, i * 100, i * 100 + 19, styles,
                     includes, nullptr, false);
}

void BM_LinkTestsPerTick(benchmark::State& state) {
    MakeLinks();
    SInt32 top = 0, lastInView = -1, lastRead = -1;
    long ticks = 0;
    const long before = gHeapAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        // The visible range moves on by a few characters a tick and wraps at the end of the text.
        top = (top + 7) % (kLinks * 100);
        const SInt32 inView =
            ScrollToWhichHyper(gHypertextList, gNumHypertext, top, top + 1500, lastInView, 1);
        if (inView != -1) lastInView = inView;
        const SInt32 read = ReadPositionWhichHyper(gHypertextList, gNumHypertext, top + 700, lastRead, 1);
        if (read != -1) lastRead = read;
        if (top < 7) lastInView = lastRead = -1;
        benchmark::DoNotOptimize(inView + read);
        ++ticks;
    }
    const long made = gHeapAllocations.load(std::memory_order_relaxed) - before;
    state.counters["links"] = gNumHypertext;
    state.counters["allocs_per_tick"] = ticks ? double(made) / double(ticks) : 0;
    ClearHypertextList();
}

} // namespace

BENCHMARK(BM_LinkTestsPerTick);
BENCHMARK(BM_PlainFrameCopy);
