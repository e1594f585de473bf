// The macro commands for speech, sounds, the background behind the text, the media folders and pictures
// of windows, and the safety check their file names pass.
#pragma once

#include "macros/macro_answer.h"
#include "macros/macro_params.h"

// A file name a macro may use: not empty, no path separator and no "..", so that it stays inside the
// folder it is looked for in.
bool MacroFileNameIsSafe(const char* name);
// A folder path a macro may set: not empty and no ".." step out of it.
bool MacroFolderPathIsSafe(const char* path);

// A speaking rate in words per minute as the speech channel's rate: 180 is the voice's own (0), half and
// double that the ends (-1, 1).
double SpeechRateFromWordsPerMinute(SInt32 wordsPerMinute);
// A speaking pitch as a note number (60 the voice's own, 0) as the channel's pitch, 40 notes either way
// reaching its ends.
double SpeechPitchFromNote(SInt32 note);

// What Stop stops besides macros: P1 1, 2 and 6 the movies, 4 and 6 live video, 5 and 6 speech.
void StopMediaByMacro(SInt32 what, bool all);

// Speech that cannot be had is said once, not on every command of a looping macro.
extern bool gNoSpeechReported;
