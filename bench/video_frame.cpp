// A full-HD video frame made into the background movie's world, per frame: colour conversion and scaling
// in one pass, for planar and interleaved frames and for a frame scaled into a smaller box. The first frame
// of a size lays out the scaling; every frame after it must allocate nothing. Read beside the plain copy
// of a frame of the same size. Then a movie playing behind a 4K screen: what converting one of its 720p
// frames to the screen's size costs (on the player's converting thread), and the time the program's own
// thread spends taking each new frame into the background world, read beside the plain copy of a 4K frame.
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/media_players.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr SInt32 kWidth = 1920;
constexpr SInt32 kHeight = 1080;
constexpr SInt16 kUhdWidth = 3840;
constexpr SInt16 kUhdHeight = 2160;

// A frame of gradients with its planes, as a decoder hands it over.
struct SyntheticFrame {
    SInt32 width, height;
    std::vector<UInt8> luma, chromaU, chromaV, interleaved;
    explicit SyntheticFrame(SInt32 w = kWidth, SInt32 h = kHeight)
        : width(w), height(h), luma(size_t(w) * size_t(h)), chromaU(size_t(w / 2) * size_t(h / 2)),
          chromaV(chromaU.size()), interleaved(chromaU.size() * 2) {
        for (SInt32 y = 0; y < height; ++y)
            for (SInt32 x = 0; x < width; ++x)
                luma[size_t(y) * size_t(width) + size_t(x)] = UInt8(16 + (x + y) % 220);
        for (size_t i = 0; i < chromaU.size(); ++i) {
            chromaU[i] = UInt8(i % 200 + 28);
            chromaV[i] = UInt8(255 - i % 200);
            interleaved[2 * i] = chromaU[i];
            interleaved[2 * i + 1] = chromaV[i];
        }
    }
    VideoFrameView View(VideoPlaneLayout layout) const {
        VideoFrameView view;
        view.layout = layout;
        view.width = width;
        view.height = height;
        view.planes[0] = luma.data();
        view.strides[0] = width;
        if (layout == VideoPlaneLayout::kNv12) {
            view.planes[1] = interleaved.data();
            view.strides[1] = width;
        } else {
            view.planes[1] = chromaU.data();
            view.planes[2] = chromaV.data();
            view.strides[1] = view.strides[2] = width / 2;
        }
        return view;
    }
};

void FramesIntoBackground(benchmark::State& state, VideoPlaneLayout layout, const Rect& box) {
    static const SyntheticFrame frame;
    const Rect bounds{0, 0, SInt16(kHeight), SInt16(kWidth)};
    GWorldPtr world = nullptr;
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0);
    VideoScaleCache cache;
    const VideoFrameView view = frame.View(layout);
    DrawVideoFrame(view, world, box, &cache); // the first frame lays out the scaling
    long frames = 0;
    const long before = gHeapAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        DrawVideoFrame(view, world, box, &cache);
        benchmark::ClobberMemory();
        ++frames;
    }
    const long made = gHeapAllocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_frame"] = frames ? double(made) / double(frames) : 0;
    if (made != 0) state.SkipWithError("a frame after the first allocated");
    DisposeGWorld(world);
}

void BM_PlanarFrameIntoBackground(benchmark::State& state) {
    FramesIntoBackground(state, VideoPlaneLayout::kYuv420, Rect{0, 0, SInt16(kHeight), SInt16(kWidth)});
}

void BM_InterleavedFrameIntoBackground(benchmark::State& state) {
    FramesIntoBackground(state, VideoPlaneLayout::kNv12, Rect{0, 0, SInt16(kHeight), SInt16(kWidth)});
}

// Scaled down into a box of two thirds the size, as a background beside the text.
void BM_PlanarFrameScaledIntoBackground(benchmark::State& state) {
    FramesIntoBackground(state, VideoPlaneLayout::kYuv420, Rect{0, 0, 720, 1280});
}

// A 720p movie frame converted to a 4K background's size into memory of its own, as the player's
// converting thread does with each frame that arrives.
void BM_MovieFrameConvertedFor4KBackground(benchmark::State& state) {
    static const SyntheticFrame frame(1280, 720);
    const Rect box{0, 0, kUhdHeight, kUhdWidth};
    std::vector<UInt32> pixels(size_t(kUhdWidth) * size_t(kUhdHeight));
    VideoScaleCache cache;
    const VideoFrameView view = frame.View(VideoPlaneLayout::kYuv420);
    for (auto _ : state) {
        ConvertVideoFrame(view, pixels.data(), kUhdWidth * 4, box, box, &cache);
        benchmark::ClobberMemory();
    }
}

// A ten-second 720p movie made with FFmpeg in a folder of its own; empty when FFmpeg could not make it.
std::string MakeMovie(const std::string& folder) {
    const std::string path = folder + "/clip.mp4";
    const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=1280x720:rate=30 -t 10 "
                                "-c:v mpeg4 -q:v 4 -pix_fmt yuv420p '" +
                                path + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? path : std::string();
}

// The movie playing into a background world as large as a 4K screen, its frames converted at that size
// off the program's thread: the time the program's thread spends in each draw that takes a new frame.
// The draws that find none are not counted; nor are the frames before the converting thread works at the
// world's size.
void BM_MovieFrameTakenInto4KBackground(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "orvalis-movie-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no folder for the movie");
        return;
    }
    const std::string path = MakeMovie(folder);
    MediaPlayer player = path.empty() ? nullptr : NewMediaPlayer(path);
    if (!player) {
        state.SkipWithError("FFmpeg did not make a movie that plays");
        std::filesystem::remove_all(folder);
        return;
    }
    MediaPlayerSetVolume(player, 0, true);
    MediaPlayerStart(player);
    const Rect bounds{0, 0, kUhdHeight, kUhdWidth};
    GWorldPtr world = nullptr;
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0);
    // Takes the next new frame; its time in microseconds, or -1 when none came within a second.
    const auto nextFrame = [&]() -> double {
        const UInt64 until = MonotonicMicroseconds() + 1'000'000;
        while (MonotonicMicroseconds() < until) {
            ProcessPendingEvents(1);
            if (MediaPlayerAtEnd(player)) {
                MediaPlayerSetPosition(player, 0);
                MediaPlayerStart(player);
            }
            const UInt64 start = MonotonicMicroseconds();
            const bool drawn = MediaPlayerDrawFrame(player, world, bounds);
            const UInt64 end = MonotonicMicroseconds();
            if (drawn) return double(end - start);
        }
        return -1;
    };
    for (int i = 0; i < 15; ++i)
        nextFrame();
    for (auto _ : state) {
        const double micros = nextFrame();
        if (micros < 0) {
            state.SkipWithError("the movie's frames stopped coming");
            break;
        }
        state.SetIterationTime(micros / 1e6);
    }
    DisposeMediaPlayer(player);
    DisposeGWorld(world);
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_PlainFrameCopy);
BENCHMARK(BM_PlainFrameCopyUhd);
BENCHMARK(BM_PlanarFrameIntoBackground);
BENCHMARK(BM_InterleavedFrameIntoBackground);
BENCHMARK(BM_PlanarFrameScaledIntoBackground);
BENCHMARK(BM_MovieFrameConvertedFor4KBackground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovieFrameTakenInto4KBackground)
    ->UseManualTime()
    ->Iterations(150)
    ->Unit(benchmark::kMillisecond);
