// The program's heartbeat: each call of TimerAction (shell.h) runs the countdowns, one slot of a
// twelve-slot round robin of idle jobs, the running macros, then the edit-mode chores or the scroll step,
// and once a second the per-second figures and the smoothness calibration.
#pragma once

#include "platform/types.h"
#include "session/session_globals.h"

// The round robin's slots, one per timer call in turn.
enum RoundRobinSlot : SInt16 {
    kDeferredCommandSlot = 0,
    kPrompterCaretSlot = 1, // or the caret of a tool window's field holding the focus
    kEditCaretSlot = 2,
    kMacroEditorCaretSlot = 3,
    kMoviesSlot = 4, // free: the prompter's movies step on every call, not once a turn
    kMatrixMovieSlot = 5,
    kMusicSlot = 6,
    kMacroCompileSlot = 7,
    kSpeechSlot = 8,
    kFunctionsSearchSlot = 9, // and the colour chart
    kTimedMacroSlot = 10,
    kHelpMoviesSlot = 11, // the help and record movies
    kRoundRobinSlots = 12,
};

// The slot that runs on the next call; set gForceBreakUpReset to make it slot 0 (the deferred command).
extern SInt16 breakitup;

// A save question is showing (set by whoever asks one): a timer call made from inside it must not ask
// another.
extern bool gSaveQuestionUp;
// A bookmark was reached while a chosen command waits for the show to stop in slot 0's place: slot 0 pauses
// the text at it and leaves the command waiting.
extern bool gBookmarkPauseDue;

// Countdowns, one step per call while non-zero.
extern SInt32 gFlagTextPrefsLoaded;
// A share of the layout done between the timer's steps waits to run after the current event.
extern bool gLayoutShareAsked;
extern SInt32 gReformatEditTextCount;

// The current second: its start, and the calls, the calls with elapsed time and the steps that moved the
// text so far; and the same figures of the last whole second.
extern UInt32 gCurrentTick;
extern SInt32 thisloop, gThisTick, thisscroll;
extern SInt32 gLoopCount, gTickCounter, gScrollsPerSecond;

// A speed change made with shift held lasts while shift is down.
extern bool gArrowandShiftKeyFlag;
extern SInt32 gSpeedBeforeShiftKey;

// Slot jobs and the parts of a call, for the timer's own files.
void RunRoundRobinSlot(SInt16 slot);
void RunDeferredCommand();
void DoEditChores();
void DoOncePerSecond(UInt32 now);
// The stored smoothness with 0 read as 1, the finest setting (0 has no delay of its own).
SInt32 StoredSmoothness();

// The per-second figures and the text sizes are drawn in the prompter; a size display is due.
extern bool gShowSpeed;
extern bool gShowSize;
