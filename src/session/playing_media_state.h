// The media that play with the script, as the prompter and the features read them: the background movie and
// music, whether each plays, the movie of the media list, and the media clock the synchronised pacing
// follows. The media open, play and close them; they live here so that every reader may include them.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

#include <string>

struct MediaMovie;
using Movie = MediaMovie*;

// The background movie and music; null when none is open.
extern Movie gTheMovie;
extern Movie gTheMusic;
// The music and the background movie play.
extern bool gPlayingMusic;
extern bool gPlayingMovie;
// A movie of the media list plays.
extern bool playingMovie;
// The background music's folder, and its file name (UTF-8).
extern std::string gMusicPath;
extern std::string gMusicFileName;
// The background movie's box inside the background world.
extern Rect gMovieBounds;

// The media clock: media time units per second of the music and the movie, and per tick; the music's time
// (ticks) and the tick count when the scroll last resumed.
extern SInt32 gMusicTimeScale;
extern SInt32 gMovieTimeScale;
extern double gMusicTimePerTick;
extern double gMovieTimePerTick;
extern UInt32 gMusicTimeAtUnpause;
extern UInt32 gTickTimeAtUnpause;
// The music's time (ticks) estimated from the clock since the last unpause.
SInt32 EstimateMusicTime();
