// Short sounds played from memory: one output channel per sound, started without waiting and polled for
// its end. Tests use fake channels instead, which play for the sound's length on the (fake) clock.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

// Decoded samples: signed 16-bit, interleaved by channel.
struct SoundPcm {
    UInt32 sampleRate = 0;
    UInt16 channels = 0;
    std::vector<SInt16> samples;
};

// The output cannot play the sound (no device, or a format it refuses).
enum : OSErr { notEnoughHardwareErr = -201 };

struct SoundChannelRecord;
using SoundChannel = SoundChannelRecord*;

// A channel on the default output; null when there is no output to play on.
SoundChannel NewSoundChannel();
// Stops what plays and frees the channel; null is allowed.
void DisposeSoundChannel(SoundChannel channel);
// Starts the sound and returns at once; noErr, or an error when it cannot be played (nothing then plays).
OSErr SoundChannelPlay(SoundChannel channel, const SoundPcm& sound);
// The channel still plays its sound.
bool SoundChannelBusy(SoundChannel channel);
// Stops the sound at once; the channel is no longer busy.
void SoundChannelQuiet(SoundChannel channel);

// ---- The fake channels of tests ----

// From now on channels are fakes: a started sound plays for its length on MonotonicMicroseconds. Ended
// by ResetPlatformState.
void UseFakeSoundChannels();
// Making a channel fails (no output), or starting a sound on one does.
void FailFakeSoundChannels(bool noChannel, bool noStart);
// How many fake channels exist, and how many of them play.
SInt32 CountFakeSoundChannels();
SInt32 CountBusyFakeSoundChannels();
