// Changing the live settings and marking them changed, so that the next save keeps them. Outside prefs/
// a setting is changed only through ChangePref and these marks (scripts/check-house holds to it).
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

// Why a change of a setting is not the operator's to keep, named as ChangePref's first argument: such a
// change leaves the changed mark as it is, so the next save keeps it only when something else marked the
// record.
enum class PrefChange : UInt8 {
    kByMacro,     // a running macro's command sets it for the session
    kFromScript,  // a script's document, a new script or a queue's next script brings its own settings
    kForTheShow,  // part of the show running: its speed, direction, pacing, cue and layout on its screen
    kForAMoment,  // an action holds it while it lasts and puts the value before it back
    kAsRead,      // a stored value of an older version read in its present meaning
    kCallerMarks, // the caller marks the record changed on the paths where the change is to be kept
};

// Sets a field of gThePreferences as ChangePref does, without marking the settings changed, for the reason
// `why` names: a setting given for the session or the show, or held for a moment, which the next save
// keeps only when something else marked the record, or one whose caller marks it where it is kept.
template <typename Field, typename... Values>
void ChangePref([[maybe_unused]] PrefChange why, Field field, const Values&... values) {
    SetPref(gThePreferences, field, values...);
}
inline void ChangePref([[maybe_unused]] PrefChange why, PrefString field, ConstStringPtr text) {
    SetPrefString(gThePreferences, field, text);
}
// A text held in a Str255 takes the text calls rather than the templates, which would take the array whole.
template <size_t N>
void ChangePref([[maybe_unused]] PrefChange why, PrefString field, const UInt8 (&text)[N]) {
    SetPrefString(gThePreferences, field, text);
}
template <size_t N> void ChangePref(PrefString field, const UInt8 (&text)[N]) {
    SetPrefString(gThePreferences, field, text);
    gPrefsChanged = true;
}
