// The record window's arithmetic, apart from its window: the file name a recording gets, the playback
// rate steps and the word for a rate, the volume button cycles and the slider scale, and where the cue
// light sits beside the prompter.
#pragma once

#include "platform/geometry.h"

#include <string>
#include <string_view>

// Playback rates are 16.16 fixed point: 65,536 is normal speed forward.
constexpr SInt32 kNormalRate = 65536;

// The name field as the recording's file name: empty becomes "untitled", and ".mov" is appended unless
// the name holds it already.
std::string RecordFileName(std::string_view field);
// A name that stays inside the movies folder: not empty, no '/', and no "..".
bool RecordNameIsSafe(std::string_view name);

// Rewind: forward becomes -1x, else the speed doubles backward, past -16x to -0.5x. Fast forward the same
// the other way.
SInt32 NextRewindRate(SInt32 rate);
SInt32 NextFastForwardRate(SInt32 rate);
// The item of the rate words (144 for 16x down to 149 for 0.5x) for a rate either way.
SInt16 RateWordItem(SInt32 rate);

// The volume button's levels: microphone 0-3 (0, 33, 66, 99), speaker 0-6 (0, 16, 33, 49, 66, 82, 99);
// a press goes to the next level, and from the last back to 0.
SInt16 MicLevel(SInt32 volume);
SInt16 SpeakerLevel(SInt32 volume);
SInt32 NextMicVolume(SInt32 volume);
SInt32 NextSpeakerVolume(SInt32 volume);
// A volume slider's value (0 .. track length) as a volume 0-100, and back; a track of no length gives 0.
SInt32 SliderToVolume(SInt32 value, SInt32 trackLength);
SInt32 VolumeToSlider(SInt32 volume, SInt32 trackLength);

// The cue light's top-left corner for a position 0-8 (a 3 x 3 grid, rows top to bottom) over the prompter's
// content in global coordinates; any other position puts it at the top-left corner.
Point CueLightPlace(const Rect& prompter, SInt16 position);
// The record window's item showing a cue light position.
SInt16 CueLightPositionItem(SInt16 position);
