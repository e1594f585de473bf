// Opening, starting and closing the background movie and music over the foundation's movies, and the
// media clock's scale of a background movie.
#include "session/playing_media_opening.h"

#include "foundation/media_movies.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "session/playing_media_state.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"

#include <string>

// Null comes back for an empty name or a file that won't open; a missing file stays silent, any
// other failure is reported. Only a background movie sets the media clock's scale.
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
        // A tick is a sixtieth of a second, so this is the movie time that passes in one.
        gMovieTimePerTick = kMediaTimeScale / 60.0;
    }
    return movie;
}

// Returns 0 only for a null movie. One without a picture, such as plain sound, skips the box and
// still plays.
SInt16 StartTheMovie(Movie movie, GrafPtr port, bool asBackground, const Rect* fit) {
    if (!movie) return 0;
    const Rect natural = GetMovieNaturalBounds(movie);
    if (!EmptyRect(&natural)) {
        Rect box{};
        if (asBackground) {
            box = RotateRect(nullptr, AtOrigin(gPictureRect),
                             SInt16(-GetPref(gThePreferences, kPrefRotation)), gShow.mode);
        } else if (fit) {
            box = natural;
            FitRectToRect(&box, fit, 0, kFitCentred);
        }
        // Reached with an empty box when neither the background nor a fit gave one: the port's
        // bounds serve, or without a port 640 wide by 480 high.
        if (EmptyRect(&box)) {
            if (port)
                GetPortBounds(port, &box);
            else
                box = Rect{0, 0, 480, 640};
        }
        movie->box = box;
        if (asBackground) gMovieBounds = box;
    }
    // 256 is full volume; a negative volume mutes the movie.
    SetMovieVolume(movie, GetPref(gThePreferences, kPrefMovieSound) ? 256 : -256);
    GoToBeginningOfMovie(movie);
    StartMovie(movie);
    if (asBackground) gPlayingMovie = true;
    return 1;
}

// The caller stores the returned null over its own pointer, since gTheMovie is not cleared here.
Movie CloseTheMovie(Movie movie) {
    // Closing a movie opened only to be measured leaves the background movie playing.
    if (movie && movie == gTheMovie) gPlayingMovie = false;
    DisposeMediaMovie(movie);
    return nullptr;
}

// Unlike the movie's flag, this one is cleared whatever music is passed.
Movie CloseTheMusic(Movie music) {
    DisposeMediaMovie(music);
    gPlayingMusic = false;
    return nullptr;
}
