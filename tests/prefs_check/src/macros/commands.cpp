// A field made in place, by its offset, where the check of the list cannot see it.
#include "prefs/prefs_fields.h"
constexpr PrefShort kDelay = ShortAt(8);
