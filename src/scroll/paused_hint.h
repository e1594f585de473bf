// The note on the prompter while the scroll waits paused, saying so and naming the key that goes on. The
// talent reads the text; the note is for whoever sits at the screen, drawn upright over the window's
// bottom right corner and never into the frames an export writes.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

// Draws the note into the prompter window when the scroll is on and paused (the caller shows the
// window); forgets it otherwise.
void DrawPausedHint();
// The same, shown on the window at once: the scroll has just paused.
void ShowPausedHint();
// The scroll goes on or stops: a note drawn is taken off by drawing the prompter again.
void RemovePausedHint();
// Which of the media texts the note says: an export waits for Space or Escape; a pause that ends by itself
// (`delayTicks` still to wait, as at a bookmark or before a delayed start) says that the text goes on alone;
// any other pause waits for Space.
SInt16 PausedHintTextItem(bool exporting, SInt32 delayTicks);
// Where the note stands in the window; empty while none is drawn.
Rect PausedHintRect();

// Where the note stands on the window while it is drawn; empty when none is.
extern Rect gPausedHintRect;
