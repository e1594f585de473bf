// The sound effects' slots and the sounds decoded for them.
#pragma once

#include "foundation/sound_effects.h"
#include "platform/sounds.h"
#include "platform/types.h"

#include <map>
#include <set>

struct SoundSlot {
    SInt16 id = 0;
    SoundChannel channel = nullptr;
    SInt16 status = kSlotFree;
};
// The slots 0..3 and the music's; ResetSoundEffects frees their channels.
extern SoundSlot gSoundSlots[kSoundSlots];
extern SoundSlot gMusicSlot;
// Sounds decoded once and kept, since the same few sounds play again and again; and the ids of those found
// damaged, reported once.
using DecodedSounds = std::map<SInt16, SoundPcm>;
extern DecodedSounds gDecodedSounds;
extern std::set<SInt16> gDamagedSounds;
// The music file is open, for the length of a call that plays from it.
extern bool gMusicFileOpen;
