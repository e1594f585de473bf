// Sound effects: four slots that play short sounds of the open resource files at once without waiting,
// and one slot for music, freed by the timer's polling when their sounds end.
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <string>

constexpr SInt16 kSoundSlots = 4;
constexpr SInt16 kSlotFree = 1;
constexpr SInt16 kSlotPlaying = 2;
// The music slot's number where a slot number is asked.
constexpr SInt16 kMusicSoundSlot = kSoundSlots;

// Every slot free (at start-up).
void InitSounds();
// Plays sound resource id ('Chip', else 'snd ') in the first free slot: 1 when it plays, 0 when it is
// already playing, no slot is free, or it cannot be had or started (a beep then when asked).
SInt16 PlaySnd(SInt16 id, SInt16 beepOnError);
// Plays sound resource id in that slot (0..3, or kMusicSoundSlot), silencing what the slot played; 1 when
// it plays, 0 for another slot number or a sound that cannot be had or started.
SInt16 PlaySndInSlot(SInt16 id, SInt16 slot);
// Plays already decoded sound bytes in the music slot under id; 1 when it plays.
SInt16 PlayMusicSound(SInt16 id, const UInt8* data, size_t size);
// Plays the first sound of the resource file of that name in the music folder in the music slot, stopping
// the music that plays; 1 when it plays. A name that leaves the folder ('/' or "..") is refused.
SInt16 PlayMusic(const std::string& fileName);
// Frees every slot whose sound has ended; the number still playing, music included.
SInt16 CheckSoundsDone();
// Silences every playing slot, music included; the music slot only; one slot (0..3, or kMusicSoundSlot).
void StopAllNoise();
void JustStopTheMusic();
void StopThisSound(SInt16 slot);
// What a slot holds: its sound's id (0 when free) and its status (kSlotFree, kSlotPlaying).
SInt16 SoundSlotId(SInt16 slot);
SInt16 SoundSlotStatus(SInt16 slot);
// Closes every channel and forgets the sounds known to be damaged (tests, quit).
void ResetSoundEffects();
