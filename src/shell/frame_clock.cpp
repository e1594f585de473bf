// Frame ticks from the loop timer's due times. The timer keeps its due times on an exact lattice of frames
// while its fires wander by a millisecond or more; counting ticks of the clock at the fire would pay some
// frames 0 and the next 2 whenever a fire lands near a tick's edge. On a display that is not at 60 Hz a
// frame is a fraction of a tick more or less than a whole one, and the fraction is kept, so that every
// frame pays the same distance.
#include "shell/frame_clock.h"
#include "foundation/global_lists.h"

#include <cmath>

namespace {

constexpr double kTicksPerSecond = 60;
// More than this between the count and the clock's ticks means the count lost its way.
constexpr SInt32 kMostTicksApart = 2;

RESETTABLE(bool, counting, false);
RESETTABLE(UInt64, lastDueMicros, 0);
RESETTABLE(UInt32, lastTick, 0);
RESETTABLE(double, lastFraction, 0.0);
RESETTABLE(bool, ownTicks, false);
RESETTABLE(bool, ownTicksStarted, false);
RESETTABLE(UInt32, lastOwnTick, 0);

UInt32 NextOwnTick(UInt32 ticksNow) {
    const UInt32 next = ownTicksStarted ? lastOwnTick + 1 : ticksNow;
    lastOwnTick = SInt32(ticksNow - next) > 0 ? ticksNow : next;
    ownTicksStarted = true;
    return lastOwnTick;
}

} // namespace

UInt32 FrameTickForDueTime(UInt64 dueMicros, UInt32 ticksNow, double framesPerSecond) {
    if (!(framesPerSecond > 0)) framesPerSecond = kTicksPerSecond;
    if (counting && dueMicros >= lastDueMicros) {
        const double frames = std::round(double(dueMicros - lastDueMicros) * framesPerSecond / 1e6);
        const double exact = lastFraction + frames * (kTicksPerSecond / framesPerSecond);
        const double whole = std::floor(exact + 0.5);
        const UInt32 tick = lastTick + UInt32(SInt64(whole));
        const SInt32 apart = SInt32(tick - ticksNow);
        if (whole >= 0 && whole < 1e6 && apart <= kMostTicksApart && apart >= -kMostTicksApart) {
            lastDueMicros = dueMicros;
            lastTick = tick;
            lastFraction = exact - whole;
            return tick;
        }
    }
    counting = true;
    lastDueMicros = dueMicros;
    lastTick = ticksNow;
    lastFraction = 0;
    return ticksNow;
}

double FrameTickFraction(UInt32 tick) {
    return !ownTicks && counting && tick == lastTick ? lastFraction : 0.0;
}

UInt32 ScrollFrameTick(UInt32 ticksNow) {
    if (ownTicks) return NextOwnTick(ticksNow);
    return gLoopTimerDueMicros != 0
               ? FrameTickForDueTime(gLoopTimerDueMicros, ticksNow, gLoopTimerFramesPerSecond)
               : ticksNow;
}

double ScrollTicksFramesPerSecond() {
    if (ownTicks || gLoopTimerDueMicros == 0 || !(gLoopTimerFramesPerSecond > 0)) return kTicksPerSecond;
    return gLoopTimerFramesPerSecond;
}

void ForgetFrameTicks() {
    counting = false;
    lastFraction = 0;
}

void KeepOwnFrameTicks(bool on) {
    ownTicks = on;
    ownTicksStarted = false;
}

bool KeepsOwnFrameTicks() {
    return ownTicks;
}
