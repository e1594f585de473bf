// Speaking text aloud through the desktop's speech service. Where no speech engine is installed no
// channel can be made, and speaking says so with a status: speech is then simply unavailable. Tests use
// a fake service instead, which keeps what it was asked to say and how.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

struct SpeechChannelRecord;
using SpeechChannel = SpeechChannelRecord*;

enum : OSErr { speechUnavailableErr = -240 };

bool IsSpeechAvailable();
// Null when speech is unavailable.
SpeechChannel NewSpeechChannel();
void DisposeSpeechChannel(SpeechChannel channel);
// Starts speaking Mac Roman text and returns at once; speech in progress on the channel is replaced.
// noErr, speechUnavailableErr without a channel, paramErr for a null text or a negative length.
OSErr SpeakText(SpeechChannel channel, const void* text, SInt32 length);
bool IsSpeaking(SpeechChannel channel);
void StopSpeech(SpeechChannel channel);

// The names of the installed voices (UTF-8), in the service's order; empty without speech.
std::vector<std::string> SpeechVoiceNames();
// The channel speaks with the voice of that name from now on; false (the voice kept) when none has it.
bool SetSpeechVoice(SpeechChannel channel, const std::string& name);
// The channel's rate and pitch, each from -1 (slowest, lowest) through 0 (the voice's own) to 1.
void SetSpeechRate(SpeechChannel channel, double rate);
void SetSpeechPitch(SpeechChannel channel, double pitch);

// ---- The fake speech service of tests ----

// From now on speech is a fake with these voices (none: speech is unavailable); a fake channel speaks
// from SpeakText until StopSpeech. Ended by ResetPlatformState.
void UseFakeSpeech(const std::vector<std::string>& voices);
// What the fake channels were last asked: the text spoken (UTF-8), the voice, rate and pitch of the
// channel that spoke it, and how many texts were spoken.
struct FakeSpeechRecord {
    std::string text;
    std::string voice;
    double rate = 0;
    double pitch = 0;
    SInt32 spoken = 0;
};
const FakeSpeechRecord& FakeSpeechSaid();
