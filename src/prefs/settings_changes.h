// Whether the operator changed the live settings since they were last loaded or stored: a settings set that
// would take their place asks first, as a document with changes does before it is closed.
#pragma once

#include "prefs/prefs_record.h"

// The live settings as last taken as unchanged.
extern PrefsRecord gSettingsAsTaken;

// The live settings as they are now count as unchanged: once read at start-up, loaded from a set or stored.
void TakeSettingsAsUnchanged();
// `settings` count as the unchanged ones (the operator's own, stored while a stranger's values hold).
void TakeSettingsAsUnchanged(const PrefsRecord& settings);

// True when the operator's own settings (not those a link or a stranger's macro set for the session) differ
// from those taken as unchanged, leaving out what a show's keys and the program move while it runs: its pace,
// its direction, full screen, the smoothness the program finds for the pace and the places laid out with
// the prompter's size.
bool SettingsChangedByOperator();
