// Decoding sounds from untrusted bytes: every header field, count and length is checked against what is
// there before a sample is read.
#include "foundation/sound_resource.h"

#include "platform/bytes.h"

#include <cstring>

namespace {

// Turns the bytes of a sound into 16-bit samples. DecodeSound looks at the opening signature and
// hands the bytes either to a walk over WAV chunks or to a walk over a command list that leads to
// a sampled sound header. Both walks end in TakeSamples, the one place where samples are written,
// so a new format needs only to find its sample bytes and describe them. WaveHeaderLies stands
// apart: it decodes nothing and compares a file's opening bytes with the file's size.
constexpr UInt32 kMinRate = 1000;
constexpr UInt32 kMaxRate = 192000;
// The command that plays a sound header, with the flag saying its parameter is an offset in the resource.
constexpr UInt16 kBufferCommand = 0x8051;
constexpr UInt16 kSoundCommand = 0x8050;
constexpr size_t kStandardHeader = 22;
constexpr size_t kExtendedHeader = 64;

UInt16 Le16(const UInt8* p) {
    return UInt16(p[0] | (p[1] << 8));
}
UInt32 Le32(const UInt8* p) {
    return UInt32(p[0]) | (UInt32(p[1]) << 8) | (UInt32(p[2]) << 16) | (UInt32(p[3]) << 24);
}

bool RateOk(UInt32 rate) {
    return rate >= kMinRate && rate <= kMaxRate;
}

// Frames of `channels` samples, `bits` wide (8 unsigned, 16 signed), in the byte order given.
OSErr TakeSamples(const UInt8* p, size_t bytes, UInt32 rate, UInt16 channels, UInt16 bits, bool bigEndian,
                  SoundPcm* pcm) {
    // Callers must have checked that `bytes` bytes can be read at p. With channels and bits tested
    // first, the frame size below cannot be 0. A trailing partial frame is dropped: 10 bytes of
    // 16-bit stereo make 2 frames of 4 bytes and leave 2 unread.
    if (!RateOk(rate) || channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return badSoundDataErr;
    const size_t frameBytes = size_t(channels) * (bits / 8);
    const size_t frames = bytes / frameBytes;
    if (frames == 0) return badSoundDataErr;
    pcm->sampleRate = rate;
    pcm->channels = channels;
    pcm->samples.resize(frames * channels);
    for (size_t i = 0; i < frames * channels; ++i) {
        // Unsigned bytes are centred on 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        if (bits == 8)
            pcm->samples[i] = SInt16((SInt32(p[i]) - 128) * 256);
        else
            pcm->samples[i] = SInt16(bigEndian ? ReadBE16(p + 2 * i) : Le16(p + 2 * i));
    }
    return noErr;
}

OSErr DecodeWave(const UInt8* data, size_t size, SoundPcm* pcm) {
    if (size < 12) return badSoundDataErr;
    size_t at = 12;
    bool haveFormat = false;
    UInt16 channels = 0, bits = 0;
    UInt32 rate = 0;
    // `at` moves on only by lengths already compared with what is left, so this subtraction cannot
    // wrap below zero.
    while (size - at >= 8) {
        const UInt32 length = Le32(data + at + 4);
        const UInt8* body = data + at + 8;
        const size_t left = size - at - 8;
        if (length > left) return badSoundDataErr;
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            // Plain PCM only.
            if (length < 16 || Le16(body) != 1) return badSoundDataErr;
            channels = Le16(body + 2);
            rate = Le32(body + 4);
            bits = Le16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            // Samples mean nothing without a format, so a data chunk ahead of its format chunk is
            // refused.
            if (!haveFormat) return badSoundDataErr;
            return TakeSamples(body, length, rate, channels, bits, false, pcm);
        }
        // Chunks are padded to an even length.
        const size_t next = size_t(length) + (length & 1);
        if (next > left) break;
        at += 8 + next;
    }
    return badSoundDataErr;
}

// A sampled sound header at `at`: standard (8-bit mono) or extended (8 or 16 bits, 1 or 2 channels).
OSErr DecodeSoundHeader(const UInt8* data, size_t size, size_t at, SoundPcm* pcm) {
    // The offset comes straight from the resource; testing it against size first keeps the
    // subtraction from wrapping.
    if (at > size || size - at < kStandardHeader) return badSoundDataErr;
    const UInt8* h = data + at;
    // Sample rate is 16.16 fixed point.
    const UInt32 rate = ReadBE32(h + 8) >> 16;
    const UInt8 encode = h[20];
    if (encode == 0) {
        const UInt32 length = ReadBE32(h + 4);
        if (length > size - at - kStandardHeader) return badSoundDataErr;
        return TakeSamples(h + kStandardHeader, length, rate, 1, 8, true, pcm);
    }
    if (encode != 0xFF || size - at < kExtendedHeader) return badSoundDataErr;
    const UInt32 channels = ReadBE32(h + 4);
    const UInt32 frames = ReadBE32(h + 22);
    const UInt16 bits = ReadBE16(h + 48);
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return badSoundDataErr;
    // Worked out in 64 bits: 0x40000000 frames of 16-bit stereo come to 2^32 bytes, which 32 bits
    // would turn into 0 and let past the next test.
    const UInt64 bytes = UInt64(frames) * channels * (bits / 8);
    if (bytes > size - at - kExtendedHeader) return badSoundDataErr;
    return TakeSamples(h + kExtendedHeader, size_t(bytes), rate, UInt16(channels), bits, true, pcm);
}

OSErr DecodeSndResource(const UInt8* data, size_t size, SoundPcm* pcm) {
    if (size < 4) return badSoundDataErr;
    const UInt16 format = ReadBE16(data);
    size_t at = 2;
    if (format == 1) {
        // Synthesizer modifiers, 6 bytes each, come before the commands.
        const UInt16 modifiers = ReadBE16(data + 2);
        // One modifier puts the command count at byte 10 and the first command at byte 12.
        at = 4 + size_t(modifiers) * 6;
    } else if (format == 2) {
        at = 4;
    } else {
        return badSoundDataErr;
    }
    if (at > size || size - at < 2) return badSoundDataErr;
    const UInt16 commands = ReadBE16(data + at);
    at += 2;
    if (size_t(commands) * 8 > size - at) return badSoundDataErr;
    for (UInt16 i = 0; i < commands; ++i) {
        const UInt8* c = data + at + size_t(i) * 8;
        const UInt16 command = ReadBE16(c);
        // The first play command decides the result and later commands are not looked at. Its
        // offset counts from the start of the resource.
        if (command == kBufferCommand || command == kSoundCommand)
            return DecodeSoundHeader(data, size, ReadBE32(c + 4), pcm);
    }
    return badSoundDataErr;
}

} // namespace

