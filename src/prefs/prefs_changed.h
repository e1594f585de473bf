// Changing the live settings and marking them changed, so that the next save keeps them. Outside prefs/
// a setting is changed only through these calls and ChangePref (scripts/check-house holds to it).
#pragma once

#include "prefs/companion_records.h"
#include "prefs/prefs_record.h"

#include <cstddef>

// For a change made through the code that owns the setting (the speed through the pacing, a place through
// its window, a folder through the media paths) rather than with ChangePref, which marks its own.
inline void MarkPrefsChanged() {
    gPrefsChanged = true;
}

// A window's place in gPositionPreferences (or an added window's) changed: quit stores the places.
inline void MarkPlacesChanged() {
    gPositionPrefsChanged = true;
}

// Sets a field of gThePreferences as ChangePref does, without marking the settings changed: for a setting
// given for the session (by a script's document or a running macro, or held for the length of an action),
// which the next save keeps only when something else marked them, and for a change whose caller marks
// it on the paths that keep it.
template <typename Field, typename... Values> void SetPrefUnmarked(Field field, const Values&... values) {
    SetPref(gThePreferences, field, values...);
}
inline void SetPrefUnmarked(PrefString field, ConstStringPtr text) {
    SetPrefString(gThePreferences, field, text);
}
// A text held in a Str255 takes the text calls rather than the templates, which would take the array whole.
template <size_t N> void SetPrefUnmarked(PrefString field, const UInt8 (&text)[N]) {
    SetPrefString(gThePreferences, field, text);
}
template <size_t N> void ChangePref(PrefString field, const UInt8 (&text)[N]) {
    SetPrefString(gThePreferences, field, text);
    gPrefsChanged = true;
}
