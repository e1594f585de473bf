// The steps the prompter text moves by on the display's frames: the same whole pixels on every frame while
// the pace holds, at whatever rate the display runs.
#pragma once

#include "platform/types.h"

// The step per frame nearest to `pixelsPerFrame` that every frame can move the same: a whole number of
// pixels, or, for a pace under a pixel a frame, one pixel every whole number of frames (1/2, 1/3...).
// The sign follows the pace's; 0 for a pace of 0 or one that is not finite.
double EvenStepPerFrame(double pixelsPerFrame);

// The run of frames that moves by one step: chosen again when the pace or the display's rate changes, and,
// for a pace that aims at a time, after each line's height of motion or second of frames, with the
// distance it fell behind the time (or ran ahead of it) worked into the next step.
struct EvenStepRun {
    double pace = -1;     // the pixels per tick the step was chosen for (-1: none yet)
    double rate = 0;      // the frames per second it was chosen for
    double step = 0;      // pixels per frame
    double behind = 0;    // pixels the pace asked for and the steps have not moved (negative: ahead)
    double runPixels = 0; // moved since the step was chosen
    double runFrames = 0; // frames since the step was chosen
};

// The pixels owed for `ticks` (1/60 s each, a frame being 60 / framesPerSecond of them) at `pace` pixels per
// tick, paid in even steps. `keepsTime`: the pace aims at a time and its steps make up what they lose on
// it; otherwise the step is the speed. `linePixels` is the height of a line of the text.
double EvenPixelsOwed(double ticks, double pace, double framesPerSecond, bool keepsTime, double linePixels,
                      EvenStepRun* run);

// The speed a speed key moves to from `speed` (pixels a second at 60 ticks a second), given the speed its own
// step of about 5 % reaches (`stepped`), on a display of `framesPerSecond` (60 where not known): `stepped`
// where that changes the step every frame moves, else the speed of the next even step that way (a whole
// pixel a frame more or less, or one pixel in a frame fewer or more), so that every press shows. Within
// 1..`highest`.
SInt32 SpeedWithNextEvenStep(SInt32 speed, SInt32 stepped, double framesPerSecond, SInt32 highest);
