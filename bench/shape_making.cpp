// Making a shape for a full-HD text rectangle (done once per rectangle, never per frame), beside one
// plain frame copy and one shaped frame copy, the work the made shape saves every frame.
#include "effects/shapes.h"
#include "foundation/offscreen_copy.h"
#include "platform/memory.h"
#include "support/plain_frame_copy.h"

#include <benchmark/benchmark.h>

namespace {

const Rect kFrame{0, 0, 1080, 1920};

void BM_MakeDefaultShape(benchmark::State& state) {
    UInt8 spec[kShapeRecordMaxSize];
    SetDefaultShape(spec);
    for (auto _ : state) {
        Handle made = MakeShapeFromSpec(spec, &kFrame);
        benchmark::DoNotOptimize(made);
        DisposeHandle(made);
    }
}

void BM_ShapedFrameCopy(benchmark::State& state) {
    UInt8 spec[kShapeRecordMaxSize];
    SetDefaultShape(spec);
    Handle made = MakeShapeFromSpec(spec, &kFrame);
    GWorldPtr source = nullptr, destination = nullptr;
    NewGWorld(&source, 32, &kFrame, nullptr, nullptr, 0);
    NewGWorld(&destination, 32, &kFrame, nullptr, nullptr, 0);
    for (auto _ : state) {
        CopyOffscreentoOffscreen(source, destination, &kFrame, &kFrame, false, false, 0, 1, *made, 1, nullptr,
                                 nullptr, 1, nullptr, nullptr, false, 0);
        benchmark::ClobberMemory();
    }
    DisposeGWorld(source);
    DisposeGWorld(destination);
    DisposeHandle(made);
}

} // namespace

BENCHMARK(BM_MakeDefaultShape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapedFrameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);
