// A tool window's place as the preferences keep it, checked against the screens there are now.
#pragma once

#include "platform/geometry.h"
#include "prefs/companion_records.h"

// A tool window's place of the given size: its saved corner when that place still lies on a screen,
// otherwise centred on the main screen's usable area (the position record is then marked changed).
Rect SavedOrCentredPlace(WindowPlace place, Point size);
