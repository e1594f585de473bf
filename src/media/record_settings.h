// The record window's settings, whether sound recording runs, and the cue light's place.
#pragma once

#include "media/record_window_state.h"
#include "platform/types.h"

struct PrefsRecord;

// Sound recording runs.
extern bool gSoundRecordingRunning;
// The record window's settings and the cue light's are fields of its record (record_window_state.h).
void StopRecordSnd();
// The record window's settings and the cue light's place as the preferences hold them (at start-up).
void TakeRecordSettings(const PrefsRecord& p);
// Puts the cue light window at its place beside the prompter.
void PositionCueLightWindow();
