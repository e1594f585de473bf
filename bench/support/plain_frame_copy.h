// The yardstick the benchmarks' figures are read against, in the same run: one plain copy of a full-HD
// frame between two worlds (BM_PlainFrameCopy), or of a 4K one (BM_PlainFrameCopyUhd). A program registers
// the ones it reports beside with BENCHMARK(...).
#pragma once

#include "foundation/offscreen_copy.h"
#include "platform/drawing.h"

#include <benchmark/benchmark.h>

inline void PlainFrameCopies(benchmark::State& state, SInt16 width, SInt16 height) {
    const Rect frame{0, 0, height, width};
    GWorldPtr source = nullptr, destination = nullptr;
    NewGWorld(&source, 32, &frame, nullptr, nullptr, 0);
    NewGWorld(&destination, 32, &frame, nullptr, nullptr, 0);
    for (auto _ : state) {
        CopyOffscreentoOffscreen(source, destination, &frame, &frame, false, false, 0, 0, nullptr, 1, nullptr,
                                 nullptr, 1, nullptr, nullptr, false, 0);
        benchmark::ClobberMemory();
    }
    DisposeGWorld(source);
    DisposeGWorld(destination);
}

inline void BM_PlainFrameCopy(benchmark::State& state) {
    PlainFrameCopies(state, 1920, 1080);
}

inline void BM_PlainFrameCopyUhd(benchmark::State& state) {
    PlainFrameCopies(state, 3840, 2160);
}
