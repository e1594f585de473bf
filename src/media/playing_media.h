// Playing media: the movies of the media list, and the background movie and music played on (their
// state and the media clock are the session's, session/playing_media_state.h).
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

#include <string>

struct MediaMovie;
using Movie = MediaMovie*;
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
// Re-fits the movie (opening the preferences' movie when none is open) to the background picture's
// rectangle.
void FixMovieBounds();
// Adds a movie (an absolute path) to the media list.
void LogMovie(const std::string& path);
// Opens a sound file as the background music, trying the alternate folder too; null when it cannot.
Movie GetTheMusic(const std::string& name, const std::string& folder, const std::string& alternate,
                  bool* foundInAlternate, GrafPtr port);
