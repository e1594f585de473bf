// Decoding a sound resource or WAV file before it plays.
#include "support/fuzz_support.h"

#include "foundation/sound_resource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SoundPcm pcm;
    const OSErr err = DecodeSound(data, size, &pcm);
    // What is decoded is whole frames, never more samples than the bytes could hold.
    if (err == noErr && (pcm.channels == 0 || pcm.samples.empty() || pcm.samples.size() % pcm.channels != 0 ||
                         pcm.samples.size() > size))
        __builtin_trap();
    if (err != noErr && !pcm.samples.empty()) __builtin_trap();
    return 0;
}
