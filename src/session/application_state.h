// What macros read of the application's own state.
#pragma once

// Another application is in front (macros read it).
bool IsApplicationInBackground();
// Whether a window asked for its contents to be drawn again since the last call; the call clears it.
bool TakeNeedsUpdate();
