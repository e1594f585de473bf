// TimerAction: one call of the heartbeat, in its fixed order of countdowns, the round robin, the running
// macros, the mode's own work and the once-a-second jobs.
#include "shell/periodic_timer.h"
#include "shell/periodic_timer_state.h"

#include "ebook/ebook_windows.h"
#include "ebook/palette_media.h"
#include "ebook/palette_movie.h"
#include "foundation/window_registry.h"
#include "macros/command_window.h"
#include "macros/key_equivalents.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "media/media_windows.h"
#include "media/playing_media.h"
#include "media/record_settings.h"
#include "media/record_window.h"
#include "media/recording.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/idle_tasks.h"
#include "prefs/prefs_fields.h"
#include "scroll/edit_window.h"
#include "scroll/pacing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_lines_ahead.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/selection_edits.h"
#include "scroll/word_swap_dialog.h"
#include "session/macro_state.h"
#include "session/playing_media_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/frame_clock.h"
#include "shell/held_queue_scripts.h"
#include "shell/input_dispatch.h"
#include "shell/mode_switching.h"
#include "shell/scroll_tick.h"
#include "shell/shell_side.h"
#include "shell/window_table.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/find_style.h"
#include "texttools/help_window.h"
#include "texttools/hypertext_window.h"
#include "texttools/search_dict_window.h"
#include "texttools/text_tool_windows.h"

