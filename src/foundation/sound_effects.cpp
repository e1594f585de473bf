// The sound effect slots: choosing a slot, decoding the resource, starting it on a channel of its own and
// freeing the slot when the channel is done.
#include "foundation/sound_effects.h"
#include "foundation/sound_effects_state.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/sound_resource.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/sounds.h"
#include "platform/text_encoding.h"

#include <map>
#include <set>
#include <string>

namespace {

// What is said of a sound whose bytes cannot be played; `what` names it (Mac Roman).
std::string UnplayableSoundMessage(const std::string& what) {
    return what + " cannot be played: it is damaged (its header does not agree with what follows it) or is "
                  "not a sound the program knows.";
}

SoundSlot* Slot(SInt16 slot) {
    if (slot >= 0 && slot < kSoundSlots) return &gSoundSlots[slot];
    if (slot == kMusicSoundSlot) return &gMusicSlot;
    return nullptr;
}

void Free(SoundSlot& slot) {
    DisposeSoundChannel(slot.channel);
    slot = SoundSlot{};
}

// The sound of that id from the open resource files; null when there is none or it is damaged.
const SoundPcm* FindSound(SInt16 id) {
    auto known = gDecodedSounds.find(id);
    if (known != gDecodedSounds.end()) return &known->second;
    if (gDamagedSounds.count(id)) return nullptr;
    Handle resource = GetResource(FourCC("Chip"), id);
    if (!resource) resource = GetResource(FourCC("snd "), id);
    if (!resource || !*resource) return nullptr;
    SoundPcm pcm;
    const OSErr err =
        DecodeSound(reinterpret_cast<const UInt8*>(*resource), size_t(GetHandleSize(resource)), &pcm);
    ResID resID = 0;
    ResType type = 0;
    Str255 name;
    name[0] = 0;
    GetResInfo(resource, &resID, &type, name);
    ReleaseResource(resource);
    if (err != noErr) {
        gDamagedSounds.insert(id);
        DoErrorMessageText(UnplayableSoundMessage(
            name[0] ? "The sound \"" + std::string(PStringView(name)) + "\""
                    : "A sound of the open files (number " + std::to_string(id) + ")"));
        return nullptr;
    }
    return &gDecodedSounds.emplace(id, std::move(pcm)).first->second;
}

// Starts the sound on a new channel for the slot; false (the slot left free) when it cannot.
bool Start(SoundSlot& slot, SInt16 id, const SoundPcm& sound) {
    SoundChannel channel = NewSoundChannel();
    if (!channel) return false;
    if (SoundChannelPlay(channel, sound) != noErr) {
        DisposeSoundChannel(channel);
        return false;
    }
    slot.id = id;
    slot.channel = channel;
    slot.status = kSlotPlaying;
    return true;
}

} // namespace

void InitSounds() {
    ResetSoundEffects();
}

SInt16 PlaySnd(SInt16 id, SInt16 beepOnError) {
    SoundSlot* chosen = nullptr;
    for (SoundSlot& slot : gSoundSlots) {
        // The same sound never plays twice at once.
        if (slot.status == kSlotPlaying && slot.id == id) return 0;
        if (!chosen && slot.status == kSlotFree) chosen = &slot;
    }
    if (!chosen) return 0;
    const SoundPcm* sound = FindSound(id);
    if (sound && Start(*chosen, id, *sound)) return 1;
    if (beepOnError) SysBeep(10);
    return 0;
}

SInt16 PlaySndInSlot(SInt16 id, SInt16 slot) {
    SoundSlot* chosen = Slot(slot);
    if (!chosen) return 0;
    const SoundPcm* sound = FindSound(id);
    if (!sound) return 0;
    Free(*chosen);
    return Start(*chosen, id, *sound) ? 1 : 0;
}

SInt16 PlayMusicSound(SInt16 id, const UInt8* data, size_t size) {
    JustStopTheMusic();
    CheckSoundsDone();
    SoundPcm pcm;
    if (DecodeSound(data, size, &pcm) != noErr) return 0;
    return Start(gMusicSlot, id, pcm) ? 1 : 0;
}

SInt16 PlayMusic(const std::string& fileName) {
    // The music file is open only for the length of this call; a call from within it is refused.
    if (gMusicFileOpen || fileName.empty() || fileName.find('/') != std::string::npos ||
        fileName.find("..") != std::string::npos)
        return 0;
    const std::string folder = GetAppPathFolder(18);
    if (folder.empty()) return 0;
    const ResFileRefNum saved = CurResFile();
    const ResFileRefNum file = OpenResFile(folder + fileName, fsRdPerm);
    // A file that is there but holds no sounds is named; one that is missing is not there to be named.
    const std::string named = "The music file \"" + Utf8ToMacRoman(fileName) + "\"";
    if (file == -1) {
        if (FileExists(folder + fileName)) DoErrorMessageText(UnplayableSoundMessage(named));
        return 0;
    }
    gMusicFileOpen = true;
    Handle resource = Get1IndResource(FourCC("snd "), 1);
    ResID id = 0;
    ResType type = 0;
    Str255 name;
    if (resource) {
        GetResInfo(resource, &id, &type, name);
        DetachResource(resource);
    }
    CloseResFile(file);
    if (saved) UseResFile(saved);
    gMusicFileOpen = false;
    if (!resource) {
        DoErrorMessageText(UnplayableSoundMessage(named));
        return 0;
    }
    SInt16 playing = 0;
    if (*resource) {
        HLock(resource);
        SoundPcm pcm;
        if (DecodeSound(reinterpret_cast<const UInt8*>(*resource), size_t(GetHandleSize(resource)), &pcm) ==
            noErr) {
            JustStopTheMusic();
            CheckSoundsDone();
            playing = Start(gMusicSlot, id, pcm) ? 1 : 0;
        } else {
            DoErrorMessageText(UnplayableSoundMessage(named));
        }
    }
    DisposeHandle(resource);
    return playing;
}

SInt16 CheckSoundsDone() {
    SInt16 playing = 0;
    for (SInt16 i = 0; i <= kMusicSoundSlot; ++i) {
        SoundSlot& slot = *Slot(i);
        if (slot.status != kSlotPlaying) continue;
        if (SoundChannelBusy(slot.channel))
            ++playing;
        else
            Free(slot);
    }
    return playing;
}

void StopThisSound(SInt16 slot) {
    SoundSlot* s = Slot(slot);
    if (s && s->status == kSlotPlaying) SoundChannelQuiet(s->channel);
}

void StopAllNoise() {
    for (SInt16 i = 0; i <= kMusicSoundSlot; ++i)
        StopThisSound(i);
}

void JustStopTheMusic() {
    StopThisSound(kMusicSoundSlot);
}

SInt16 SoundSlotId(SInt16 slot) {
    const SoundSlot* s = Slot(slot);
    return s ? s->id : 0;
}

SInt16 SoundSlotStatus(SInt16 slot) {
    const SoundSlot* s = Slot(slot);
    return s ? s->status : kSlotFree;
}

void ResetSoundEffects() {
    for (SInt16 i = 0; i <= kMusicSoundSlot; ++i)
        Free(*Slot(i));
    gDecodedSounds.clear();
    gDamagedSounds.clear();
}
