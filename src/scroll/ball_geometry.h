// Where the bouncing ball is: its orientation on the prompter, its size and arc for the text rectangle,
// how long a hop lasts, and its rectangle at a moment of the hop. Pure arithmetic, no drawing.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

// side: the edge the ball bounces from (0 below, 1 right, 2 top, 3 left); travel: its way along the line
// (3 left to right, 1 right to left, 0 top to bottom, 2 bottom to top).
struct BallOrientation {
    SInt16 side = 0;
    SInt16 travel = 3;
};
// rotation: 0 upright, -1 and 1 the two quarter turns; the mirrors flip across and along the line.
BallOrientation BallOrientationFor(bool scrolling, SInt16 rotation, bool mirroredAcross, bool mirroredAlong);

struct BallSizes {
    SInt16 ball = 30; // width and height
    SInt16 arc = 150; // height of the hop
};
// For a text rectangle of these extents along and across the line, with the cue this far into it.
BallSizes BallSizesFor(SInt32 along, SInt32 across, SInt32 cuePlace);

constexpr SInt32 kNoLevelChange = 65535;
// Ticks a timed hop lasts over `syllables` syllables at this rate; a hop to the same syllable, or at a
// rate of 0 or less, lasts 5 ticks.
SInt32 TimedHopTicks(SInt32 syllablesPerMinute, SInt32 syllables);
// Ticks between two syllables' recorded times, whichever comes first; 1 when equal.
SInt32 SyncedHopTicks(SInt32 fromTick, SInt32 toTick);

struct BallHop {
    SInt32 beginX = 0;              // start along the line
    SInt32 beginY = 0;              // resting level across the line
    SInt32 width = 0;               // length along the line, negative backwards
    SInt32 height = 0;              // height of the arc
    SInt32 ticks = 1;               // duration
    SInt32 adjust = kNoLevelChange; // the level the next syllable's line rests at, taken at the arc's top
};
// The ball's rectangle `elapsed` ticks into the hop inside the text rectangle. A pending level change is
// taken (and cleared) once half the hop has passed. The ball never rises past the text rectangle's edge.
Rect BallRectAt(BallHop& hop, SInt32 elapsed, const Rect& text, BallOrientation orientation, SInt16 ballSize);
