// The stranger's changes to the settings, noted byte by byte and taken out of the record kept at quit.
#include "prefs/strangers_settings.h"

void NoteStrangersSettings(const PrefsRecord& before, const PrefsRecord& after) {
    StrangersSettings& s = gStrangersSettings;
    for (size_t i = 0; i < kPrefsRecordBytes; ++i) {
        if (before.bytes[i] == after.bytes[i]) continue;
        if (!s.changed[i]) s.operators.bytes[i] = before.bytes[i];
        s.changed[i] = true;
        s.strangers.bytes[i] = after.bytes[i];
    }
}

void AdoptSettings(const PrefsRecord& before, const PrefsRecord& after) {
    for (size_t i = 0; i < kPrefsRecordBytes; ++i)
        if (before.bytes[i] != after.bytes[i]) gStrangersSettings.changed[i] = false;
}

void AdoptAllSettings() {
    gStrangersSettings.changed.fill(false);
}

void OperatorsSettings(const PrefsRecord& live, PrefsRecord* kept) {
    const StrangersSettings& s = gStrangersSettings;
    CopyPreferences(&live, kept);
    // A run of changed bytes is one change (a number, a folder's path): it goes back whole or not at all, so
    // that a setting the operator changed again is never a mixture of both values.
    for (size_t i = 0; i < kPrefsRecordBytes;) {
        if (!s.changed[i]) {
            ++i;
            continue;
        }
        size_t end = i;
        bool still = true;
        for (; end < kPrefsRecordBytes && s.changed[end]; ++end)
            still = still && live.bytes[end] == s.strangers.bytes[end];
        if (still)
            for (size_t k = i; k < end; ++k)
                kept->bytes[k] = s.operators.bytes[k];
        i = end;
    }
}
