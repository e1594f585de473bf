// Reading the stored camera and microphone choices from the preference file.
#include "support/fuzz_support.h"

#include "media/capture_devices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CaptureChoices choices{"before", "before"};
    const bool read = UnflattenCaptureChoices({data, size}, &choices);
    // A record read is taken whole and writes back as the same bytes it came from, at most; one refused
    // leaves the choices as they were.
    if (read && (choices.cameraId.size() + choices.microphoneId.size() + 6 > size ||
                 FlattenCaptureChoices(choices).size() > size))
        __builtin_trap();
    if (!read && (choices.cameraId != "before" || choices.microphoneId != "before")) __builtin_trap();
    return 0;
}
