// The scroll tick: elapsed ticks become owed pixels at the current pace, the smoothness countdown decides
// when they are paid, bookmarks stop the text exactly, and the whole pixels owed move the prompter text.
#include "shell/scroll_tick.h"

#include "foundation/word_line_arrays.h"
#include "media/scroll_export.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/bouncing_ball.h"
#include "scroll/cue_marker.h"
#include "scroll/highlight.h"
#include "scroll/info_strip.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "session/handed_files.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"
#include "shell/frame_clock.h"
#include "shell/periodic_timer.h"
#include "shell/scroll_tick_parts.h"
#include "shell/scroll_tick_state.h"
#include "shell/shell_services.h"
#include "shell/shell_side.h"
#include "shell/startup.h"
#include "texttools/syllable_sync.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kWholePixelSlack = 1e-6;
constexpr double kTicksPerSecond = 60;

// Ticks from `tick` (whose part is `fraction`) to this call's tick.
double TicksSince(UInt32 tick, double fraction, UInt32 now) {
    return double(SInt32(now - tick)) + (gNowTickFraction - fraction);
}

// The finest smoothness steps on every frame: above 60 Hz a frame can pass without a whole tick.
bool StepsEveryFrame() {
    return GetPref(gThePreferences, kPrefScrollSmoothness) == 1;
}

bool IsScrolling() {
    return gShow.mode == kScrollOn || gShow.mode == kScrollOnEditable;
}

SInt16 CurrentDirection() {
    return GetPref(gThePreferences, kPrefScrollDirection);
}

SInt32 NextStepDelay() {
    return SaveTimertoTimerDelay(SInt16(GetPref(gThePreferences, kPrefScrollSmoothness)), 2);
}

// The highlight follows the cue by itself on every call while the text moves only on due steps.
void DrawHighlightAtCue() {
    switch (GetPref(gThePreferences, kPrefHighlightKind)) {
    case kHighlightWord:
        HighlightWordAtCue(2, 1);
        break;
    case kHighlightBall:
        BounceBallToWordAtCue(2, 1);
        UpdateScrollWindow();
        if (ScrollWindow()) QDFlushPortBuffer(GetWindowPort(ScrollWindow()), nullptr);
        return;
    case kHighlightSpeedReading:
        HighlightSpeedReading(2, 1);
        break;
    default:
        return;
    }
    // Only the lines whose colours changed are drawn again; a tick that changed nothing draws nothing.
    DrawHighlightChange();
}

// The text stops with exactly the bookmark's distance owed, and the pause runs from slot 0 on the next
// call, as a command of the scroll menu would.
void StopAtBookmark(SInt32 distance, SInt32 offset) {
    gScrollThis = distance;
    // A command chosen during the show that waits for its end keeps its place: the pause comes beside it.
    if (ChoiceWaitsForShowEnd()) {
        gBookmarkPauseDue = true;
    } else {
        gSavedMid = kScrollMenuID;
        gSavedMitem = kPauseToggleItem;
    }
    gPausedHere = offset;
    gForceBreakUpReset = true;
    if (const SInt32 seconds = GetPref(gThePreferences, kPrefSecondsToPause); seconds > 0)
        gDelayScroll = seconds > kMaxBookmarkPauseSeconds ? kMaxBookmarkPauseSeconds * 60 : seconds * 60;
}

void CheckBookmarkStop(SInt16 direction) {
    SInt32 offset = -1;
    const SInt32 distance = GetDistanceToNextBookmark(&offset);
    const bool reached =
        distance != kNoBookmarkAhead && (direction > 0 ? distance > gScrollThis : gScrollThis > distance);
    if (reached)
        StopAtBookmark(distance, offset);
    else if (GetScrollCuePositionCharacter(nullptr) != gPausedHere)
        gPausedHere = -1;
}

