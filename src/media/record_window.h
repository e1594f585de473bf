// The record window (its opening, closing, clicks and keys are declared with the other media windows in
// media_windows.h): the recording loaded for playback, the per-tick display, the controls brought into
// agreement with the settings, and the cue light window.
#pragma once

#include "foundation/media_movies.h"

#include <string>

// The recording loaded for playback (null when none), paused, and its rate (16.16, 65,536 normal forward).
extern Movie myRecordMovie;
extern bool myRecordMoviePaused;
extern SInt32 myRecordMovieRate;
// The translucency button is on; the timer ticks left in which a second click hides the window (0: none);
// the window was hidden by that second click.
extern bool gRecordTranslucentValue;
extern SInt32 gRecordTranslucentWait;
extern bool gRecordWindowHidden;

// The timer's step while the window is open: the elapsed time while recording, and a loaded recording
// given time, its slider and time shown, stopped at its end. Draws only when the shown second changes.
void RecordWindowTick();
// The recording must end (its limit, an error, a full disk): the window's stop button when the window is
// open, else the recording is finished directly.
void RecordingMustStop();
// The scroll paused or went on: a recording set to pause with the scroll or to follow the text does the
// same, and the window's transport shows it.
void RecordingFollowsScroll(bool paused);
// The window's items drawn in its port.
void UpdateRecordWindow();

// The name field of the open window, as a macro sets it.
void SetRecordWindowName(const std::string& name);
// The open window loads the named recording of the movies folder and plays it at normal speed; false
// when it cannot be opened.
bool PlayRecordingNamed(const std::string& name);
// The countdown of the translucency button, once a tick.
void ExecuteRecordFreeWheeling();
// The height the open panels need, and the window fitted to it.
SInt16 GetRecordWindowControlsHeight();
void RecordWindowBiggerSmaller();

void InitializeRecordButtons();
void RecordWindowSetValues();
void ConsistifyMicVolume();
void ConsistifySpeakerVolume();
void ConsistifyCueLightPosition();
void OpenCueLightWindow();
void CloseCueLightWindow();
// The cue light goes out for good: its window, its setting and the record window's check box.
void TurnCueLightOff();

// The last whole second shown while recording or playing, so that the texts are drawn only on a change.
extern UInt32 gRecordShownSecond;
