// The foundation's one road into the preference record, answered here by the preferences, which know the
// fields.
#include "foundation/foundation_prefs.h"

#include "prefs/live_preferences.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"

// Translates the foundation's setting and folder names into fields of the one live preference
// record, so callers need neither field names nor widths. Reads go through gThePreferences, a
// const reference to the same gLivePreferences record that the writes change, so the next read
// sees a written value. Numbers are set directly and then marked as changed, while folders go
// through ChangePref, which does both. Getter and setter must name the same field for a value, or
// a setting would not read back.
SInt32 GetFoundationPref(FoundationPref field) {
    const PrefsRecord& p = gThePreferences;
    switch (field) {
    case FoundationPref::ScrollDirection:
        return GetPref(p, kPrefScrollDirection);
    case FoundationPref::PacingMode:
        return GetPref(p, kPrefPacingMode);
    case FoundationPref::ShowInformation:
        return GetPref(p, kPrefShowInformation);
    case FoundationPref::InfoShowsTimes:
        return GetPref(p, kPrefInfoShowsTimes);
    case FoundationPref::DefaultColorNumber:
        return GetPref(p, kPrefTabBarColor);
    case FoundationPref::PlainFontMenus:
        return GetPref(p, kPrefPlainFontMenus);
    case FoundationPref::ColorListLength:
        return GetPref(p, kPrefColorListLength);
    case FoundationPref::ClassicText:
        return GetPref(p, kPrefClassicText);
    case FoundationPref::WheelChangesSpeed:
        return GetPref(p, kPrefWheelControl);
    case FoundationPref::SyllablesPerMinute:
        return GetPref(p, kPrefSyllablesPerMinute);
    }
    // Reached only by a value outside the listed cases. Leaving out a default label lets a
    // compiler with switch warnings point out an enumerator that was forgotten.
    return 0;
}

void SetFoundationPref(FoundationPref field, SInt32 value) {
    PrefsRecord& p = gLivePreferences;
    switch (field) {
    case FoundationPref::ScrollDirection:
        // The cast keeps the low 16 bits: 65541 would be stored as 5. Callers must pass values
        // that fit in an SInt16.
        SetPref(p, kPrefScrollDirection, SInt16(value));
        break;
    case FoundationPref::PacingMode:
        SetPref(p, kPrefPacingMode, SInt16(value));
        break;
    case FoundationPref::ShowInformation:
        SetPref(p, kPrefShowInformation, SInt16(value));
        break;
    case FoundationPref::InfoShowsTimes:
        SetPref(p, kPrefInfoShowsTimes, SInt16(value));
        break;
    case FoundationPref::DefaultColorNumber:
        SetPref(p, kPrefTabBarColor, SInt16(value));
        break;
    case FoundationPref::PlainFontMenus:
        SetPref(p, kPrefPlainFontMenus, SInt16(value));
        break;
    case FoundationPref::ColorListLength:
        SetPref(p, kPrefColorListLength, value);
        break;
    case FoundationPref::ClassicText:
        SetPref(p, kPrefClassicText, value);
        break;
    case FoundationPref::WheelChangesSpeed:
        SetPref(p, kPrefWheelControl, value);
        break;
    case FoundationPref::SyllablesPerMinute:
        SetPref(p, kPrefSyllablesPerMinute, value);
        break;
    }
    // Runs after the switch whatever was stored, even when the new value equals the old one.
    MarkPrefsChanged();
}

namespace {

// Music leaves the switch by break, so the final return serves both it and any value outside the
// enumerators.
PrefString FolderField(FoundationPrefFolder folder) {
    switch (folder) {
    case FoundationPrefFolder::Movies:
        return kPrefMoviesFolder;
    case FoundationPrefFolder::Pictures:
        return kPrefPicturesFolder;
    case FoundationPrefFolder::Music:
        break;
    }
    return kPrefMusicFolder;
}

} // namespace

void GetFoundationPrefFolder(FoundationPrefFolder folder, Str255 stored) {
    GetPrefString(gThePreferences, FolderField(folder), stored);
}

void SetFoundationPrefFolder(FoundationPrefFolder folder, ConstStr255Param stored) {
    ChangePref(FolderField(folder), stored);
}
