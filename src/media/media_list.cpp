// The media list's steps: logging a file, the timer's step that keeps the playing entry going and starts
// the next, and the media queue window's operations on the entries.
#include "media/media_list.h"
#include "session/prompter_state.h"

#include "foundation/media_movies.h"
#include "foundation/port_keeper.h"
#include "foundation/rect_fitting.h"
#include "foundation/window_registry.h"
#include "media/media_windows.h"
#include "media/playing_media.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr SInt32 kProgressTicks = 60;
// The movie keeps this far inside its place, off the scroll bar and the window's edges.
constexpr SInt16 kMovieInset = 4;

bool Valid(SInt32 entry) {
    return entry >= 0 && entry < SInt32(gMediaList.size());
}

GrafPtr PrompterPort() {
    return RegisteredWindowPtr(kPrompterWindowReference)
               ? GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference))
               : nullptr;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Removes one entry; the current and the chosen next entry keep pointing at the same entries (the
// current one, when removed, at the entry that followed it).
void RemoveEntry(SInt32 entry) {
    gMediaList.erase(gMediaList.begin() + entry);
    if (entry < currentMoviePlaying) --currentMoviePlaying;
    if (entry < gMediaNextToPlay)
        --gMediaNextToPlay;
    else if (entry == gMediaNextToPlay)
        gMediaNextToPlay = -1;
}

// The movie's last picture stays on the prompter until the window is drawn again there: its place is
// given back to the script.
void CloseCurrentMovie() {
    const bool showed = myMovie && !gCurrentMovieIsSound;
    DisposeMediaMovie(myMovie);
    myMovie = nullptr;
    playingMovie = false;
    gMoviePlayingName.clear();
    if (showed && RegisteredWindowPtr(kPrompterWindowReference) && !EmptyRect(&movieBounds))
        InvalWindowRect(RegisteredWindowPtr(kPrompterWindowReference), &movieBounds);
    // The text takes the movie's place again.
    SetPrompterMediaPicture(Rect{});
    movieBounds = Rect{};
}

// Starts the entry, or when its file does not play (any more), reports it, drops it and tries the one
// that followed it; false when none is left.
bool StartEntry(SInt32 entry) {
    while (!gMediaList.empty()) {
        if (!Valid(entry)) entry = 0;
        currentMoviePlaying = entry;
        const std::string path = gMediaList[size_t(entry)].path;
        if (Movie movie = OpenMediaMovie(path, nullptr)) {
            myMovie = movie;
            gCurrentMovieIsSound = !movie->info.hasVideo;
            playMovie();
            playingMovie = true;
            gMediaList[size_t(entry)].nowPlaying = true;
            gMoviePlayingName = FileName(path);
            return true;
        }
        ReportUnplayableMedia(path);
        RemoveEntry(entry);
    }
    currentMoviePlaying = -1;
    return false;
}

} // namespace

UInt32 NewMediaEntrySerial() {
    return ++gLastMediaEntrySerial;
}

void LogMovie(const std::string& path) {
    if (path.empty()) return;
    if (!playingMovie || gMediaList.empty()) {
        OSErr err = noErr;
        Movie movie = OpenMediaMovie(path, &err);
        if (!movie) {
            ReportUnplayableMedia(path);
            return;
        }
        const PortKeeper port(PrompterPort());
        if (myMovie) CloseCurrentMovie();
        gMediaList.assign(1, MediaListEntry{true, false, false, path});
        gMediaNextToPlay = -1;
        currentMoviePlaying = 0;
        myMovie = movie;
        gCurrentMovieIsSound = !movie->info.hasVideo;
        playMovie();
        playingMovie = true;
        gMediaList[0].nowPlaying = true;
        gMoviePlayingName = FileName(path);
    } else {
        // Opening knows at once whether the file plays: one that does not is never listed.
        if (ProbeMediaFile(path, nullptr) != noErr) {
            ReportUnplayableMedia(path);
            return;
        }
        gMediaList.push_back(MediaListEntry{true, false, false, path});
    }
    PutMediaQueueInList();
}

