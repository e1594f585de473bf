// Changing the live settings: ChangePref sets a field (or the whole record) and marks it changed, or names
// why the change is not the operator's to keep; the changed marks are set and cleared here alone.
#include "prefs/live_preferences.h"

#include "prefs/companion_records.h"
#include "prefs/preference_sets.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "prefs/settings_changes.h"
#include "prefs/strangers_settings.h"

// Holds the write side of the live preference record. Each ChangePref overload comes down to Set
// or SetAndMark, or to CopyPreferences for a whole record; the forms that take a PrefChange leave
// gPrefsChanged as it was. Loading fills the record and the start-up snapshot, and storing writes
// the record out and clears the mark. The reference is bound by constant initialization, so even
// another file's static initializer can read through it.
constinit const PrefsRecord& gThePreferences = gLivePreferences;

namespace {

template <typename Field, typename... Values> void Set(Field field, const Values&... values) {
    SetPref(gLivePreferences, field, values...);
}
// Strings need SetPrefString; on an equal match this plain function wins over the template. It
// must stay declared above SetAndMark, whose call to Set would otherwise not find it.
void Set(PrefString field, ConstStringPtr text) {
    SetPrefString(gLivePreferences, field, text);
}

// Marks without comparing, so setting a field to the value it already holds still counts as a
// change.
template <typename Field, typename... Values> void SetAndMark(Field field, const Values&... values) {
    Set(field, values...);
    gPrefsChanged = true;
}

} // namespace

void ChangePref(PrefShort field, SInt16 value) {
    SetAndMark(field, value);
}
void ChangePref(PrefLong field, SInt32 value) {
    SetAndMark(field, value);
}
void ChangePref(PrefColor field, RGBColor value) {
    SetAndMark(field, value);
}
void ChangePref(PrefRect field, const Rect& value) {
    SetAndMark(field, value);
}
void ChangePref(PrefPoint field, Point value) {
    SetAndMark(field, value);
}
void ChangePref(PrefShorts field, size_t index, SInt16 value) {
    SetAndMark(field, index, value);
}
void ChangePref(PrefLongs field, size_t index, SInt32 value) {
    SetAndMark(field, index, value);
}
void ChangePref(PrefFormat field, const TextFormatBlock& value) {
    SetAndMark(field, value);
}
void ChangePref(PrefString field, ConstStringPtr text) {
    SetAndMark(field, text);
}
void ChangePref(const PrefsRecord& record) {
    CopyPreferences(&record, &gLivePreferences);
    gPrefsChanged = true;
}

// The unnamed PrefChange is never examined; its type alone picks the overload that does not mark.
// A mark already set stays set.
void ChangePref(PrefChange, PrefShort field, SInt16 value) {
    Set(field, value);
}
void ChangePref(PrefChange, PrefLong field, SInt32 value) {
    Set(field, value);
}
void ChangePref(PrefChange, PrefColor field, RGBColor value) {
    Set(field, value);
}
void ChangePref(PrefChange, PrefRect field, const Rect& value) {
    Set(field, value);
}
void ChangePref(PrefChange, PrefPoint field, Point value) {
    Set(field, value);
}
void ChangePref(PrefChange, PrefShorts field, size_t index, SInt16 value) {
    Set(field, index, value);
}
void ChangePref(PrefChange, PrefLongs field, size_t index, SInt32 value) {
    Set(field, index, value);
}
void ChangePref(PrefChange, PrefFormat field, const TextFormatBlock& value) {
    Set(field, value);
}
void ChangePref(PrefChange, PrefString field, ConstStringPtr text) {
    Set(field, text);
}
void ChangePref(PrefChange, const PrefsRecord& record) {
    CopyPreferences(&record, &gLivePreferences);
}

void ClearPrefsChanged() {
    gPrefsChanged = false;
}

void ClearPlacesChanged() {
    gPositionPrefsChanged = false;
}

// Overwrites both marks with the caller's saved values, so a mark set since they were saved is
// lost if the saved value was false.
void PutBackChangedMarks(bool prefsChanged, bool placesChanged) {
    gPrefsChanged = prefsChanged;
    gPositionPrefsChanged = placesChanged;
}

// The defaults go in first, so whatever the read leaves untouched keeps its default. The snapshot
// comes last because kStartupSettingsSet later copies it back as the loaded settings.
void LoadLivePreferences() {
    CopyPreferences(&gDefaultPreferences, &gLivePreferences);
    DoGetPreferences(&gLivePreferences, kPrefsKindMain, nullptr);
    CopyPreferences(&gLivePreferences, &gSavePreferences);
}

// Writes the live record as it stands, whereas SavePreferencesNow stores what OperatorsSettings
// yields. It does not update gSavePreferences, so the start-up set still means the earlier
// settings.
void StoreLivePreferences() {
    DoPutPreferences(&gLivePreferences, kPrefsKindMain, nullptr);
    gPrefsChanged = false;
    AdoptAllSettings(); // the operator saved the settings as they stand
    TakeSettingsAsUnchanged();
}

// The first byte of the field is the string's length. With a capacity of 64, a length of 63 is
// kept and 64 is cleared; only the length byte is zeroed, which makes the name empty.
void ClearOverlongDictionaryName() {
    if (gLivePreferences.bytes[kPrefDictionaryName.offset] >= kPrefDictionaryName.capacity)
        gLivePreferences.bytes[kPrefDictionaryName.offset] = 0;
}
