// What the periodic timer keeps between calls.
#pragma once

#include "platform/types.h"

// The cue light's blink: calls of the timer left until its next change.
constexpr SInt32 kCueLightBlinkCalls = 10;
extern SInt32 gCueLightBlinkCount;
// A step of the timer is running; a second must not start inside it, nor layout between steps.
extern bool gTimerStepRunning;
// A blinking rectangle: the call it is at of every ten, and whether its frame is on the prompter now.
struct RectBlink {
    SInt16 phase = 0;
    bool shown = false;
};
extern RectBlink gScrollingRectBlink;
extern RectBlink gPictureRectBlink;
