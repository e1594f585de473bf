// Players of movie and sound files over the toolkit's multimedia module, and the fake players of tests.
// The toolkit's players report from their own threads; every report reaches the record through a queued
// call on the program's thread, so the record is only ever touched there.
#include "platform/media_players.h"
#include "platform/clock.h"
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
#include <map>
#include <memory>
#include <set>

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
    if (sink)
        QObject::connect(
            sink, &QVideoSink::videoFrameChanged, context,
            [r](const QVideoFrame& frame) {
                r->frame = frame;
                ++r->frames;
            },
            Qt::QueuedConnection);
}

} // namespace

namespace {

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

bool MediaPlayerDrawFrame(MediaPlayer player, GWorldPtr world, const Rect& box) {
    if (player && player->fake) return DrawFakeFrame(player, world, box);
    if (!player || player->ownClock || !player->frame.isValid()) return false;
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
