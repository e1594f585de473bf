// Decoding the sounds the program plays: 'snd ' resources (sampled sounds, standard or extended header,
// behind a format 1 or 2 command list) and WAV files of 8- or 16-bit PCM, into 16-bit samples.
#pragma once

#include "platform/sounds.h"
#include "platform/types.h"

#include <cstddef>

// The bytes do not hold a sound this program can play, or they are damaged.
enum : OSErr { badSoundDataErr = -206 };

// noErr with the samples in pcm, else badSoundDataErr (pcm then empty). The bytes are untrusted.
OSErr DecodeSound(const UInt8* data, size_t size, SoundPcm* pcm);
