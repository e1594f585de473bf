// Line layout of a long script: laying out 100,000 characters at 1,600 pixels wide, and laying them out
// again after a one-character edit, in the Unicode and the classic text modes; the rest of 1 and 10 million
// characters laid out in idle pieces, one at a time and in the prompter's shares; beside a plain frame copy.
#include "textengine/engine_internal.h"

#include "platform/drawing.h"
#include "platform/text_drawing.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"

#include <benchmark/benchmark.h>

#include "support/letter_script.h"
#include "support/plain_frame_copy.h"
#include "support/text_view.h"

#include "session/session_globals.h"
#include "textengine/text_effect_globals.h"

#include <string>

namespace {

constexpr SInt32 kScriptLength = 100000;
constexpr SInt32 kLongScriptLength = 1000000;
constexpr SInt32 kParagraphLength = 600;
constexpr SInt32 kStyledStretch = 250;

// A script of paragraphs of words, its runs alternating faces, in a world to measure in.
bool UseClassicText(bool classic) {
    SetPref(gLivePreferences, kPrefClassicText, classic ? 1 : 0);
    return classic;
}

struct Script {
    // The text mode is chosen before the instance is made.
    const bool classic;
    BenchTextView view{1600, 1080, 36};
    WEReference we = view.we;

    explicit Script(bool classicText, SInt32 length = kScriptLength) : classic(UseClassicText(classicText)) {
        const std::string text = LetterScript(length, kParagraphLength);
        _WEInsertText(0, text.data(), length, we);
        StyleInStretches(we, length, kStyledStretch, kFontTimes, 36, {italic, bold});
    }
    ~Script() { SetPref(gLivePreferences, kPrefClassicText, 0); }
};

void LayOutTheWholeScript(benchmark::State& state) {
    Script script(state.range(0) != 0);
    for (auto _ : state) {
        DisposeATSUDataForMe(script.we); // nothing cached: every paragraph laid out
        WECalText(script.we);
    }
    state.counters["lines"] = RecordOf(script.we).lineCount;
    state.SetItemsProcessed(state.iterations() * kScriptLength);
}
BENCHMARK(LayOutTheWholeScript)->ArgName("classic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A script of a million characters opened: its lines broken as far as the first screen (and one more)
// needs, the rest standing as one estimated line per paragraph; and then the rest laid out in idle pieces.
void LayOutTheFirstScreenOfAMillionCharacters(benchmark::State& state) {
    Script script(state.range(0) != 0, kLongScriptLength);
    for (auto _ : state) {
        DisposeATSUDataForMe(script.we);
        WECalText(script.we);
    }
    state.counters["lines"] = RecordOf(script.we).lineCount;
    state.counters["provisional"] = WEHasProvisionalLines(script.we);
}
BENCHMARK(LayOutTheFirstScreenOfAMillionCharacters)
    ->ArgName("classic")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void LayOutTheRestOfAMillionCharactersInPieces(benchmark::State& state) {
    Script script(false, kLongScriptLength);
    for (auto _ : state) {
        DisposeATSUDataForMe(script.we);
        WECalText(script.we);
        while (WEContinueLayout(65536, script.we)) {
        }
    }
    state.counters["lines"] = RecordOf(script.we).lineCount;
}
BENCHMARK(LayOutTheRestOfAMillionCharactersInPieces)->Unit(benchmark::kMillisecond)->Iterations(2);

// The rest laid out in the pieces the prompter's idle time gives it (4,096 characters), one piece a call
// (share_pieces 1) or in the shares the prompter gives the layout (at most 16 pieces a timer step standing,
// 8 between steps), where the lines to the end of the text move once a share rather than once a piece; at 1
// and 10 million characters: ten times the text should take about ten times as long.
void LayOutTheRestInPieces(benchmark::State& state) {
    Script script(false, SInt32(state.range(0)));
    const SInt32 pieces = SInt32(state.range(1));
    SInt64 calls = 0;
    for (auto _ : state) {
        DisposeATSUDataForMe(script.we);
        WECalText(script.we);
        while (pieces == 1 ? WEContinueLayout(4096, script.we)
                           : WEContinueLayoutFor(4096, 1'000'000'000, pieces, script.we))
            ++calls;
    }
    state.counters["lines"] = RecordOf(script.we).lineCount;
    state.counters["calls"] = double(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LayOutTheRestInPieces)
    ->ArgNames({"characters", "share_pieces"})
    ->ArgsProduct({{kLongScriptLength, 10 * kLongScriptLength}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// One character typed in the middle of the script and the lines laid out again, as typing does.
void RelayAfterOneCharacter(benchmark::State& state) {
    Script script(state.range(0) != 0);
    WECalText(script.we);
    SInt32 offset = 50003;
    for (auto _ : state) {
        const char c = 'x';
        _WEInsertText(offset, &c, 1, script.we);
        _WERedraw(offset, offset + 1, script.we);
        offset = (offset + 7919) % (kScriptLength - 10);
    }
    state.counters["lines"] = RecordOf(script.we).lineCount;
}
BENCHMARK(RelayAfterOneCharacter)->ArgName("classic")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A screenful of the script drawn whole, plain or with every run shadowed (blur 2) and struck through.
void DrawAScreen(benchmark::State& state) {
    Script script(false);
    if (state.range(0)) {
        WETextStyle style;
        style.face = kWEShadow | kWEStrikeOut;
        _WESetStyleRange(0, kScriptLength, weDoFace, &style, script.we);
        gDropColor = kColorFollowsText;
        gDropWidth = gDropHeight = 8 << 16;
        gDropBlur = 2;
    }
    WECalText(script.we);
    for (auto _ : state)
        WEUpdate(nullptr, script.we);
    gDropBlur = 0;
    gDropWidth = gDropHeight = 0;
}
BENCHMARK(DrawAScreen)->ArgName("effects")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
