// One redraw of the colour chart in the shuffling order, as the timer makes it once per cycle of its slots
// (every colour reshuffled, 770 swatches painted and framed, the window shown), at the chart's first size
// and at full HD, beside a plain frame copy. A redraw allocates nothing: allocs_per_redraw must read 0.
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"
#include "support/program_start.h"
#include "texttools/color_chart_window_state.h"

#include "platform/windows.h"
#include "resource_names.h"
#include "texttools/color_chart.h"
#include "texttools/text_tool_windows.h"

#include <benchmark/benchmark.h>

namespace {

const std::string& ProgramHome(benchmark::State& state) {
    static const std::string home = StartProgramInFreshHome(state, "orvalis-chart");
    return home;
}

void MeasureRedraws(benchmark::State& state, SInt16 width, SInt16 height) {
    if (ProgramHome(state).empty()) return;
    OpenColorChartWindow();
    if (!gColorChartWindowState.opened.window) {
        state.SkipWithError("the colour chart did not open");
        return;
    }
    SizeWindow(gColorChartWindowState.opened.window, width, height, false);
    DoColorChartMenuChoice(kColorChartOrdersMenuID, kChartReshuffledOrder + 1, -1);
    // The first redraw makes the list; every later one only reshuffles and paints.
    ReshuffleColorChart();
    long allocations = 0, redraws = 0;
    for (auto _ : state) {
        const long before = gHeapAllocations.load(std::memory_order_relaxed);
        ReshuffleColorChart();
        allocations += gHeapAllocations.load(std::memory_order_relaxed) - before;
        ++redraws;
    }
    state.counters["allocs_per_redraw"] = redraws ? double(allocations) / double(redraws) : 0;
    CloseColorChartWindow(0);
}

void BM_ShufflingChartRedraw(benchmark::State& state) {
    MeasureRedraws(state, 783, 530);
}

void BM_ShufflingChartRedrawFullHd(benchmark::State& state) {
    MeasureRedraws(state, 1920, 1080);
}

BENCHMARK(BM_ShufflingChartRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShufflingChartRedrawFullHd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
