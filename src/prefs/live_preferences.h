// The live settings as prefs/ writes them. Outside prefs/ they are read through gThePreferences, a const
// reference (prefs/prefs_record.h), and changed only through ChangePref, so that a write elsewhere does not
// compile; only prefs/ and the tests include this header (scripts/check-house fails on its name elsewhere).
#pragma once

#include "prefs/prefs_record.h"

extern PrefsRecord gLivePreferences;
