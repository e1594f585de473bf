// Replace all over a script of 1 MB in the running program: a rare word (one match every 50 KB or so) and a
// word on every line (10 KB, 100 KB and 1 MB), undo kept once, beside a plain frame copy. The matches are
// found first and replaced together, the text moved and laid out once: ten times the script takes about ten
// times as long.
#include "platform/memory.h"
#include "platform/resources.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/undo.h"
#include "session/session_globals.h"
#include "shell/mode_switching.h"
#include "shell/startup.h"
#include "texttools/find_replace.h"
#include "texttools/fuzzy_search.h"

#include "support/plain_frame_copy.h"
#include "support/program_start.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string Script(size_t size, size_t rareEvery) {
    std::string script;
    for (size_t line = 0; script.size() < size; ++line)
        script += (line % rareEvery == 0 ? "Rarely " : "Line ") + std::to_string(line) +
                  ": the quick brown fox reads the news to the nation.\r";
    script.resize(size);
    return script;
}

void UseScript(const std::string& script) {
    if (myTextResource) DisposeHandle(myTextResource);
    myTextResource = NewHandle(Size(script.size()));
    std::memcpy(*myTextResource, script.data(), script.size());
    PutScrollTextInBox(false);
    gUndoAvailable = 0;
}

void BM_ReplaceAll(benchmark::State& state, const char* pattern, const char* replacement) {
    const std::string home = StartProgramInFreshHome(state, "orvalis-bench-replace");
    if (home.empty()) return;
    gEditOn = 1;
    const std::string script = Script(size_t(state.range(0)), 800);
    gFindReplaceWindowState.replaceText = replacement;
    SInt32 count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UseScript(script);
        state.ResumeTiming();
        count = DoFindAllCommand(pattern, PickFindTarget(ScrollWindow(), false), false, 0, kFindExact);
    }
    state.counters["replaced"] = count;
    QuitProgram();
    if (gMainResFileNum > 0) CloseResFile(gMainResFileNum);
    std::filesystem::remove_all(home);
}

} // namespace

BENCHMARK_CAPTURE(BM_ReplaceAll, rare_word, "Rarely", "Seldom")
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ReplaceAll, word_on_every_line, "nation", "country")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);
