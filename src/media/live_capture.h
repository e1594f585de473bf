// Live video capture into the background world behind the prompter text.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/types.h"

// Live video capture runs.
extern bool gLiveCaptureRunning;
// The live video capture is paused (with the scroll); it runs again when resumed.
extern bool gLiveVideoPaused;
void StopLiveCapture();
// Brings the newest live video frame into the background world.
void LiveCaptureUpdate();
struct VideoChannelRecord;
using VideoChannel = VideoChannelRecord*;
// The live video's world and the part of it that holds the frame; null and empty while no capture runs.
extern GWorldPtr gLiveVideoPort;
extern Rect gLiveVideoBounds;
// The capture's video channel; null while none is open.
extern VideoChannel gVideoChannel;
// The size of the frames the video channel delivers.
Rect GetVideoSourceBounds(VideoChannel channel);
// Starts the capture into gLiveVideoPort, or resumes a paused one.
void StartLiveCapture(SInt16 flags, SInt16 mode);
void ResumeLiveCapture();
// Pauses or resumes a running capture: noErr (also when it already was so), -1 without a capture.
OSErr PauseLiveCapture(bool pause);
// Disposes the live video's world when it was made for the capture (at quit).
void DisposeLiveVideoWorld();
// The capture's own settings dialog, the capture started first when none runs; noErr, or the error that
// stopped the capture (-1: no capture can be had).
OSErr GetLiveCaptureSettings();
// Re-fits the live video to the background picture's rectangle.
void FixLiveVideoBounds();
