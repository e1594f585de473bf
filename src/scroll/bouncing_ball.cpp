// The bouncing ball over the prompter: set up at the start of a scroll, aimed at the syllable at the cue
// after each step, moved every tick, and drawn by saving the pixels under it and putting them back, so a
// tick touches only the ball's own rectangle.
#include "foundation/window_registry.h"
#include "scroll/ball_geometry.h"
#include "session/prompter_state.h"

#include "foundation/media_movies.h"
#include "foundation/syllable_arrays.h"
#include "foundation/word_line_arrays.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/rect_flush.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/ball_frame.h"
#include "scroll/bouncing_ball.h"
#include "scroll/bouncing_ball_state.h"
#include "scroll/prompter_side.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cmath>

namespace {

bool Synchronised() {
    return GetPref(gThePreferences, kPrefPacingMode) == kPacingKaraoke && (gTheMusic || gTheMovie);
}

// The media's time in ticks, for synchronised hops.
SInt32 MediaTicks() {
    if (gTheMusic && gMusicTimePerTick > 0) return SInt32(GetMediaTime(gTheMusic) / gMusicTimePerTick);
    if (gTheMovie && gMovieTimePerTick > 0) return SInt32(GetMediaTime(gTheMovie) / gMovieTimePerTick);
    return SInt32(TickCount());
}

SInt16 Direction() {
    return GetPref(gThePreferences, kPrefScrollDirection) < 0 ? -1 : 1;
}

// The middle of a range of text and the top of its line, in window pixels.
struct TextSpot {
    SInt32 middle = 0;
    SInt32 top = 0;
    SInt16 lineHeight = 0;
};
TextSpot SpotOf(SInt32 start, SInt32 end) {
    LongPoint a{}, b{};
    SInt16 height = 0;
    WEGetPoint(start, 0, &a, &height, ScrollWEHandle);
    WEGetPoint(end, 0, &b, nullptr, ScrollWEHandle);
    TextSpot spot;
    spot.middle = SInt32((a.h + b.h) / 2);
    spot.top = SInt32(a.v);
    spot.lineHeight = height;
    return spot;
}

// Sets the hop from one syllable to the next: along the line from the middle of one to the middle of the
// other, resting on the syllable's line, and changing level at the top of the arc when the next one is on
// another line.
void SetHop(SInt32 from, SInt32 to, SInt32 ticks) {
    const SInt32 fromStart = SyllableArrayAccessor(mySyllableArray, from, kSyllableStart, myWordLineArray);
    const SInt32 fromEnd = SyllableArrayAccessor(mySyllableArray, from, kSyllableEnd, myWordLineArray);
    const SInt32 toStart = SyllableArrayAccessor(mySyllableArray, to, kSyllableStart, myWordLineArray);
    const SInt32 toEnd = SyllableArrayAccessor(mySyllableArray, to, kSyllableEnd, myWordLineArray);
    const TextSpot here = SpotOf(fromStart, fromEnd), next = SpotOf(toStart, toEnd);
    const Rect& text = gScrollTextRect;
    gBallHop.beginX = here.middle - text.left - gBallSize / 2;
    gBallHop.beginY = here.top - text.top;
    gBallHop.width = next.middle - here.middle;
    gBallHop.ticks = std::max<SInt32>(1, ticks);
    gBallHop.height = gBallArc;
    gBallHop.adjust = next.top != here.top ? next.top - text.top : kNoLevelChange;
}

SInt32 AimSynchronised(SInt16 mode) {
    const SInt32 now = MediaTicks();
    const SInt16 direction = Direction();
    const SInt32 syllable = SyllableArrayAccessor(
        mySyllableArray, now, direction > 0 ? kSyllableAtTime : kSyllableBeforeTime, myWordLineArray);
    if (syllable < 0) return 0;
    if (mode == 2 && syllable == gBallLastSyllable) return 0;
    const SInt32 count = TotalSyllables(mySyllableArray);
    const SInt32 next = std::clamp<SInt32>(syllable + direction, 0, std::max<SInt32>(0, count - 1));
    const SInt32 time = SyllableArrayAccessor(mySyllableArray, syllable, kSyllableTime, myWordLineArray);
    const SInt32 nextTime = SyllableArrayAccessor(mySyllableArray, next, kSyllableTime, myWordLineArray);
    SetHop(syllable, next, SyncedHopTicks(time, nextTime));
    gBallBeginTick = time;
    gBallClock = time;
    gBallLastSyllable = syllable;
    return 1;
}

SInt32 AimTimed(SInt16 mode) {
    const SInt32 offset = FindScrollExactOffset(1, nullptr);
    const SInt32 syllable =
        SyllableArrayAccessor(mySyllableArray, offset, kSyllableBeforeOffset, myWordLineArray);
    if (syllable < 0) {
        gBallLastSyllable = -1;
        return 0;
    }
    if (mode == 2 && syllable == gBallLastSyllable) return 0;
    const SInt16 direction = Direction();
    SInt32 start = 0, end = 0;
    SInt32 next = FindNextSyllable(mySyllableArray, syllable, direction, &start, &end);
    if (next < 0) next = syllable;
    const SInt32 spm = GetPref(gThePreferences, kPrefSyllablesPerMinute);
    SetHop(syllable, next, TimedHopTicks(spm, next - syllable));
    gBallBeginTick = SInt32(TickCount());
    gBallClock = gBallBeginTick;
    gBallLastSyllable = syllable;
    return 1;
}

// Where the ball is drawn: into the prompter's composed frame when it composes one, so that the window
// copy, the mirrored and turned output and the exported frames all carry it; else straight on the window.
CGrafPtr BallSurface() {
    if (gOffscreenExtraWindow && gOffscreenScrollWindow) return gOffscreenExtraWindow;
    return RegisteredWindowPtr(kPrompterWindowReference)
               ? GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference))
               : nullptr;
}