OSErr DecodeSound(const UInt8* data, size_t size, SoundPcm* pcm) {
    *pcm = SoundPcm{};
    OSErr err = badSoundDataErr;
    if (data && size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
        err = DecodeWave(data, size, pcm);
    else if (data)
        err = DecodeSndResource(data, size, pcm);
    if (err != noErr) *pcm = SoundPcm{};
    return err;
}

bool WaveHeaderLies(std::span<const UInt8> head, UInt64 fileSize) {
    constexpr UInt32 kUnknownLength = 0xFFFFFFFF;
    const UInt8* data = head.data();
    const size_t size = head.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
    // One byte of slack: a writer may leave out the pad byte after an odd last chunk.
    const UInt32 riff = Le32(data + 4);
    // The RIFF length leaves out the first 8 bytes. For a file of 1000 bytes, 993 still passes and
    // 994 does not.
    if (riff != kUnknownLength && UInt64(riff) + 8 > fileSize + 1) return true;
    UInt64 at = 12;
    // `at` is 64 bits wide so that a huge chunk length carries it past the head instead of
    // wrapping round.
    while (at + 8 <= size) {
        const UInt32 length = Le32(data + at + 4);
        if (std::memcmp(data + at, "data", 4) == 0)
            return length != kUnknownLength && at + 8 + length > fileSize;
        if (std::memcmp(data + at, "fmt ", 4) == 0 && length >= 16 && at + 24 <= size) {
            const UInt8* body = data + at + 8;
            const UInt16 channels = Le16(body + 2), align = Le16(body + 12), bits = Le16(body + 14);
            const UInt32 rate = Le32(body + 4), byteRate = Le32(body + 8);
            // For 16-bit stereo at 44100 the block must be 4 bytes and the byte rate 176400;
            // 12-bit samples are rounded up to 2 bytes.
            if (Le16(body) == 1 &&
                (align != UInt32(channels) * ((bits + 7) / 8) || UInt64(byteRate) != UInt64(rate) * align))
                return true;
        }
        if (length == kUnknownLength) return false;
        at += 8 + UInt64(length) + (length & 1);
    }
    return false;
}
