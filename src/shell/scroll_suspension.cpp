// Suspending a scroll that shows a transformed text so that a command can edit the user's own text, and
// resuming it; only the outer pair of nested suspensions takes the text apart and rebuilds it.
#include "foundation/window_registry.h"
#include "shell/mode_switching.h"
#include "shell/reentry_guards.h"

#include "prefs/prefs_fields.h"
#include "scroll/edit_window.h"
#include "scroll/pacing.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/selection_edits.h"
#include "scroll/tool_windows.h"
#include "session/mode_settings.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "shell/loop_timer.h"
#include "shell/mode_steps.h"
#include "shell/scroll_tick_state.h"
#include "shell/shell_side.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"
#include "texttools/text_merge.h"

#include <algorithm>

namespace {

// The prompter text's scroll position and selections across a change of its text.
struct KeptView {
    SInt32 count = 0;
    Handle starts = nullptr;
    Handle ends = nullptr;
};

// The handles in the result belong to the caller, who passes them on to RestoreView. Without a
// ScrollWEHandle the count stays 0 and both handles null.
KeptView KeepView() {
    SaveScrollPositionandReset();
    KeptView kept;
    if (ScrollWEHandle) kept.count = WESaveSelections(&kept.starts, &kept.ends, ScrollWEHandle, false);
    return kept;
}

// Call it once for each KeptView: handles disposed of here stay in its fields. It leaves the
// prompter window's port current, not the caller's.
void RestoreView(KeptView& kept) {
    if (ScrollWEHandle && kept.starts && kept.ends) {
        WERestoreSelections(kept.count, WESelectionField{0, kept.starts}, WESelectionField{0, kept.ends},
                            ScrollWEHandle, 0, false, true, false);
    } else {
        // With no text to restore into, or only one of the pair made, whichever handle exists is
        // freed here.
        if (kept.starts) DisposeHandle(kept.starts);
        if (kept.ends) DisposeHandle(kept.ends);
    }
    RestoreScrollPosition();
    if (ScrollWindow()) SetPort(GetWindowPort(ScrollWindow()));
}

} // namespace

void ShellSide::SuspendScroll() {
    if (gSuspendingScroll) return;
    // After the outer suspension both text flags are false, so a nested call is recognised by the
    // count alone.
    if (!gShow.mode || (!gTextHasMerged && !gHypertextHasDisplayed && gScrollSuspended == 0)) return;
    gSuspendingScroll = true;
    if (gScrollSuspended == 0) {
        KeptView kept = KeepView();
        RestoreScrollBackups();
        ClearMergeTextRecord();
        EndScrollHighlight();
        RemoveLoopTimer();
        if (RegisteredWindowPtr(kScrollMonitorWindowReference)) CloseScrollMonitorWindow(0);
        gTimerRunning = false;
        gTextHasChanged = false;
        PutScrollTextInBox(false);
        gTextHasMerged = gHypertextHasDisplayed = false;
        RestoreView(kept);
        InstallModeTimer(kEditTimerInterval);
    }
    // Nested calls only count: two suspensions give 1, then 2; the first resume goes back to 1 and
    // returns, the second reaches 0 and rebuilds.
    ++gScrollSuspended;
    gSuspendingScroll = false;
}

void ShellSide::ResumeScroll() {
    // A suspension that found nothing transformed left the count at 0, so its matching resume does
    // nothing.
    if (gResumingScroll || gScrollSuspended == 0) return;
    if (--gScrollSuspended > 0) return;
    gResumingScroll = true;
    RemoveLoopTimer();
    // Read before the view is reset and the text transformed; the scroll to it below also precedes
    // ShowMergesAndLinks, while the character offset still fits the user's own text.
    const SInt32 cueCharacter = GetScrollCuePositionCharacter(0);
    KeptView kept = KeepView();
    const bool backedUp = BackUpBeforeTransforming();
    GetCurrentScrollPos();
    if (GetPref(gThePreferences, kPrefPositionsFromCue)) ScrollScrollToCharacter(cueCharacter, 1);
    if (backedUp) ShowMergesAndLinks();
    gTimer = SaveTimertoTimerDelay(GetPref(gThePreferences, kPrefScrollSmoothness), 1);
    // A delay of 0 may stay in gTimer, but the tick multiplies its frame length by gTicksOfAStep,
    // which therefore stays at least 1.
    gTicksOfAStep = std::max<SInt32>(gTimer, 1);
    MeasureAndValidateScriptText();
    gTimerRunning = true;
    StartScrollHighlight();
    OpenScrollMonitorIfUsed();
    RestoreView(kept);
    if (ScrollWindow()) SetWindowAlpha(ScrollWindow(), ScrollingOpacity());
    InstallModeTimer(kScrollTimerInterval);
    gResumingScroll = false;
}

// Frees the backups where SuspendScroll would put them back, so the text as it now stands is kept.
void ShellSide::KeepScrollChanges() {
    if (!gShow.mode || !ScrollTextIsTransformed()) return;
    FreeScrollBackups();
    ClearMergeTextRecord();
}
