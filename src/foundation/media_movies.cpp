// Open movies and sounds over the platform's players: opening, starting and stopping, their time and
// their pictures.
#include "foundation/media_movies.h"

#include "foundation/error_dialog.h"
#include "foundation/sound_resource.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A report older than this is not stretched further: the player has stalled, or the clock jumped.
constexpr UInt64 kLongestInterpolationMicroseconds = 1000000;

// Adds the time passed since the player's last report to the position it reported: 2000 ms
// reported 40 ms ago gives 2040. A stopped movie gives the reported position as it is. A known
// duration caps the result.
SInt64 MovieTimeMs(Movie movie) {
    if (!movie || !movie->player) return 0;
    UInt64 reportedAt = 0;
    SInt64 ms = MediaPlayerReportedPosition(movie->player, &reportedAt);
    if (MediaPlayerIsRunning(movie->player)) {
        const UInt64 now = MonotonicMicroseconds();
        // A report stamped later than now counts as fresh; the unsigned subtraction would
        // otherwise wrap to a huge interval.
        const UInt64 since = now > reportedAt ? now - reportedAt : 0;
        ms += SInt64(std::min(since, kLongestInterpolationMicroseconds) / 1000);
        // A new report may lie behind the time already interpolated, so the time holds still until
        // the player catches up.
        ms = std::max(ms, movie->lastTimeMs);
        movie->lastTimeMs = ms;
    }
    const SInt64 duration = MediaPlayerDuration(movie->player);
    // At the end the duration itself is returned, so callers see the exact end even if the last
    // report fell short of it.
    if ((movie->endedByRequest || MediaPlayerAtEnd(movie->player)) && duration > 0) return duration;
    return duration > 0 ? std::min(ms, duration) : ms;
}

// A WAV whose header lies still plays what it holds; the operator is told why its length may be wrong or
// it may end early.
void ReportLyingWaveHeader(const std::string& path) {
    constexpr size_t kHeaderBytes = 4096;
    std::vector<UInt8> head;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file that cannot be measured or read is passed over silently, and only a lying header gets
    // as far as the set below.
    if (error || ReadFileStart(path, kHeaderBytes, head) != noErr || !WaveHeaderLies(head, size)) return;
    // insert yields false for a path already in the set, which limits the message to one for each
    // path.
    if (!gReportedWaveHeaders.insert(path).second) return;
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    DoErrorMessageText(
        Utf8ToMacRoman("The sound file \"" + name +
                       "\" is damaged: its header does not agree with the sound it holds. What "
                       "is there plays, but its length may be shown wrongly and it may end "
                       "early."));
}

} // namespace

