// The record window's settings, whether sound recording runs, and the cue light's place.
#pragma once

#include "platform/types.h"

// Sound recording runs.
extern bool gSoundRecordingRunning;
// The record window's settings and the cue light's.
extern SInt32 gRecordShowCueLight, gDoRecordVideo, gDoRecordAudio, gRecordSyncWithText,
    gRecordPauseWithScroll, gRecordWithoutHogging, gRecordUntilMouseClick, gRecordSize, gMicVolume,
    gSpeakerVolume;
extern SInt16 gCueLightPosition;
extern SInt16 gLightThreshold;
void StopRecordSnd();
// Puts the cue light window at its place beside the prompter.
void PositionCueLightWindow();
