// What another start hands over through the single-instance socket, as the running copy reads it: the
// request's bytes arriving in pieces of any size, some repeated to run past the bound, kept no further
// than one request may hold, then split into the paths that are opened and those left out.
#include "support/fuzz_support.h"

#include "platform/single_instance.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    HandOverRequest request;
    // Each piece: a byte of which the low bit tells that more waits and the rest how often the piece
    // arrives in a row (so that a short input still reaches the bound), then the piece itself.
    for (int pieces = 0; pieces < 64; ++pieces) {
        const uint8_t how = input.Byte();
        const std::span<const uint8_t> piece = input.Piece();
        if (piece.empty() && how == 0) break;
        const size_t times = size_t(how >> 1) * 64 + 1;
        for (size_t t = 0; t < times && !request.cutOff; ++t) {
            const size_t before = request.bytes.size();
            const bool cut = TakeHandOverBytes(request, piece, (how & 1) != 0 || t + 1 < times);
            if (request.bytes.size() > kMaxHandedBytes || request.bytes.size() < before) __builtin_trap();
            if (cut != request.cutOff || (cut && request.bytes.size() != kMaxHandedBytes)) __builtin_trap();
        }
    }
    HandOverRefusals refused;
    const std::vector<std::string> files = SplitHandedPaths(request.bytes, request.cutOff, refused);
    if (files.size() > kMaxHandedFiles || refused.cutOff != request.cutOff) __builtin_trap();
    for (const std::string& file : files)
        if (file.empty() || file.size() > kMaxHandedPathBytes || file.find('\0') != std::string::npos)
            __builtin_trap();
    return 0;
}
