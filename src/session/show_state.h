// The running show as one record: how the prompter covers the talent's screen while it runs full screen, the
// place it comes back to and the tool windows it hid. Every part reads it through gShow, a const reference;
// only the writers below change it, so that "who takes the prompter out of full screen?" is answered by the
// callers of ClearShowFullScreen. The session's own files and the tests write it through gLiveShow
// (session/live_show.h); scripts/check-house fails on that name anywhere else under src/.
#pragma once

#include "foundation/record_fields.h"
#include "foundation/window_references.h"
#include "platform/geometry.h"
#include "platform/types.h"

#include <vector>

struct ShowState {
    // The prompter covers its screen, and the screens it covers (kept once it leaves them, for a screen that
    // comes back at that place).
    bool fullScreen = false;
    Rect fullScreenCovers{};
    // The full-screen prompter hides the menu bar on its screen when it has it there.
    bool fullScreenHidesMenuBar = false;
    // The screen the full-screen prompter covered when it went away mid-show (empty when none did): when a
    // screen comes back at that place, the prompter goes back onto it.
    Rect screenLostMidShow{};
    // The prompter's content as it was before it covered the screen: where it comes back to when no place of
    // its own is stored.
    Rect placeBeforeFullScreen{};
    // The tool windows hidden because the prompter went full screen over their screen, shown again when it
    // comes back.
    std::vector<WindowReference> windowsHiddenForFullScreen;

    RESET_FIELDS(fullScreen, fullScreenCovers, fullScreenHidesMenuBar, screenLostMidShow,
                 placeBeforeFullScreen, windowsHiddenForFullScreen)
};

extern const ShowState& gShow;

// The prompter now covers these screens, or no longer covers any (the screens it covered are kept).
void MarkShowFullScreen(const Rect& covers);
void ClearShowFullScreen();
// The screens a prompter going full screen again is to cover.
void SetShowFullScreenCovers(const Rect& covers);
void SetShowFullScreenHidesMenuBar(bool hides);
// The screen the full-screen prompter lost mid-show, or none lost (an empty rectangle).
void SetShowScreenLost(const Rect& lost);
void SetShowPlaceBeforeFullScreen(const Rect& place);
// A tool window hidden for full screen; one the show keeps in sight after all; all shown again.
void AddShowHiddenWindow(WindowReference reference);
void RemoveShowHiddenWindow(WindowReference reference);
void ClearShowHiddenWindows();
