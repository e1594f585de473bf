// The remembered encodings of plain-text files, from outside: the input stands as the memory's file in a
// fresh preferences folder. Texts are looked up in it, and one is remembered, which writes the file anew;
// what was remembered must then be found.
#include "support/fuzz_support.h"

#include "foundation/text_file_format.h"
#include "session/text_encoding_memory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

namespace {
std::string gFolder;
// Bytes that read best as Windows Latin, remembered as Mac Roman.
constexpr UInt8 kLatin[] = {'C', 'a', 'f', 0xE9, ' ', 0x97, ' ', 'o', 'p', 'e', 'n', '\n'};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    gFolder = std::string(std::getenv("HOME")) + "/.config/Orvalis";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(gFolder, ec);
    std::filesystem::create_directories(gFolder, ec);
    fuzz::WriteScratch(gFolder + "/Text Encodings", {data, size});

    const std::span<const UInt8> input(data, size);
    const auto lineEnd = std::find(input.begin(), input.end(), UInt8('\n'));
    RememberedTextEncoding(input.first(size_t(lineEnd - input.begin())));
    RememberedTextEncoding(input);
    RememberedTextEncoding(kLatin);
    // Once remembered, the bytes are never answered with another encoding, whatever the file held before.
    if (RememberTextEncoding(kLatin, TextFileEncoding::MacRoman)) {
        const auto found = RememberedTextEncoding(kLatin);
        if (found && *found != TextFileEncoding::MacRoman) __builtin_trap();
    }
    return 0;
}
