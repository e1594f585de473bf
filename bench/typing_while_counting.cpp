// A character typed into the prompter's script of 10 MB while the rest of its lines are laid out (stage 0),
// while the script is counted in shares once they are (stage 1), as the event loop runs the shares between
// the keys, or once it is counted whole (stage 2), where it is counted again only after the typing pauses:
// the key handled (typed into the text, laid out, drawn into the prompter and taken into the script), or the
// whole turn of the loop the posted key makes (the key, the prompter's update and the share that follows it);
// a share untimed before each key; beside a plain frame copy, which a key should stay within a frame of. The
// whole turn is timed to a mark the loop runs after the key.
#include "foundation/my_delay.h"
#include "platform/events.h"
#include "platform/resources.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_position.h"
#include "session/live_document.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/input_dispatch.h"
#include "textengine/text_engine.h"

#include "support/plain_frame_copy.h"
#include "support/program_start.h"
#include "support/sample_script.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void TypeWhileLaidOutAndCounted(benchmark::State& state) {
    const SInt64 stage = state.range(0);
    const bool wholeTurn = state.range(1) != 0;
    const std::string home = StartProgramInFreshHome(state, "orvalis-typing");
    if (home.empty()) return;
    const std::string path = home + "/script.txt";
    std::ofstream(path, std::ios::binary) << SampleScript(10'000'000);
    OpenDocumentsEvent({path});
    ProcessPendingEvents();
    if (!ScrollWEHandle) {
        state.SkipWithError("the script did not open");
        return;
    }
    if (stage >= 1)
        while (WEHasProvisionalLines(ScrollWEHandle))
            ContinueScrollTextLayoutFor(1'000'000, 1000);
    if (stage >= 2)
        while (ScriptCountInSharesRuns() || gScriptMeasuresWait)
            ContinueScrollTextLayoutFor(1'000'000, 1000);
    const SInt32 caret = WELineToOffset(10, ScrollWEHandle) + 5;
    WESetSelection(caret, caret, kWESelectSet, ScrollWEHandle);
    PlatformEvent key{};
    key.kind = EventKind::KeyDown;
    key.charCode = 'x';
    key.keyCode = kKeyX;
    SInt64 layoutShares = 0, countShares = 0;
    double slowest = 0;
    for (auto _ : state) {
        if (WEHasProvisionalLines(ScrollWEHandle))
            ++layoutShares;
        else if (ScriptCountInSharesRuns())
            ++countShares;
        double took = 0;
        if (wholeTurn) {
            // A timer step (untimed) leaves a share waiting in the loop; the key is posted behind it and a
            // mark behind the key: the time until the mark runs is the key's wait and its handling, drawn.
            static std::chrono::steady_clock::time_point marked;
            RunMainTimerStep();
            const auto start = std::chrono::steady_clock::now();
            PostKeyboardEvent(EventKind::KeyDown, 'x', kKeyX, 0);
            CallAfterCurrentEvent([](void*) { marked = std::chrono::steady_clock::now(); }, nullptr);
            ProcessPendingEvents(1);
            took = std::chrono::duration<double>(marked - start).count();
        } else {
            ContinueScrollTextLayoutFor(2000, 8);
            const auto start = std::chrono::steady_clock::now();
            DoKeyDown(key);
            took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.SetIterationTime(took);
        slowest = std::max(slowest, took * 1000);
    }
    state.counters["layout_shares"] = double(layoutShares);
    state.counters["count_shares"] = double(countShares);
    state.counters["slowest_ms"] = slowest;
    state.counters["length"] = WEGetTextLength(ScrollWEHandle);
    gLiveDocument.changed = false;
    QuitProgram();
    if (gMainResFileNum > 0) CloseResFile(gMainResFileNum);
    std::filesystem::remove_all(home);
}
BENCHMARK(TypeWhileLaidOutAndCounted)
    ->ArgNames({"stage", "whole_turn"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
