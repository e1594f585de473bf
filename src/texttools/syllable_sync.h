// The syllable-sync window: recording each syllable's time from taps of the space bar against music or a
// movie, stepping through the syllables, nudging, joining and splitting them, and colouring the script.
#pragma once

#include "controls/control_records.h"
#include "foundation/window_translucency.h"
#include "foundation/word_line_arrays.h"
#include "platform/events.h"
#include "platform/timers.h"
#include "session/syllable_sync_state.h"
#include "texttools/syllable_sync_window_state.h"

#include <string>

// The window's own state is one record (syllable_sync_window_state.h).

// Opens the window and enters scroll mode; nothing when it is open, and a message when the scroll cannot
// run or the script has no syllables.
void OpenSyllableSyncWindow();
// Its steps as it opens and closes from its row: scroll mode entered and the settings it changes set aside
// (false, with them given back and a message, when the script cannot scroll or has no syllables), its
// items and the script's colours, and its countdown and tapping stopped as it closes.
bool SyllableSyncReady();
bool SetUpSyllableSyncWindow(WindowPtr window);
void TearDownSyllableSyncWindow();
void InitializeSylSyncButtons(MyDialogHandle dialog);
// Shows the figures of syllables first..last, selecting their text in the prompter when asked.
void SylSyncSetSyllableValues(MyDialogHandle dialog, SyllableHdl syllables, SInt32 first, SInt32 last,
                              bool select);
// Shows the figures of the syllable a tap just timed, leaving the selection and the prompter alone, so
// that the index and the time follow the taps.
void SylSyncShowTapped(SInt32 syllable);
// Shows the name of the music just chosen (or that none is).
void SylSyncShowMusic();
// Erases the window's port from the top of item itemIndex + 1 down (all of it when there is no such item).
void EraseSyllableSyncWindow(SInt16 windowReference, MyDialogHandle dialog, SInt16 itemIndex);
void UpdateSyllableSyncWindow();
// Whether reaching the end of the text ends the window's playing or recording now. A script shorter than
// the window is at its end from the start: a recording goes on until every syllable has its tap, and
// playing against music or a movie until the media's time passes the last syllable to be played.
bool SylSyncEndOfTextStops();
// The window plays against music or a movie that has passed the last syllable to be played (or played
// out): the playing is over, wherever the text stands.
bool SylSyncMediaPlayedPast();
// Gives the prompter its text colour again, then the lines, words and syllables as the switches say.
void RecolorSyllableSyncText();

// ---- The editing rules, apart from the window ----

// A time as the window shows it: whole ticks, or seconds with up to three decimals.
std::string SylTimeText(SInt32 ticks, bool inTicks);
// The step of an arrow (1, 10, 100) or time button (1, 60, 600 ticks) for the modifiers; kSylStepAll for
// Command with Option, which goes as far as the button can.
constexpr SInt32 kSylStepAll = -1;
SInt32 SylStepSize(UInt16 modifiers, bool ticks);
// Items 38-39 and 44-51: moves the selection first..last; false when the step would leave the array.
bool SylMoveSelection(SInt16 item, UInt16 modifiers, SInt32* first, SInt32* last);
// Items 52 and 53: make the selected times earlier or later. Earlier never goes before the syllable in
// front nor below 0; later moves the syllables after the selection on by their gap to it when that gap is
// narrower than the step and at least two follow.
void SylMakeEarlier(SInt32 first, SInt32 last, UInt16 modifiers);
void SylMakeLater(SInt32 first, SInt32 last, UInt16 modifiers);
// Joins the selected syllables to their neighbours, or splits at every offset start..end-1; both repair
// the array, recount the syllables and keep the selection inside it.
void SylJoinSelection(SInt32* first, SInt32* last);
void SylSplitRange(SInt32 start, SInt32 end, SInt32* first, SInt32* last);
// The countdown title (5..1 seconds before the end) at which the music starts for a first syllable at
// time t, with the music's start time; 0 when it does not start during the countdown.
SInt16 SylCountdownMusicStart(SInt32 t, SInt32* startTicks);
// The time of a tap: the media clock in ticks less the wait of the key event (pressed and now are ticks),
// or the tick count without media; never below 0.
SInt32 SylTapTime(bool media, SInt32 mediaTicks, UInt32 pressed, UInt32 now);
// The media clock a tap reads, in ticks: the media's own time while it plays; once it has played out, the
// last time it showed carried on at the tick count's pace, so that taps after its end keep their spacing
// instead of all taking its end. SylForgetMediaClock starts a new recording's clock.
SInt32 SylMediaClock(bool running, SInt32 mediaTicks, UInt32 now);
void SylForgetMediaClock();

// ---- Recording ----
// Starts recording from the selection (item 5) or the beginning (item 6): prepares the text and runs
// the five-second countdown from a timer; the taps are taken once it ends.
void StartSyllableRecording(SInt16 item);
// The countdown runs: 5..1 the seconds left, 0 none.
SInt16 SylCountdownSecondsLeft();
// Ends a countdown before it is over, giving the buttons their titles again.
void CancelSyllableCountdown();
// One second of the countdown has passed (the timer's step).
void StepSyllableCountdown();

// The media time a tap last read while the media played, and the tick count then; -1 none yet.
extern SInt32 gSylMediaClockTicks;
extern UInt32 gSylMediaClockAt;

// The count down before a recording, with the timer that steps it, which cancelling it stops.
struct SyllableCountdown {
    SInt16 item = 0;
    SInt16 secondsLeft = 0;
    // The title at which the music starts (seconds left), 0 never; and the time it starts at.
    SInt16 musicAt = 0;
    SInt32 musicStart = 0;
    bool musicStarted = false;
    EventLoopTimerRef timer = nullptr;
};
extern SyllableCountdown gSyllableCountdown;

// ---- What the prompter and the scroll tick ask of the syllable timing ----
// The colours given to the script and the tapping of times are the session's:
// session/syllable_sync_state.h.
// Presses an item of the syllable-timing window as a click would; true when the window closes.
bool MouseInSyllableSyncWindow(const EventRecord& event, MyDialogRec* dialog, Point where, SInt16 item);
// Whether the window's recording waits for the reading to pass an offset, and whether an offset reached
// moving in the direction (positive forwards) has passed it.
bool SyllableSyncWaitsForStop();
bool SyllableSyncStopPassed(SInt32 offset, SInt16 direction);
// A click in the open window.
void SyllableSyncWindowClick(const PlatformEvent& event, Point point);
// Tells the syllable-timing window that the prompter's selection changed.
void TellSylSyncNewSyl();
