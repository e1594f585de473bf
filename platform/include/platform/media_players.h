// Playing movie and sound files: a quick look at a file to learn whether it plays, its natural size and
// its duration, and players that play one file each, their newest video frame drawn into a world on
// request. Tests use fake players instead, whose files exist only in the fake's list and whose time moves
// with the (fake) clock.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

#include <string>
#include <vector>

struct MediaFileInfo {
    bool hasVideo = false;
    bool hasAudio = false;
    // The pictures' natural size; 0 without video.
    SInt32 width = 0;
    SInt32 height = 0;
    // Milliseconds; 0 when the file does not say.
    SInt64 durationMs = 0;
    // The video's frames as its container counts them, its time base (num / den seconds) and its
    // average frame rate (num / den per second); 0 when the file does not say.
    SInt64 frameCount = 0;
    SInt32 timeBaseNum = 0, timeBaseDen = 0;
    SInt32 frameRateNum = 0, frameRateDen = 0;
};

enum : OSErr { mediaUnplayableErr = -2048 };

// Reads the file's header and first packets: noErr when it holds a stream that can be decoded, with what
// it is in info; mediaUnplayableErr (or fnfErr for a file that is not there) otherwise.
OSErr ProbeMediaFile(const std::string& path, MediaFileInfo* info);
// The same over bytes in memory.
OSErr ProbeMediaBytes(const UInt8* data, size_t size, MediaFileInfo* info);

struct MediaPlayerRecord;
using MediaPlayer = MediaPlayerRecord*;

// A stopped player at the start of the file; null when the file does not probe as playable. A sound file
// with no sound device to play on keeps its time on the program's clock.
MediaPlayer NewMediaPlayer(const std::string& path);
void DisposeMediaPlayer(MediaPlayer player);
// There is a device that sound can be played on (while the fakes are in use: as SetFakeSoundOutput says).
bool MediaSoundOutputAvailable();
const MediaFileInfo& MediaPlayerInfo(MediaPlayer player);
void MediaPlayerStart(MediaPlayer player);
void MediaPlayerStop(MediaPlayer player);
bool MediaPlayerIsRunning(MediaPlayer player);
// Moves to the time (milliseconds, clamped to the file) and clears the at-end state.
void MediaPlayerSetPosition(MediaPlayer player, SInt64 ms);
// The position the player last reported (milliseconds) and the monotonic microseconds when it did;
// players report a few times a second, so callers interpolate between reports.
SInt64 MediaPlayerReportedPosition(MediaPlayer player, UInt64* reportedAtMicroseconds);
SInt64 MediaPlayerDuration(MediaPlayer player);
// The file has played to its end.
bool MediaPlayerAtEnd(MediaPlayer player);
// The player met an error after opening (a damaged stream, a lost device); it plays no more.
bool MediaPlayerFailed(MediaPlayer player);
// Volume 0..1; muted keeps the level.
void MediaPlayerSetVolume(MediaPlayer player, double volume, bool muted);
// Draws the newest video frame scaled into box of the world; false when there was nothing new to draw (no
// frame yet, or this frame already drawn there).
bool MediaPlayerDrawFrame(MediaPlayer player, GWorldPtr world, const Rect& box);
// The frame drawn last was drawn over: the next MediaPlayerDrawFrame draws it again.
void MediaPlayerFrameCovered(MediaPlayer player);

// ---- Video frames into worlds ----

// One decoded picture as the player hands it over: planar 4:2:0 (Y, U, V; video range), 4:2:0 with
// interleaved chroma (Y, UV), or 32-bit pixels named by their bytes in memory (X is unused or alpha),
// rows `stride` bytes apart.
enum class VideoPlaneLayout : UInt8 { kYuv420, kNv12, kBgrx32, kRgbx32, kXrgb32 };
struct VideoFrameView {
    VideoPlaneLayout layout = VideoPlaneLayout::kBgrx32;
    SInt32 width = 0;
    SInt32 height = 0;
    const UInt8* planes[3] = {};
    SInt32 strides[3] = {};
};
// What converting keeps between frames so that a frame of the same size into the same box allocates
// nothing: the source column and row of each pixel of the box.
struct VideoScaleCache {
    SInt32 width = 0, height = 0, boxWidth = 0, boxHeight = 0;
    std::vector<SInt32> columns, rows;
};
// Converts the frame to the world's pixels, scaled (nearest pixel) into box, clipped to the world.
void DrawVideoFrame(const VideoFrameView& frame, GWorldPtr world, const Rect& box, VideoScaleCache* cache);
// The same into 32-bit pixels of any memory: rows rowBytes apart covering bounds. Safe on any thread with
// a cache of its own.
void ConvertVideoFrame(const VideoFrameView& frame, UInt32* base, SInt32 rowBytes, const Rect& bounds,
                       const Rect& box, VideoScaleCache* cache);

// ---- The fake players of tests ----

// From now on players are fakes: only files added with AddFakeMediaFile open (and probe), and a running
// player's time moves with MonotonicMicroseconds. Ended by ResetPlatformState. A fake with video and a
// frame rate has its frames arrive at that rate from time 0 on; frame n (counted from 1) is drawn all in
// the colour red 0x80, green n >> 8 & 0xFF, blue n & 0xFF.
void UseFakeMediaPlayers();
bool FakeMediaPlayersInUse();
// A file with neither video nor audio is there but does not play.
void AddFakeMediaFile(const std::string& path, const MediaFileInfo& info);
// What ProbeMediaFile answers while the fakes are in use: fnfErr for a file never added.
OSErr ProbeFakeMediaFile(const std::string& path, MediaFileInfo* info);
// Every running fake player reports its present position, as a real one does a few times a second.
void ReportFakeMediaPositions();
// Whether the fakes have a sound device to play on; they have one until told otherwise.
void SetFakeSoundOutput(bool available);
// The fake players of that file meet an error.
void FailFakeMediaFile(const std::string& path);
// How many fake players are open.
SInt32 CountFakeMediaPlayers();
