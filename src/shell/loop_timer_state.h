// What the loop's timer keeps between fires.
#pragma once

#include "platform/types.h"

// The installed timer is the scroll's, which keeps to the display's rate.
extern bool gTimerIsScrolls;
// The scroll's timer paces an export on its own time.
extern bool gTimerPacesExport;
