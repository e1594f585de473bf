// Drawing the prompter: the parts of it nothing covers, the background around the text, and (through the
// header below) the cue marker. The redraw of the whole window is a call of session/prompter_calls.h.
#pragma once

#include "platform/drawing.h"
#include "scroll/cue_marker.h"
#include "session/prompter_state.h"

// The background's new frame into the background world, and onto the window around the text only: inside
// the text rectangle the step's composed frame puts the text over it. Painted there, the new frame would
// lie over the text until the frame came, and the display may show the window in between.
void RedrawBackgroundAroundText();
// Erases what nothing covers: outside the text, the picture, the cue column, the strip and the ruler
// (the second with the prompter's port made current).
void UpdateScrollExtraRects();
void DrawScrollExtraRects();
