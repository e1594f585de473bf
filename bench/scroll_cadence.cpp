// The scroll's cadence as a user sees it: the running program scrolls a 100,000-character script at 120
// pixels a second (ORVALIS_CADENCE_SPEED for another speed), set as the speed preference is set, on the real
// clock, driven by its own loop timer (on the display's frames where the X server offers them, at the
// display's rate; ORVALIS_CADENCE_RATE=50 for a timer of its own at another rate), for 1,200 steps per
// output: upright, mirrored, flipped, mirrored and flipped, turned right, turned left, over a picture, and
// over each animated background (falling characters, star field, mandala, and a movie when FFmpeg is there
// to make one; a background's step draws its next frame as well as the text's). The prompter fills the
// screen (ORVALIS_CADENCE_SIZE=3840x2160 for another size; ORVALIS_CADENCE_STEPS for another count).
// For each output: the speed the text moved at (the pixels moved over the time between the first and the
// last step's frames) against the speed set, the farthest the text stood from where the speed puts it at
// each step's frame, the steps used (the pixels moved by the steps not preceded by a late timer call, one
// more than 1.5 frames after the one before, by the clock or by the display frames the calls were for, each
// with its count), the late calls, the whole timer step's wall time (p50 / p99, ms) and the heap allocations
// per step on the program's thread and on the others (the toolkit's reader thread), counted by this
// program's own malloc.
// The yardstick comes first, in the same run and at the same size: a plain copy of a whole frame between two
// worlds, its time p50 / p99 in the step columns.
// Run it on a virtual display: scripts/cadence-check does, at 1920x1080 and 3840x2160.
#include "foundation/error_dialog.h"
#include "platform/clock.h"
#include "platform/display_frames.h"
#include "platform/events.h"
#include "platform/resources.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"
#include "shell/frame_clock.h"
#include "shell/loop_timer.h"
#include "shell/mode_switching.h"
#include "shell/scroll_tick.h"
#include "shell/startup.h"

#include "foundation/offscreen_copy.h"
#include "platform/drawing.h"
#include "session/prompter_calls.h"
#include "support/program_start.h"
#include "support/sample_script.h"

#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// ---- Every heap allocation of the process, by thread ----
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {
std::atomic<long> gOurAllocations{0};
std::atomic<long> gOtherAllocations{0};
pthread_t gOurThread{};
std::atomic<bool> gCounting{false};
// Set while a step runs when ORVALIS_TRACE_ALLOCATIONS is in the environment: the first allocations on the
// program's thread print their stacks to stderr.
bool gTracing = false;
int gTraced = 0;

[[maybe_unused]] void CountAllocation() {
    if (!gCounting.load(std::memory_order_relaxed)) return;
    if (pthread_equal(pthread_self(), gOurThread)) {
        gOurAllocations.fetch_add(1, std::memory_order_relaxed);
        if (gTracing && ++gTraced <= 60) {
            gTracing = false;
            void* frames[24];
            backtrace_symbols_fd(frames, backtrace(frames, 24), STDERR_FILENO);
            (void)!write(STDERR_FILENO, "----\n", 5);
            gTracing = true;
        }
    } else {
        gOtherAllocations.fetch_add(1, std::memory_order_relaxed);
    }
}
} // namespace

// A build with the address sanitizer keeps its own malloc: there the allocations are not counted (0).
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* malloc(size_t size) {
    CountAllocation();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    CountAllocation();
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    CountAllocation();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    CountAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    CountAllocation();
    void* p = __libc_memalign(alignment, size);
    if (!p) return 12; // ENOMEM
    *out = p;
    return 0;
}
}
#endif