namespace {

// While a macro runs it keeps clicks and keys off the prompter for as long as it asked; otherwise one step
// of the countdown is enough to let the input through again.
void CountDownInputBlock(SInt32& countdown) {
    if (countdown == 0) return;
    if (--countdown != 0 && !gMacroRunning) countdown = 0;
}

void ApplyLoadedTextPrefs() {
    if (gFlagTextPrefsLoaded == 0 || --gFlagTextPrefsLoaded != 0) return;
    const SInt16 width = GetPref(gThePreferences, kPrefStoredPrompterWidth);
    if (width != 0 &&
        !RestoreScrollWindowSize(width, GetPref(gThePreferences, kPrefStoredPrompterHeight), true))
        ScaleElementsToFit();
    ResetForNewPrefs();
}

// The cue light shows only while a sound recording runs, not while it is paused.
void BlinkCueLight() {
    if (!RegisteredWindowPtr(kCueLightWindowReference) || --gCueLightBlinkCount > 0) return;
    if (SoundRecordingUnpaused()) {
        ShowWindow(RegisteredWindowPtr(kCueLightWindowReference));
        BringToFront(RegisteredWindowPtr(kCueLightWindowReference));
    } else {
        HideWindow(RegisteredWindowPtr(kCueLightWindowReference));
    }
    gCueLightBlinkCount = kCueLightBlinkCalls;
}

// The edit text is laid out again to its window's size when the settings ask for it, keeping the selection.
void ReformatEditText() {
    if (gReformatEditTextCount == 0 || --gReformatEditTextCount != 0) return;
    if (!EditWEHandle || !RegisteredWindowPtr(kEditWindowReference) ||
        !GetPref(gThePreferences, kPrefEditFollowsPrompterLines))
        return;
    Handle starts = nullptr;
    Handle ends = nullptr;
    const SInt32 count = WESaveSelections(&starts, &ends, EditWEHandle, false);
    Rect bounds;
    GetWindowBounds(RegisteredWindowPtr(kEditWindowReference), kWindowContentRgn, &bounds);
    NewEditWindowSize(SInt16(bounds.right - bounds.left), SInt16(bounds.bottom - bounds.top));
    if (count > 0) WERestoreSelections(count, {0, starts}, {0, ends}, EditWEHandle, 1, false, true, false);
}

// A selection made with shift and the arrows is spoken when shift is let go, if the settings ask for it.
void SpeakShiftSelection() {
    if (gArrowKeysDuringShift == 0 || !GetPref(gThePreferences, kPrefSpeakSelections)) return;
    if (GetCurrentKeyModifiers() & shiftKey) return;
    SInt32 start = 0;
    SInt32 end = 0;
    if (gArrowKeysDuringShift == 2 && EditWEHandle) {
        WEGetSelection(&start, &end, 0, EditWEHandle);
        start = GetRealEditPosition(start);
        end = GetRealEditPosition(end);
        if (start != end) StartSpeakingSelected(start, end, kSpeakPrompterScript);
    } else if (gArrowKeysDuringShift == 1 && ScrollWEHandle) {
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        if (start != end) StartSpeakingSelected(start, end, kSpeakScript);
    }
    gArrowKeysDuringShift = 0;
}

void LayOutBetweenSteps();

// While the text stands, the rest of a long script is laid out (and then counted) between the timer's steps
// too, in shares of about two milliseconds that the event loop runs one at a time: the input and timer fires
// that arrive meanwhile are handled between them, so a key waits for one share at most, and the script is
// laid out in the time the loop would otherwise spend waiting.
void ContinueLayoutBetweenSteps(void*) {
    constexpr UInt64 kShareMicroseconds = 2000;
    constexpr int kMostPieces = 8;
    gLayoutShareAsked = false;
    if (gTimerStepRunning || gShow.mode != kScrollOff) return;
    gTimerStepRunning = true;
    const bool more = ContinueScrollTextLayoutFor(kShareMicroseconds, kMostPieces);
    gTimerStepRunning = false;
    if (more) LayOutBetweenSteps();
}

void LayOutBetweenSteps() {
    if (gLayoutShareAsked) return;
    gLayoutShareAsked = true;
    CallAfterCurrentEvent(&ContinueLayoutBetweenSteps, nullptr);
}

void RunTimerStep() {
    if (gUpdateWindowBounds != 0) --gUpdateWindowBounds;
    ApplyLoadedTextPrefs();
    if (gForceBreakUpReset) {
        breakitup = kDeferredCommandSlot;
        gForceBreakUpReset = false;
    }
    CountDownInputBlock(gDisableScrollClicks);
    CountDownInputBlock(gDisableScrollKeys);
    if (gArrowandShiftKeyFlag && !(GetCurrentKeyModifiers() & shiftKey)) {
        ChangeScrollSpeed(gSpeedBeforeShiftKey);
        gArrowandShiftKeyFlag = false;
    }
    RunPendingWordSwap();
    BlinkCueLight();
    RetitleFindReplaceButtons(GetCurrentKeyModifiers());
    RetitleFindStyleButtons(GetCurrentKeyModifiers());
    ContinueHelpMovie();
    RunWindowIdleSteps();
    ContinueFormatPalMovie();
    // A window that closed by itself hands the keys back now, so the caret shows where typing goes.
    KeysWindow();

    RunRoundRobinSlot(breakitup);
    if (++breakitup >= kRoundRobinSlots) breakitup = kDeferredCommandSlot;
    // A movie opened into the prompter gets every call, so that each frame it delivers is shown in the call
    // it arrives in and the movie keeps its own frame rate; it draws only when a new frame has come.
    if (playingMovie) playMovies();
    if (gMacroRunning) KeepMacroRunning();

    const UInt32 now = TickCount();
    if (gShow.mode == kScrollOff)
        DoEditChores();
    else
        DoScrollTick(ScrollFrameTick(now));
    OpenNextQueueScript();
    AskAboutHeldScriptsAfterShow();
    // Lines coming into view are painted between frames, so the frame's own step stays short and makes no
    // allocation even when a new line's text is laid out.
    RunWhenIdle(PaintScrollLinesAhead);
    if (SInt32(now - (gCurrentTick + 60)) >= 0) DoOncePerSecond(now);
    if (ContinueScrollTextLayout() && gShow.mode == kScrollOff) LayOutBetweenSteps();
    ReformatEditText();
    SpeakShiftSelection();
}

} // namespace

void ShellSide::TimerAction() {
    // Tracking loops, delays and dialogs call the timer step from inside whatever a step may be doing (a
    // save question it asked, say); a second step must never start inside the first.
    if (gTimerStepRunning) return;
    gTimerStepRunning = true;
    RunTimerStep();
    gTimerStepRunning = false;
}
