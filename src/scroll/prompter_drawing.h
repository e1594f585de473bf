// Drawing the prompter: the redraw of the whole window, the parts of it nothing covers, and (through
// the headers below) the cue marker and the background picture.
#pragma once

#include "platform/drawing.h"
#include "scroll/background_picture.h"
#include "scroll/cue_marker.h"
#include "session/prompter_state.h"

void UpdateScrollWindow();
// The background's new frame into the background world, and onto the window around the text only: inside
// the text rectangle the step's composed frame puts the text over it. Painted there, the new frame would
// lie over the text until the frame came, and the display may show the window in between.
void RedrawBackgroundAroundText();
// Erases what nothing covers: outside the text, the picture, the cue column, the strip and the ruler
// (the second with the prompter's port made current).
void UpdateScrollExtraRects();
void DrawScrollExtraRects();
