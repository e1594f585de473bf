// The live camera over the toolkit's capture session and video sink, and the fake camera of tests. The sink
// reports from the capture's own thread; each frame reaches the record through a queued call on the
// program's thread, so the record is only ever touched there.
#include "platform/live_video.h"

#include "qt/video_frame_draw.h"
#include "state_resets.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

// Keeps a camera's newest frame and a count of frames, and draws that frame only when the count,
// the world or the box differs from the last drawing. StartLiveVideo wires a record to the
// toolkit's capture objects or, with fakes in use, enters it in the open set, where
// DeliverFakeLiveVideoFrame finds it. Both kinds raise the same count, so zero means there is
// nothing to draw or measure yet. The caller owns the record until StopLiveVideo.
struct LiveVideoRecord {
    bool fake = false;
    bool paused = false;
    bool failed = false;
    // Frames received, and the one last drawn where.
    UInt64 frames = 0;
    UInt64 drawnFrame = 0;
    GWorldPtr drawnWorld = nullptr;
    Rect drawnBox{};
    VideoScaleCache cache;
    // Receiver of the queued calls: once it is destroyed, those still waiting are dropped.
    std::unique_ptr<QObject> context;
    std::unique_ptr<QMediaCaptureSession> session;
    std::unique_ptr<QCamera> camera;
    std::unique_ptr<QVideoSink> sink;
    QVideoFrame frame;
    // A fake's newest frame: its planes copied, and the view over them.
    std::vector<UInt8> planes[3];
    // Its plane pointers lead into the vectors above and hold only until the next frame is copied.
    VideoFrameView view;
};

namespace {

struct FakeCameras {
    bool inUse = false;
    bool present = true;
    std::set<LiveVideoRecord*> open;
};
FakeCameras& Fakes() {
    static FakeCameras fakes;
    return fakes;
}

// Rows of each plane of a frame: chroma planes of 4:2:0 have half as many.
SInt32 PlaneRows(const VideoFrameView& frame, int plane) {
    const bool halved =
        plane > 0 && (frame.layout == VideoPlaneLayout::kYuv420 || frame.layout == VideoPlaneLayout::kNv12);
    // Rounds up, so an odd height keeps its last chroma row: 5 rows of picture have 3 of chroma.
    return halved ? (frame.height + 1) / 2 : frame.height;
}

// Copies the pixels, so the test may free or reuse its buffers as soon as the call returns.
void CopyFakeFrame(LiveVideoRecord* r, const VideoFrameView& frame) {
    r->view = frame;
    for (int plane = 0; plane < 3; ++plane) {
        r->view.planes[plane] = nullptr;
        if (!frame.planes[plane]) continue;
        const size_t bytes = size_t(std::max(frame.strides[plane], 0)) * size_t(PlaneRows(frame, plane));
        // Assigning can move the vector's storage, so the view's pointer is taken afterwards.
        r->planes[plane].assign(frame.planes[plane], frame.planes[plane] + bytes);
        r->view.planes[plane] = r->planes[plane].data();
    }
    ++r->frames;
}

} // namespace

