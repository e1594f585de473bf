// The background music (a sound attached to the script, which can pace the scroll) and the background
// movie (the moving picture behind the text): starting them, following the scroll's pause and resume, and
// the timer's work that keeps them going.
#pragma once

#include "foundation/media_movies.h"

// Starts the music from its beginning; 1 without music, else 0.
SInt16 StartTheMusic(Movie music, GrafPtr port);
// After a pause, a resume or a layout change: the music plays while the scroll runs unpaused.
void UpdateMusicInfo(Movie music, GrafPtr port);
// Says, through the error reporter, why music that opened will not be heard: the file holds no sound, or
// the computer has no sound output. Nothing for music that can be heard, or none.
void ReportUnheardMusic(Movie music);
// After a pause, a resume or a layout change: the background movie plays while the scroll runs unpaused.
void UpdateMovieInfo(Movie movie, GrafPtr port);

// The file of the last background movie that did not open: it is reported once, not on every attempt to
// start the background.
extern std::string gRefusedMovie;
