// Recording the presenter's camera and microphone into a movie file while the script scrolls: starting,
// pausing and resuming (with the elapsed time kept free of pauses), the keep-alive of the record timer,
// and stopping.
#pragma once

#include "media/record_window_state.h"
#include "platform/capture.h"
#include "platform/timers.h"
#include "platform/types.h"

#include <string>

// Below this many free bytes in the recording's folder the recording stops.
constexpr SInt64 kRecordMinFreeBytes = 4000000;

// The elapsed time's bookkeeping (gRecordWindowState.ticksMovieStarted, gRecordWindowState.ticksMoviePaused,
// gRecordWindowState.soundPaused) is the record window's (record_window_state.h). The recorder while one
// runs, the file it writes and its folder, and its timer on the event loop (with whether that timer is
// running now); ResetRecording stops them.
extern Capture gRecorder;
extern std::string gRecordingPath;
extern std::string gRecordingFolder;
extern EventLoopTimerRef gRecordTimer;
extern bool gInRecordTimer;

// The microphone setting (0..99; out of range values are limited) as the recorder's level 0..1.
double MicrophoneGain(SInt32 micVolume);
// Starts recording video and/or sound into folder + name (empty folder: the movies folder). A recording
// still open is reported, stopped and finished first. noErr, or the error that kept it from starting.
OSErr StartRecordSnd(const std::string& name, const std::string& folder, bool video, bool audio);
// The record timer's work: 1 with no recording; otherwise 0 while it goes on, or why it must stop: the
// recorder's limit (a normal end), a recorder error, or dskFulErr when the folder's free space ran low
// (reported).
OSErr KeepRecordSndGoing();
// Pauses (flag set) or resumes the recording, keeping the elapsed time free of the pause.
void PauseRecordSnd(bool flag);
// Whether a sound recording runs and is not paused.
bool SoundRecordingUnpaused();
// Ticks recorded so far, pauses excluded.
UInt32 RecordElapsedTicks();
// The file of the present (or last) recording.
const std::string& RecordingPath();
// Stops and finishes the recording, removes its timer and clears the pause (StopRecordSnd in
// media_services.h); noErr or the error that kept the file from being finished.
OSErr FinishRecording();
// Ends a recording left open without a word (tests, the reset of the globals).
void ResetRecording();
