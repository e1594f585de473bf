// One full composite of 1920 x 1080 worlds through the compositor, per mode the prompter uses each frame:
// plain, mirrored, flipped and turned copies, text keyed over a background, and a blend; and at 3840 x 2160
// the text laid over a background picture in one pass, upright, mirrored and turned, beside a plain copy of
// a 4K frame. Times are per frame, in milliseconds.
#include "support/plain_frame_copy.h"

#include "foundation/offscreen_copy.h"

#include <benchmark/benchmark.h>

namespace {
constexpr SInt16 kWidth = 1920, kHeight = 1080;

struct Worlds {
    GWorldPtr source = nullptr, destination = nullptr;
    Rect from{0, 0, kHeight, kWidth}, to{0, 0, kHeight, kWidth};
    explicit Worlds(bool turned) {
        if (turned) to = Rect{0, 0, kWidth, kHeight};
        NewGWorld(&source, 32, &from, nullptr, nullptr, 0);
        NewGWorld(&destination, 32, &to, nullptr, nullptr, 0);
        // White text-like stripes on black, so keyed modes see both kinds of pixel.
        auto* pixels = GetPixBaseAddr(source);
        const SInt32 stride = GetPixRowBytes(source) / 4;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels[y * stride + x] = ((x / 7 + y / 11) % 3 == 0) ? 0xFFFFFFFFu : 0xFF000000u;
    }
    ~Worlds() {
        DisposeGWorld(source);
        DisposeGWorld(destination);
    }
};

void Composite(benchmark::State& state, bool mirror, bool flip, SInt16 rotation, SInt16 sourceMode,
               SInt16 destinationMode, bool percent) {
    Worlds worlds(rotation != 0);
    const RGBColor black{0, 0, 0};
    const SInt16 half = 50;
    for (auto _ : state) {
        CopyOffscreentoOffscreen(worlds.source, worlds.destination, &worlds.from, &worlds.to, mirror, flip,
                                 rotation, 0, nullptr, sourceMode, &black, nullptr, destinationMode, &black,
                                 percent ? &half : nullptr, false, 0);
        benchmark::ClobberMemory();
    }
}

void BM_PlainCopy(benchmark::State& state) {
    Composite(state, false, false, 0, 1, 1, false);
}
void BM_MirroredCopy(benchmark::State& state) {
    Composite(state, true, false, 0, 1, 1, false);
}
void BM_FlippedCopy(benchmark::State& state) {
    Composite(state, false, true, 0, 1, 1, false);
}
void BM_TurnedCopy(benchmark::State& state) {
    Composite(state, false, false, 1, 1, 1, false);
}
void BM_TurnedMirroredCopy(benchmark::State& state) {
    Composite(state, true, false, -1, 1, 1, false);
}
// Black is the key: the text's background is dropped and the background world shows through.
void BM_KeyedOverBackground(benchmark::State& state) {
    Composite(state, false, false, 0, 3, 1, false);
}
void BM_BlendHalf(benchmark::State& state) {
    Composite(state, false, false, 0, 1, 5, true);
}
// The text's background blended half into the picture behind it, mirrored.
void BM_MirroredBlendKeyHalf(benchmark::State& state) {
    Composite(state, true, false, 0, 5, 1, true);
}
// A fade in over the first and last fifty rows, without a percent.
void BM_BlendRamp(benchmark::State& state) {
    Composite(state, false, false, 0, 1, 5, false);
}
// The prompter's step over a still picture at 4K: a background picture world laid under the text world,
// whose back colour (white) is dropped so the picture shows between the letters.
void LayerUnderText(benchmark::State& state, bool mirror, SInt16 rotation) {
    constexpr SInt16 kUhdWidth = 3840, kUhdHeight = 2160;
    const Rect frame{0, 0, kUhdHeight, kUhdWidth};
    const Rect text = rotation ? Rect{0, 0, kUhdWidth, kUhdHeight} : frame;
    GWorldPtr textWorld = nullptr, picture = nullptr, window = nullptr;
    NewGWorld(&textWorld, 32, &text, nullptr, nullptr, 0);
    NewGWorld(&picture, 32, &frame, nullptr, nullptr, 0);
    NewGWorld(&window, 32, &frame, nullptr, nullptr, 0);
    auto* letters = GetPixBaseAddr(textWorld);
    const SInt32 textStride = GetPixRowBytes(textWorld) / 4;
    for (int y = 0; y < text.bottom; ++y)
        for (int x = 0; x < text.right; ++x)
            letters[y * textStride + x] = ((x / 5 + y / 9) % 7 == 0) ? 0xFF000000u : 0xFFFFFFFFu;
    auto* colours = GetPixBaseAddr(picture);
    const SInt32 pictureStride = GetPixRowBytes(picture) / 4;
    for (int y = 0; y < kUhdHeight; ++y)
        for (int x = 0; x < kUhdWidth; ++x)
            colours[y * pictureStride + x] = 0xFF000000u | UInt32(x * 0x10203 + y * 0x30201);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    const UnderLayer layer{picture, frame, frame, white};
    for (auto _ : state) {
        CopyOverLayer(layer, textWorld, window, &text, &frame, mirror, false, rotation, 3, &white, nullptr, 1,
                      nullptr, nullptr);
        benchmark::ClobberMemory();
    }
    DisposeGWorld(textWorld);
    DisposeGWorld(picture);
    DisposeGWorld(window);
}

void BM_UhdTextOverPicture(benchmark::State& state) {
    LayerUnderText(state, false, 0);
}
void BM_UhdMirroredTextOverPicture(benchmark::State& state) {
    LayerUnderText(state, true, 0);
}
void BM_UhdTurnedTextOverPicture(benchmark::State& state) {
    LayerUnderText(state, false, 1);
}
} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MirroredCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlippedCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnedCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnedMirroredCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyedOverBackground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MirroredBlendKeyHalf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendRamp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFrameCopyUhd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UhdTextOverPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UhdMirroredTextOverPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UhdTurnedTextOverPicture)->Unit(benchmark::kMillisecond);
