// The bouncing ball that hops from word to word over the prompter text (it starts and ends with
// InitializeBalls and finishballs of session/prompter_calls.h).
#pragma once

#include "platform/types.h"

// The bouncing ball is prepared and may be moved with the text.
extern bool gBallsReady;
// The bouncing ball over the word at the cue; mode 1 starts it, 2 moves it on.
void BounceBallToWordAtCue(SInt16 mode, SInt16 flag);
// Draws the bouncing ball at its current rectangle after the prompter was drawn again under it (into the
// composed frame when there is one) and shows it on the window.
void DrawBall();
// Puts back the pixels under the ball before the text moves.
void HideBall();
// One step of the bouncing ball.
void BallTimerAction();
