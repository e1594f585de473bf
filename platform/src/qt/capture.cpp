// Recording over the toolkit's capture session (camera, microphone and recorder), and the fake recorder of
// tests.
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/movie_writer.h"
#include "state_resets.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QCamera>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaRecorder>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

// Records camera and microphone to a file, through a Qt capture session or, after UseFakeCapture,
// through a fake that makes its file from the time elapsed. StartCapture hands the caller a
// record, PauseCapture and IdleCapture work on it, and StopCapture finishes the file and deletes
// the record, so it must not be used afterwards. The fake flag is set at the start and picks the
// path in those later calls, so a running capture keeps its kind when the setting changes. The
// fakes' settings and open records sit in one static object reached through Fakes().
struct CaptureRecord {
    bool fake = false;
    std::string path;
    // A fake's recorded time: what was recorded before the present run, and when the run began.
    UInt64 recordedBefore = 0;
    // Counts only while the capture is not paused; resuming sets it anew.
    UInt64 runStartedAt = 0;
    bool paused = false;
    bool limitReached = false;
    // Declared before the devices and the recorder so that it is destroyed after them; it is given
    // only plain pointers to them.
    std::unique_ptr<QMediaCaptureSession> session;
    std::unique_ptr<QCamera> camera;
    std::unique_ptr<QAudioInput> microphone;
    std::unique_ptr<QMediaRecorder> recorder;
};

namespace {

struct FakeCapture {
    bool inUse = false;
    // In microseconds; 0 means no limit.
    UInt64 limit = 0;
    SInt64 freeBytes = SInt64(1) << 40;
    OSErr failStart = noErr;
    bool movies = false;
    // Not owned: StopCapture deletes a record and takes it out of here.
    std::set<CaptureRecord*> open;
    std::vector<CaptureDevice> cameras, microphones;
    CaptureRequest last;
};
FakeCapture& Fakes() {
    static FakeCapture fakes;
    return fakes;
}

// With 2 s from earlier runs and 1.5 s in the present one the result is 3.5 s, or 3 s if that is
// the limit. While paused, only the earlier runs count.
UInt64 FakeRecorded(const CaptureRecord* c) {
    UInt64 recorded = c->recordedBefore;
    if (!c->paused) recorded += MonotonicMicroseconds() - c->runStartedAt;
    if (Fakes().limit && recorded > Fakes().limit) recorded = Fakes().limit;
    return recorded;
}

// The fake's file: a line naming what is recorded, then one byte per recorded millisecond, written when
// it starts and again when it stops.
bool WriteFakeFile(const CaptureRecord* c) {
    std::FILE* f = std::fopen(c->path.c_str(), "wb");
    if (!f) return false;
    std::fputs("fake recording\n", f);
    // 3,500,000 microseconds give 3500 dots.
    for (UInt64 ms = FakeRecorded(c) / 1000; ms > 0; --ms)
        std::fputc('.', f);
    // Buffered bytes may reach the disk only at the close, so its result decides whether the file
    // was written.
    return std::fclose(f) == 0;
}

// The fake's movie: colour bars with a white band that sweeps across once a second, so playback is seen to
// move, at ten frames a second.
constexpr SInt16 kFakeMovieWidth = 320, kFakeMovieHeight = 240;
// 60 units of 600 a second are a tenth of a second, the same as kFakeFrameMicroseconds; change
// them together.
constexpr SInt32 kFakeFrameUnits = 60, kFakeTimeScale = 600;
constexpr UInt64 kFakeFrameMicroseconds = 100000, kFakeMostFrames = 600;

void DrawFakeFrame(GWorldPtr world, UInt64 frame) {
    static constexpr UInt32 kBars[] = {0xFFC0C0C0, 0xFFC0C000, 0xFF00C0C0, 0xFF00C000,
                                       0xFFC000C0, 0xFFC00000, 0xFF0000C0};
    constexpr SInt32 bars = SInt32(sizeof kBars / sizeof kBars[0]);
    UInt32* pixels = GetPixBaseAddr(world);
    // The step between rows is taken from the world and not from the picture's width, so padded
    // rows are drawn correctly.
    const SInt32 row = GetPixRowBytes(world) / 4;
    // Frame 13 puts the band at 3 * 320 / 10 = 96, covering x from 96 to 127.
    const SInt32 band = SInt32(frame % 10) * kFakeMovieWidth / 10;
    for (SInt32 y = 0; y < kFakeMovieHeight; ++y)
        for (SInt32 x = 0; x < kFakeMovieWidth; ++x)
            pixels[y * row + x] =
                x >= band && x < band + kFakeMovieWidth / 10 ? 0xFFFFFFFF : kBars[x * bars / kFakeMovieWidth];
}

OSErr WriteFakeMovie(const CaptureRecord* c) {
    MovieWriterSettings settings;
    settings.path = c->path;
    settings.width = kFakeMovieWidth;
    settings.height = kFakeMovieHeight;
    settings.timeScale = kFakeTimeScale;
    settings.frameUnits = kFakeFrameUnits;
    OSErr err = noErr;
    MovieWriter writer = OpenMovieWriter(settings, &err);
    if (!writer) return err;
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, kFakeMovieHeight, kFakeMovieWidth};
    if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) != noErr || !world) {
        CloseMovieWriter(writer);
        return memFullErr;
    }
    // 250,000 microseconds give two frames. Even the shortest recording gets one, and the most is
    // 600, a minute's worth.
    const UInt64 frames = std::clamp<UInt64>(FakeRecorded(c) / kFakeFrameMicroseconds, 1, kFakeMostFrames);
    for (UInt64 frame = 0; frame < frames && err == noErr; ++frame) {
        DrawFakeFrame(world, frame);
        err = HandFrameToWriter(writer, world, nullptr, true);
    }
    DisposeGWorld(world);
    // The writer is closed even after a failed frame, and the frame's error is the one returned.
    const OSErr closed = CloseMovieWriter(writer);
    return err != noErr ? err : closed;
}

