// A menu command carried out on the prompter as if it were in front, whichever window is: what macros and
// the format palette use to change the prompter's text and look through the operator's own commands.
#pragma once

#include "platform/types.h"

// The menu command performed on the prompter, as if it were in front.
void ForcePrompterCommand(SInt16 menu, SInt16 item);