// Puts the saved pixels back where the ball was last drawn, if that is still the surface drawn on.
void HideBallIn(CGrafPtr surface) {
    if (gBallUnderPort && !EmptyRect(&gBallLastRect) && surface == gBallDrawnOn)
        CopyBits(gBallUnderPort, surface, &gBallSavedRect, &gBallLastRect, srcCopy, nullptr);
    gBallLastRect = Rect{};
}

// Saves the pixels under the ball's rectangle (its part inside the text) and paints the ball there,
// clipped to the text.
void ShowBallIn(CGrafPtr surface) {
    Rect shown{};
    if (!gBallUnderPort || !SectRect(&gBallCurrentRect, &gScrollTextRect, &shown)) return;
    gBallSavedRect = shown;
    OffsetRect(&gBallSavedRect, SInt16(-gBallCurrentRect.left), SInt16(-gBallCurrentRect.top));
    CopyBits(surface, gBallUnderPort, &shown, &gBallSavedRect, srcCopy, nullptr);
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(surface, nullptr);
    RGBColor foreground;
    GetForeColor(&foreground);
    GetClip(gBallClip);
    ClipRect(&gScrollTextRect);
    RGBForeColor(&gBallColor);
    PaintOval(&gBallCurrentRect);
    SetClip(gBallClip);
    RGBForeColor(&foreground);
    SetGWorld(savedPort, savedDevice);
    gBallLastRect = shown;
    gBallDrawnOn = surface;
}

// Shows a changed part of the ball's surface on the window.
void ShowOnWindow(CGrafPtr surface, const Rect& changed) {
    if (!RegisteredWindowPtr(kPrompterWindowReference) || EmptyRect(&changed)) return;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    if (surface == gOffscreenExtraWindow) CopyOffscreenRectToScrollWindow(changed);
    QDFlushPortRect(GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference)), &changed);
    SetGWorld(savedPort, savedDevice);
}

} // namespace

void PrompterSide::finishballs() {
    // Left behind, the ball would move on with the text: it comes off the surface it is on, if that is still
    // the prompter's.
    if (gBallDrawnOn && gBallDrawnOn == BallSurface()) {
        const Rect was = gBallLastRect;
        HideBallIn(gBallDrawnOn);
        ShowOnWindow(gBallDrawnOn, was);
    }
    gBallDrawnOn = nullptr;
    gBallsReady = false;
    if (gBallUnderPort) DisposeGWorld(gBallUnderPort);
    gBallUnderPort = nullptr;
    if (gBallClip) DisposeRgn(gBallClip);
    gBallClip = nullptr;
    gBallLastRect = Rect{};
}