Capture StartFake(const CaptureRequest& request, OSErr* err) {
    // Kept before the failure test, so LastFakeCaptureRequest also shows a request that was
    // refused.
    Fakes().last = request;
    if (Fakes().failStart != noErr) {
        *err = Fakes().failStart;
        // A set failure is used up by one start; the next one succeeds unless it is set again.
        Fakes().failStart = noErr;
        return nullptr;
    }
    auto* c = new CaptureRecord;
    c->fake = true;
    c->path = request.path;
    // Must be set before WriteFakeFile, which works out the recorded time from it.
    c->runStartedAt = MonotonicMicroseconds();
    if (!WriteFakeFile(c)) {
        delete c;
        *err = ioErr;
        return nullptr;
    }
    Fakes().open.insert(c);
    *err = noErr;
    return c;
}

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// The device of the id among those present, else the default one.
template <typename Device>
Device ChooseDevice(const QList<Device>& present, const Device& fallback, const std::string& id) {
    // An empty id, or one whose device is gone, leads to the fallback.
    for (const Device& device : present)
        if (!id.empty() && device.id().toStdString() == id) return device;
    return fallback;
}

} // namespace

std::vector<CaptureDevice> ListCaptureDevices(CaptureDeviceKind kind) {
    if (Fakes().inUse) return kind == CaptureDeviceKind::kCamera ? Fakes().cameras : Fakes().microphones;
    std::vector<CaptureDevice> devices;
    if (kind == CaptureDeviceKind::kCamera) {
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            devices.push_back({d.id().toStdString(), Utf8(d.description())});
    } else {
        for (const QAudioDevice& d : QMediaDevices::audioInputs())
            devices.push_back({d.id().toStdString(), Utf8(d.description())});
    }
    return devices;
}

Capture StartCapture(const CaptureRequest& request, OSErr* err) {
    OSErr ignored = noErr;
    if (!err) err = &ignored;
    if (Fakes().inUse) return StartFake(request, err);
    auto c = std::make_unique<CaptureRecord>();
    c->path = request.path;
    c->session = std::make_unique<QMediaCaptureSession>();
    if (request.video) {
        const QCameraDevice device =
            ChooseDevice(QMediaDevices::videoInputs(), QMediaDevices::defaultVideoInput(), request.cameraId);
        // A null device means there is not even a default one. Returning here destroys what was
        // built so far.
        if (device.isNull()) {
            *err = captureDeviceErr;
            return nullptr;
        }
        c->camera = std::make_unique<QCamera>(device);
        c->session->setCamera(c->camera.get());
        c->camera->start();
    }
    if (request.audio) {
        const QAudioDevice device = ChooseDevice(QMediaDevices::audioInputs(),
                                                 QMediaDevices::defaultAudioInput(), request.microphoneId);
        if (device.isNull()) {
            *err = captureDeviceErr;
            return nullptr;
        }
        c->microphone = std::make_unique<QAudioInput>(device);
        c->microphone->setVolume(float(request.microphoneGain));
        c->session->setAudioInput(c->microphone.get());
    }
    c->recorder = std::make_unique<QMediaRecorder>();
    c->session->setRecorder(c->recorder.get());
    c->recorder->setOutputLocation(QUrl::fromLocalFile(QString::fromStdString(request.path)));
    c->recorder->record();
    // Catches only errors known by the time record() returns; later ones show up in IdleCapture
    // and StopCapture.
    if (c->recorder->error() != QMediaRecorder::NoError) {
        *err = captureDeviceErr;
        return nullptr;
    }
    *err = noErr;
    return c.release();
}