// The look-ahead runs the accumulation for the highlight's sake and then forgets it.
void LookAheadForHighlight(UInt32 now) {
    const double savedScrollThis = gScrollThis;
    const SInt32 savedThisTick = gThisTick;
    const UInt32 savedCurrent = gCurrentScrollTick;
    const UInt32 savedLast = gLastScrollTick;
    const double savedLastFraction = gLastScrollTickFraction;
    if (ScrollWEHandle) {
        AccumulateScrollDistance(now);
        gLastScrollTick = now;
        gLastScrollTickFraction = gNowTickFraction;
    }
    DrawHighlightAtCue();
    gScrollThis = savedScrollThis;
    gThisTick = savedThisTick;
    gCurrentScrollTick = savedCurrent;
    gLastScrollTick = savedLast;
    gLastScrollTickFraction = savedLastFraction;
}

// Smoothness 0 reloads with 0 and so never falls due: the text stands still.
void CountDownToStep(UInt32 now) {
    if (gTimer == 0) {
        const SInt32 delay = NextStepDelay();
        gTimer += delay;
        gTicksOfAStep = std::max<SInt32>(delay, 1);
        return;
    }
    const bool frameDue =
        StepsEveryFrame() && TicksSince(gLastTicksForTimer, gCountdownTickFraction, now) > 0;
    gTimer -= SInt32(now - gLastTicksForTimer) + gTicksForTimer;
    gLastTicksForTimer = now;
    gCountdownTickFraction = gNowTickFraction;
    gTicksForTimer = 0;
    if (gTimer <= 0 || frameDue) {
        if (ScrollWEHandle) {
            AccumulateScrollDistance(now);
            gLastScrollTick = now;
            gLastScrollTickFraction = gNowTickFraction;
            if (gInhibitScroll) DrawHighlightAtCue();
        }
        const SInt32 delay = NextStepDelay();
        gTimer += delay;
        gTicksOfAStep = std::max<SInt32>(delay, 1);
        // A late call paid all the ticks it brought; the next step is a whole delay away. Left at 0, the
        // countdown would only reload on the next call and pay two ticks on the one after, and so on for
        // good: a single late call would turn steady 2 px steps into 0, 4, 0, 4.
        if (delay > 0 && (gTimer <= 0 || gTimer > delay)) gTimer = delay;
    } else if (GetPref(gThePreferences, kPrefHighlightKind) != kHighlightNone) {
        LookAheadForHighlight(now);
    }
}

// Paused time neither counts down nor becomes owed pixels; a start or bookmark delay ends the pause.
// Answers the ticks the text moved for: those that passed while it scrolled unpaused.
SInt32 CountElapsedTicks(UInt32 now) {
    if (!gTimerRunning || TicksSince(gCurrentScrollTick, gCurrentTickFraction, now) <= 0) return 0;
    const SInt32 elapsed = SInt32(now - gCurrentScrollTick);
    if (gDelayScroll != 0 && IsScrolling() && IsPaused()) {
        gDelayScroll -= elapsed;
        if (gDelayScroll <= 0) {
            PauseOff(0);
            gDelayScroll = 0;
        }
    }
    ++gThisTick;
    if (IsPaused()) {
        gLastTicksForTimer += UInt32(elapsed);
        gCountdownTickFraction += gNowTickFraction - gCurrentTickFraction;
        gLastScrollTick = now;
        gLastScrollTickFraction = gNowTickFraction;
    }
    gCurrentScrollTick = now;
    gCurrentTickFraction = gNowTickFraction;
    // Every frame then moves by the same amount, however late the call came (and every frame written to a
    // file shows the ticks of one step of the smoothness, as long as the frame lasts in the movie).
    const double frameTicks = kTicksPerSecond / ScrollTicksFramesPerSecond() * gTicksOfAStep;
    if ((GetPref(gThePreferences, kPrefNoSkippedTicks) || gScrollToFile) &&
        TicksSince(gLastScrollTick, gLastScrollTickFraction, now) > frameTicks + kWholePixelSlack) {
        const double whole = std::ceil(frameTicks);
        gLastScrollTick = now - UInt32(whole);
        gLastScrollTickFraction = gNowTickFraction + whole - frameTicks;
    }
    if (!IsScrolling() || IsPaused()) return 0;
    RampScrollSpeed();
    CountDownToStep(now);
    return elapsed;
}

