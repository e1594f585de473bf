// Places in the prompter text as the cue reads them: the distance to a character (the character under the
// cue, which the features ask for too, is FindScrollExactOffset of session/prompter_calls.h).
#pragma once

#include "platform/types.h"

// Signed pixels from the reading position at the cue to the top of the character's line, negative when
// the line lies further on.
double CalculateExactDistanceToChar(SInt32 offset);
