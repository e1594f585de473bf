// One tick of the format palette's strip work with ten previews still to make (thirteen short movies: three
// made when the list is built), beside a plain frame copy. The worker makes each poster frame off the tick;
// the tick only takes in a finished one (BM_StripTickTakingAPreview) or finds none ready yet
// (BM_StripTickWhileTheWorkerIsBusy), so neither may cost more than a small part of a frame copy.
#include "support/plain_frame_copy.h"

#include "ebook/ebook_globals.h"
#include "ebook/palette_media.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "platform/movie_writer.h"
#include "platform/preview_pictures.h"
#include "platform/resources.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

constexpr int kMovies = 13;

// A folder of short movies of one colour each, written once per run.
const std::string& MovieFolder() {
    static const std::string folder = [] {
        const std::string path = (std::filesystem::temp_directory_path() / "orvalis-bench-strip").string();
        std::filesystem::create_directories(path);
        for (int i = 0; i < kMovies; ++i) {
            MovieWriterSettings s;
            s.path = path + "/movie" + std::to_string(100 + i) + ".mov";
            s.width = 320;
            s.height = 240;
            OSErr err = noErr;
            MovieWriter writer = OpenMovieWriter(s, &err);
            if (!writer) continue;
            GWorldPtr world = nullptr;
            const Rect bounds{0, 0, 240, 320};
            NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0);
            for (int f = 0; f < 3; ++f)
                HandFrameToWriter(writer, world, nullptr, true);
            DisposeGWorld(world);
            CloseMovieWriter(writer);
        }
        return path + "/";
    }();
    return folder;
}

// The program's resource file (file kinds, built-in picture names) open for one benchmark, closed after.
struct ProgramResources {
    ResFileRefNum file = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ~ProgramResources() {
        if (file > 0) CloseResFile(file);
    }
};

bool Prepare(benchmark::State& state, const ProgramResources& resources) {
    if (resources.file <= 0) {
        state.SkipWithError("the built resource file did not open");
        return false;
    }
    gOVPaths[kChosenMoviesSlot] = MovieFolder();
    gFormatPaletteState.moviesFolder = kChosenMoviesSlot;
    gFormatPaletteState.backgroundKind = kBackgroundMovieList;
    // A file that gives no preview is logged, never shown in a dialog that would wait for a click.
    SetErrorMessageLogging(true);
    return true;
}

// The list built afresh: three previews made, ten left, the first of them handed to the worker.
void Rebuild() {
    ChangeFormatPalMediaList(nullptr);
    ExecuteShapesFreeWheeling(nullptr);
}

void BM_StripTickTakingAPreview(benchmark::State& state) {
    const ProgramResources resources;
    if (!Prepare(state, resources)) return;
    Rebuild();
    for (auto _ : state) {
        state.PauseTiming();
        if (!gFormatPaletteState.mediaFill.needMore) Rebuild();
        // Time enough for the worker to finish the preview this tick takes in.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        state.ResumeTiming();
        ExecuteShapesFreeWheeling(nullptr);
    }
    DisposeFormatPalMediaLists();
}

void BM_StripTickWhileTheWorkerIsBusy(benchmark::State& state) {
    const ProgramResources resources;
    if (!Prepare(state, resources)) return;
    UseFakePreviewDecoder();
    for (int i = 0; i < kMovies; ++i)
        AddFakePreviewFile(MovieFolder() + "movie" + std::to_string(100 + i) + ".mov", true);
    Rebuild();
    HoldFakePreviews(true);
    for (auto _ : state)
        ExecuteShapesFreeWheeling(nullptr);
    HoldFakePreviews(false);
    DisposeFormatPalMediaLists();
}

} // namespace

BENCHMARK(BM_StripTickTakingAPreview)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_StripTickWhileTheWorkerIsBusy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);
