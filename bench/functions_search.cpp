// A keystroke in the functions window's search box: the commands whose names hold the typed text are
// marked, and the rows of the search mode are rebuilt from all 1,040 command forms; and Return, which
// searches the whole lines of every form. Beside one plain full-HD frame copy.
#include "macros/command_usage.h"
#include "macros/functions_list.h"
#include "macros/macro_tables.h"
#include "platform/resources.h"
#include "support/plain_frame_copy.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr SInt16 kSearchMode = 10;

bool LoadTables() {
    static bool loaded = [] {
        // The usage record is read from a home of the benchmark's own, never the user's.
        char folder[] = "/tmp/orvalis-bench-XXXXXX";
        if (mkdtemp(folder)) setenv("HOME", folder, 1);
        if (OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm) <= 0) return false;
        GetFunctions();
        GetParameters();
        return gFunctionsList && gParamTypesList;
    }();
    return loaded;
}

void Keystrokes(benchmark::State& state, bool wholeLines) {
    if (!LoadTables()) {
        state.SkipWithError("no command tables");
        return;
    }
    const char* typed[] = {"S", "Sc", "Scr", "Scro", "Scrol", "Scroll", "Scrol", "Scro", "Scr", "Sc"};
    std::vector<FunctionRow> rows;
    size_t at = 0, shown = 0;
    for (auto _ : state) {
        SearchFunctions(typed[at], wholeLines);
        BuildFunctionRows(kSearchMode, false, rows);
        shown += rows.size();
        at = (at + 1) % std::size(typed);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["candidate_rows"] = double(gNumFunctions) * 4;
    state.counters["rows_shown"] = state.iterations() ? double(shown) / double(state.iterations()) : 0;
}

void BM_SearchKeystroke(benchmark::State& state) {
    Keystrokes(state, false);
}

void BM_SearchReturn(benchmark::State& state) {
    Keystrokes(state, true);
}

// The list page sorted by name, as the show-mode pop-up's Sort item rebuilds it.
void BM_SortedListRebuild(benchmark::State& state) {
    if (!LoadTables()) {
        state.SkipWithError("no command tables");
        return;
    }
    std::vector<FunctionRow> rows;
    for (auto _ : state) {
        BuildFunctionRows(0, true, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = double(rows.size());
}

} // namespace

BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchReturn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortedListRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMicrosecond);
