// The format palette's selection state that the electronic book reads.
#pragma once

#include "platform/types.h"

extern SInt16 gAddModifySwitch;
extern SInt16 gAddModifyEventSwitch;
extern SInt16 gLastEventType;
extern Handle gElementToAdd;
extern SInt16 gLastScrollAgainst;
