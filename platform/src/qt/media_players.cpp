// Players of movie and sound files over the toolkit's multimedia module, and the fake players of tests.
// The toolkit's players report from their own threads; every report reaches the record through a queued
// call on the program's thread, so the record is only ever touched there. A movie's pictures are the
// exception: each is handed at once to a converting thread of the player's own, which converts it to
// pixels in the box the program last drew the movie in and hands it over ready (ReadyFrames), so that
// drawing a frame on the program's thread is a copy, or, where the frame fills an offscreen world, an
// exchange of the world's pixels for the ready ones. The toolkit's thread that delivers a picture holds
// the player's lock while it does; converting there would keep the program's own calls into the player
// (stopping it, moving it) waiting behind every conversion.
#include "platform/media_players.h"
#include "platform/clock.h"
#include "qt/port_internal.h"
#include "qt/video_frame_draw.h"
#include "state_resets.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QImage>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Frames converted off the program's thread. The program's thread names the box size it draws in; a
// picture that arrives waits as the pending one (a newer one replaces it), and the converting thread
// converts it at that size into an image of its own and swaps it with the ready one under the lock, which
// the program's thread holds while it takes the ready frame: it copies it out, or, when the frame fills an
// offscreen world, exchanges the world's image for it, so that a frame as large as the screen costs the
// step no copy. The world's old image then comes back as the next one converted into; the three images
// (the world's, the ready one and the one being converted) go round without being made again.
struct ReadyFrames {
    std::mutex lock;
    std::condition_variable wake;
    // Under the lock.
    SInt32 boxWidth = 0, boxHeight = 0;
    QVideoFrame pending;
    bool stopping = false;
    QImage ready;
    SInt32 readyWidth = 0, readyHeight = 0;
    // The number of the frame the ready image holds; 0 once it went into a world (the image is then the
    // world's old one, to be converted into).
    UInt64 readyNumber = 0;
    // The converting thread's own.
    QImage converting;
    VideoScaleCache cache;
    UInt64 converted = 0;
};

} // namespace

struct MediaPlayerRecord {
    std::string path;
    MediaFileInfo info;
    bool running = false;
    bool atEnd = false;
    bool failed = false;
    SInt64 reported = 0;
    UInt64 reportedAt = 0;
    // A player timed by the program's own clock (a fake, or a sound with no device to play it on, which
    // the toolkit would not pace): its position at its last start or move, and the clock then.
    bool fake = false;
    bool ownClock = false;
    SInt64 basePosition = 0;
    UInt64 startedAt = 0;
    // The toolkit's player, owned by the context object, which also ends the queued calls' lifetime.
    std::unique_ptr<QObject> context;
    QMediaPlayer* player = nullptr;
    QAudioOutput* audio = nullptr;
    QVideoFrame frame;
    // Frames arrived, and the count, world and box of the last one drawn: a frame is drawn once.
    UInt64 frames = 0;
    UInt64 drawnFrame = 0;
    GWorldPtr drawnWorld = nullptr;
    Rect drawnBox{};
    VideoScaleCache cache;
    // The frames converted off the program's thread, and the number of the last one drawn from there.
    std::shared_ptr<ReadyFrames> ready = std::make_shared<ReadyFrames>();
    std::thread converter;
    UInt64 drawnReady = 0;
};

