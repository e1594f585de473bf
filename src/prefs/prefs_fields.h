// The named fields of the main preference record: one row each in prefs_fields.def (PREF_FIELD or
// PREFERENCE), declared here as `kPref… = …At(offset)`. Every field is checked against the record's type
// map when it is compiled (prefs_record.h) and against the others by scripts/check-prefs-fields.
#pragma once

#include "prefs/prefs_record.h"

#define PREF_FIELD(name, at, travel) inline constexpr auto name = at;
#define PREFERENCE(name, at, travel, ...) PREF_FIELD(name, at, travel)
#include "prefs/prefs_fields.def"
#undef PREFERENCE
#undef PREF_FIELD

// What kPrefPacingMode holds: what the speed is given by.
inline constexpr SInt16 kPacingSpeed = 0;
inline constexpr SInt16 kPacingCharacters = 1;
inline constexpr SInt16 kPacingFinishTime = 2;
inline constexpr SInt16 kPacingLines = 3;
inline constexpr SInt16 kPacingSyllables = 4;
inline constexpr SInt16 kPacingKaraoke = 5; // the recorded syllable times

// What kPrefHighlightKind holds: how the words at the cue are marked.
inline constexpr SInt16 kHighlightNone = 0;
inline constexpr SInt16 kHighlightBall = 1;
inline constexpr SInt16 kHighlightWord = 2;
inline constexpr SInt16 kHighlightLine = 3;
inline constexpr SInt16 kHighlightSpeedReading = 4;