namespace {

// The movie's box: its natural size fitted into its place beside the text and centred there; none without
// a place. A new box gets the present picture drawn there at once, a paused movie's too.
void FitListMovie() {
    if (!myMovie || gCurrentMovieIsSound) return;
    movieBounds = gMediaPictureRect;
    Rect box = GetMovieNaturalBounds(myMovie);
    Rect place = movieBounds;
    InsetRect(&place, kMovieInset, kMovieInset);
    if (EmptyRect(&place) || EmptyRect(&box))
        box = Rect{};
    else
        FitRectToRect(&box, &place, 0, kFitCentred);
    if (EqualRect(&box, &myMovie->box)) return;
    myMovie->box = box;
    if (GrafPtr port = PrompterPort(); port && !EmptyRect(&box)) {
        DrawMovieFrameAgain(myMovie, port);
        QDFlushPortBuffer(port, nullptr);
    }
}

// Where the playing entry shows: a sound nowhere, a movie in a place of its own beside the script, which
// it never covers.
void PlaceListMovie() {
    if (gCurrentMovieIsSound) {
        SetPrompterMediaPicture(Rect{});
        movieBounds = Rect{};
        myMovie->box = Rect{};
        return;
    }
    SetPrompterMediaPicture(GetMovieNaturalBounds(myMovie));
    FitListMovie();
}

} // namespace

void playMovie() {
    if (!myMovie) return;
    PlaceListMovie();
    GoToBeginningOfMovie(myMovie);
    StartMovie(myMovie);
    pauseMovies(gPausePlayingMovies);
}

void pauseMovies(SInt16 pause) {
    gPausePlayingMovies = pause != 0;
    if (gPausePlayingMovies)
        StopMovie(myMovie);
    else
        StartMovie(myMovie);
}

void finish() {
    gMoviePlayingName.clear();
    PutMediaQueueInList();
    if (RegisteredWindowPtr(kPrompterWindowReference) && !EmptyRect(&movieBounds))
        InvalWindowRect(RegisteredWindowPtr(kPrompterWindowReference), &movieBounds);
}

void ShowPrompterMovieOverText() {
    if (!playingMovie || !myMovie || gCurrentMovieIsSound || IsMovieDone(myMovie)) return;
    FitListMovie();
    if (GrafPtr port = PrompterPort()) DrawMovieFrameAgain(myMovie, port);
}

void playMovies() {
    if (!playingMovie) return;
    const PortKeeper port(PrompterPort());
    if (myMovie && !IsMovieDone(myMovie)) {
        // The place follows the prompter's layout (a movie opened before the prompter was laid out gets
        // its place now).
        if (!gCurrentMovieIsSound && EmptyRect(&gMediaPictureSize)) PlaceListMovie();
        FitListMovie();
        MoviesTask(myMovie, PrompterPort());
        const UInt32 now = TickCount();
        if (now - gMediaProgressTick > UInt32(kProgressTicks)) {
            gMediaProgressTick = now;
            UpdateMediaQueueProgressRect();
        }
        return;
    }
    // The entry has ended (or its player failed, which ends it for good).
    const bool failed = MovieFailed(myMovie);
    const bool chosen = gMediaNextToPlay >= 0;
    if (!failed && !chosen && Valid(currentMoviePlaying) && gMediaList[size_t(currentMoviePlaying)].loop) {
        // A looping entry paused as it ended waits at its start until the operator plays it.
        GoToBeginningOfMovie(myMovie);
        if (!gPausePlayingMovies) StartMovie(myMovie);
        return;
    }
    const std::string path = myMovie ? myMovie->path : std::string();
    CloseCurrentMovie();
    if (gMediaList.empty()) return;
    if (Valid(currentMoviePlaying)) gMediaList[size_t(currentMoviePlaying)].nowPlaying = false;
    if (failed && Valid(currentMoviePlaying)) {
        ReportUnplayableMedia(path);
        RemoveEntry(currentMoviePlaying);
        --currentMoviePlaying;
    } else if (!gLoopPlayingMovies && Valid(currentMoviePlaying)) {
        if (chosen) {
            // Only the entry that played leaves; choosing it again plays it again.
            if (gMediaNextToPlay != currentMoviePlaying) {
                RemoveEntry(currentMoviePlaying);
                --currentMoviePlaying;
            }
        } else {
            // Every entry up to the one that ended has played.
            const SInt32 played = currentMoviePlaying + 1;
            gMediaList.erase(gMediaList.begin(), gMediaList.begin() + played);
            gMediaNextToPlay = -1;
            currentMoviePlaying = -1;
        }
    }
    SInt32 next = gMediaNextToPlay;
    gMediaNextToPlay = -1;
    if (next < 0) next = currentMoviePlaying + 1 < SInt32(gMediaList.size()) ? currentMoviePlaying + 1 : 0;
    if (!StartEntry(next)) {
        finish();
        return;
    }
    PutMediaQueueInList();
}

