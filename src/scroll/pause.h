// Pausing the scroll and the delayed start.
#pragma once

#include "platform/types.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"

// The largest start delay in seconds: its ticks still fit the 32-bit count.
constexpr SInt32 kMaxDelaySeconds = 0x7FFFFFFF / 60;
// The start delay dialog: asks for seconds and, on OK, pauses for that long.
void GetBeginDelay();
enum : SInt16 { kBeginDelaySecondsItem = 5 };
