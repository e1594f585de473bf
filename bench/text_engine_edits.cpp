// The text engine's storage under load: typing into a long styled script one character at a time, and
// styling many ranges of it; one character typed in view of a script of 1 MB, of prose or of one paragraph
// without a space, and in view of one of 10 MB still being laid out; beside a plain frame copy.
#include "textengine/engine_internal.h"

#include "platform/memory.h"

#include <benchmark/benchmark.h>

#include "support/letter_script.h"
#include "support/plain_frame_copy.h"
#include "support/text_view.h"

#include <string>

namespace {

constexpr SInt32 kScriptLength = 100000;
constexpr SInt32 kStyledStretch = 100; // a new style every 100 characters: 1,000 runs

// A record holding a 100,000-character script whose runs alternate between four faces, laid out in lines.
WEReference MakeStyledScript() {
    LongRect dest{0, 0, 1000000, 1800};
    LongRect view{0, 0, 1080, 1800};
    WEReference we = nullptr;
    WENew(&dest, &view, 0, &we);
    const std::string text = LetterScript(kScriptLength, 0);
    _WEInsertText(0, text.data(), kScriptLength, we);
    StyleInStretches(we, kScriptLength, kStyledStretch, 3, 24, {1, 2, 4, 8});
    WECalText(we);
    CreateATSUInfo(nullptr, nullptr, we);
    return we;
}

// 10,000 characters typed one at a time, spread over the script, each keeping runs, lines and the UTF-16
// copy in step.
void TypeTenThousandCharacters(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        WEReference we = MakeStyledScript();
        state.ResumeTiming();
        SInt32 offset = 17;
        for (SInt32 i = 0; i < 10000; i++) {
            char c = char('a' + i % 26);
            _WEInsertText(offset, &c, 1, we);
            offset = (offset + 9973) % RecordOf(we).textLength;
        }
        state.PauseTiming();
        state.counters["runs"] = RecordOf(we).runCount;
        state.counters["lines"] = RecordOf(we).lineCount;
        WEDispose(we);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(TypeTenThousandCharacters)->Unit(benchmark::kMillisecond);

// A style applied to 1,000 ranges that each cut across run boundaries.
void StyleOneThousandRanges(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        WEReference we = MakeStyledScript();
        state.ResumeTiming();
        WETextStyle style;
        style.face = kWEUnderline;
        for (SInt32 i = 0; i < 1000; i++) {
            SInt32 start = i * kStyledStretch + 50;
            _WESetStyleRange(start, start + 80, weDoFace | weDoColor, &style, we);
        }
        state.PauseTiming();
        state.counters["runs"] = RecordOf(we).runCount;
        WEDispose(we);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(StyleOneThousandRanges)->Unit(benchmark::kMillisecond);

// One character typed in the tenth line of a script of 1 MB laid out at 1,800 pixels and drawn, as the
// prompter's editing does: prose in paragraphs (argument 0), or one paragraph of letters without a space
// (argument 1), where every line break after the caret moves with the character typed.
void TypeOneCharacterInAMegabyte(benchmark::State& state) {
    constexpr SInt32 kLength = 1'000'000;
    BenchTextView view(1800, 1080, 36);
    UseScriptText(view.we, state.range(0) ? LetterScript(kLength, 0, false) : LetterScript(kLength, 97));
    const SInt32 offset = WELineToOffset(10, view.we) + 5;
    for (auto _ : state) {
        WESetSelection(offset, offset, kWESelectSet, view.we);
        WEInsert("x", 1, nullptr, nullptr, view.we, 0);
    }
    state.counters["provisional"] = WEHasProvisionalLines(view.we);
}
BENCHMARK(TypeOneCharacterInAMegabyte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One character typed in view of a script of 10 MB of prose while the rest of it is still being laid out:
// a piece of the layout (4,096 characters, untimed) and the character take turns, as the prompter's loop
// runs them; the time is the character's, laid out and drawn.
void TypeOneCharacterInTenMegabytesBeingLaidOut(benchmark::State& state) {
    constexpr SInt32 kLength = 10'000'000;
    BenchTextView view(1800, 1080, 36);
    UseScriptText(view.we, LetterScript(kLength, 97));
    const SInt32 offset = WELineToOffset(10, view.we) + 5;
    SInt64 pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pieces += WEContinueLayout(4096, view.we);
        state.ResumeTiming();
        WESetSelection(offset, offset, kWESelectSet, view.we);
        WEInsert("x", 1, nullptr, nullptr, view.we, 0);
    }
    state.counters["pieces"] = double(pieces);
    state.counters["provisional"] = WEHasProvisionalLines(view.we);
}
BENCHMARK(TypeOneCharacterInTenMegabytesBeingLaidOut)->Unit(benchmark::kMicrosecond)->Iterations(1000);

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
