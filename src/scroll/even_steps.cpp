// Even steps: a pace in pixels per tick becomes a step per displayed frame that is the same whole pixels on
// every frame. A pace of 2.4 pixels a frame (120 pixels a second on a 50 Hz display) moved as 2, 2, 3, 2, 3
// looks like a judder however exact its average; moved as 2 on every frame it is steady, at 100 pixels a
// second. A pace that aims at a time (a finish time, characters or syllables a second) keeps it by moving
// one step faster or slower for a line now and then, never by changing it within a line.
#include "scroll/even_steps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTicksPerSecond = 60;
// Paces under one pixel in this many frames stand still.
constexpr double kMostFramesPerPixel = 1e6;

} // namespace

double EvenStepPerFrame(double pixelsPerFrame) {
    if (!std::isfinite(pixelsPerFrame) || pixelsPerFrame == 0) return 0;
    const double pace = std::fabs(pixelsPerFrame);
    double step = 0;
    if (pace >= 1) {
        step = std::floor(pace + 0.5);
    } else if (pace * kMostFramesPerPixel >= 1) {
        // One pixel every k frames: of the two whole k around 1 / pace, the one whose speed is nearer.
        const double shorter = std::floor(1 / pace), longer = shorter + 1;
        step = std::fabs(1 / shorter - pace) <= std::fabs(pace - 1 / longer) ? 1 / shorter : 1 / longer;
    }
    return std::copysign(step, pixelsPerFrame);
}

double EvenPixelsOwed(double ticks, double pace, double framesPerSecond, bool keepsTime, double linePixels,
                      EvenStepRun* run) {
    if (!(framesPerSecond > 0)) framesPerSecond = kTicksPerSecond;
    if (!std::isfinite(pace)) pace = 0;
    if (!std::isfinite(ticks)) ticks = 0;
    const double frames = ticks * framesPerSecond / kTicksPerSecond;
    const double perFrame = pace * kTicksPerSecond / framesPerSecond;
    bool newRun = pace != run->pace || framesPerSecond != run->rate;
    if (keepsTime)
        newRun = newRun || run->runFrames >= framesPerSecond ||
                 run->runPixels >= std::max(linePixels, std::fabs(run->step));
    else
        run->behind = 0;
    if (newRun) {
        // What the steps lost on the time is made up over about a second, by a step at most half again
        // as fast or half as slow as the pace's own.
        double wanted = perFrame;
        if (keepsTime && perFrame != 0)
            wanted =
                std::clamp(perFrame + run->behind / framesPerSecond, std::min(perFrame / 2, perFrame * 1.5),
                           std::max(perFrame / 2, perFrame * 1.5));
        run->step = EvenStepPerFrame(wanted);
        run->pace = pace;
        run->rate = framesPerSecond;
        run->runPixels = run->runFrames = 0;
    }
    const double owed = frames * run->step;
    if (keepsTime) run->behind += ticks * pace - owed;
    run->runPixels += std::fabs(owed);
    run->runFrames += frames;
    return owed;
}

SInt32 SpeedWithNextEvenStep(SInt32 speed, SInt32 stepped, double framesPerSecond, SInt32 highest) {
    if (!(framesPerSecond > 0)) framesPerSecond = kTicksPerSecond;
    // A speed of s pixels a second moves s / framesPerSecond pixels a frame.
    const auto stepOf = [&](SInt32 s) { return EvenStepPerFrame(double(s) / framesPerSecond); };
    const SInt32 lowest = std::min(SInt32(1), highest);
    stepped = std::clamp(stepped, lowest, highest);
    const double now = stepOf(speed);
    if (stepped == speed || now <= 0 || stepOf(stepped) != now) return stepped;
    const SInt32 way = stepped > speed ? 1 : -1;
    // The next step that way: a whole pixel more or less, or, under a pixel a frame, one frame per pixel
    // fewer or more; one pixel a frame slower is one pixel every two frames.
    double next;
    if (now > 1 || (now == 1 && way > 0)) {
        next = now + way;
    } else {
        const double framesPerPixel = std::round(1 / now);
        next = 1 / std::max(framesPerPixel - way, 1.0);
    }
    // Its speed, and on from there where whole speeds do not reach it exactly.
    SInt32 target = SInt32(std::clamp(std::lround(next * framesPerSecond), long(lowest), long(highest)));
    while (stepOf(target) == now && target + way >= lowest && target + way <= highest)
        target += way;
    return stepOf(target) == now ? stepped : target;
}
