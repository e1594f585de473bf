// The steps the mode switches share: the loop timer's rate, highlights, backups around transformations,
// the looping text, the start rectangles and the prompter's size and opacity while scrolling.
#include "shell/mode_steps.h"

#include "effects/effects.h"
#include "foundation/error_dialog.h"
#include "foundation/screen_rects.h"
#include "media/playing_media.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "scroll/highlight.h"
#include "scroll/pacing.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/mode_settings.h"
#include "session/playing_media_state.h"
#include "session/session_globals.h"
#include "shell/loop_timer.h"
#include "shell/mode_switching.h"
#include "shell/shell_side.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"
#include "texttools/text_merge.h"

void InstallModeTimer(EventTimerInterval interval) {
    InstallLoopTimer(interval);
    gModeTimerInterval = interval;
}

void TellEditors() {
    ExternalSpirographSetValues(1);
    ExternalOverlaySetValues(1);
}

namespace {

// mode 1 starts the highlight kind's work and the line distance of a starting scroll, 3 ends them.
void StepScrollHighlight(SInt16 mode) {
    switch (GetPref(gThePreferences, kPrefHighlightKind)) {
    case kHighlightLine:
        HighlightLineAtCue(mode);
        break;
    case kHighlightWord:
        HighlightWordAtCue(mode, 0);
        break;
    case kHighlightSpeedReading:
        HighlightSpeedReading(mode, 0);
        break;
    }
    if (PacingFollowsLines()) gScrollDistance = CalculateScrollDistanceThisLine(mode);
}

} // namespace

void ShellSide::StartScrollHighlight() {
    StepScrollHighlight(1);
}

void ShellSide::EndScrollHighlight() {
    StepScrollHighlight(3);
}

void SetScrollOpacity(float alpha) {
    if (ScrollWindow()) SetWindowAlpha(ScrollWindow(), alpha);
}

bool TransformationsAsked() {
    return GetPref(gThePreferences, kPrefAllowTextMerge) || GetPref(gThePreferences, kPrefOverlaysOn) ||
           gHypertextList != nullptr;
}

// Fresh copies of the script before any transformation; false when they could not all be made, and the
// text must then stay as it is.
bool BackUpBeforeTransforming() {
    if (!TransformationsAsked()) return false;
    if (gTextHasMerged) DoErrorMessageText("Text has merged before start scroll");
    if (gHypertextHasDisplayed) DoErrorMessageText("Text has hypertext before start scroll");
    return MakeScrollBackups();
}

void ShowMergesAndLinks() {
    gHypertextHasDisplayed = gHypertextList ? DisplayAllHypertextLinks(0) : false;
    if (GetPref(gThePreferences, kPrefAllowTextMerge) && DoAllTextMerges(gTextMergeUnderline))
        gTextHasMerged = true;
}

// The looping text's blank lines are added and removed with positions measured from the top, so that
// the character found is the one at the top of the text.
void AddLoopingText() {
    if (!GetPref(gThePreferences, kPrefLoopingText)) return;
    const SInt16 fromCue = GetPref(gThePreferences, kPrefPositionsFromCue);
    ChangePref(PrefChange::kForAMoment, kPrefPositionsFromCue, 0);
    const SInt32 z = GetScrollZeroPositionCharacter();
    AddScrollLoopingText();
    ChangePref(PrefChange::kForAMoment, kPrefPositionsFromCue, fromCue);
    ScrollScrollToCharacter(z + gNumBlankLinesNeeded, 1);
}

void RemoveLoopingText() {
    if (!GetPref(gThePreferences, kPrefLoopingText)) return;
    const SInt16 fromCue = GetPref(gThePreferences, kPrefPositionsFromCue);
    ChangePref(PrefChange::kForAMoment, kPrefPositionsFromCue, 0);
    const SInt32 z = GetScrollZeroPositionCharacter();
    RemoveScrollLoopingText();
    ScrollScrollToCharacter(z - gNumBlankLinesNeeded, 1);
    ChangePref(PrefChange::kForAMoment, kPrefPositionsFromCue, fromCue);
}

void SaveStartRects() {
    gScrollStartScrollingRect = GetPref(gThePreferences, kPrefTextBoxRect);
    gScrollStartPictureRect = GetPref(gThePreferences, kPrefPictureRect);
    gCueRect = gScrollStartRectCue = GetPref(gThePreferences, kPrefCueRect);
}

void SizeWindowForScrolling() {
    const Rect content = GetScrollWindowContent();
    if (GetPref(gThePreferences, kPrefFullScreen)) {
        SetScrollWindowToFullScreen(true);
        return;
    }
    if (!GetPref(gThePreferences, kPrefSetScreenSize)) {
        NewScrollWindowSize(RectWidth(content), RectHeight(content));
        return;
    }
    const Rect stored = GetWindowPlace(gPositionPreferences, kPlacePrompterScrolling);
    Rect screens{}, common{};
    GetAllScreensBounds(&screens);
    if (!EmptyRect(&stored) && SectRect(&stored, &screens, &common)) {
        gUpdateWindowBounds = 90;
        SizeWindow(ScrollWindow(), RectWidth(stored), RectHeight(stored), true);
        MoveWindow(ScrollWindow(), stored.left, stored.top, false);
        NewScrollWindowSize(RectWidth(stored), RectHeight(stored));
    } else {
        NewScrollWindowSize(RectWidth(content), RectHeight(content));
        SetWindowPlace(gPositionPreferences, kPlacePrompterScrolling,
                       Rect{0, 0, RectHeight(content), RectWidth(content)});
        MarkPlacesChanged();
    }
}

void ErasePrompter() {
    if (!ScrollWindow()) return;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(ScrollWindow()));
    const RGBColor back = GetPref(gThePreferences, kPrefPrompterFormat).backColor;
    RGBBackColor(&back);
    const Rect content = GetScrollWindowContent();
    EraseRect(&content);
    // A movie of the media list keeps its present picture in its place beside the text, a paused one too.
    if (playingMovie) ShowPrompterMovieOverText();
    SetPort(saved);
}

// Editing also lets a press in the selection drag it.
