// Multiple selections of thousands of ranges: ranges added one call at a time (each costing the same however
// long the list has grown) against the same ranges set in one call, a list inverted over another, and every
// bold run of a long script selected by style, beside a plain frame copy.
#include "scroll/prompter_window.h"
#include "textengine/engine_internal.h"
#include "texttools/find_style.h"
#include "texttools/fuzzy_search.h"

#include <benchmark/benchmark.h>

#include "support/plain_frame_copy.h"

#include <string>
#include <vector>

namespace {

constexpr SInt32 kStretch = 10; // a range, or a bold run, every ten characters

// A record of ranges*10 characters with every other stretch of ten bold, hiliting out of sight.
WEReference MakeScript(SInt32 ranges) {
    LongRect dest{0, 0, 1000000, 1800};
    LongRect view{0, 0, 1080, 1800};
    WEReference we = nullptr;
    WENew(&dest, &view, 0, &we);
    const SInt32 length = ranges * kStretch * 2;
    std::string text;
    for (SInt32 i = 0; i < length; i++)
        text += (i % 7 == 6) ? ' ' : char('a' + i % 26);
    _WEInsertText(0, text.data(), length, we);
    WETextStyle bold;
    bold.face = 1;
    for (SInt32 start = 0; start < length; start += 2 * kStretch)
        _WESetStyleRange(start, start + kStretch, weDoFace | weDoReplaceFace, &bold, we);
    WEFeatureFlag(weFInhibitRedraw, 1, we);
    return we;
}

void Ranges(SInt32 count, std::vector<SInt32>* starts, std::vector<SInt32>* ends, SInt32 offset) {
    starts->clear();
    ends->clear();
    for (SInt32 i = 0; i < count; i++) {
        starts->push_back(offset + i * 2 * kStretch);
        ends->push_back(offset + i * 2 * kStretch + kStretch);
    }
}

void AddRangesOneByOne(benchmark::State& state) {
    const SInt32 count = SInt32(state.range(0));
    WEReference we = MakeScript(count);
    std::vector<SInt32> starts, ends;
    Ranges(count, &starts, &ends, 0);
    for (auto _ : state) {
        WESetSelection(starts[0], ends[0], kWESelectSet, we);
        for (SInt32 i = 1; i < count; i++)
            WESetSelection(starts[size_t(i)], ends[size_t(i)], kWESelectAdd, we);
        benchmark::DoNotOptimize(WEGetNumberSelections(we));
    }
    WEDispose(we);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AddRangesOneByOne)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

void SetRangesAtOnce(benchmark::State& state) {
    const SInt32 count = SInt32(state.range(0));
    WEReference we = MakeScript(count);
    std::vector<SInt32> starts, ends;
    Ranges(count, &starts, &ends, 0);
    for (auto _ : state) {
        WESetSelections(starts.data(), ends.data(), count, kWESelectSet, we);
        benchmark::DoNotOptimize(WEGetNumberSelections(we));
    }
    WEDispose(we);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SetRangesAtOnce)->Arg(1000)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A list of ranges that each overlap half of one already selected, inverted in one call.
void InvertRangesOverASelection(benchmark::State& state) {
    const SInt32 count = SInt32(state.range(0));
    WEReference we = MakeScript(count);
    std::vector<SInt32> starts, ends, otherStarts, otherEnds;
    Ranges(count, &starts, &ends, 0);
    Ranges(count, &otherStarts, &otherEnds, kStretch / 2);
    for (auto _ : state) {
        WESetSelections(starts.data(), ends.data(), count, kWESelectSet, we);
        WESetSelections(otherStarts.data(), otherEnds.data(), count, kWESelectInvert, we);
        benchmark::DoNotOptimize(WEGetNumberSelections(we));
    }
    WEDispose(we);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(InvertRangesOverASelection)->Arg(1000)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Every bold run of the script found by style and added to a selection of the same number of ranges.
void SelectEveryBoldRun(benchmark::State& state) {
    const SInt32 count = SInt32(state.range(0));
    WEReference we = MakeScript(count);
    ScrollWEHandle = we;
    std::vector<SInt32> starts, ends;
    Ranges(count, &starts, &ends, kStretch);
    WETextStyle bold;
    bold.face = 1;
    for (auto _ : state) {
        WESetSelections(starts.data(), ends.data(), count, kWESelectSet, we);
        benchmark::DoNotOptimize(SelectAllStyleRuns(kSourceScript, we, bold, 0x004, shiftKey));
    }
    state.counters["ranges"] = double(WEGetNumberSelections(we));
    ScrollWEHandle = nullptr;
    WEDispose(we);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SelectEveryBoldRun)->Arg(1000)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
