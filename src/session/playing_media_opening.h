// Opening, starting and closing the background movie and music, and a movie that a tool window plays.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

struct MediaMovie;
using Movie = MediaMovie*;

// Opens a movie file (Mac Roman name and folder) to play into the port; null when it cannot be opened. The
// background movie sets the media clock's movie scale.
Movie GetTheMovie(ConstStr255Param name, ConstStr255Param folder, GrafPtr port, bool background);
// Starts the movie from its beginning: as the background, boxed to the background world; otherwise
// fitted into the rectangle given (or 640 x 480 without one).
SInt16 StartTheMovie(Movie movie, GrafPtr port, bool asBackground, const Rect* fit);
// Close the movie; null, to be stored back.
Movie CloseTheMovie(Movie movie);
Movie CloseTheMusic(Movie music);
