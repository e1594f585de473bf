// The record window's arithmetic: file names, rate and volume steps, the slider scale and the cue light's
// place.
#include "foundation/record_window_values.h"

#include "resource_names.h"

#include <algorithm>
#include <cstdlib>

std::string RecordFileName(std::string_view field) {
    std::string name = field.empty() ? std::string("untitled") : std::string(field);
    // The search is case-sensitive and matches anywhere: "a.mov.old" stays as it is, "a.MOV" gains
    // ".mov".
    if (name.find(".mov") == std::string::npos) name += ".mov";
    return name;
}

bool RecordNameIsSafe(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// From 65536, repeated calls give -65536, -131072 and so on to -1048576, then -32768; a rate of 0
// stays 0.
SInt32 NextRewindRate(SInt32 rate) {
    if (rate > 0) return -kNormalRate;
    const SInt64 doubled = SInt64(rate) * 2;
    return doubled < -16 * SInt64(kNormalRate) ? -kNormalRate / 2 : SInt32(doubled);
}

SInt32 NextFastForwardRate(SInt32 rate) {
    if (rate < 0) return kNormalRate;
    const SInt64 doubled = SInt64(rate) * 2;
    return doubled > 16 * SInt64(kNormalRate) ? kNormalRate / 2 : SInt32(doubled);
}

SInt16 RateWordItem(SInt32 rate) {
    // Each limit lies a little under a doubled speed: 2x is 131072, above 100000, so it gives 147.
    const SInt64 speed = std::llabs(SInt64(rate));
    if (speed > 1000000) return 144;
    if (speed > 500000) return 145;
    if (speed > 200000) return 146;
    if (speed > 100000) return 147;
    if (speed > 60000) return 148;
    return 149;
}

SInt16 MicLevel(SInt32 volume) {
    if (volume <= 0) return 0;
    // Rounds up in steps of 33: 33 is level 1 and 34 level 2; the cap keeps 100 at 3.
    return SInt16(std::min<SInt32>((volume + 32) / 33, 3));
}

SInt16 SpeakerLevel(SInt32 volume) {
    if (volume <= 0) return 0;
    // Rounds up in steps of 16.5, so the 16 that NextSpeakerVolume truncates from 16.5 still reads
    // as level 1; rounding down would give 0 and hold the button there.
    return SInt16(std::min<SInt32>((2 * volume + 32) / 33, 6));
}

SInt32 NextMicVolume(SInt32 volume) {
    const SInt16 next = MicLevel(volume) == 3 ? 0 : SInt16(MicLevel(volume) + 1);
    return next * 33;
}

SInt32 NextSpeakerVolume(SInt32 volume) {
    const SInt16 next = SpeakerLevel(volume) == 6 ? 0 : SInt16(SpeakerLevel(volume) + 1);
    return next * 33 / 2;
}

SInt32 SliderToVolume(SInt32 value, SInt32 trackLength) {
    // Slider units for one volume point in 16.16 fixed point: a track of 200 gives 131072, so
    // value 50 becomes volume 25.
    const SInt64 perCent = SInt64(std::max(trackLength, SInt32(0))) * 65536 / 100;
    if (perCent <= 0) return 0;
    return SInt32(std::clamp<SInt64>(SInt64(value) * 65536 / perCent, 0, 100));
}

SInt32 VolumeToSlider(SInt32 volume, SInt32 trackLength) {
    const SInt64 perCent = SInt64(std::max(trackLength, SInt32(0))) * 65536 / 100;
    return SInt32(perCent * std::clamp(volume, SInt32(0), SInt32(100)) / 65536);
}

Point CueLightPlace(const Rect& prompter, SInt16 position) {
    const SInt32 t = prompter.top, l = prompter.left, b = prompter.bottom, r = prompter.right;
    if (position < 0 || position > 8) return Point{SInt16(t), SInt16(l)};
    const SInt32 column = position % 3, row = position / 3;
    // The middle and right columns are measured from r - 15: with l = 0 and r = 415 the columns
    // start at 0, 195 and 390.
    const SInt32 h = column == 0 ? l : column == 1 ? l + (r - 15 - l) / 2 - 5 : r - 25;
    const SInt32 v = row == 0 ? t : row == 1 ? t + (b - t) / 2 - 5 : b - 10;
    return Point{SInt16(v), SInt16(h)};
}

SInt16 CueLightPositionItem(SInt16 position) {
    // Adding position / 3 skips one item number after each row: positions 2 and 3 lie 2 and 4 past
    // the first item.
    return SInt16(kRecordTopLeftPlaceItem + position + position / 3);
}
