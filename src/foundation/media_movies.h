// One open movie or sound file as the media see it: a player, the box its pictures go to, and its time in
// units of kMediaTimeScale per second, interpolated between the player's reports.
#pragma once

#include "platform/drawing.h"
#include "platform/media_players.h"
#include "platform/types.h"

#include <set>
#include <string>

// Units of media time per second; a tick is a tenth of that.
constexpr SInt32 kMediaTimeScale = 600;

struct MediaMovie {
    MediaPlayer player = nullptr;
    std::string path;
    MediaFileInfo info;
    // Where its pictures go in the port they are drawn into; empty draws nothing.
    Rect box{};
    // The last time handed out while running, so that a late report cannot move the time backward.
    SInt64 lastTimeMs = -1;
    // Moved to its end on request (the player learns of its end only by playing there).
    bool endedByRequest = false;
};
// An open movie; null for none.
using Movie = MediaMovie*;

// The file joined to its folder ("" or a folder with or without its closing slash).
std::string JoinMediaPath(const std::string& folder, const std::string& name);
// Opens the file stopped at its start; null when it does not play (err says why: fnfErr, mediaUnplayableErr).
Movie OpenMediaMovie(const std::string& path, OSErr* err);
void DisposeMediaMovie(Movie movie);
// Reports, through the error reporter, that the file cannot be played.
void ReportUnplayableMedia(const std::string& path);

void StartMovie(Movie movie);
void StopMovie(Movie movie);
bool IsMovieRunning(Movie movie);
// The movie has played to its end, or its player failed.
bool IsMovieDone(Movie movie);
bool MovieFailed(Movie movie);
void GoToEndOfMovie(Movie movie);
void SetMovieTimeValue(Movie movie, SInt32 time);
// The movie back at its start, for a synchronised script that loops.
void GoToBeginningOfMovie(Movie movie);
// Its current time and its duration, in kMediaTimeScale units.
SInt32 GetMediaTime(Movie movie);
SInt32 GetMediaDuration(Movie movie);
// Its pictures' natural size at 0,0; empty for a sound.
Rect GetMovieNaturalBounds(Movie movie);
// The movie's poster picture, else its picture at the preview time; null when it has neither.
PicHandle GetMoviePosterPicture(Movie movie);
// Volume 256 full, negative muted (the level kept).
void SetMovieVolume(Movie movie, SInt16 volume);
// Gives the movie time: its newest picture drawn into the port at its box.
void MoviesTask(Movie movie, GrafPtr port);
// Draws the movie's present picture into port again, over what was drawn on it (no flush: the caller
// shows its frame whole).
void DrawMovieFrameAgain(Movie movie, GrafPtr port);

// The WAV files already reported as having a header that lies, so a list that plays one again and again
// says it once.
extern std::set<std::string> gReportedWaveHeaders;
