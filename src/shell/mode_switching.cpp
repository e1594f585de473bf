// Entering and leaving scroll mode and edit mode: the mode values, the text shown, the worlds, the window
// size and the loop timer's rate. Each switch ignores a call made while it is already at work.
#include "shell/mode_switching.h"
#include "shell/reentry_guards.h"

#include "effects/effects.h"
#include "foundation/error_dialog.h"
#include "foundation/window_registry.h"
#include "media/scroll_export.h"
#include "platform/clock.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "scroll/display_modes.h"
#include "scroll/edit_window.h"
#include "scroll/highlight.h"
#include "scroll/info_strip.h"
#include "scroll/nonverbal_window.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/text_layer_copy.h"
#include "scroll/tool_windows.h"
#include "scroll/window_places.h"
#include "scroll/window_settings.h"
#include "session/mode_settings.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"
#include "shell/event_handlers.h"
#include "shell/loop_timer.h"
#include "shell/mode_steps.h"
#include "shell/periodic_timer.h"
#include "shell/scroll_tick.h"
#include "shell/scroll_tick_state.h"
#include "shell/shell_side.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"
#include "texttools/text_merge.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>

namespace {

// A show on air that changes kind goes on where it is, at its pace; the title says which kind it is now.
void ChangeShowKind(SInt16 mode) {
    SetShowMode(mode);
    TellEditors();
    CreateWindowName(1);
}

// The cue window opened again as the show has placed the prompter, holding the cues typed before: cues put
// up for the talent go up again at their display place; a window still where they are typed is placed clear
// of the talent's lines as any window opened then is.
void ReopenCuesForTheShow(bool wereUp) {
    {
        const PlacingShownWindows placing;
        OpenNonverbalWindow();
    }
    PutNonverbalTextInBox();
    if (wereUp) MoveNonverbalToDisplayPosition(true);
    if (ScrollWindow()) SelectWindow(ScrollWindow());
}

} // namespace

void ShellSide::StartScroll(SInt16 mode) {
    ReentryGuard guard(gStartingScroll);
    if (!guard.Entered()) return;
    if (gShow.mode) {
        if (mode != gShow.mode) ChangeShowKind(mode);
        return;
    }
    RemoveLoopTimer();
    // The cue window closes as the show sets up; cues typed into it before are kept and come back with it.
    const bool cuesTyped = RegisteredWindowPtr(kNonverbalWindowReference) && NonverbalWEHandle &&
                           WEGetTextLength(NonverbalWEHandle) > 0;
    const bool cuesUp = cuesTyped && NonverbalWindowAtDisplayPlace();
    if (cuesTyped) GetNonverbalText();
    if (RegisteredWindowPtr(kNonverbalWindowReference)) CloseNonverbalWindow();
    // On air the talent sees the text alone: a selection or caret left by editing (or by the spelling check)
    // is taken off before the text is composed, so that neither the prompter nor an exported frame shows it.
    // A scroll that stays editable keeps them for the operator.
    if (ScrollWEHandle && mode != kScrollOnEditable) WEDeactivate(ScrollWEHandle);
    const SInt32 cueCharacter = GetScrollCuePositionCharacter(0);
    if (mode == 1 && gEditOn)
        StopEdit();
    else if (mode == 3)
        StartEdit();
    if (GetPref(gThePreferences, kPrefSetScreenSize)) {
        gUpdateWindowBounds = 90;
        SInt32 settings[5];
        ScreenModeSettings(settings);
        ChangeScreenResolution(ScrollScreen(), settings, 1);
    }
    // The edit-mode speed is what the scroll ramps up to; keep it before the speed setting goes to 0.
    if (const SInt16 speed = GetPref(gThePreferences, kPrefScrollSpeed)) gSaveScrollAmount = speed;
    ChangePref(PrefChange::kForTheShow, kPrefScrollSpeed, 0);
    SetScrollAmount(gSaveScrollAmount, 0);
    gFinishPaceScale = 1.0;
    SetShowMode(mode);
    TellEditors();
    gFrontWhenScroll = (ScrollWindow() && FrontNonFloatingWindow() == ScrollWindow()) ? 1 : 2;
    SelectHideOtherWindow(ScrollWindow());
    SaveStartRects();
    gMyBitWidth = 32;
    if (RequiresOffscreens()) {
        CreateOffscreenWindows();
        FlipScreenRects(1);
    }
    OutlineTextOverBackground();
    // Every link may fire afresh in this scroll.
    gLastScrollToHyper = gLastReadPositionHyper = gLastPointAtHyper = -1;
    const bool backedUp = BackUpBeforeTransforming();
    if (ScrollWindow()) SizeWindowForScrolling();
    GetCurrentScrollPos();
    if (GetPref(gThePreferences, kPrefPositionsFromCue)) ScrollScrollToCharacter(cueCharacter, 1);
    if (backedUp) {
        ShowMergesAndLinks();
        if (GetPref(gThePreferences, kPrefOverlaysOn)) gTextHasFlowed = DoTextFlowAroundPictures();
    }
    if (gOffscreenScrollWindow && GetPref(gThePreferences, kPrefBackgroundKind) == 0)
        PreparePlainBackgroundWorld();
    AddLoopingText();
    gTimer = SaveTimertoTimerDelay(GetPref(gThePreferences, kPrefScrollSmoothness), 1);
    gTicksOfAStep = std::max<SInt32>(gTimer, 1);
    gScrollThis = 0;
    AwaitEndOfText();
    MeasureAndValidateScriptText();
    // The scroll monitor opens before the show pauses: with it open the paused note goes to its title and is
    // never drawn, even for a moment, on the talent's page.
    OpenScrollMonitorIfUsed();
    if (cuesTyped) ReopenCuesForTheShow(cuesUp);
    // The delay first: the paused note says whether the text goes on by itself.
    if (GetPref(gThePreferences, kPrefDelayedStart) && gDelayScroll == 0) gDelayScroll = 60;
    PauseOn();
    gTimerRunning = true;
    const UInt32 now = TickCount();
    StartScrollTickClock(now);
    // The once-a-second jobs run on the first tick.
    gCurrentTick = now - 60;
    MarkShowStarted(now);
    RestartTextMovingCount(now);
    if (GetPref(gThePreferences, kPrefHighlightKind) == kHighlightBall) InitializeBalls();
    StartScrollHighlight();
    if (ScrollWindow()) SelectWindow(ScrollWindow());
    CreateWindowName(1);
    SetScrollOpacity(ScrollingOpacity());
    InstallModeTimer(kScrollTimerInterval);
}