void PauseCapture(Capture capture, bool paused) {
    // A repeated call must do nothing: a second resume would move a fake's start time and lose
    // what the run had recorded.
    if (!capture || capture->paused == paused) return;
    if (capture->fake) {
        if (paused)
            capture->recordedBefore = FakeRecorded(capture);
        else
            capture->runStartedAt = MonotonicMicroseconds();
    } else if (paused) {
        capture->recorder->pause();
    } else {
        capture->recorder->record();
    }
    // Set last, because FakeRecorded above must still see the capture as running to count the
    // present run.
    capture->paused = paused;
}

OSErr IdleCapture(Capture capture) {
    if (!capture) return paramErr;
    if (capture->fake) {
        if (Fakes().limit && FakeRecorded(capture) >= Fakes().limit) return captureLimitReachedErr;
        return noErr;
    }
    if (capture->recorder->error() != QMediaRecorder::NoError) return captureDeviceErr;
    return noErr;
}

OSErr StopCapture(Capture capture) {
    if (!capture) return noErr;
    OSErr err = noErr;
    if (capture->fake) {
        // Replaces the file written at the start, now with the full recorded time.
        if (!WriteFakeFile(capture)) err = ioErr;
        if (err == noErr && Fakes().movies) err = WriteFakeMovie(capture);
        Fakes().open.erase(capture);
    } else {
        capture->recorder->stop();
        // The file is finished by the recorder's own thread; wait (a few seconds at most) until it is.
        QDeadlineTimer deadline(5000);
        // Events are handled during the wait, so other handlers of the program may run before this
        // call returns.
        while (capture->recorder->recorderState() != QMediaRecorder::StoppedState && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (capture->recorder->error() != QMediaRecorder::NoError) err = captureDeviceErr;
        if (capture->camera) capture->camera->stop();
    }
    delete capture;
    return err;
}

OSErr FolderFreeBytes(const std::string& folder, SInt64* bytes) {
    if (Fakes().inUse) {
        *bytes = Fakes().freeBytes;
        return noErr;
    }
    const QStorageInfo storage(QString::fromStdString(folder));
    // On failure *bytes is left as it was.
    if (!storage.isValid()) return fnfErr;
    *bytes = storage.bytesAvailable();
    return noErr;
}

void UseFakeCapture() {
    Fakes().inUse = true;
}

void SetFakeCaptureLimit(UInt64 microseconds) {
    Fakes().limit = microseconds;
}

void SetFakeCaptureMovies(bool movies) {
    Fakes().movies = movies;
}

void SetFakeFreeBytes(SInt64 bytes) {
    Fakes().freeBytes = bytes;
}

void FailFakeCaptureStart(OSErr err) {
    Fakes().failStart = err;
}

// Fakes started and not yet stopped.
SInt32 CountFakeCaptures() {
    return SInt32(Fakes().open.size());
}

void SetFakeCaptureDevices(CaptureDeviceKind kind, std::vector<CaptureDevice> devices) {
    (kind == CaptureDeviceKind::kCamera ? Fakes().cameras : Fakes().microphones) = std::move(devices);
}

CaptureRequest LastFakeCaptureRequest() {
    return Fakes().last;
}

void ResetFakeCapture() {
    // Recorders still open belong to their owners; the fakes' settings go back to their start.
    const std::set<CaptureRecord*> open = Fakes().open;
    // This also clears inUse, so new captures are real again until UseFakeCapture is called. The
    // open records are put back so that the count stays right until each is stopped.
    Fakes() = FakeCapture{};
    Fakes().open = open;
}
