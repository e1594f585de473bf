// The settings a stranger's command (a document's link or a running macro) changed without the operator's
// consent: they hold for the rest of the session, but the record written at quit keeps the operator's own
// value of each, so that nothing a stranger set outlives the program unasked.
#pragma once

#include "prefs/prefs_record.h"

#include <array>

// Which bytes of the record a stranger changed, with the value before its first change and its own.
struct StrangersSettings {
    std::array<bool, kPrefsRecordBytes> changed{};
    PrefsRecord operators{};
    PrefsRecord strangers{};
};
extern StrangersSettings gStrangersSettings;

// A stranger's command took the record from `before` to `after`: the bytes it changed are the stranger's.
void NoteStrangersSettings(const PrefsRecord& before, const PrefsRecord& after);
// The operator agreed to the change from `before` to `after` (or made it): those bytes are the operator's.
void AdoptSettings(const PrefsRecord& before, const PrefsRecord& after);
// Every present setting is the operator's own (the operator saved them as those the program starts with).
void AdoptAllSettings();
// `live` as the operator would keep it: each run of bytes a stranger changed that still holds the
// stranger's value goes back to the value it had before; a setting changed again since is the operator's.
void OperatorsSettings(const PrefsRecord& live, PrefsRecord* kept);