namespace {

struct FakeMedia {
    bool inUse = false;
    bool soundOutput = true;
    std::map<std::string, MediaFileInfo> files;
    std::set<std::string> failing;
};
FakeMedia& Fakes() {
    static FakeMedia fakes;
    return fakes;
}
// The open fake players; their owners close them, so a reset leaves the list.
std::set<MediaPlayerRecord*>& OpenFakes() {
    static std::set<MediaPlayerRecord*> open;
    return open;
}

SInt64 OwnClockPosition(const MediaPlayerRecord* r) {
    SInt64 at = r->basePosition;
    if (r->running) at += SInt64((MonotonicMicroseconds() - r->startedAt) / 1000);
    return r->info.durationMs > 0 ? std::min(at, r->info.durationMs) : at;
}

void Report(MediaPlayerRecord* r, SInt64 position) {
    r->reported = position;
    r->reportedAt = MonotonicMicroseconds();
}

MediaPlayer NewFakePlayer(const std::string& path) {
    auto found = Fakes().files.find(path);
    if (found == Fakes().files.end() || (!found->second.hasVideo && !found->second.hasAudio)) return nullptr;
    auto* r = new MediaPlayerRecord;
    r->path = path;
    r->info = found->second;
    r->fake = true;
    r->ownClock = true;
    Report(r, 0);
    OpenFakes().insert(r);
    return r;
}

bool ViewFrame(QVideoFrame& frame, VideoFrameView* view);

// Converts a frame that arrived into the box the program last drew in, and hands it over. A frame of a
// layout the converter does not know is left to the program's thread.
void ConvertArrivedFrame(ReadyFrames& frames, QVideoFrame& frame, SInt32 width, SInt32 height) {
    if (width <= 0 || height <= 0) return;
    if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly)) return;
    VideoFrameView view;
    if (ViewFrame(frame, &view)) {
        QImage& into = frames.converting;
        if (into.width() != width || into.height() != height || into.format() != QImage::Format_RGB32)
            into = QImage(width, height, QImage::Format_RGB32);
        if (into.isNull()) {
            frame.unmap();
            return;
        }
        const Rect box{0, 0, SInt16(height), SInt16(width)};
        ConvertVideoFrame(view, reinterpret_cast<UInt32*>(into.bits()), SInt32(into.bytesPerLine()), box, box,
                          &frames.cache);
        frame.unmap();
        std::lock_guard<std::mutex> hold(frames.lock);
        frames.ready.swap(frames.converting);
        frames.readyWidth = width;
        frames.readyHeight = height;
        frames.readyNumber = ++frames.converted;
    } else {
        frame.unmap();
    }
}

// The converting thread: waits for a pending frame, converts it at the box size named then, until the
// player goes.
void ConvertFrames(std::shared_ptr<ReadyFrames> frames) {
    for (;;) {
        QVideoFrame frame;
        SInt32 width = 0, height = 0;
        {
            std::unique_lock<std::mutex> hold(frames->lock);
            frames->wake.wait(hold, [&] { return frames->stopping || frames->pending.isValid(); });
            if (frames->stopping) return;
            std::swap(frame, frames->pending);
            width = frames->boxWidth;
            height = frames->boxHeight;
        }
        ConvertArrivedFrame(*frames, frame, width, height);
    }
}

// On the thread a frame arrives on: it only becomes the pending one. A frame let go is let go outside the
// lock, as giving its pixels back may take the toolkit's own locks.
void FrameArrived(ReadyFrames& frames, const QVideoFrame& frame) {
    QVideoFrame replaced = frame;
    {
        std::lock_guard<std::mutex> hold(frames.lock);
        if (frames.stopping) return;
        std::swap(frames.pending, replaced);
    }
    frames.wake.notify_one();
}

void StopConverting(MediaPlayerRecord* r) {
    if (!r->converter.joinable()) return;
    QVideoFrame dropped;
    {
        std::lock_guard<std::mutex> hold(r->ready->lock);
        r->ready->stopping = true;
        std::swap(r->ready->pending, dropped);
    }
    r->ready->wake.notify_one();
    r->converter.join();
}

void Connect(MediaPlayerRecord* r, QVideoSink* sink) {
    QObject* context = r->context.get();
    QObject::connect(
        r->player, &QMediaPlayer::positionChanged, context, [r](qint64 position) { Report(r, position); },
        Qt::QueuedConnection);
    QObject::connect(
        r->player, &QMediaPlayer::mediaStatusChanged, context,
        [r](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) {
                r->atEnd = true;
                r->running = false;
                Report(r, std::max<SInt64>(r->player->duration(), r->reported));
            } else if (status == QMediaPlayer::InvalidMedia) {
                r->failed = true;
            }
        },
        Qt::QueuedConnection);
    QObject::connect(
        r->player, &QMediaPlayer::errorOccurred, context,
        [r](QMediaPlayer::Error error, const QString&) {
            if (error != QMediaPlayer::NoError) r->failed = true;
        },
        Qt::QueuedConnection);
    if (sink) {
        QObject::connect(
            sink, &QVideoSink::videoFrameChanged, context,
            [r](const QVideoFrame& frame) {
                r->frame = frame;
                ++r->frames;
            },
            Qt::QueuedConnection);
        // On the thread the frame arrives on, which only hands it over; the frames outlive the record while
        // a frame is handed over.
        std::shared_ptr<ReadyFrames> ready = r->ready;
        QObject::connect(
            sink, &QVideoSink::videoFrameChanged, context,
            [ready](const QVideoFrame& frame) { FrameArrived(*ready, frame); }, Qt::DirectConnection);
        r->converter = std::thread(ConvertFrames, r->ready);
    }
}

