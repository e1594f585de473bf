// The bouncing ball's state between ticks: the hop under way, how the ball lies and looks, the syllable it
// aims at, where it was painted and the pixels it covers.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "scroll/ball_geometry.h"

extern BallHop gBallHop;
extern BallOrientation gBallOrientationNow;
extern SInt16 gBallSize;
extern SInt16 gBallArc;
extern SInt32 gBallBeginTick;
extern SInt32 gBallClock;
extern SInt32 gBallLastSyllable;
extern Rect gBallCurrentRect;
extern Rect gBallLastRect;
extern RGBColor gBallColor;
extern bool gBallAiming;
extern bool gBallMoving;
// The pixels under the ball (ball-sized) and a clip kept for painting it; made by InitializeBalls and
// released by finishballs, so that a tick allocates nothing.
extern GWorldPtr gBallUnderPort;
extern RgnHandle gBallClip;
// Where the ball was painted last and its part of gBallUnderPort, and the surface it was painted on.
extern Rect gBallSavedRect;
extern CGrafPtr gBallDrawnOn;
