// The background movie: the moving picture behind the scrolling text, drawn into the background world
// (gMatrixPort) that the scroll composites behind the text, played while the scroll runs unpaused.
#include "media/background_media.h"
#include "media/playing_media.h"
#include "media/scroll_export.h"
#include "session/prompter_state.h"

#include "foundation/offscreen_copy.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "media/media_movies.h"
#include "platform/idle_tasks.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

namespace {

bool ScrollRunsUnpaused() {
    return gScrollOn != kScrollOff && !gPaused;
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

Movie GetTheMovie(ConstStr255Param name, ConstStr255Param folder, GrafPtr, bool background) {
    if (!name || name[0] == 0) return nullptr;
    const std::string path = JoinMediaPath(folder ? MacRomanToUtf8(PStringView(folder)) : std::string(),
                                           MacRomanToUtf8(PStringView(name)));
    OSErr err = noErr;
    Movie movie = OpenMediaMovie(path, &err);
    if (!movie) {
        if (err != fnfErr) ReportUnplayableMedia(path);
        return nullptr;
    }
    if (background) {
        gMovieTimeScale = kMediaTimeScale;
        gMovieTimePerTick = kMediaTimeScale / 60.0;
    }
    return movie;
}

SInt16 StartTheMovie(Movie movie, GrafPtr port, bool asBackground, const Rect* fit) {
    if (!movie) return 0;
    const Rect natural = GetMovieNaturalBounds(movie);
    if (!EmptyRect(&natural)) {
        Rect box{};
        if (asBackground) {
            box = RotateRect(nullptr, AtOrigin(gPictureRect),
                             SInt16(-GetPref(gThePreferences, kPrefRotation)), gScrollOn);
        } else if (fit) {
            box = natural;
            FitRectToRect(&box, fit, 0, kFitCentred);
        }
        if (EmptyRect(&box)) {
            if (port)
                GetPortBounds(port, &box);
            else
                box = Rect{0, 0, 480, 640};
        }
        movie->box = box;
        if (asBackground) gMovieBounds = box;
    }
    SetMovieVolume(movie, GetPref(gThePreferences, kPrefMovieSound) ? 256 : -256);
    GoToBeginningOfMovie(movie);
    StartMovie(movie);
    if (asBackground) gPlayingMovie = true;
    return 1;
}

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

Movie CloseTheMovie(Movie movie) {
    // Closing a movie opened only to be measured leaves the background movie playing.
    if (movie && movie == gTheMovie) gPlayingMovie = false;
    DisposeMediaMovie(movie);
    return nullptr;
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