bool ViewFrame(QVideoFrame& frame, VideoFrameView* view) {
    view->width = frame.width();
    view->height = frame.height();
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        view->layout = VideoPlaneLayout::kYuv420;
        break;
    case QVideoFrameFormat::Format_NV12:
        view->layout = VideoPlaneLayout::kNv12;
        break;
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888:
        view->layout = VideoPlaneLayout::kBgrx32;
        break;
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888:
        view->layout = VideoPlaneLayout::kRgbx32;
        break;
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888:
        view->layout = VideoPlaneLayout::kXrgb32;
        break;
    default:
        return false;
    }
    for (int plane = 0; plane < std::min(frame.planeCount(), 3); ++plane) {
        view->planes[plane] = frame.bits(plane);
        view->strides[plane] = frame.bytesPerLine(plane);
    }
    return true;
}

} // namespace

bool DrawQtVideoFrame(QVideoFrame& frame, GWorldPtr world, const Rect& box, VideoScaleCache* cache) {
    if (!frame.map(QVideoFrame::ReadOnly)) return false;
    VideoFrameView view;
    if (ViewFrame(frame, &view)) {
        DrawVideoFrame(view, world, box, cache);
        frame.unmap();
    } else {
        // A layout the converter does not know goes through the toolkit's own conversion.
        frame.unmap();
        const QImage image = frame.toImage().convertToFormat(QImage::Format_RGB32);
        view.layout = VideoPlaneLayout::kBgrx32;
        view.width = image.width();
        view.height = image.height();
        view.planes[0] = image.constBits();
        view.strides[0] = SInt32(image.bytesPerLine());
        DrawVideoFrame(view, world, box, cache);
    }
    return true;
}

bool MediaSoundOutputAvailable() {
    if (Fakes().inUse) return Fakes().soundOutput;
    return QCoreApplication::instance() && !QMediaDevices::audioOutputs().isEmpty();
}

MediaPlayer NewMediaPlayer(const std::string& path) {
    if (Fakes().inUse) return NewFakePlayer(path);
    MediaFileInfo info;
    if (ProbeMediaFile(path, &info) != noErr || !QCoreApplication::instance()) return nullptr;
    auto* r = new MediaPlayerRecord;
    r->path = path;
    r->info = info;
    if (!info.hasVideo && !MediaSoundOutputAvailable()) {
        // A sound with nowhere to play: the toolkit's player, with no sound output and no pictures to pace
        // it, neither keeps time nor ends. Its time runs on the program's clock instead, as if it were
        // heard, so that music still paces the scroll and times the taps.
        r->ownClock = true;
        Report(r, 0);
        return r;
    }
    r->context = std::make_unique<QObject>();
    r->player = new QMediaPlayer(r->context.get());
    // Without a sound device the sound is left out: the backend's sound output fails without one.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        r->audio = new QAudioOutput(r->context.get());
        r->player->setAudioOutput(r->audio);
    }
    QVideoSink* sink = nullptr;
    if (info.hasVideo) {
        sink = new QVideoSink(r->context.get());
        r->player->setVideoSink(sink);
    }
    Connect(r, sink);
    r->player->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    Report(r, 0);
    return r;
}

void DisposeMediaPlayer(MediaPlayer player) {
    if (!player) return;
    if (player->fake) {
        OpenFakes().erase(player);
    } else if (player->player && !player->ownClock) {
        player->player->stop();
    }
    StopConverting(player);
    delete player;
}

const MediaFileInfo& MediaPlayerInfo(MediaPlayer player) {
    static const MediaFileInfo none;
    return player ? player->info : none;
}

void MediaPlayerStart(MediaPlayer player) {
    if (!player || player->running || player->failed || player->atEnd) return;
    player->running = true;
    if (player->ownClock) {
        player->startedAt = MonotonicMicroseconds();
        Report(player, player->basePosition);
    } else {
        player->player->play();
    }
}

