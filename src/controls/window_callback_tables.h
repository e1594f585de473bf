// The tables behind the per-window callbacks: what each window registered, the strips' entry drawers, and
// where each tool window keeps its window and dialog record. Wiring the windows make, which the resets leave.
#pragma once

#include "controls/window_callbacks.h"

#include <map>

extern MyWindowCallbacks gWindowCallbacks[kWindowReferenceEnd];
using StripEntryDrawers = std::map<SInt32, MyStripEntryDrawer>;
extern StripEntryDrawers gStripEntryDrawers;

// Where each tool window keeps its window and dialog record, and its arrow action: wiring made once at
// start-up, not state.
struct WindowRecords {
    WindowPtr* window = nullptr;
    MyDialogHandle* dialog = nullptr;
    MyArrowAction arrow = nullptr;
};
extern WindowRecords gWindowRecords[kWindowReferenceEnd];
