// Which numbers name a window's remembered place: a rectangle of the position record the preferences keep
// (8 bytes each from byte 4 on, the last ending at byte 228), or for a window of the added range a place
// of its own past the record, kept for it by its reference. Added windows' places and macro numbers follow
// from their references, so no two can collide and none is picked by hand.
#pragma once

#include "foundation/window_references.h"

#include <cstddef>

// The bytes of the stored record (prefs/companion_records.h holds it to this size).
constexpr UInt16 kStoredWindowPlacesEnd = 228;
constexpr UInt16 kWindowPlaceSize = 8;

// A rectangle of the stored record.
constexpr bool IsStoredWindowPlace(UInt16 place) {
    return place >= 4 && (place - 4) % kWindowPlaceSize == 0 &&
           place + kWindowPlaceSize <= kStoredWindowPlacesEnd;
}

// The first two windows of the added range take the record's two free rectangles; those after them have
// places past the record, which the preferences store beside it. All keep their places across restarts.
constexpr UInt16 kFirstFreeStoredPlace = kStoredWindowPlacesEnd - 2 * kWindowPlaceSize;
constexpr UInt16 AddedWindowPlace(WindowReference reference) {
    return UInt16(kFirstFreeStoredPlace + kWindowPlaceSize * (reference - kFirstAddedWindowReference));
}
constexpr UInt16 kAddedWindowPlacesEnd = AddedWindowPlace(kLastAddedWindowReference + 1);

// A place past the record that an added window has.
constexpr bool IsAddedWindowPlace(UInt16 place) {
    return place >= kStoredWindowPlacesEnd && place < kAddedWindowPlacesEnd &&
           (place - kStoredWindowPlacesEnd) % kWindowPlaceSize == 0;
}

constexpr bool IsWindowPlace(UInt16 place) {
    return IsStoredWindowPlace(place) || IsAddedWindowPlace(place);
}

// The number macro commands give a window of the added range: past the macro language's list of windows
// (whose last is 34; macros/window_commands.cpp checks it), by its reference. Compiled macros keep it, and a
// window's reference never changes, so it is never given to another window.
constexpr SInt16 kFirstAddedWindowMacroNumber = 40;
constexpr SInt16 AddedWindowMacroNumber(WindowReference reference) {
    return SInt16(kFirstAddedWindowMacroNumber + (reference - kFirstAddedWindowReference));
}
