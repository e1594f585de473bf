// The background movie: the moving picture behind the scrolling text, drawn into the background world
// (gMatrixPort) that the scroll composites behind the text, played while the scroll runs unpaused.
#include "media/background_media.h"
#include "media/playing_media.h"
#include "session/prompter_state.h"

#include "foundation/media_movies.h"
#include "foundation/offscreen_copy.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "platform/idle_tasks.h"
#include "platform/pstring.h"
#include "prefs/prefs_fields.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"

namespace {

bool ScrollRunsUnpaused() {
    return gShow.mode != kScrollOff && !gShow.paused;
}

// Opens the background movie the preferences name.
Movie OpenPreferredMovie() {
    Str255 name, folder;
    GetPrefString(gThePreferences, kPrefMovieFileName, name);
    GetPrefString(gThePreferences, kPrefMovieFolder, folder);
    const std::string path = std::string(PStringView(folder)) + '\0' + std::string(PStringView(name));
    if (path == gRefusedMovie) return nullptr;
    Movie movie = GetTheMovie(name, folder, gMatrixPort, true);
    gRefusedMovie = movie ? std::string() : path;
    return movie;
}

void RunOrStop(Movie movie) {
    if (!ScrollRunsUnpaused())
        StopMovie(movie);
    else if (!gScrollToFile)
        StartMovie(movie);
}

// Starting the looping background movie again seeks it, which the player does on the program's thread:
// it waits for the moment between frames instead of lengthening the scroll step that found the movie done.
void LoopTheMovie() {
    if (!gPlayingMovie || !gTheMovie || !IsMovieDone(gTheMovie) || MovieFailed(gTheMovie)) return;
    GoToBeginningOfMovie(gTheMovie);
    RunOrStop(gTheMovie);
}

} // namespace

void UpdateMovieInfo(Movie movie, GrafPtr port) {
    if (!movie) return;
    if (!gPlayingMovie) StartTheMovie(movie, port, true, nullptr);
    RunOrStop(movie);
}

Movie ContinueMovie(Movie movie, GrafPtr port) {
    if (!gPlayingMovie || !movie) return movie;
    if (!IsMovieDone(movie)) {
        MoviesTask(movie, port);
        return movie;
    }
    if (MovieFailed(movie)) {
        ReportUnplayableMedia(movie->path);
        gPlayingMovie = false;
    } else if (GetPref(gThePreferences, kPrefMovieLoops)) {
        if (movie == gTheMovie) {
            RunWhenIdle(&LoopTheMovie);
        } else {
            GoToBeginningOfMovie(movie);
            RunOrStop(movie);
        }
    } else {
        gPlayingMovie = false;
    }
    return movie;
}

void FixMovieBounds() {
    if (!gTheMovie) gTheMovie = OpenPreferredMovie();
    if (!gTheMovie) return;
    if (!gPlayingMovie) StartTheMovie(gTheMovie, gMatrixPort, true, nullptr);
    // A world of another size than the picture's, upright, is made anew on the next drawing: kept, it would
    // show the movie cut to a part of the picture. The world being drawn in is its new one.
    CGrafPtr current;
    GDHandle device;
    GetGWorld(&current, &device);
    if (gMatrixPort && current != gMatrixPort &&
        WorldBounds(gMatrixPort) !=
            RotateRect(nullptr, AtOrigin(gPictureRect), SInt16(-GetPref(gThePreferences, kPrefRotation)), 1))
        DestroyTheMatrix();
    if (gMatrixPort) {
        // The background world is made at the picture's upright size: the movie fills it.
        GetPortBounds(gMatrixPort, &gMovieBounds);
        gTheMovie->box = gMovieBounds;
    }
    RunOrStop(gTheMovie);
}