void PrompterSide::InitializeBalls() {
    finishballs();
    if (!ScrollWEHandle || !RegisteredWindowPtr(kPrompterWindowReference)) return;
    gBallOrientationNow = BallOrientationFor(
        gShow.mode != kScrollOff, GetPref(gThePreferences, kPrefRotation),
        GetPref(gThePreferences, kPrefFlip) != 0, GetPref(gThePreferences, kPrefMirror) != 0);
    const Rect& text = gScrollTextRect;
    const bool sideways = gBallOrientationNow.travel == 0 || gBallOrientationNow.travel == 2;
    const SInt32 width = text.right - text.left, height = text.bottom - text.top;
    const SInt32 along = sideways ? height : width, across = sideways ? width : height;
    const BallSizes sizes = BallSizesFor(along, across, GetCueScrollRectPosition());
    gBallSize = sizes.ball;
    gBallArc = sizes.arc;
    gBallColor = GetPref(gThePreferences, kPrefHighlightColor);
    const Rect bounds{0, 0, gBallSize, gBallSize};
    for (int attempt = 0; attempt < 3 && !gBallUnderPort; ++attempt)
        if (NewGWorld(&gBallUnderPort, 32, &bounds, nullptr, nullptr, 0) != noErr) gBallUnderPort = nullptr;
    gBallClip = NewRgn();
    if (!gBallUnderPort || !gBallClip) {
        finishballs();
        return;
    }
    // The ball waits at the start of the line, resting above the cue, until the first hop is aimed.
    gBallHop = BallHop{};
    gBallHop.beginY = GetCueScrollRectPosition();
    gBallHop.height = gBallArc;
    gBallLastSyllable = -1;
    gBallBeginTick = gBallClock = 0;
    gBallCurrentRect = gBallLastRect = Rect{};
    gBallsReady = true;
    BounceBallToWordAtCue(1, 0);
}

void BounceBallToWordAtCue(SInt16 mode, SInt16) {
    if (gBallAiming || gShow.mode == kScrollOff || !ScrollWEHandle) return;
    if (mode == 1 || mode == 3) gBallLastSyllable = -1;
    if (mode == 3 || !mySyllableArray || !myWordLineArray) return;
    gBallAiming = true;
    if (Synchronised())
        AimSynchronised(mode);
    else
        AimTimed(mode);
    gBallAiming = false;
}

// One tick of the ball: its clock, its place on the arc, then the old place restored and the new one
// painted, and only those two rectangles shown on the window.
void BallTimerAction() {
    if (!gBallsReady || gBallMoving) return;
    CGrafPtr surface = BallSurface();
    if (!surface) return;
    gBallMoving = true;
    if (Synchronised())
        gBallClock = MediaTicks();
    else if (GetPref(gThePreferences, kPrefNoSkippedTicks) || gScrollToFile)
        gBallClock += 1;
    else
        gBallClock = SInt32(TickCount());
    if (!IsPaused())
        gBallCurrentRect = BallRectAt(gBallHop, gBallClock - gBallBeginTick, gScrollTextRect,
                                      gBallOrientationNow, gBallSize);
    Rect changed = gBallLastRect;
    HideBallIn(surface);
    ShowBallIn(surface);
    if (EmptyRect(&changed))
        changed = gBallLastRect;
    else if (!EmptyRect(&gBallLastRect))
        UnionRect(&changed, &gBallLastRect, &changed);
    ShowOnWindow(surface, changed);
    gBallMoving = false;
}

// Before the text moves: the pixels under the ball go back, so that the ball does not move with the text.
void HideBall() {
    if (!gBallsReady) return;
    if (CGrafPtr surface = BallSurface()) HideBallIn(surface);
}

void PaintBallInFrame() {
    if (!gBallsReady || !(gOffscreenExtraWindow && gOffscreenScrollWindow)) return;
    HideBallIn(gOffscreenExtraWindow);
    ShowBallIn(gOffscreenExtraWindow);
}

// The surface was drawn again under the ball: what was saved is gone with it, so the ball is only painted.
void DrawBall() {
    CGrafPtr surface = BallSurface();
    if (!gBallsReady || !surface) return;
    gBallLastRect = Rect{};
    if (EmptyRect(&gBallCurrentRect)) return;
    ShowBallIn(surface);
    ShowOnWindow(surface, gBallLastRect);
}