// A turbo drag of the text runs its own step while the button stays down.
void FollowTurboDrag() {
    if (turboing && Button())
        DoApp1Event();
    else
        turboing = false;
}

// Tapping the syllables paces the text by the line being tapped.
void FollowSyllableTaps() {
    if (gRecordingTaps && gSylWaitingForThisTap < gTotalSyllables)
        gScrollDistance = CalculateScrollDistanceThisLine(2);
}

// Holding the button still in the prompter for one and a half seconds opens the text pop-up.
void OpenPopupOnPressAndHold(UInt32 now) {
    constexpr UInt32 kHoldTicks = 90;
    if (stopEvent.what != mouseDown || !ScrollWindow() || !GetPref(gThePreferences, kPrefHoldOpensPopup))
        return;
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    if (!PtInRect(stopEvent.where, &content) || SInt32(now - (stopEvent.when + kHoldTicks)) <= 0) return;
    if (std::abs(curEvent.where.h - stopEvent.where.h) > 1 ||
        std::abs(curEvent.where.v - stopEvent.where.v) > 1)
        return;
    if (stopEvent.modifiers != 0 || !Button()) return;
    DoTextPopup(geeMouseDownPosition, 0, now, ScrollWindow(), geeMouseIsDown);
}

} // namespace

void AccumulateScrollDistance(UInt32 now) {
    const SInt16 direction = CurrentDirection();
    if (direction == 0) return;
    const double elapsed = TicksSince(gLastScrollTick, gLastScrollTickFraction, now);
    // The pace is owed exactly, however many ticks or parts of one the frame brought; the scroll step
    // pays the whole pixels and carries the rest, so each frame moves one of the two whole pixels around
    // the pace a frame and the text never stands a pixel from where the pace puts it. A distance that came
    // out of a division by zero must not throw the text to an end.
    const double owed = FiniteOrZero(elapsed * FiniteOrZero(gScrollDistance));
    if (direction > 0)
        gScrollThis -= owed;
    else
        gScrollThis += owed;
    if (GetPref(gThePreferences, kPrefPauseAtBookmarks)) CheckBookmarkStop(direction);
}

SInt32 WholePixelsOwed(double owed) {
    if (!std::isfinite(owed)) return 0;
    if (owed >= double(kMaxPixelsPerStep)) return kMaxPixelsPerStep;
    if (owed <= -double(kMaxPixelsPerStep)) return -kMaxPixelsPerStep;
    // A sum of frames that is a whole number but for the rounding of doubles (3 px a frame paid as
    // 1.2 ticks of 2.5 px) is that number: truncated, it would pay 2 and then 4.
    const double nearest = std::round(owed);
    if (std::fabs(owed - nearest) < kWholePixelSlack) return SInt32(nearest);
    return SInt32(owed); // toward zero: the remainder stays owed
}

void ShellSide::StartScrollTickClock(UInt32 now) {
    ForgetFrameTicks();
    gLastScrollTick = gCurrentScrollTick = now;
    gNowTickFraction = gCurrentTickFraction = gLastScrollTickFraction = gCountdownTickFraction = 0;
    gTicksForTimer = 0;
    gLastTicksForTimer = now;
}

void DoScrollTick(UInt32 now) {
    gNowTickFraction = FrameTickFraction(now);
    // Every frame: the position the events brought, not a question to the window system.
    GetGlobalMouseFromEvents(&curEvent.where);
    FollowTurboDrag();
    FollowSyllableTaps();
    const SInt32 moving = CountElapsedTicks(now);
    CountTextMovingTicks(now);
    if (IsScrolling())
        MoveOwedPixels();
    else
        gIScrolled = 0;
    // An export takes the frames this motion brought, the text now standing where it moved to. A text
    // standing at its end no longer moves: the movie ends where it stopped, however long the scroll waits
    // there before it is ended.
    if (gScrollToFile) FollowScrollForExport(gTextStandsAtEnd ? 0 : moving);
    OpenPopupOnPressAndHold(now);
    RedrawInfoStripWhenChanged();
    ++thisloop;
}