namespace {

// The speed asked for, in pixels a second.
double PixelsPerSecond() {
    const char* text = std::getenv("ORVALIS_CADENCE_SPEED");
    const int speed = text ? std::atoi(text) : 120;
    return speed >= 1 && speed <= 32767 ? speed : 120;
}

// The rate of a timer of the check's own instead of the display's frames; 0 to follow the display.
double ForcedRate() {
    const char* text = std::getenv("ORVALIS_CADENCE_RATE");
    const double rate = text ? std::atof(text) : 0;
    return rate >= 10 && rate <= 500 ? rate : 0;
}

enum Output {
    kUpright,
    kMirrored,
    kFlipped,
    kMirroredFlipped,
    kTurnedRight,
    kTurnedLeft,
    kOverPicture,
    kOverFalling,
    kOverStars,
    kOverMandala,
    kOverMovie
};
const char* const kOutputNames[] = {"upright",      "mirrored",     "flipped",      "mirrored+flipped",
                                    "turned right", "turned left",  "over picture", "over falling",
                                    "over stars",   "over mandala", "over movie"};

// The background kind each output scrolls over (the kinds' numbers in the preferences).
SInt16 BackgroundOf(Output output) {
    switch (output) {
    case kOverPicture:
        return 1;
    case kOverFalling:
        return 2;
    case kOverMovie:
        return 3;
    case kOverStars:
        return 4;
    case kOverMandala:
        return 6;
    default:
        return 0;
    }
}

// A ten-second 1280x720 movie of moving colour bars made in the home folder, named in the preferences;
// false when FFmpeg could not make it.
bool PrepareMovie(const std::string& home) {
    const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=1280x720:rate=30 -t 10 "
                                "-c:v mpeg4 -q:v 4 -pix_fmt yuv420p '" +
                                home + "/clip.mp4' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    const std::string folder = home + "/";
    Str255 name, place;
    name[0] = 8;
    std::memcpy(name + 1, "clip.mp4", 8);
    place[0] = UInt8(std::min<size_t>(folder.size(), 255));
    std::memcpy(place + 1, folder.data(), place[0]);
    SetPrefString(gLivePreferences, kPrefMovieFileName, name);
    SetPrefString(gLivePreferences, kPrefMovieFolder, place);
    SetPref(gLivePreferences, kPrefMovieLoops, 1);
    SetPref(gLivePreferences, kPrefMovieSound, 0);
    return true;
}

int Steps() {
    const char* text = std::getenv("ORVALIS_CADENCE_STEPS");
    const int steps = text ? std::atoi(text) : 1200;
    return steps > 10 ? steps : 1200;
}

void PrompterSize(int* width, int* height) {
    *width = 1920;
    *height = 1080;
    if (const char* text = std::getenv("ORVALIS_CADENCE_SIZE")) std::sscanf(text, "%dx%d", width, height);
}

struct Cadence {
    int steps = 0;
    std::vector<double> pixels, millis;
    // After each step: the text's position, the pixels still owed, and whether the text was taken back to
    // the beginning at its end (the speed's place starts again from there).
    std::vector<double> positions, owed;
    std::vector<bool> restarted;
    std::vector<UInt64> fired, due;
    std::vector<long> ours, others;
    double lastPosition = 0;
    // The first fires pay the time since the scroll started; they are not counted.
    int warmUp = 30;
};
Cadence gCadence;

// The loop timer's own fire, as the program's is, measured: the whole step's time, its allocations, and
// how far the text went.
void MeasuredFire(EventLoopTimerRef timer, void*) {
    Cadence& c = gCadence;
    const UInt64 outer = gLoopTimerDueMicros;
    gLoopTimerDueMicros = GetEventLoopTimerDueMicroseconds(timer);
    const UInt64 due = gLoopTimerDueMicros;
    const long oursBefore = gOurAllocations.load(), othersBefore = gOtherAllocations.load();
    const UInt64 start = MonotonicMicroseconds();
    // The window's size settles during the first steps, and the worlds made again with it leave the
    // background to the prompter's next full redraw, which the window system asks for in the program: the
    // warm-up makes it, so that the measured steps draw over the background.
    if (c.warmUp > 0 && GetPref(gThePreferences, kPrefBackgroundKind) && !gAnotherOffscreen)
        UpdateScrollWindow();
    gTracing = c.warmUp == 0 && std::getenv("ORVALIS_TRACE_ALLOCATIONS");
    TimerAction();
    gTracing = false;
    const UInt64 end = MonotonicMicroseconds();
    gLoopTimerDueMicros = outer;
    const bool counted = c.warmUp == 0;
    if (!counted) {
        --c.warmUp;
    } else {
        c.millis.push_back(double(end - start) / 1000.0);
        c.ours.push_back(gOurAllocations.load() - oursBefore);
        c.others.push_back(gOtherAllocations.load() - othersBefore);
        c.fired.push_back(start);
        c.due.push_back(due);
        c.pixels.push_back(c.lastPosition - gScrollCurrentPos);
    }
    c.lastPosition = gScrollCurrentPos;
    // At the end of the text the step moved less than it owed, and the text goes back to the beginning.
    const bool restart = gIScrolled == 0;
    if (restart) {
        ScrollScrollToBeginning(0);
        c.lastPosition = gScrollCurrentPos;
    }
    if (counted) {
        c.positions.push_back(gScrollCurrentPos);
        c.owed.push_back(gScrollThis);
        c.restarted.push_back(restart);
    }
    if (c.pixels.size() >= size_t(c.steps)) QuitApplicationEventLoop();
}

// How the text kept to the speed over the measured steps.
struct Keeping {
    double meanSpeed = 0; // pixels a second
    double farthest = 0;  // pixels from the speed's place, at worst
};

// The speed's place at a step's frame is where the text stood after the first step (or after it went back
// to the beginning), less what it still owed then, moved on by the speed over the time between the two
// steps' frames. The step that found the end of the text is not counted, nor, for the farthest, a step after
// a late call (whose frame the program may have paid by the clock of the call, as it was not the next frame).
Keeping KeepingOfSpeed(const Cadence& c, double speed, const std::vector<bool>& late) {
    Keeping k;
    double moved = 0, seconds = 0;
    double place = c.positions.empty() ? 0 : c.positions[0] + c.owed[0];
    UInt64 placeDue = c.due.empty() ? 0 : c.due[0];
    for (size_t i = 1; i < c.positions.size(); ++i) {
        if (c.restarted[i]) {
            place = c.positions[i] + c.owed[i];
            placeDue = c.due[i];
            continue;
        }
        moved += c.pixels[i];
        seconds += double(c.due[i] - c.due[i - 1]) / 1e6;
        const double wanted = place - speed * double(c.due[i] - placeDue) / 1e6;
        if (!late[i]) k.farthest = std::max(k.farthest, std::fabs(c.positions[i] - wanted));
    }
    k.meanSpeed = seconds > 0 ? moved / seconds : 0;
    return k;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// A plain copy of a whole frame at the prompter's size, timed copy by copy like the steps.
void BM_PlainFrameCopyBeside(benchmark::State& state) {
    int width = 0, height = 0;
    PrompterSize(&width, &height);
    const Rect frame{0, 0, SInt16(height), SInt16(width)};
    GWorldPtr source = nullptr, destination = nullptr;
    NewGWorld(&source, 32, &frame, nullptr, nullptr, 0);
    NewGWorld(&destination, 32, &frame, nullptr, nullptr, 0);
    std::vector<double> millis;
    millis.reserve(size_t(Steps()));
    for (auto _ : state) {
        for (int i = 0; i < Steps(); ++i) {
            const UInt64 start = MonotonicMicroseconds();
            CopyOffscreentoOffscreen(source, destination, &frame, &frame, false, false, 0, 0, nullptr, 1,
                                     nullptr, nullptr, 1, nullptr, nullptr, false, 0);
            benchmark::ClobberMemory();
            millis.push_back(double(MonotonicMicroseconds() - start) / 1000.0);
        }
    }
    DisposeGWorld(source);
    DisposeGWorld(destination);
    std::printf("| %dx%d | %-16s | %-14s | %9s | %9s | %24s | %8s | %-22s | %4s | %6.2f | %6.2f | %13s |\n",
                width, height, "plain frame copy", "-", "-", "-", "-", "-", "-", "-", Percentile(millis, 0.5),
                Percentile(millis, 0.99), "-");
    std::fflush(stdout);
    state.counters["copy_p99_ms"] = Percentile(millis, 0.99);
}
BENCHMARK(BM_PlainFrameCopyBeside)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ScrollCadence(benchmark::State& state) {
    const Output output = Output(state.range(0));
    int width = 0, height = 0;
    PrompterSize(&width, &height);
    const std::string home = StartProgramInFreshHome(state, "orvalis-cadence");
    if (home.empty()) return;
    OpenSampleScript(home);
    PrefsRecord& p = gLivePreferences;
    if (output == kOverMovie && !PrepareMovie(home)) {
        state.SkipWithError("FFmpeg did not make the movie");
        QuitProgram();
        std::filesystem::remove_all(home);
        return;
    }
    const SInt16 background = BackgroundOf(output);
    SetPref(p, kPrefFullScreen, 0);
    SetPref(p, kPrefMirror, output == kMirrored || output == kMirroredFlipped);
    SetPref(p, kPrefFlip, output == kFlipped || output == kMirroredFlipped);
    SetPref(p, kPrefRotation, output == kTurnedRight ? 1 : output == kTurnedLeft ? -1 : 0);
    SetPref(p, kPrefBackgroundKind, background);
    SetPref(p, kPrefPictureFillsArea, background ? 1 : 0);
    SetPref(p, kPrefTextRectBackStyle, background ? 2 : 0);
    SetPref(p, kPrefLoopingText, 0);
    SetPref(p, kPrefMomentum, 0);
    SetPref(p, kPrefScrollSmoothness, 1);
    SizeWindow(ScrollWindow(), SInt16(width), SInt16(height), false);
    NewScrollWindowSize(SInt16(width), SInt16(height));
    // As the Preferences do when a background is chosen: with no picture rectangle drawn the background
    // takes the prompter's whole area (an empty one draws no background at all).
    if (background) FillEmptyPictureRect(p);
    // The speed is set as the speed keys and the Preferences set it: the program works the pace out again
    // from the preference whenever the script's measures change (once its layout ends, say).
    SetPref(p, kPrefPacingMode, kPaceSpeed);
    ChangeScrollSpeed(SInt32(PixelsPerSecond()));
    StartScroll(1);
    PauseOff(0);
    StartScrollTickClock(TickCount());

    for (auto _ : state) {
        gCadence = Cadence{};
        gCadence.steps = Steps();
        gCadence.lastPosition = gScrollCurrentPos;
        for (auto* v : {&gCadence.pixels, &gCadence.millis})
            v->reserve(size_t(gCadence.steps));
        gCadence.fired.reserve(size_t(gCadence.steps));
        gCadence.due.reserve(size_t(gCadence.steps));
        gCadence.ours.reserve(size_t(gCadence.steps));
        gCadence.others.reserve(size_t(gCadence.steps));
        gCadence.positions.reserve(size_t(gCadence.steps));
        gCadence.owed.reserve(size_t(gCadence.steps));
        gCadence.restarted.reserve(size_t(gCadence.steps));
        // The program's own timer sets the display's rate and the window whose frames are followed; the
        // same timer measured takes its place.
        InstallLoopTimer(kScrollTimerInterval);
        RemoveLoopTimer();
        if (ForcedRate() > 0) gLoopTimerFramesPerSecond = ForcedRate();
        EventLoopTimerRef timer = nullptr;
        InstallEventLoopTimer(kTimerFirstFire, kEventDurationSecond / gLoopTimerFramesPerSecond, MeasuredFire,
                              nullptr, &timer);
        SetEventLoopTimerFollowsDisplay(timer, ForcedRate() == 0);
        gOurThread = pthread_self();
        gCounting = true;
        RunApplicationEventLoop();
        gCounting = false;
        RemoveEventLoopTimer(timer);
    }

    const Cadence& c = gCadence;
    const double rate = gLoopTimerFramesPerSecond;
    const double framePeriod = 1e6 / rate;
    int late = 0;
    long ours = 0, others = 0;
    std::map<long, int> used; // pixels a step moved, and how many steps moved them
    std::vector<bool> lateCalls(c.pixels.size(), false);
    for (size_t i = 0; i < c.pixels.size(); ++i) {
        ours += c.ours[i];
        others += c.others[i];
        // A fire more than 1.5 frames after the one before may pay the frames it missed.
        // So may a call for a frame more than 1.5 frames after the one before: the display began a frame
        // that no call was made for (the X server answered the request for the next frame a frame late).
        if (i > 0 && (double(c.fired[i] - c.fired[i - 1]) > 1.5 * framePeriod ||
                      double(c.due[i] - c.due[i - 1]) > 1.5 * framePeriod)) {
            ++late;
            lateCalls[i] = true;
            continue;
        }
        if (!c.restarted[i]) ++used[std::lround(c.pixels[i])];
    }
    std::string steps;
    for (const auto& [pixels, count] : used)
        steps += (steps.empty() ? "" : ", ") + std::to_string(pixels) + " px x" + std::to_string(count);
    const Keeping keeping = KeepingOfSpeed(c, PixelsPerSecond(), lateCalls);
    const FramePacingChoice pacing = ChooseFramePacing();
    const double stepCount = double(std::max<size_t>(c.pixels.size(), 1));
    const bool displayFrames = ForcedRate() == 0 && pacing.pacing == FramePacing::kDisplayFrames;
    std::printf(
        "| %dx%d | %-16s | %-14s | %6.2f Hz | %4.0f px/s | %7.2f px/s (%+5.2f %%) | %5.2f px | %-22s | "
        "%4d | %6.2f | %6.2f | %5.2f / %5.2f |\n",
        width, height, kOutputNames[output], displayFrames ? "display frames" : "timer", rate,
        PixelsPerSecond(), keeping.meanSpeed, 100.0 * (keeping.meanSpeed / PixelsPerSecond() - 1),
        keeping.farthest, steps.c_str(), late, Percentile(c.millis, 0.5), Percentile(c.millis, 0.99),
        double(ours) / stepCount, double(others) / stepCount);
    std::fflush(stdout);
    state.SetLabel(kOutputNames[output]);
    state.counters["steps"] = double(c.pixels.size());
    state.counters["mean_speed"] = keeping.meanSpeed;
    state.counters["farthest_px"] = keeping.farthest;
    state.counters["steps_used"] = double(used.size());
    state.counters["late_calls"] = late;
    state.counters["step_p99_ms"] = Percentile(c.millis, 0.99);
    state.counters["allocs_ours"] = double(ours) / stepCount;
    state.counters["allocs_others"] = double(others) / stepCount;
    QuitProgram();
    if (gMainResFileNum > 0) CloseResFile(gMainResFileNum);
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_ScrollCadence)
    ->ArgName("output")
    ->DenseRange(kUpright, kOverMovie)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
