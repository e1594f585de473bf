// Finding a resource ID that a list of IDs does not hold yet.
#pragma once

#include "platform/memory.h"
#include "platform/types.h"

// The first ID from start upward that the handle of 16-bit IDs does not hold; 32767 when all up to it
// are taken; start itself without a handle.
SInt16 GetUnusedId(Handle ids, SInt16 start);