// An absolute name ignores the folder, and an empty name stays empty, which OpenMediaMovie then
// answers with fnfErr. "/a" and "/a/" with "b" both give "/a/b".
std::string JoinMediaPath(const std::string& folder, const std::string& name) {
    if (name.empty() || name.front() == '/' || folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Probes the file first and makes a player only when that succeeds. A failed probe hands its own
// code on, while a file that probes well but gets no player gives mediaUnplayableErr. The caller
// owns the result and ends it with DisposeMediaMovie; its box starts empty, so MoviesTask draws
// nothing until one is set.
Movie OpenMediaMovie(const std::string& path, OSErr* err) {
    if (err) *err = noErr;
    if (path.empty()) {
        if (err) *err = fnfErr;
        return nullptr;
    }
    MediaFileInfo info;
    const OSErr probed = ProbeMediaFile(path, &info);
    MediaPlayer player = probed == noErr ? NewMediaPlayer(path) : nullptr;
    if (!player) {
        if (err) *err = probed == noErr ? OSErr(mediaUnplayableErr) : probed;
        return nullptr;
    }
    auto* movie = new MediaMovie;
    movie->player = player;
    movie->path = path;
    movie->info = info;
    // Called only once a player exists, because the message promises that the sound plays.
    ReportLyingWaveHeader(path);
    return movie;
}

void DisposeMediaMovie(Movie movie) {
    if (!movie) return;
    DisposeMediaPlayer(movie->player);
    delete movie;
}

void ReportUnplayableMedia(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    DoErrorMessageText(Utf8ToMacRoman("The file \"" + name + "\" cannot be played."));
}

void StartMovie(Movie movie) {
    if (movie) MediaPlayerStart(movie->player);
}

void StopMovie(Movie movie) {
    if (movie) MediaPlayerStop(movie->player);
}

bool IsMovieRunning(Movie movie) {
    return movie && MediaPlayerIsRunning(movie->player);
}

// No movie counts as done, as does a failed player, so a caller waiting for the end does not wait
// forever.
bool IsMovieDone(Movie movie) {
    return !movie || movie->endedByRequest || MediaPlayerAtEnd(movie->player) ||
           MediaPlayerFailed(movie->player);
}

bool MovieFailed(Movie movie) {
    return movie && MediaPlayerFailed(movie->player);
}

void GoToBeginningOfMovie(Movie movie) {
    SetMovieTimeValue(movie, 0);
}

// Stops the player, moves it to its duration and marks the movie ended, after which IsMovieDone is
// true and MovieTimeMs gives the duration. StartMovie does not clear that mark; SetMovieTimeValue
// does, so rewind before playing again.
void GoToEndOfMovie(Movie movie) {
    if (!movie) return;
    MediaPlayerStop(movie->player);
    const SInt64 duration = MediaPlayerDuration(movie->player);
    MediaPlayerSetPosition(movie->player, duration);
    movie->lastTimeMs = duration;
    // A player only knows it is at its end once it has played there.
    movie->endedByRequest = true;
}

void SetMovieTimeValue(Movie movie, SInt32 time) {
    if (!movie) return;
    // Widened to 64 bits before multiplying, as a large time would overflow 32. 900 units become
    // 900 * 1000 / 600 = 1500 ms.
    const SInt64 ms = SInt64(std::max<SInt32>(time, 0)) * 1000 / kMediaTimeScale;
    MediaPlayerSetPosition(movie->player, ms);
    // Forgets the last time handed out; otherwise MovieTimeMs would hold the time at the old place
    // after a move backward.
    movie->lastTimeMs = -1;
    movie->endedByRequest = false;
}

// Levels beyond 256 count as full and the sign becomes the mute flag: -128 passes 0.5 and muted.
void SetMovieVolume(Movie movie, SInt16 volume) {
    if (movie)
        MediaPlayerSetVolume(movie->player, std::min<SInt16>(std::abs(volume), 256) / 256.0, volume < 0);
}

void MoviesTask(Movie movie, GrafPtr port) {
    if (!movie || !port || movie->box.right <= movie->box.left || movie->box.bottom <= movie->box.top) return;
    // A window shows the new picture at once; a world is copied on by its owner.
    if (MediaPlayerDrawFrame(movie->player, port, movie->box) && GetWindowFromPort(port))
        QDFlushPortBuffer(port, nullptr);
}

void DrawMovieFrameAgain(Movie movie, GrafPtr port) {
    if (!movie || !port || movie->box.right <= movie->box.left || movie->box.bottom <= movie->box.top) return;
    // Told before the draw call, since the player may have no newer picture than the one already
    // drawn.
    MediaPlayerFrameCovered(movie->player);
    MediaPlayerDrawFrame(movie->player, port, movie->box);
}

// 1500 ms gives 900 units. This and SetMovieTimeValue both round down, so a time that was set can
// read back one unit lower: 1 unit becomes 1 ms, which reads as 0.
SInt32 GetMediaTime(Movie movie) {
    return SInt32(std::min<SInt64>(MovieTimeMs(movie) * kMediaTimeScale / 1000, 0x7FFFFFFF));
}

SInt32 GetMediaDuration(Movie movie) {
    if (!movie) return 0;
    return SInt32(std::min<SInt64>(MediaPlayerDuration(movie->player) * kMediaTimeScale / 1000, 0x7FFFFFFF));
}

Rect GetMovieNaturalBounds(Movie movie) {
    if (!movie || !movie->info.hasVideo) return Rect{};
    // Rect takes top, left, bottom, right, so the height comes before the width; both are held to
    // what SInt16 can carry.
    return Rect{0, 0, SInt16(std::min<SInt32>(movie->info.height, 32767)),
                SInt16(std::min<SInt32>(movie->info.width, 32767))};
}

// The background movie shows its kind's built-in picture while the scroll is not running.
PicHandle GetMoviePosterPicture(Movie) {
    return nullptr;
}
