// Marking the live settings changed, so that the next save keeps them.
#pragma once

#include "prefs/prefs_record.h"

// For a change made through the code that owns the setting (the speed through the pacing, a place through
// its window, a folder through the media paths) rather than with ChangePref, which marks its own.
inline void MarkPrefsChanged() {
    gPrefsChanged = true;
}