void MediaPlayerStop(MediaPlayer player) {
    if (!player || !player->running) return;
    if (player->ownClock) {
        player->basePosition = OwnClockPosition(player);
        Report(player, player->basePosition);
    } else {
        player->player->pause();
    }
    player->running = false;
}

bool MediaPlayerIsRunning(MediaPlayer player) {
    return player && player->running && !player->failed && !MediaPlayerAtEnd(player);
}

void MediaPlayerSetPosition(MediaPlayer player, SInt64 ms) {
    if (!player) return;
    const SInt64 duration = MediaPlayerDuration(player);
    ms = std::max<SInt64>(ms, 0);
    if (duration > 0) ms = std::min(ms, duration);
    player->atEnd = false;
    if (player->ownClock) {
        player->basePosition = ms;
        player->startedAt = MonotonicMicroseconds();
    } else {
        player->player->setPosition(ms);
        if (player->running) player->player->play();
    }
    Report(player, ms);
}

SInt64 MediaPlayerReportedPosition(MediaPlayer player, UInt64* reportedAtMicroseconds) {
    if (!player) return 0;
    // A fake reports when its test says so; a player on the program's clock knows its position now.
    if (player->ownClock && !player->fake && player->running) Report(player, OwnClockPosition(player));
    if (reportedAtMicroseconds) *reportedAtMicroseconds = player->reportedAt;
    return player->reported;
}

SInt64 MediaPlayerDuration(MediaPlayer player) {
    if (!player) return 0;
    if (!player->fake && player->player)
        return std::max<SInt64>(player->player->duration(), player->info.durationMs);
    return player->info.durationMs;
}

bool MediaPlayerAtEnd(MediaPlayer player) {
    if (!player) return true;
    if (player->ownClock)
        return player->info.durationMs <= 0 || OwnClockPosition(player) >= player->info.durationMs;
    return player->atEnd;
}

bool MediaPlayerFailed(MediaPlayer player) {
    if (!player) return true;
    if (player->fake) return Fakes().failing.count(player->path) != 0;
    return player->failed;
}

void MediaPlayerSetVolume(MediaPlayer player, double volume, bool muted) {
    if (!player || player->ownClock || !player->audio) return;
    player->audio->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    player->audio->setMuted(muted);
}

namespace {

// Whether the player's newest frame is yet to be drawn there; if so it counts as drawn from now on.
bool TakeNewFrame(MediaPlayerRecord* player, GWorldPtr world, const Rect& box) {
    if (player->drawnFrame == player->frames && player->drawnWorld == world && player->drawnBox == box)
        return false;
    player->drawnFrame = player->frames;
    player->drawnWorld = world;
    player->drawnBox = box;
    return true;
}

// A fake movie's frames arrive at its frame rate on the program's clock; frame n is one colour (see
// the header), so that a test can tell which frame a window shows.
bool DrawFakeFrame(MediaPlayerRecord* player, GWorldPtr world, const Rect& box) {
    const MediaFileInfo& info = player->info;
    if (!info.hasVideo || info.frameRateNum <= 0 || info.frameRateDen <= 0) return false;
    player->frames =
        UInt64(OwnClockPosition(player)) * UInt64(info.frameRateNum) / (UInt64(info.frameRateDen) * 1000) + 1;
    if (!TakeNewFrame(player, world, box)) return false;
    const UInt8 pixel[4] = {UInt8(player->frames & 0xFF), UInt8((player->frames >> 8) & 0xFF), 0x80, 0xFF};
    VideoFrameView view;
    view.layout = VideoPlaneLayout::kBgrx32;
    view.width = 1;
    view.height = 1;
    view.planes[0] = pixel;
    view.strides[0] = 4;
    DrawVideoFrame(view, world, box, &player->cache);
    return true;
}

} // namespace

