// The live video's capture: its channel, whether its world was made here, and the missing camera's report.
#pragma once
#include "platform/types.h"
#include "session/live_capture_state.h"

extern VideoChannelRecord gLiveChannel;
// gLiveVideoPort was made here (and so is disposed here).
extern bool gLiveVideoPortMadeHere;
// A missing camera is reported once, and asked for again only now and then.
extern bool gNoCameraReported;
extern UInt32 gNoCameraSince;
extern bool gNoCamera;
