// The bytes of a WAV file for the sound tests: a plain PCM header and a saw-tooth of samples.
#pragma once

#include "platform/types.h"

#include <vector>

// A WAV of `frames` frames; `dataLength` overrides the data chunk's stated length (a header that lies).
inline std::vector<UInt8> WaveBytes(UInt16 format, UInt16 channels, UInt32 rate, UInt16 bits, UInt32 frames,
                                    long dataLength = -1) {
    const UInt32 bytes = frames * channels * (bits / 8);
    std::vector<UInt8> b;
    b.reserve(44 + size_t(bytes));
    auto le = [&b](UInt32 v, int n) {
        for (int i = 0; i < n; ++i)
            b.push_back(UInt8(v >> (8 * i)));
    };
    // Byte by byte: GCC's optimiser warns, wrongly, that inserting the four characters at once overflows.
    auto tag = [&b](const char* t) {
        for (int i = 0; i < 4; ++i)
            b.push_back(UInt8(t[i]));
    };
    tag("RIFF");
    le(36 + bytes, 4);
    tag("WAVE");
    tag("fmt ");
    le(16, 4), le(format, 2), le(channels, 2), le(rate, 4);
    le(rate * channels * (bits / 8), 4), le(channels * (bits / 8), 2), le(bits, 2);
    tag("data");
    le(dataLength < 0 ? bytes : UInt32(dataLength), 4);
    for (UInt32 i = 0; i < bytes; ++i)
        b.push_back(UInt8(i * 7));
    return b;
}
