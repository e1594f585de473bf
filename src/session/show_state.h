// The running show as one record: its kind and pause, when it started, how the prompter covers the talent's
// screen while it runs full screen, the place it comes back to, the tool windows it hid and the files handed
// over while it ran. Every part reads it through gShow, a const reference;
// only the writers below change it, so that "who takes the prompter out of full screen?" is answered by the
// callers of ClearShowFullScreen. The session's own files and the tests write it through gLiveShow
// (session/live_show.h); scripts/check-house fails on that name anywhere else under src/.
#pragma once

#include "foundation/record_fields.h"
#include "foundation/window_references.h"
#include "platform/geometry.h"
#include "platform/types.h"

#include <string>
#include <vector>

// The show's kind: none (edit mode), scrolling, or scrolling with the text still editable.
inline constexpr SInt16 kScrollOff = 0;
inline constexpr SInt16 kScrollOn = 1;
inline constexpr SInt16 kScrollOnEditable = 3;

struct ShowState {
    // kScrollOff in edit mode, kScrollOn scrolling, kScrollOnEditable scrolling with the text still editable
    // (edit mode is on as well then, when the show was entered from it).
    SInt16 mode = kScrollOff;
    // The show is paused.
    bool paused = false;
    // The tick the show started at.
    UInt32 startedAt = 0;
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
    // Files (absolute UTF-8 paths) another start handed over while the text scrolled: they wait for the show
    // to stop rather than take the script off the air. Those files waited for something (a show, a
    // question, a dialog) rather than for the drop to end alone.
    std::vector<std::string> filesHandedDuringShow;
    bool handedFilesWaited = false;

    RESET_FIELDS(mode, paused, startedAt, fullScreen, fullScreenCovers, fullScreenHidesMenuBar,
                 screenLostMidShow, placeBeforeFullScreen, windowsHiddenForFullScreen, filesHandedDuringShow,
                 handedFilesWaited)
};

extern const ShowState& gShow;

// The show takes this kind (kScrollOff: it ends), pauses or goes on, started at this tick.
void SetShowMode(SInt16 mode);
void SetShowPaused(bool paused);
void MarkShowStarted(UInt32 tick);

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
// Files handed over to open once the show stops, each held once; `waited` marks that they waited for
// something. Then the files held and whether they waited, handed over once and forgotten.
struct FilesHeldForShowEnd {
    std::vector<std::string> files;
    bool waited = false;
};
void HoldFilesForShowEnd(const std::vector<std::string>& files, bool waited);
FilesHeldForShowEnd TakeFilesHeldForShowEnd();
