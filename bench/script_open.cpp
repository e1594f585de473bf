// Opening a big script: the time from asking the running program to open it to its window drawn, and the
// memory the process holds afterwards, for scripts of 10 KB, 100 KB and 1 MB; the time from the program's
// start, with a script of 1 MB or 10 MB handed to it, to its first screen drawn; and the memory the process
// holds once a script of 1 MB or 10 MB is laid out whole and measured (BM_ResidentAfterLoading), beside a
// plain frame copy. Run one size per process for the resident figures:
// bench_script_open --benchmark_filter='BM_ResidentAfterLoading/10000000|PlainFrameCopy'

#include "foundation/error_dialog.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/resources.h"
#include "prefs/prefs_record.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"

#include "support/plain_frame_copy.h"
#include "support/program_start.h"
#include "support/sample_script.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A resident figure in megabytes, as the kernel counts it for this process: "VmRSS:" the whole set, or its
// parts "RssAnon:" (the heap and blocks of our own), "RssFile:" (the program and the shared libraries, whose
// pages other processes share) and "RssShmem:" (buffers shared with the X server).
double ResidentMegabytes(const std::string& field = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    return 0;
}

// Whether the whole script was laid out, the resident set before the script was opened and after, its growth
// and its parts; then the program quits and its fresh home goes.
void ReportAndQuit(benchmark::State& state, double before, const std::string& home) {
    state.counters["laid_out_whole"] = ScrollWEHandle && !WEHasProvisionalLines(ScrollWEHandle);
    state.counters["before_mb"] = before;
    state.counters["resident_mb"] = ResidentMegabytes();
    state.counters["resident_growth_mb"] = ResidentMegabytes() - before;
    state.counters["anon_mb"] = ResidentMegabytes("RssAnon:");
    state.counters["file_mb"] = ResidentMegabytes("RssFile:");
    state.counters["shmem_mb"] = ResidentMegabytes("RssShmem:");
    QuitProgram();
    if (gMainResFileNum > 0) CloseResFile(gMainResFileNum);
    std::filesystem::remove_all(home);
}

void BM_OpenScript(benchmark::State& state) {
    const size_t size = size_t(state.range(0));
    const std::string home = StartProgramInFreshHome(state, "orvalis-open");
    if (home.empty()) return;
    const std::string path = home + "/script.txt";
    std::ofstream(path, std::ios::binary) << SampleScript(size);
    ProcessPendingEvents();
    const double before = ResidentMegabytes();
    double milliseconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        OpenDocumentsEvent({path});
        ProcessPendingEvents();
        milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["open_ms"] = milliseconds;
    // A long script's lines past the first screens are laid out in idle pieces: 1 when the timer steps
    // that ran while the events were handled had finished them.
    ReportAndQuit(state, before, home);
}
BENCHMARK(BM_OpenScript)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The program started and a script handed to it, as a launch with the script's name does, until the events
// that follow have drawn its first screen; the lines off screen are laid out afterwards in idle time.
void BM_FirstScreenFromLaunch(benchmark::State& state) {
    const size_t size = size_t(state.range(0));
    char folder[] = "/tmp/orvalis-launch-script-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(folder) + "/script.txt";
    std::ofstream(path, std::ios::binary) << SampleScript(size);
    std::string home;
    double milliseconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        home = StartProgramInFreshHome(state, "orvalis-launch");
        if (home.empty()) break;
        OpenDocumentsEvent({path});
        ProcessPendingEvents();
        milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["first_screen_ms"] = milliseconds;
    if (!home.empty()) ReportAndQuit(state, 0, home);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FirstScreenFromLaunch)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The program as it stands after opening a script and finishing its layout and counts in idle time: the
// resident set, in megabytes, is the figure; the time is that of the whole load.
void BM_ResidentAfterLoading(benchmark::State& state) {
    const size_t size = size_t(state.range(0));
    const std::string home = StartProgramInFreshHome(state, "orvalis-resident");
    if (home.empty()) return;
    const std::string path = home + "/script.txt";
    std::ofstream(path, std::ios::binary) << SampleScript(size);
    ProcessPendingEvents();
    const double before = ResidentMegabytes();
    for (auto _ : state) {
        OpenDocumentsEvent({path});
        // The timer lays out the rest of the lines a piece at a time, then counts the words again.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (ScrollWEHandle && WEHasProvisionalLines(ScrollWEHandle) &&
               std::chrono::steady_clock::now() < give_up)
            ProcessPendingEvents(10);
        ProcessPendingEvents();
    }
    ReportAndQuit(state, before, home);
}
BENCHMARK(BM_ResidentAfterLoading)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

} // namespace
