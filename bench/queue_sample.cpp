// The queue dialog's sample of a large RTF script (15.5 MB as a word processor writes it): the 2,000 bytes
// of text it shows, beside a plain read of the first 2,000 bytes of the same file, which is as little as
// any sample can cost. The sample must stay well under a quarter of a second.
#include "media/queue_records.h"
#include "media/script_queue.h"

#include "platform/file_io.h"
#include "platform/memory.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr size_t kDocumentBytes = 15'500'000;

// The script, written once into a folder of its own under the system's temporary folder.
const std::string& LargeRtfFolder() {
    static const std::string folder = [] {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("orvalis-bench-queue-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::string rtf =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
            "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
            "{\\colortbl;\\red0\\green0\\blue0;\\red200\\green30\\blue30;}\n";
        for (int paragraph = 0; rtf.size() < kDocumentBytes; paragraph++)
            rtf += std::string(paragraph % 5 == 0 ? "\\pard\\plain\\qc\\f1\\fs32\\b "
                                                  : "\\pard\\plain\\ql\\f0\\fs24 ") +
                   "Good evening, and welcome to the late news. {\\b Tonight:} the caf\\'e9 on the corner "
                   "reopens {\\i after three long years}, {\\cf2 and prices rise}.\\par\n";
        rtf += "}";
        std::ofstream(dir / "Long show.rtf", std::ios::binary) << rtf;
        // The folder goes when the program ends.
        static const struct Remover {
            std::filesystem::path dir;
            ~Remover() {
                std::error_code ignored;
                std::filesystem::remove_all(dir, ignored);
            }
        } remover{dir};
        return dir.string() + "/";
    }();
    return folder;
}

void SampleOfALargeRtf(benchmark::State& state) {
    const std::string& folder = LargeRtfFolder();
    size_t bytes = 0;
    for (auto _ : state) {
        Handle sample = GetSampleQueueText("Long show.rtf", folder, "", false, nullptr);
        bytes = sample ? size_t(GetHandleSize(sample)) : 0;
        benchmark::DoNotOptimize(sample);
    }
    state.counters["sample_bytes"] = double(bytes);
    if (bytes == 0) state.SkipWithError("no sample");
}
BENCHMARK(SampleOfALargeRtf)->Unit(benchmark::kMillisecond);

void ReadOfTheSamplesBytes(benchmark::State& state) {
    const std::string path = LargeRtfFolder() + "Long show.rtf";
    std::vector<UInt8> bytes;
    for (auto _ : state) {
        ReadFileStart(path, 2000, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(ReadOfTheSamplesBytes)->Unit(benchmark::kMillisecond);

} // namespace
