// The look at a movie or sound file before it plays: the bytes read from memory and, the same bytes, from
// a file, as opening a file reads them.
#include "support/fuzz_support.h"

#include "platform/media_players.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MediaFileInfo fromMemory;
    const OSErr memory = ProbeMediaBytes(data, size, &fromMemory);
    static const std::string path = fuzz::ScratchPath("input.media");
    fuzz::WriteScratch(path, std::span<const uint8_t>(data, size));
    MediaFileInfo fromFile;
    if (ProbeMediaFile(path, &fromFile) == noErr && memory == noErr) {
        // What is found does not depend on where the bytes come from.
        if (fromFile.hasVideo != fromMemory.hasVideo || fromFile.width != fromMemory.width ||
            fromFile.height != fromMemory.height)
            __builtin_trap();
    }
    return 0;
}
