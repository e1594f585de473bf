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
void ChangePref(PrefChange why, PrefShort field, SInt16 value);
void ChangePref(PrefChange why, PrefLong field, SInt32 value);
void ChangePref(PrefChange why, PrefColor field, RGBColor value);
void ChangePref(PrefChange why, PrefRect field, const Rect& value);
void ChangePref(PrefChange why, PrefPoint field, Point value);
void ChangePref(PrefChange why, PrefShorts field, size_t index, SInt16 value);
void ChangePref(PrefChange why, PrefLongs field, size_t index, SInt32 value);
void ChangePref(PrefChange why, PrefFormat field, const TextFormatBlock& value);
void ChangePref(PrefChange why, PrefString field, ConstStringPtr text);
// The whole record takes `record`'s settings (a set of them put back, or those the working copy holds).
void ChangePref(PrefChange why, const PrefsRecord& record);

// The marks go once the record (or the places) are stored, or were read as they stand.
void ClearPrefsChanged();
void ClearPlacesChanged();
// Puts the marks back as a kept state had them.
void PutBackChangedMarks(bool prefsChanged, bool placesChanged);

// Reads the live settings from the preferences file over the built-in ones, and keeps them as the settings
// last saved.
void LoadLivePreferences();
// Stores the live settings as the operator asked in a dialog: the marks go and the settings as they stand
// become the operator's own, unchanged ones.
void StoreLivePreferences();
// A longer stored length would run the dictionary name past its 32-byte field: the name is left empty.
void ClearOverlongDictionaryName();
