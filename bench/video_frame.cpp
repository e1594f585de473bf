// A full-HD video frame made into the background movie's world, per frame: colour conversion and scaling
// in one pass, for planar and interleaved frames and for a frame scaled into a smaller box. The first frame
// of a size lays out the scaling; every frame after it must allocate nothing. Read beside the plain copy
// of a frame of the same size.
#include "support/allocation_counter.h"
#include "support/plain_frame_copy.h"

#include "platform/drawing.h"
#include "platform/media_players.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr SInt32 kWidth = 1920;
constexpr SInt32 kHeight = 1080;

// A frame of gradients with its planes, as a decoder hands it over.
struct SyntheticFrame {
    std::vector<UInt8> luma, chromaU, chromaV, interleaved;
    SyntheticFrame()
        : luma(size_t(kWidth) * kHeight), chromaU(size_t(kWidth / 2) * (kHeight / 2)),
          chromaV(chromaU.size()), interleaved(chromaU.size() * 2) {
        for (SInt32 y = 0; y < kHeight; ++y)
            for (SInt32 x = 0; x < kWidth; ++x)
                luma[size_t(y) * kWidth + size_t(x)] = UInt8(16 + (x + y) % 220);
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
        view.width = kWidth;
        view.height = kHeight;
        view.planes[0] = luma.data();
        view.strides[0] = kWidth;
        if (layout == VideoPlaneLayout::kNv12) {
            view.planes[1] = interleaved.data();
            view.strides[1] = kWidth;
        } else {
            view.planes[1] = chromaU.data();
            view.planes[2] = chromaV.data();
            view.strides[1] = view.strides[2] = kWidth / 2;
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

} // namespace

BENCHMARK(BM_PlainFrameCopy);
BENCHMARK(BM_PlanarFrameIntoBackground);
BENCHMARK(BM_InterleavedFrameIntoBackground);
BENCHMARK(BM_PlanarFrameScaledIntoBackground);
