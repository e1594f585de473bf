// Putting the globals of the preferences back to their start values: those of prefs_globals.def, and
// what needs more than an assignment.
#include "prefs/prefs_globals_reset.h"

#include "prefs/companion_records.h"
#include "prefs/damaged_prefs.h"
#include "prefs/live_preferences.h"
#include "prefs/preference_sets.h"
#include "prefs/prefs_byte_order.h"
#include "prefs/prefs_file.h"
#include "prefs/prefs_record.h"
#include "prefs/settings_changes.h"
#include "prefs/strangers_settings.h"

#include "foundation/global_lists.h"

#include <algorithm>
#include <iterator>
#include <string>

void ResetPreferencesGlobals() {
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "prefs/prefs_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
