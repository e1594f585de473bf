// The live video capture as the prompter and the features read it: whether it runs or is paused, the world
// its frames are kept in, and its video channel with the size of the frames it delivers. The media start,
// pause and stop the capture; its state lives here so that every reader may include it.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/live_video.h"
#include "platform/types.h"

// The capture's video channel: the camera it reads.
struct VideoChannelRecord {
    LiveVideo video = nullptr;
};
using VideoChannel = VideoChannelRecord*;

// Live video capture runs.
extern bool gLiveCaptureRunning;
// The live video capture is paused (with the scroll); it runs again when resumed.
extern bool gLiveVideoPaused;
// The live video's world and the part of it that holds the frame; null and empty while no capture runs.
extern GWorldPtr gLiveVideoPort;
extern Rect gLiveVideoBounds;
// The capture's video channel; null while none is open.
extern VideoChannel gVideoChannel;

// The frame size a capture takes before its camera reports one.
inline constexpr Rect kDefaultLiveBounds{0, 0, 480, 720};
// The size of the frames the video channel delivers; before the camera reports one, the live video's
// rectangle, else the default.
Rect GetVideoSourceBounds(VideoChannel channel);
