// Re-applying changed settings to a running scroll, and rebuilding the prompter after a whole new
// preference record was put in place.
#include "foundation/window_registry.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pacing.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "scroll/window_settings.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/show_state.h"
#include "shell/loop_timer.h"
#include "shell/mode_steps.h"
#include "shell/mode_switching.h"
#include "shell/reentry_guards.h"
#include "shell/scroll_tick_state.h"
#include "shell/shell_side.h"
#include "shell/startup.h"

#include <algorithm>

void ShellSide::RegisterPrefChanges() {
    ReentryGuard guard(gRegisteringPrefChanges);
    if (!guard.Entered() || !gShow.mode) return;
    EndScrollHighlight();
    RemoveLoopTimer();
    RemoveLoopingText();
    FlipScreenRects(0);
    ChangePref(PrefChange::kForTheShow, kPrefTextBoxRect, gScrollStartScrollingRect);
    ChangePref(PrefChange::kForTheShow, kPrefPictureRect, gScrollStartPictureRect);
    ChangePref(PrefChange::kForTheShow, kPrefCueRect, gScrollStartRectCue);
    gCueRect = gScrollStartRectCue;
    DestroyOffscreenWindows();
    ErasePrompter();
    // A prompter that stays full screen is laid over its screen anew below without leaving it meanwhile:
    // out of it for a moment, the talent's monitor would show the desktop and the menus' own window on the
    // operator's would be taken down and made again.
    const bool staysFullScreen = gShow.fullScreen && GetPref(gThePreferences, kPrefFullScreen);
    if (!staysFullScreen) SetScrollWindowToNormal();
    // The copies go only when nothing transformed shows: while something does, they are the user's own
    // text, and the scroll's stop must still be able to put them back.
    if (!ScrollTextIsTransformed()) FreeScrollBackups();
    // Going back to the normal size while scrolling mirrors the rectangles again; the ones kept for the
    // scroll's end must be their own values.
    FlipScreenRects(0);
    SaveStartRects();
    if (RequiresOffscreens()) {
        CreateOffscreenWindows();
        FlipScreenRects(1);
    }
    const Rect content = GetScrollWindowContent();
    if (GetPref(gThePreferences, kPrefFullScreen))
        SetScrollWindowToFullScreen(true);
    else
        NewScrollWindowSize(RectWidth(content), RectHeight(content));
    if (gOffscreenScrollWindow && GetPref(gThePreferences, kPrefBackgroundKind) == 0)
        PreparePlainBackgroundWorld();
    AddLoopingText();
    gTimer = SaveTimertoTimerDelay(GetPref(gThePreferences, kPrefScrollSmoothness), 1);
    gTicksOfAStep = std::max<SInt32>(gTimer, 1);
    StartScrollHighlight();
    if (GetPref(gThePreferences, kPrefHighlightKind) == kHighlightBall) InitializeBalls();
    if (ScrollWindow()) SelectWindow(ScrollWindow());
    InstallModeTimer(kScrollTimerInterval);
}

void ShellSide::RedrawPrompterForNewPrefs() {
    if (!ScrollWindow()) return;
    SetScrollWindowBackColor();
    if (ScrollWEHandle) PutScrollTextInBox(false);
    ScrollRecalText();
    UpdateScrollWindow();
}

void ShellSide::ResetForNewPrefs() {
    // The windows are made anew from the script: what was typed into them goes into the script first, or it
    // would be lost with them (and a save that followed would write the script without it). Taken now, it is
    // not taken again from the new, still empty, text box; once that box shows it, the script's measures
    // are made anew as for any typing.
    const bool typed = gTextHasChanged;
    if (typed) {
        GetNewText(0);
        gTextHasChanged = false;
    }
    if (RegisteredWindowPtr(kHideWindowReference)) CloseHideBackgroundWindow();
    // The bookmark list the operator had open comes back with the new windows.
    const bool bookmarkListOpen = RegisteredWindowPtr(kBookmarkWindowReference) != nullptr;
    if (bookmarkListOpen) CloseBookmarkWindow(0);
    if (RegisteredWindowPtr(kScrollMonitorWindowReference)) CloseScrollMonitorWindow(0);
    if (RegisteredWindowPtr(kEditWindowReference)) CloseEditWindow(0);
    CloseScrollWindow();
    SetTextEffectsFromPrefs();
    OpenScrollWindow();
    gCueSpotChanged = true;
    if (!ScrollWindow()) return;
    SetScrollWindowToNormal();
    PutScrollTextInBox(false);
    if (GetPref(gThePreferences, kPrefSeparateEditWindow)) OpenTextEditWindow();
    if (GetPref(gThePreferences, kPrefHideBackground)) OpenHideBackgroundWindow();
    if (!GetPref(gThePreferences, kPrefStartScrolling)) {
        StartEdit();
        ScrollScrollThisMuch(-gScrollCurrentPos, 0);
    } else {
        StartScroll(kScrollOn);
    }
    if (bookmarkListOpen || GetPref(gThePreferences, kPrefBookmarkWindowOpen)) OpenBookmarkWindow();
    // The prompter was opened anew under its bare title: it names the script again.
    CreateWindowName(1);
    if (typed) gTextHasChanged = true;
}
