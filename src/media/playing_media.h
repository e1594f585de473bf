// Playing media: the background movie and music, the movies of the media list, and the media clock the
// synchronised pacing follows.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

#include <string>

struct MediaMovie;
using Movie = MediaMovie*;
// The background movie and music; null when none plays.
extern Movie gTheMovie;
extern Movie gTheMusic;
// A movie of the media list plays.
extern bool playingMovie;
// The background music's folder.
extern std::string gMusicPath;
void InitMovies();
void killMovies();
// Ends the playing media-list movie, so that the next step goes on to the one after it.
void finishAMovie();
void playMovies();
// A scroll step drew the text over the prompter's movie: its picture goes back on top.
void ShowPrompterMovieOverText();
// Give the movie time to play in the port; the movie, or null once it is closed.
Movie ContinueMovie(Movie movie, GrafPtr port);
Movie ContinueMusic(Movie music, GrafPtr port);
// Close the movie; null, to be stored back.
Movie CloseTheMovie(Movie movie);
Movie CloseTheMusic(Movie music);
// The media clock the synchronised pacing follows: media time units per tick of the music and the
// movie (their times are read with GetMediaTime), and the music time estimated since the last unpause
// (ticks).
extern double gMusicTimePerTick;
extern double gMovieTimePerTick;
SInt32 EstimateMusicTime();
// Opens a movie file (Mac Roman name and folder) to play into the port; null when it cannot be opened.
Movie GetTheMovie(ConstStr255Param name, ConstStr255Param folder, GrafPtr port, bool background);
// Re-fits the movie (opening the preferences' movie when none is open) to the background picture's
// rectangle.
void FixMovieBounds();
// The background music's file name (UTF-8; its folder is gMusicPath).
extern std::string gMusicFileName;
// Adds a movie (an absolute path) to the media list.
void LogMovie(const std::string& path);
// Opens a sound file as the background music, trying the alternate folder too; null when it cannot.
Movie GetTheMusic(const std::string& name, const std::string& folder, const std::string& alternate,
                  bool* foundInAlternate, GrafPtr port);
