// The program's loop timer and the callback that hands each fire to TimerAction. While the text scrolls,
// or a movie plays in the prompter, the timer fires once per frame of the display the prompter is on, at
// that display's own rate; while the scroll is exported on its own time, at the clock's ticks, waiting for
// each frame to be written.
#include "shell/loop_timer.h"
#include "shell/loop_timer_state.h"

#include "media/media_list.h"
#include "media/scroll_export.h"
#include "platform/clock.h"
#include "platform/display_frames.h"
#include "scroll/scroll_windows.h"
#include "session/playing_media_state.h"
#include "session/shell_calls.h"
#include "shell/frame_clock.h"
#include "shell/scroll_tick.h"

#include <cmath>

namespace {

constexpr double kTicksPerSecond = 60;

// The frames per second the scroll steps at: the display's, or 60 where it is not known.
double ScrollFramesPerSecond() {
    const double rate = DisplayFramesPerSecond();
    return rate > 0 ? rate : kTicksPerSecond;
}

// The display's rate is looked at on every fire (a cached figure, no call to the window system): it
// changes when the prompter moves to a screen of another rate or the display's mode changes.
void FollowDisplayRate(EventLoopTimerRef timer) {
    const double rate = ScrollFramesPerSecond();
    if (rate == gLoopTimerFramesPerSecond) return;
    if (SetEventLoopTimerInterval(timer, kEventDurationSecond / rate) == noErr)
        gLoopTimerFramesPerSecond = rate;
}

// While a movie with pictures plays in the prompter and the text stands still, the edit timer steps at the
// display's rate too, following its frames, so that the movie shows every frame it has; when the movie
// ends the timer goes back to its own rate.
void FollowPrompterMovie(EventLoopTimerRef timer) {
    const bool movie = playingMovie && !gCurrentMovieIsSound;
    const double rate = movie ? ScrollFramesPerSecond() : 1.0 / kEditTimerInterval;
    if (rate == gLoopTimerFramesPerSecond) return;
    if (SetEventLoopTimerInterval(timer, kEventDurationSecond / rate) != noErr) return;
    gLoopTimerFramesPerSecond = rate;
    if (movie) FollowDisplayOfWindow(ScrollWindow());
    SetEventLoopTimerFollowsDisplay(timer, movie);
}

// An export on its own time leaves the display's frames: each fire is the scroll's next tick (the frame
// clock's own ticks), and the fires come one after another while those lag the clock. When the export ends
// and the scroll goes on, the display paces it again from a clock started afresh, as the own ticks may lag
// the real ones.
void FollowExportTime(EventLoopTimerRef timer) {
    const bool own = gTimerIsScrolls && ExportMakesItsOwnTime();
    if (own == gTimerPacesExport) return;
    gTimerPacesExport = own;
    KeepOwnFrameTicks(own);
    if (own) {
        SetEventLoopTimerFollowsDisplay(timer, false);
        if (SetEventLoopTimerInterval(timer, kScrollTimerInterval) == noErr)
            gLoopTimerFramesPerSecond = kTicksPerSecond;
    } else {
        StartScrollTickClock(TickCount());
        FollowDisplayOfWindow(ScrollWindow());
        SetEventLoopTimerFollowsDisplay(timer, true);
    }
}

// The next fire comes at once (a microsecond on: the events waiting are handled first) while the export's
// ticks lag the clock (a frame took long to write, a fire came late), so that they catch up; otherwise one
// tick later, as the clock goes: the text never runs ahead of its pace, a wait keeps its real length and
// an idle export does not spin.
void PaceExportFires(EventLoopTimerRef timer) {
    constexpr EventTimerInterval kAtOnce = kEventDurationMillisecond / 1000;
    if (OwnFrameTicksBehind(TickCount())) SetEventLoopTimerNextFireTime(timer, kAtOnce);
}

void FireLoopTimer(EventLoopTimerRef timer, void*) {
    // A nested loop inside the step fires the timer again; the outer step keeps its own due time.
    const UInt64 outer = gLoopTimerDueMicros;
    const bool mainFire = timer == gTheTimer && outer == 0;
    if (mainFire) FollowExportTime(timer);
    gLoopTimerDueMicros = GetEventLoopTimerDueMicroseconds(timer);
    TimerAction();
    gLoopTimerDueMicros = outer;
    // The step may have ended the scroll, and with it this timer.
    if (!mainFire || timer != gTheTimer) return;
    if (gTimerPacesExport)
        PaceExportFires(timer);
    else if (gTimerIsScrolls)
        FollowDisplayRate(timer);
    else
        FollowPrompterMovie(timer);
}

} // namespace

void RemoveLoopTimer() {
    if (!gTheTimer) return;
    RemoveEventLoopTimer(gTheTimer);
    gTheTimer = nullptr;
}

void InstallLoopTimer(EventTimerInterval interval) {
    RemoveLoopTimer();
    const bool scrolling = interval == kScrollTimerInterval;
    gTimerIsScrolls = scrolling;
    gTimerPacesExport = false;
    KeepOwnFrameTicks(false);
    // The scroll steps once per frame of the display the prompter is on, with its frames where they can be
    // followed; the edit timer keeps its own rate.
    if (scrolling) {
        FollowDisplayOfWindow(ScrollWindow());
        gLoopTimerFramesPerSecond = ScrollFramesPerSecond();
        interval = kEventDurationSecond / gLoopTimerFramesPerSecond;
    } else {
        gLoopTimerFramesPerSecond = 1.0 / interval;
    }
    if (InstallEventLoopTimer(kTimerFirstFire, interval, FireLoopTimer, nullptr, &gTheTimer) != noErr) {
        gTheTimer = nullptr;
        return;
    }
    if (scrolling) SetEventLoopTimerFollowsDisplay(gTheTimer, true);
}
