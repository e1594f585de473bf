// The live settings as last loaded or stored, to tell whether the operator changed them since.
#include "prefs/settings_changes.h"

#include "prefs/prefs_fields.h"
#include "prefs/strangers_settings.h"

#include <cstring>
#include <initializer_list>

namespace {

// The record with what the show's own keys and the program move while it runs put back as it was taken:
// the pace, the direction, full screen, the smoothness found for the pace, and the places of the cue, the
// text box and the picture, laid out anew with the prompter's size.
PrefsRecord WithoutShowState(const PrefsRecord& live) {
    PrefsRecord settings;
    CopyPreferences(&live, &settings);
    const PrefsRecord& taken = gSettingsAsTaken;
    SetPref(settings, kPrefScrollSpeed, GetPref(taken, kPrefScrollSpeed));
    SetPref(settings, kPrefScrollSmoothness, GetPref(taken, kPrefScrollSmoothness));
    SetPref(settings, kPrefScrollDirection, GetPref(taken, kPrefScrollDirection));
    SetPref(settings, kPrefFullScreen, GetPref(taken, kPrefFullScreen));
    for (const PrefRect place : {kPrefCueRect, kPrefTextBoxRect, kPrefPictureRect})
        SetPref(settings, place, GetPref(taken, place));
    return settings;
}

} // namespace

void TakeSettingsAsUnchanged() {
    TakeSettingsAsUnchanged(gThePreferences);
}

void TakeSettingsAsUnchanged(const PrefsRecord& settings) {
    CopyPreferences(&settings, &gSettingsAsTaken);
}

bool SettingsChangedByOperator() {
    PrefsRecord operators;
    OperatorsSettings(gThePreferences, &operators);
    const PrefsRecord settings = WithoutShowState(operators);
    return std::memcmp(settings.bytes, gSettingsAsTaken.bytes, kPrefsRecordBytes) != 0;
}
