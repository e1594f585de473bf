// The main of benchmark programs that need the platform started (drawing, windows, fonts).
#include "platform/application.h"
#include "scroll/prompter_side.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    InitPlatform(argc, argv);
    // The prompter answers its calls, as in the program, for benchmarks that drive it without starting the
    // program.
    InstallPrompterCalls();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutdownPlatform();
    return 0;
}