// Returns null with liveVideoNoCameraErr when no camera can be started; err itself may be null.
LiveVideo StartLiveVideo(OSErr* err) {
    OSErr ignored = noErr;
    if (!err) err = &ignored;
    if (Fakes().inUse) {
        if (!Fakes().present) {
            *err = liveVideoNoCameraErr;
            return nullptr;
        }
        auto* r = new LiveVideoRecord;
        r->fake = true;
        Fakes().open.insert(r);
        *err = noErr;
        return r;
    }
    // Without an application object the toolkit is not asked for devices, and the null device
    // leads to the ordinary no-camera error.
    const QCameraDevice device =
        QCoreApplication::instance() ? QMediaDevices::defaultVideoInput() : QCameraDevice();
    if (device.isNull()) {
        *err = liveVideoNoCameraErr;
        return nullptr;
    }
    // Held by a unique_ptr until the end, so a failed start frees everything made so far.
    auto r = std::make_unique<LiveVideoRecord>();
    r->context = std::make_unique<QObject>();
    r->session = std::make_unique<QMediaCaptureSession>();
    r->camera = std::make_unique<QCamera>(device);
    r->sink = std::make_unique<QVideoSink>();
    r->session->setCamera(r->camera.get());
    r->session->setVideoSink(r->sink.get());
    LiveVideoRecord* record = r.get();
    QObject::connect(
        r->sink.get(), &QVideoSink::videoFrameChanged, r->context.get(),
        [record](const QVideoFrame& frame) {
            // Tested when the queued call runs, so frames already waiting when the pause began are
            // dropped too.
            if (record->paused) return;
            record->frame = frame;
            ++record->frames;
        },
        Qt::QueuedConnection);
    QObject::connect(
        r->camera.get(), &QCamera::errorOccurred, r->context.get(),
        [record](QCamera::Error error, const QString&) {
            if (error != QCamera::NoError) record->failed = true;
        },
        Qt::QueuedConnection);
    // Starts only after both connections are made, so that early frames and errors are not missed.
    r->camera->start();
    // Catches an error known at once; later ones only set failed, which the caller learns through
    // LiveVideoFailed.
    if (r->camera->error() != QCamera::NoError) {
        *err = liveVideoNoCameraErr;
        return nullptr;
    }
    *err = noErr;
    return r.release();
}

// Asking for the state it already has does nothing. The last frame is kept, so a paused video can
// still be drawn into another world or box.
void PauseLiveVideo(LiveVideo video, bool paused) {
    if (!video || video->paused == paused) return;
    video->paused = paused;
    if (video->fake) return;
    if (paused)
        video->camera->stop();
    else
        video->camera->start();
}

// Returns true only when it has drawn. If frame 7 is already in this box of this world, the call
// returns false until frame 8 comes or the place changes.
bool DrawLiveVideoFrame(LiveVideo video, GWorldPtr world, const Rect& box) {
    if (!video || !world || video->frames == 0) return false;
    if (video->drawnFrame == video->frames && video->drawnWorld == world && video->drawnBox == box)
        return false;
    video->drawnFrame = video->frames;
    video->drawnWorld = world;
    video->drawnBox = box;
    if (video->fake) {
        DrawVideoFrame(video->view, world, box, &video->cache);
        return true;
    }
    return DrawQtVideoFrame(video->frame, world, box, &video->cache);
}

bool LiveVideoFailed(LiveVideo video) {
    return video && video->failed;
}

// Gives 0 by 0 until the first frame arrives. Both pointers must be valid, as they are written
// before any check.
void LiveVideoFrameSize(LiveVideo video, SInt32* width, SInt32* height) {
    *width = *height = 0;
    if (!video || video->frames == 0) return;
    if (video->fake) {
        *width = video->view.width;
        *height = video->view.height;
    } else {
        *width = video->frame.width();
        *height = video->frame.height();
    }
}

void StopLiveVideo(LiveVideo video) {
    if (!video) return;
    if (video->fake) {
        // Leaves the open set before the delete, so that later fake deliveries cannot reach a
        // freed record.
        Fakes().open.erase(video);
    } else {
        // Goes first, so that no queued frame or error can run on the record once it is deleted.
        video->context.reset();
        video->camera->stop();
    }
    delete video;
}

// Affects later starts only; a record already open stays the kind it was made.
void UseFakeLiveVideo() {
    Fakes().inUse = true;
}

void SetFakeCameraPresent(bool present) {
    Fakes().present = present;
}

// Each unpaused fake gets a copy of its own; paused ones miss the frame for good.
void DeliverFakeLiveVideoFrame(const VideoFrameView& frame) {
    for (LiveVideoRecord* r : Fakes().open)
        if (!r->paused) CopyFakeFrame(r, frame);
}

void FailFakeLiveVideo() {
    for (LiveVideoRecord* r : Fakes().open)
        r->failed = true;
}

SInt32 CountFakeLiveVideos() {
    return SInt32(Fakes().open.size());
}

void ResetFakeLiveVideo() {
    // Cameras still open belong to their owners; the fakes' settings go back to their start.
    const std::set<LiveVideoRecord*> open = Fakes().open;
    // Replaces the whole state, the open set included, so the set is saved before and put back
    // after; still-open fakes go on being counted and fed.
    Fakes() = FakeCameras{};
    Fakes().open = open;
}
