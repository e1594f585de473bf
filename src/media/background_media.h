// The background music (a sound attached to the script, which can pace the scroll) and the background
// movie (the moving picture behind the text): starting them, following the scroll's pause and resume, and
// the timer's work that keeps them going.
#pragma once
#include "media/playing_media.h"

// The music and the background movie play.
extern bool gPlayingMusic;
extern bool gPlayingMovie;
// Media time units per second of each.
extern SInt32 gMusicTimeScale;
extern SInt32 gMovieTimeScale;
// The music's time (ticks) and the tick count when the scroll last resumed.
extern UInt32 gMusicTimeAtUnpause;
extern UInt32 gTickTimeAtUnpause;
// The background movie's box inside the background world.
extern Rect gMovieBounds;

// Starts the music from its beginning; 1 without music, else 0.
SInt16 StartTheMusic(Movie music, GrafPtr port);
// After a pause, a resume or a layout change: the music plays while the scroll runs unpaused.
void UpdateMusicInfo(Movie music, GrafPtr port);
// Says, through the error reporter, why music that opened will not be heard: the file holds no sound, or
// the computer has no sound output. Nothing for music that can be heard, or none.
void ReportUnheardMusic(Movie music);
// Starts the movie from its beginning: as the background, boxed to the background world; otherwise
// fitted into the rectangle given (or 640 x 480 without one).
SInt16 StartTheMovie(Movie movie, GrafPtr port, bool asBackground, const Rect* fit);
// After a pause, a resume or a layout change: the background movie plays while the scroll runs unpaused.
void UpdateMovieInfo(Movie movie, GrafPtr port);

// The file of the last background movie that did not open: it is reported once, not on every attempt to
// start the background.
extern std::string gRefusedMovie;
