// Mandala files and a script's mandalas from outside: read into the records, which must stay within their
// bounds, then drawn once and written back; what is written reads back to the same text.
#include "support/fuzz_support.h"

#include "effects/effects.h"
#include "effects/mandalas.h"
#include "platform/drawing.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

namespace {

void CheckBounds() {
    if (gSpirographData.size() > size_t(kMaxSpirographs)) __builtin_trap();
    for (const MandalaRec& r : gSpirographData) {
        if (r.numberPoints < 2 || r.numberPoints > kMaxFigurePoints) __builtin_trap();
        for (const MandalaPath& p : r.paths)
            if (p.points.size() > kMaxPathPoints) __builtin_trap();
        for (const MandalaColorSlot& c : r.colors)
            if (c.set < 1 || c.set > 9 || c.index < 0) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const bool asScript = input.Byte() & 1;
    const std::span<const uint8_t> bytes = input.Rest();
    RemoveAllSpirographs();
    if (asScript) {
        LoadSpirographsFromResources({std::vector<UInt8>(bytes.begin(), bytes.end())}, "Fuzzed");
    } else {
        const std::string path = fuzz::ScratchPath("input.text");
        fuzz::WriteScratch(path, bytes);
        DoOpenSpiroFile(path);
    }
    CheckBounds();
    // One frame of each record into a small world.
    static GWorldPtr world = [] {
        GWorldPtr made = nullptr;
        const Rect bounds{0, 0, 120, 160};
        NewGWorld(&made, 32, &bounds, nullptr, nullptr, 0);
        return made;
    }();
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    for (MandalaRec& r : gSpirographData) {
        DrawASpirograph(r);
        AdvanceSpirograph(r);
    }
    SetGWorld(savedPort, savedDevice);
    // What is written reads back to the same text.
    if (!gSpirographData.empty()) {
        const std::string text = GetTextFromSpirograph(gSpirographData[0], true);
        RemoveAllSpirographs();
        SetSpirographFromText(text.data(), SInt32(text.size()), false);
        if (gSpirographData.size() != 1) __builtin_trap();
        if (GetTextFromSpirograph(gSpirographData[0], true) != text) __builtin_trap();
    }
    RemoveAllSpirographs();
    fuzz::ClearMessages();
    return 0;
}
