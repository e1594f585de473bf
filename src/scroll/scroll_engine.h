// The scroll engine's speed target and the soft returns' offsets; the operations the other subsystems call
// are in session/prompter_calls.h.
#pragma once

#include "platform/geometry.h"
#include "platform/windows.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"

// The speed that speed changes move towards.
extern SInt32 gWantScrollAmount;
// Shifts every soft-return offset greater than offset by delta.
void AdjustFakeReturns(SInt32 offset, SInt32 delta);
