// Preview pictures of picture and movie files, as the format palette makes them of the files of a folder:
// the first byte chooses a picture or a movie and the preview's size, the rest is the file.
#include "support/fuzz_support.h"

#include "platform/memory.h"
#include "platform/preview_pictures.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const UInt8 choice = input.Byte();
    const std::span<const uint8_t> file = input.Rest();
    static const std::string path = fuzz::ScratchPath("input.preview");
    fuzz::WriteScratch(path, file);
    const PreviewSource source = (choice & 1) ? PreviewSource::kMovie : PreviewSource::kPicture;
    const SInt16 side = SInt16((choice >> 1) * 2);
    PicHandle picture = nullptr;
    const OSErr result = MakePreviewPicture(path, source, side, side, &picture);
    // A picture comes back exactly when the file gave one.
    if ((result == noErr) != (picture != nullptr)) __builtin_trap();
    if (picture) DisposeHandle(picture);
    return 0;
}
