// Live video capture into the background world behind the prompter text: starting, pausing, resuming and
// stopping it (its state is the session's, session/live_capture_state.h).
#pragma once

#include "platform/types.h"

void StopLiveCapture();
// Brings the newest live video frame into the background world.
void LiveCaptureUpdate();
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
