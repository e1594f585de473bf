// The colour dialog every window asks for a colour with.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

// Runs the colour picker on the colour, prompting for the background colour (whichPrompt 0) or the text
// colour (any other); true when the user confirmed a new one. The caller's port is kept and the dialog
// counts as modal while it runs.
bool GetColorDialog(SInt16 whichPrompt, RGBColor* color);
