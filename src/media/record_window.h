// The record window (its opening, closing, clicks and keys are declared with the other media windows in
// media_windows.h): the recording loaded for playback, the per-tick display, the controls brought into
// agreement with the settings, and the cue light window.
#pragma once

#include "foundation/media_movies.h"
#include "media/record_window_state.h"

#include <string>

// The recording loaded for playback, the Translucent box and the time shown are fields of the window's
// record (record_window_state.h): gRecordWindowState.movie, gRecordWindowState.translucency.on,
// gRecordWindowState.shownSecond, ...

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
// The file the window's record button records into: its name field as a recording's name, in the chosen
// movies folder or the user's own.
std::string RecordWindowFileName();
// Says that `name` (UTF-8) cannot be a recording's: it would lead out of the movies folder.
void ReportUnsafeRecordingName(const std::string& name);
std::string RecordingFolder();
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
