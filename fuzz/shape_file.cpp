// Shape files from outside: checked and brought into host order, then made for a few rectangles and
// written back as a file stores them.
#include "support/fuzz_support.h"

#include "effects/shapes.h"
#include "platform/memory.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchPath("input.ovshap");
    fuzz::WriteScratch(path, std::span<const uint8_t>(data, size));
    Handle spec = ReadShapeFile(path);
    if (spec) {
        const UInt8* block = reinterpret_cast<const UInt8*>(*spec);
        for (const Rect& rect : {Rect{0, 0, 61, 97}, Rect{5, 7, 6, 8}, Rect{-20, -30, 300, 17}}) {
            Handle made = MakeShapeFromSpec(block, &rect);
            if (made) DisposeHandle(made);
        }
        const std::vector<UInt8> stored = ShapeFileBytes(block);
        // What a file stores reads back the same.
        std::vector<UInt8> again = stored;
        if (!TakeShapeBytes(again) || again.size() != size_t(GetHandleSize(spec)) ||
            std::memcmp(again.data(), block, again.size()) != 0)
            __builtin_trap();
        DisposeHandle(spec);
    }
    fuzz::ClearMessages();
    return 0;
}
