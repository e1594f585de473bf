// Recording syllable times from taps: preparing the text, the five-second countdown that a timer runs
// (starting the music so that the first syllable is due as the countdown ends), and opening the taps.
#include "foundation/window_registry.h"
#include "session/prompter_state.h"
#include "texttools/syllable_sync.h"
#include "texttools/syllable_sync_window_state.h"

#include "controls/control_drawing.h"
#include "controls/control_values.h"
#include "foundation/media_movies.h"
#include "foundation/program_strings.h"
#include "foundation/syllable_arrays.h"
#include "foundation/window_references.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/text_highlighting.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"
#include "texttools/text_tool_windows.h"

#include <cmath>

namespace {

constexpr WindowReference kReference = kSyllableSyncWindowReference;
constexpr SInt16 kTexts = kProgramTexts;
constexpr SInt16 kCountdownSeconds = 5;

void SetButtonTitle(SInt16 item, SInt16 text) {
    if (!gSyllableSyncWindowState.opened.dialog) return;
    Str255 title;
    GetOrvalisString(kTexts, text, title);
    SetMyControlTitle(kReference, gSyllableSyncWindowState.opened.dialog, item, title);
    if (MyControlItem* record = ControlFromItemNum(gSyllableSyncWindowState.opened.dialog, item))
        DrawAMyDialogButton(kReference, gSyllableSyncWindowState.opened.dialog, record, false, false);
    if (gSyllableSyncWindowState.opened.window)
        QDFlushPortBuffer(GetWindowPort(gSyllableSyncWindowState.opened.window), nullptr);
}

void StartMusicAt(SInt32 ticks) {
    SetMovieTimeValue(gTheMusic, SInt32(std::lround(ticks * gMusicTimePerTick)));
    gMusicTimeAtUnpause = UInt32(ticks);
    gTickTimeAtUnpause = TickCount();
    StartMovie(gTheMusic);
    gPlayingMusic = true;
    gSyllableCountdown.musicStarted = true;
}

// The title of this second, and the music when this is its second.
void ShowSecond() {
    SetButtonTitle(gSyllableCountdown.item,
                   SInt16(kFirstCountText + kCountdownSeconds - gSyllableCountdown.secondsLeft));
    if (gTheMusic && gSyllableCountdown.musicAt == gSyllableCountdown.secondsLeft &&
        !gSyllableCountdown.musicStarted)
        StartMusicAt(gSyllableCountdown.musicStart);
}

void StopTimer() {
    if (gSyllableCountdown.timer) RemoveEventLoopTimer(gSyllableCountdown.timer);
    gSyllableCountdown.timer = nullptr;
}

void OpenTheTaps() {
    const SInt16 item = gSyllableCountdown.item;
    const bool started = gSyllableCountdown.musicStarted;
    StopTimer();
    gSyllableCountdown = SyllableCountdown{};
    SetButtonTitle(item, kTappingText);
    gRecordingTaps = true;
    gSylWaitingForThisTap = item == kSylRecordSelectionItem ? gSyllableSyncWindowState.whichSyl1 : 0;
    if (item == kSylRecordSelectionItem)
        gSyllableSyncWindowState.stopThisOffset = SyllableArrayAccessor(
            mySyllableArray, gSyllableSyncWindowState.whichSyl2, kSyllableEnd, myWordLineArray);
    SylForgetMediaClock();
    PauseOff(started ? 1 : 0);
    // The taps are timed on the media's clock, whatever paces the scroll: a movie (and music the
    // countdown did not start) begin at the time of the text at the cue, not where they happened to be.
    MediaToTextAtCue(true, !started);
}

void CountdownTimer(EventLoopTimerRef, void*) {
    StepSyllableCountdown();
}

// The text in its own colour with the syllables to tap in the syllable colour, at its starting place.
void PrepareText(bool selection) {
    WEReference we = ScrollWEHandle;
    if (!we) return;
    WESetSelection(0, WEGetTextLength(we), 0, we);
    const SInt16 inhibited = WEFeatureFlag(weFInhibitRecal, 1, we);
    WETextStyle style;
    style.color = GetPref(gThePreferences, kPrefPrompterFormat).textColor;
    WESetStyle(weDoColor, &style, we);
    WEFeatureFlag(weFInhibitRecal, inhibited, we);
    WESetSelection(0, 0, 0, we);
    if (selection)
        HighlightSyllables(mySyllableArray, we, gSyllableSyncWindowState.whichSyl1,
                           gSyllableSyncWindowState.whichSyl2);
    else
        HighlightSyllables(mySyllableArray, we, 0, -1);
    ScrollRecalText();
    GetCurrentScrollPos();
    UpdateScrollWindow();
    if (selection)
        ScrollScrollToCharacter(SyllableArrayAccessor(mySyllableArray, gSyllableSyncWindowState.whichSyl1,
                                                      kSyllableStart, myWordLineArray),
                                1);
    else
        ScrollScrollToBeginning(0);
}

} // namespace

void StartSyllableRecording(SInt16 item) {
    if (gSyllableCountdown.secondsLeft > 0 || !mySyllableArray || gTotalSyllables <= 0) return;
    const bool selection = item == kSylRecordSelectionItem;
    gSyllableArrayCustom = true;
    SetButtonTitle(item, kPreparingText);
    ChangePref(PrefChange::kForAMoment, kPrefHighlightKind, 0);
    finishballs();
    PauseOn();
    ChangePref(PrefChange::kForAMoment, kPrefScrollDirection, 1);
    gWantScrollDir = 1;
    gSaveScrollDir = 1;
    PrepareText(selection);
    if (RegisteredWindowPtr(kPrompterWindowReference))
        QDFlushPortBuffer(GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference)), nullptr);

    gSyllableCountdown = SyllableCountdown{};
    gSyllableCountdown.item = item;
    gSyllableCountdown.secondsLeft = kCountdownSeconds;
    // Only the selection's recording with music starts the music early, so that the first syllable at the
    // cue is due as the countdown ends. That syllable was just scrolled to the cue; the character under
    // the cue lies further along its line, so it is not asked for.
    if (selection && gTheMusic) {
        const SInt32 t = SyllableArrayAccessor(mySyllableArray, gSyllableSyncWindowState.whichSyl1,
                                               kSyllableTime, myWordLineArray);
        gSyllableCountdown.musicAt = SylCountdownMusicStart(t, &gSyllableCountdown.musicStart);
    }
    ShowSecond();
    InstallEventLoopTimer(kEventDurationSecond, kEventDurationSecond, CountdownTimer, nullptr,
                          &gSyllableCountdown.timer);
}

void StepSyllableCountdown() {
    if (gSyllableCountdown.secondsLeft <= 0) return;
    if (--gSyllableCountdown.secondsLeft > 0) {
        ShowSecond();
        return;
    }
    OpenTheTaps();
}

SInt16 SylCountdownSecondsLeft() {
    return gSyllableCountdown.secondsLeft;
}

void CancelSyllableCountdown() {
    if (gSyllableCountdown.secondsLeft <= 0 && !gSyllableCountdown.timer) return;
    const SInt16 item = gSyllableCountdown.item;
    StopTimer();
    gSyllableCountdown = SyllableCountdown{};
    SetButtonTitle(item, item == kSylRecordSelectionItem ? kRecordSelectionText : kRecordAllText);
}
