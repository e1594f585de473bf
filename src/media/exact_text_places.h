// Places in the prompter text as the cue reads them: the character under the cue and its distance.
#pragma once

#include "platform/types.h"

// Signed pixels from the reading position at the cue to the top of the character's line, negative when
// the line lies further on.
double CalculateExactDistanceToChar(SInt32 offset);
// The character under the cue, placed within its line by the cue's place in the line height; with ahead
// set, the owed pixels are applied first. Stores the line when asked.
SInt32 FindScrollExactOffset(SInt16 ahead, SInt32* line);
