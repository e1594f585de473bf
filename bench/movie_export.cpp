// The scroll exported as a movie the way the operator does it, timed from the command to the finished file:
// the running program scrolls a 100,000-character script at 120 pixels a second in a prompter whose frame
// is 1920x1080 (ORVALIS_EXPORT_SIZE=3840x2160 for another), driven by its own loop timer, until the movie
// holds ten seconds (ORVALIS_EXPORT_SECONDS), and the scroll stops, which finishes the file. Figures: the
// wall time, the frames made per second and how many times real time that is, the frames an outside reader
// (ffprobe) counts in the file against the frames handed over, whether the program said the export could
// not keep up, and the processor time a frame costs: in all (every thread of the program: composing, the
// hand-over, the colour planes and the encoder) and on the program's own thread alone (composing and the
// hand-over), which on a busy machine say more than the wall time. Read beside the plain frame copy of the
// same run. The export runs three times in a row (ORVALIS_EXPORT_RUNS), the program's resident memory given
// before the first and after each: an export gives back what it took, and a later one takes no more.
#include "support/plain_frame_copy.h"
#include "support/program_start.h"
#include "support/sample_script.h"

#include "foundation/error_dialog.h"
#include "media/scroll_export.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "session/live_document.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "shell/startup.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

constexpr SInt16 kExportMovie = -5;
constexpr double kPixelsPerSecond = 120;

void FrameSize(int* width, int* height) {
    *width = 1920;
    *height = 1080;
    if (const char* text = std::getenv("ORVALIS_EXPORT_SIZE")) std::sscanf(text, "%dx%d", width, height);
}

int Seconds() {
    const char* text = std::getenv("ORVALIS_EXPORT_SECONDS");
    const int seconds = text ? std::atoi(text) : 10;
    return seconds > 0 ? seconds : 10;
}

int Runs() {
    const char* text = std::getenv("ORVALIS_EXPORT_RUNS");
    const int runs = text ? std::atoi(text) : 3;
    return runs > 0 ? runs : 3;
}

// The program's resident memory in megabytes, as the system counts it.
double ResidentMegabytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld kB", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes < 0 ? -1 : double(kilobytes) / 1024.0;
}

SInt32 gFramesWanted = 0;

// Watches the frames handed over and ends the run when the movie holds enough of them.
void WatchFrames(EventLoopTimerRef, void*) {
    if (gScrollPICTCount >= gFramesWanted || !gScrollToFile) QuitApplicationEventLoop();
}

// The frames an outside reader decodes from the file; -1 when it cannot read it.
long FramesInFile(const std::string& path) {
    const std::string command = "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                "stream=nb_read_frames -of default=nokey=1:noprint_wrappers=1 '" +
                                path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    long frames = -1;
    if (std::fscanf(pipe, "%ld", &frames) != 1) frames = -1;
    pclose(pipe);
    return frames;
}

// Processor time in seconds: of every thread of the program, and of the calling thread alone.
double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

bool SaidItCouldNotKeepUp() {
    for (const std::string& message : RecordedErrorMessages())
        if (message.find("can't keep up") != std::string::npos) return true;
    return false;
}

void BM_PlainFrameCopyOfExport(benchmark::State& state) {
    int width = 0, height = 0;
    FrameSize(&width, &height);
    PlainFrameCopies(state, SInt16(width), SInt16(height));
}

void BM_MovieExport(benchmark::State& state) {
    int width = 0, height = 0;
    FrameSize(&width, &height);
    const std::string home = StartProgramInFreshHome(state, "orvalis-movie-export");
    if (home.empty()) return;
    OpenSampleScript(home);
    PrefsRecord& p = gLivePreferences;
    SetPref(p, kPrefFullScreen, 0);
    SetPref(p, kPrefLoopingText, 1);
    SetPref(p, kPrefMomentum, 0);
    SetPref(p, kPrefScrollSmoothness, 1);
    SetPref(p, kPrefDelayedStart, 0);
    SetPref(p, kPrefScrollSpeed, SInt16(kPixelsPerSecond));
    // The frame is the prompter's content less its scroll bar.
    SizeWindow(ScrollWindow(), SInt16(width + kScrollBarStrip), SInt16(height), false);
    NewScrollWindowSize(SInt16(width + kScrollBarStrip), SInt16(height));
    gFramesWanted = SInt32(Seconds() * 60);
    const std::string path = home + "/export.mov";
    double seconds = 0, processSeconds = 0, threadSeconds = 0;
    SInt32 handed = 0;
    std::string resident = std::to_string(int(ResidentMegabytes())) + " MB before";
    for (auto _ : state) {
        for (int run = 0; run < Runs(); ++run) {
            ClearRecordedErrorMessages();
            gOutPath = home + "/";
            gLiveDocument.outName = "export.mov";
            const UInt64 start = MonotonicMicroseconds();
            const double processStart = ProcessSeconds(), threadStart = ThreadSeconds();
            if (DoSaveMovie(kExportMovie) != noErr || !gShow.mode) {
                state.SkipWithError("the export did not start");
                break;
            }
            PauseOff(0);
            EventLoopTimerRef watch = nullptr;
            InstallEventLoopTimer(0, kEventDurationMillisecond, WatchFrames, nullptr, &watch);
            RunApplicationEventLoop();
            RemoveEventLoopTimer(watch);
            handed = gScrollPICTCount;
            // The file is finished when the scroll stops.
            StopScroll();
            seconds = double(MonotonicMicroseconds() - start) / 1e6;
            processSeconds = ProcessSeconds() - processStart;
            threadSeconds = ThreadSeconds() - threadStart;
            resident += ", " + std::to_string(int(ResidentMegabytes())) + " MB after export " +
                        std::to_string(run + 1);
        }
    }
    std::printf("resident memory: %s\n", resident.c_str());
    const long inFile = FramesInFile(path);
    const double moviesSeconds = double(handed) / 60.0;
    state.counters["frames_handed"] = handed;
    state.counters["frames_in_file"] = double(inFile);
    state.counters["frames_per_second"] = seconds > 0 ? double(handed) / seconds : 0;
    state.counters["times_real_time"] = seconds > 0 ? moviesSeconds / seconds : 0;
    state.counters["said_behind"] = SaidItCouldNotKeepUp() ? 1 : 0;
    const double cpuMs = handed > 0 ? processSeconds * 1000 / handed : 0;
    const double ownMs = handed > 0 ? threadSeconds * 1000 / handed : 0;
    state.counters["cpu_ms_per_frame"] = cpuMs;
    state.counters["own_thread_ms_per_frame"] = ownMs;
    state.counters["width"] = width;
    state.counters["height"] = height;
    std::printf(
        "export %dx%d: %ld frames handed, %ld in the file, %.2f s for %.2f s of movie (%.2f x real time); "
        "%.1f ms of processor time a frame, %.1f ms of it on the program's thread%s\n",
        width, height, long(handed), inFile, seconds, moviesSeconds,
        seconds > 0 ? moviesSeconds / seconds : 0.0, cpuMs, ownMs,
        SaidItCouldNotKeepUp() ? "; said it could not keep up" : "");
    std::fflush(stdout);
    QuitProgram();
    if (gMainResFileNum > 0) CloseResFile(gMainResFileNum);
    std::filesystem::remove_all(home);
}

} // namespace

BENCHMARK(BM_PlainFrameCopyOfExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovieExport)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