namespace {

// Whether the ready frame fills the world exactly, so that the world may take the ready image for its own.
// A window's image is shown from where the window system reads it and stays the window's.
bool FrameFillsWorld(const ReadyFrames& frames, GWorldPtr world, const Rect& box) {
    const QImage& image = world->image;
    return !world->window && image.format() == frames.ready.format() && ImageX(world, box.left) == 0 &&
           ImageY(world, box.top) == 0 && image.width() == frames.readyWidth &&
           image.height() == frames.readyHeight;
}

void Drawn(MediaPlayerRecord* player, UInt64 number, GWorldPtr world, const Rect& box, bool* drawn) {
    player->drawnReady = number;
    player->drawnWorld = world;
    player->drawnBox = box;
    *drawn = true;
}

// Puts the frame converted off the program's thread into box of the world, when one of the box's size is
// there and is not drawn there yet; false when there is none of that size (nor one of them already in the
// world).
bool DrawReadyFrame(MediaPlayerRecord* player, GWorldPtr world, const Rect& box, bool* drawn) {
    ReadyFrames& frames = *player->ready;
    const SInt32 width = box.right - box.left, height = box.bottom - box.top;
    std::lock_guard<std::mutex> hold(frames.lock);
    frames.boxWidth = width;
    frames.boxHeight = height;
    *drawn = false;
    const bool drawnHere = player->drawnReady != 0 && player->drawnWorld == world && player->drawnBox == box;
    // The frame taken last is the newest there is: it went into this world whole.
    if (frames.readyNumber == 0) return drawnHere;
    if (frames.readyWidth != width || frames.readyHeight != height) return false;
    if (drawnHere && player->drawnReady == frames.readyNumber) return true;
    if (FrameFillsWorld(frames, world, box)) {
        world->image.swap(frames.ready);
        Drawn(player, frames.readyNumber, world, box, drawn);
        frames.readyNumber = 0;
        return true;
    }
    Rect bounds;
    GetPortBounds(world, &bounds);
    UInt32* base = GetPixBaseAddr(world);
    const SInt32 rowBytes = GetPixRowBytes(world);
    const SInt32 top = std::max<SInt32>(box.top, bounds.top),
                 bottom = std::min<SInt32>(box.bottom, bounds.bottom);
    const SInt32 left = std::max<SInt32>(box.left, bounds.left),
                 right = std::min<SInt32>(box.right, bounds.right);
    if (!base || rowBytes <= 0 || top >= bottom || left >= right) return true;
    for (SInt32 y = top; y < bottom; ++y) {
        const auto* from =
            reinterpret_cast<const UInt32*>(frames.ready.constScanLine(y - box.top)) + (left - box.left);
        UInt32* to =
            reinterpret_cast<UInt32*>(reinterpret_cast<UInt8*>(base) + SInt64(y - bounds.top) * rowBytes) +
            (left - bounds.left);
        std::memcpy(to, from, size_t(right - left) * sizeof(UInt32));
    }
    Drawn(player, frames.readyNumber, world, box, drawn);
    return true;
}

} // namespace

bool MediaPlayerDrawFrame(MediaPlayer player, GWorldPtr world, const Rect& box) {
    if (player && player->fake) return DrawFakeFrame(player, world, box);
    if (!player || player->ownClock || !world) return false;
    bool drawn = false;
    if (DrawReadyFrame(player, world, box, &drawn)) return drawn;
    // No frame converted at this size yet (the first, or the box changed): the newest is converted here.
    if (!player->frame.isValid()) return false;
    if (!TakeNewFrame(player, world, box)) return false;
    return DrawQtVideoFrame(player->frame, world, box, &player->cache);
}

void MediaPlayerFrameCovered(MediaPlayer player) {
    if (player) player->drawnWorld = nullptr;
}

void UseFakeMediaPlayers() {
    Fakes().inUse = true;
}

bool FakeMediaPlayersInUse() {
    return Fakes().inUse;
}

void AddFakeMediaFile(const std::string& path, const MediaFileInfo& info) {
    Fakes().files[path] = info;
}

OSErr ProbeFakeMediaFile(const std::string& path, MediaFileInfo* info) {
    auto found = Fakes().files.find(path);
    if (found == Fakes().files.end()) return fnfErr;
    if (!found->second.hasVideo && !found->second.hasAudio) return mediaUnplayableErr;
    if (info) *info = found->second;
    return noErr;
}

void ReportFakeMediaPositions() {
    for (MediaPlayerRecord* r : OpenFakes())
        if (r->running) Report(r, OwnClockPosition(r));
}

void SetFakeSoundOutput(bool available) {
    Fakes().soundOutput = available;
}

void FailFakeMediaFile(const std::string& path) {
    Fakes().failing.insert(path);
}

SInt32 CountFakeMediaPlayers() {
    return SInt32(OpenFakes().size());
}

void ResetFakeMediaPlayers() {
    Fakes() = FakeMedia{};
}
