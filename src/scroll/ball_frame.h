// Putting the bouncing ball into the prompter's composed frame, which the scroll step then copies to the
// window and hands to an export: the window, the turned or mirrored output and the exported frames all show
// the ball.
#pragma once

// Paints the ball at its current rectangle into the composed frame, saving the pixels under it first.
void PaintBallInFrame();
