// The program's loop timer and the callback that hands each fire to TimerAction. While the text scrolls,
// or a movie plays in the prompter, the timer fires once per frame of the display the prompter is on, at
// that display's own rate.
#include "shell/loop_timer.h"

#include "foundation/global_lists.h"
#include "media/media_list.h"
#include "media/media_services.h"
#include "platform/display_frames.h"
#include "scroll/scroll_windows.h"
#include "shell/frame_clock.h"
#include "shell/shell.h"

#include <cmath>

EventLoopTimerRef gTheTimer = nullptr;

namespace {

constexpr double kTicksPerSecond = 60;

// The installed timer is the scroll's, which keeps to the display's rate.
RESETTABLE(bool, scrollTimer, false);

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
    if (movie) FollowDisplayOfWindow(myScrollWindow);
    SetEventLoopTimerFollowsDisplay(timer, movie);
}

void FireLoopTimer(EventLoopTimerRef timer, void*) {
    // A nested loop inside the step fires the timer again; the outer step keeps its own due time.
    const UInt64 outer = gLoopTimerDueMicros;
    gLoopTimerDueMicros = GetEventLoopTimerDueMicroseconds(timer);
    TimerAction();
    gLoopTimerDueMicros = outer;
    if (timer == gTheTimer && outer == 0) {
        if (scrollTimer)
            FollowDisplayRate(timer);
        else
            FollowPrompterMovie(timer);
    }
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
    scrollTimer = scrolling;
    // The scroll steps once per frame of the display the prompter is on, with its frames where they can be
    // followed; the edit timer keeps its own rate.
    if (scrolling) {
        FollowDisplayOfWindow(myScrollWindow);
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
