// Frame ticks from the loop timer's due times. The timer keeps its due times on an exact lattice of frames
// while its fires wander by a millisecond or more; counting ticks of the clock at the fire would pay some
// frames 0 and the next 2 whenever a fire lands near a tick's edge. On a display that is not at 60 Hz a
// frame is a fraction of a tick more or less than a whole one, and the fraction is kept, so that every
// frame pays the same distance.
#include "shell/frame_clock.h"
#include "shell/frame_clock_state.h"

#include <cmath>

namespace {

constexpr double kTicksPerSecond = 60;
// More than this between the count and the clock's ticks means the count lost its way.
constexpr SInt32 kMostTicksApart = 2;

UInt32 NextOwnTick(UInt32 ticksNow) {
    if (!gFrameClockOwnTicksStarted) {
        gFrameClockOwnTicksStarted = true;
        gFrameClockLastOwnTick = ticksNow;
        return ticksNow;
    }
    const SInt32 behind = SInt32(ticksNow - gFrameClockLastOwnTick);
    // Never ahead of the clock: the text moves no faster than its pace, and the movie lasts as long as it
    // moved. Never more than one tick on either, however far behind the clock (the scroll waited for a
    // frame to be written, a fire came late): every tick of motion is a frame of its own, written late
    // rather than left out, and the fires come at once until the ticks have caught up.
    if (behind <= 0) return gFrameClockLastOwnTick;
    return ++gFrameClockLastOwnTick;
}

} // namespace

UInt32 FrameTickForDueTime(UInt64 dueMicros, UInt32 ticksNow, double framesPerSecond) {
    if (!(framesPerSecond > 0)) framesPerSecond = kTicksPerSecond;
    if (gFrameClockCounting && dueMicros >= gFrameClockLastDueMicros) {
        const double frames =
            std::round(double(dueMicros - gFrameClockLastDueMicros) * framesPerSecond / 1e6);
        const double exact = gFrameClockLastFraction + frames * (kTicksPerSecond / framesPerSecond);
        const double whole = std::floor(exact + 0.5);
        const UInt32 tick = gFrameClockLastTick + UInt32(SInt64(whole));
        const SInt32 apart = SInt32(tick - ticksNow);
        if (whole >= 0 && whole < 1e6 && apart <= kMostTicksApart && apart >= -kMostTicksApart) {
            gFrameClockLastDueMicros = dueMicros;
            gFrameClockLastTick = tick;
            gFrameClockLastFraction = exact - whole;
            return tick;
        }
    }
    gFrameClockCounting = true;
    gFrameClockLastDueMicros = dueMicros;
    gFrameClockLastTick = ticksNow;
    gFrameClockLastFraction = 0;
    return ticksNow;
}

double FrameTickFraction(UInt32 tick) {
    return !gFrameClockOwnTicks && gFrameClockCounting && tick == gFrameClockLastTick
               ? gFrameClockLastFraction
               : 0.0;
}

UInt32 ScrollFrameTick(UInt32 ticksNow) {
    if (gFrameClockOwnTicks) return NextOwnTick(ticksNow);
    return gLoopTimerDueMicros != 0
               ? FrameTickForDueTime(gLoopTimerDueMicros, ticksNow, gLoopTimerFramesPerSecond)
               : ticksNow;
}

double ScrollTicksFramesPerSecond() {
    if (gFrameClockOwnTicks || gLoopTimerDueMicros == 0 || !(gLoopTimerFramesPerSecond > 0))
        return kTicksPerSecond;
    return gLoopTimerFramesPerSecond;
}

void ForgetFrameTicks() {
    gFrameClockCounting = false;
    gFrameClockLastFraction = 0;
}

void KeepOwnFrameTicks(bool on) {
    gFrameClockOwnTicks = on;
    gFrameClockOwnTicksStarted = false;
}

bool KeepsOwnFrameTicks() {
    return gFrameClockOwnTicks;
}

bool OwnFrameTicksBehind(UInt32 ticksNow) {
    return gFrameClockOwnTicks && gFrameClockOwnTicksStarted && SInt32(ticksNow - gFrameClockLastOwnTick) > 0;
}
