// The camera's moving picture for the live video background: the default camera runs in a capture session
// whose frames reach the program's thread through queued calls; the newest frame is drawn scaled into a
// world on request. Tests use a fake camera whose frames they hand over themselves.
#pragma once

#include "platform/drawing.h"
#include "platform/media_players.h"
#include "platform/types.h"

enum : OSErr {
    // There is no camera, or it could not be started.
    liveVideoNoCameraErr = -9430,
};

struct LiveVideoRecord;
using LiveVideo = LiveVideoRecord*;

// Starts the default camera; null, with liveVideoNoCameraErr in err, when there is none.
LiveVideo StartLiveVideo(OSErr* err);
// A paused camera keeps its last frame and delivers no new ones.
void PauseLiveVideo(LiveVideo video, bool paused);
// Draws the newest frame scaled into box of the world; false when there was nothing new to draw. The
// scaling tables are kept, so frames of one size into one box allocate nothing.
bool DrawLiveVideoFrame(LiveVideo video, GWorldPtr world, const Rect& box);
// The camera met an error after starting (unplugged, taken by another program).
bool LiveVideoFailed(LiveVideo video);
// The size of the frames the camera delivers; 0 x 0 before the first.
void LiveVideoFrameSize(LiveVideo video, SInt32* width, SInt32* height);
void StopLiveVideo(LiveVideo video);

// ---- The fake camera of tests ----

// From now on cameras are fakes: present unless the test says otherwise, delivering only the frames the
// test hands over. Ended by ResetPlatformState.
void UseFakeLiveVideo();
void SetFakeCameraPresent(bool present);
// Every running, unpaused fake camera takes the frame as its newest (its pixels are copied).
void DeliverFakeLiveVideoFrame(const VideoFrameView& frame);
// Fake cameras meet an error.
void FailFakeLiveVideo();
// How many fake cameras run.
SInt32 CountFakeLiveVideos();