void ShellSide::StopScroll() {
    ReentryGuard guard(gStoppingScroll);
    if (!guard.Entered()) return;
    if (gArrowandShiftKeyFlag) {
        SetScrollAmount(gSpeedBeforeShiftKey, 0);
        gArrowandShiftKeyFlag = false;
    }
    const SInt32 cueCharacter = GetScrollCuePositionCharacter(0);
    // The export ends with the scroll, its last frames written from buffers of their own.
    StopSaveToFile();
    DisposeOverlayRectangles();
    EndTextFlowAroundPictures();
    const bool transformed = ScrollTextIsTransformed();
    if (transformed) {
        RestoreScrollBackups();
        ClearMergeTextRecord();
    }
    gUpdateWindowBounds = 90;
    ChangeScreenResolution(ScrollScreen(), nullptr, 0);
    SetScrollOpacity(1.0f);
    if (GetPref(gThePreferences, kPrefHighlightKind) == kHighlightBall) finishballs();
    EndScrollHighlight();
    RemoveLoopTimer();
    if (RegisteredWindowPtr(kNonverbalWindowReference)) CloseNonverbalWindow();
    if (RegisteredWindowPtr(kScrollMonitorWindowReference)) CloseScrollMonitorWindow(0);
    // The syllable-sync window works only in scroll mode.
    if (RegisteredWindowPtr(kSyllableSyncWindowReference)) CloseSyllableSyncWindow(0);
    if (gShow.mode) {
        gTimerRunning = false;
        SetShowMode(kScrollOff);
        TellEditors();
        gTimer = 0;
        PauseOff(0);
        CreateWindowName(1);
        ChangePref(PrefChange::kForTheShow, kPrefScrollSpeed, SInt16(gSaveScrollAmount));
        RemoveLoopingText();
        // The box shows a copy of the script; capitals live only in that copy, so filling the box again
        // gives back the user's own text.
        if (transformed || gScrollingInAllCAPS) {
            gTextHasChanged = false;
            PutScrollTextInBox(false);
            gTextHasMerged = gHypertextHasDisplayed = gTextHasFlowed = false;
        }
        if (gAutoScrollMode) {
            gAutoScrollMode = false;
            ChangePref(PrefChange::kForTheShow, kPrefLoopingText, gSaveLoop);
        }
        FlipScreenRects(0);
        DestroyOffscreenWindows();
        OutlineTextOverBackground();
        DestroyTheMatrix();
        ErasePrompter();
        StartEdit();
        SetScrollWindowToNormal();
        gUpdateWindowBounds = 0;
        SetOtherWindowsToNirmalLocation();
        WindowPtr front = gFrontWhenScroll == 1 || !RegisteredWindowPtr(kEditWindowReference)
                              ? ScrollWindow()
                              : RegisteredWindowPtr(kEditWindowReference);
        if (front) {
            SelectWindow(front);
            // Editing again, the script shows its selection and caret where they were.
            GiveScriptTheCaret(front);
        }
    }
    if (GetPref(gThePreferences, kPrefPositionsFromCue)) ScrollScrollToCharacter(cueCharacter, 1);
    InstallModeTimer(kEditTimerInterval);
}

void ShellSide::StartEdit() {
    ReentryGuard guard(gStartingEdit);
    if (!guard.Entered()) return;
    if (!gEditOn) {
        gEditOn = 1;
        StopScroll();
        SetAutoScroll(EditWEHandle ? EditWEHandle : ScrollWEHandle, 1);
    }
    if (RegisteredWindowPtr(kEditWindowReference))
        SelectHideOtherWindow(RegisteredWindowPtr(kEditWindowReference));
}

void ShellSide::StopEdit() {
    ReentryGuard guard(gStoppingEdit);
    if (!guard.Entered()) return;
    if (gEditOn) {
        gEditOn = 0;
        SetAutoScroll(ScrollWEHandle, 0);
        SetAutoScroll(EditWEHandle, 0);
    }
    StartScroll(kScrollOn);
}
