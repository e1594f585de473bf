// Decoding the sounds the program plays: 'snd ' resources (sampled sounds, standard or extended header,
// behind a format 1 or 2 command list) and WAV files of 8- or 16-bit PCM, into 16-bit samples.
#pragma once

#include "platform/sounds.h"
#include "platform/types.h"

#include <cstddef>
#include <span>

// The bytes do not hold a sound this program can play, or they are damaged.
enum : OSErr { badSoundDataErr = -206 };

// noErr with the samples in pcm, else badSoundDataErr (pcm then empty). The bytes are untrusted.
OSErr DecodeSound(const UInt8* data, size_t size, SoundPcm* pcm);

// Whether `head`, the first bytes of a file of `fileSize` bytes, begins a WAV whose header says what the
// file does not bear out: a RIFF or data length past the file's end, or a PCM format whose block size or
// byte rate disagrees with its channels, sample size and rate (a player would then give it a wrong
// length). False for a file that is no WAV. A length of 0xFFFFFFFF, which recorders leave while they do
// not know it yet, is taken as unknown.
bool WaveHeaderLies(std::span<const UInt8> head, UInt64 fileSize);