void playThisMovieFromQueue(SInt32 entry) {
    if (gMediaList.empty() || !playingMovie || !myMovie || !Valid(entry)) return;
    GoToEndOfMovie(myMovie);
    if (Valid(currentMoviePlaying)) gMediaList[size_t(currentMoviePlaying)].nowPlaying = false;
    gMediaNextToPlay = entry;
    gMediaList[size_t(entry)].nowPlaying = true;
}

double GetPlayingMovieTimePercentage() {
    if (!playingMovie || !myMovie) return 0.0;
    const UInt32 duration = UInt32(GetMediaDuration(myMovie));
    if (duration == 0) return 0.0;
    return double(UInt32(GetMediaTime(myMovie))) / double(duration);
}

void SetPlayingMovieTimePercentage(double fraction) {
    if (!playingMovie || !myMovie) return;
    if (!(fraction >= 0)) fraction = 0;
    if (fraction > 1) fraction = 1;
    SetMovieTimeValue(myMovie, SInt32(std::trunc(fraction * GetMediaDuration(myMovie))));
    if (!gPausePlayingMovies) StartMovie(myMovie);
}

bool GetMediaQueueName(SInt32 entry, std::string* out) {
    if (!out || !playingMovie || !Valid(entry)) return false;
    const std::string name = FileName(gMediaList[size_t(entry)].path);
    *out = entry == currentMoviePlaying ? "Now playing - " + name : name;
    return true;
}

bool GetMediaLooped(SInt32 entry) {
    return Valid(entry) && gMediaList[size_t(entry)].loop;
}

void MarkMediaLooped(SInt32 entry, bool loop) {
    if (Valid(entry)) gMediaList[size_t(entry)].loop = loop;
}

void MarkMediaLooped(SInt32 entry) {
    MarkMediaLooped(entry, !GetMediaLooped(entry));
}

void MarkMediaInvalid(SInt32 entry) {
    if (Valid(entry)) gMediaList[size_t(entry)].inUse = false;
}

void RemoveInvalidMedia() {
    if (gMediaList.empty()) return;
    const PortKeeper port(PrompterPort());
    for (SInt32 entry = SInt32(gMediaList.size()) - 1; entry >= 0; --entry) {
        if (gMediaList[size_t(entry)].inUse) continue;
        if (entry == currentMoviePlaying && myMovie) CloseCurrentMovie();
        RemoveEntry(entry);
    }
    if (gMediaList.empty()) {
        currentMoviePlaying = -1;
        finish();
        return;
    }
    if (!playingMovie) {
        const SInt32 last = SInt32(gMediaList.size()) - 1;
        if (!StartEntry(std::clamp<SInt32>(currentMoviePlaying, 0, last))) finish();
    }
}

bool SwapMediaQueueText(SInt32 first, SInt32 second) {
    if (!Valid(first) || !Valid(second)) return false;
    std::swap(gMediaList[size_t(first)], gMediaList[size_t(second)]);
    auto follow = [first, second](SInt32& index) {
        if (index == first)
            index = second;
        else if (index == second)
            index = first;
    };
    follow(currentMoviePlaying);
    follow(gMediaNextToPlay);
    return true;
}

void finishAMovie() {
    if (playingMovie && myMovie) GoToEndOfMovie(myMovie);
}

void killMovies() {
    if (playingMovie || myMovie) CloseCurrentMovie();
    gMediaList.clear();
    currentMoviePlaying = -1;
    gMediaNextToPlay = -1;
}

void InitMovies() {
    playingMovie = false;
    gPlayingMovie = false;
    gPlayingMusic = false;
}
