// The live video background: the camera's picture kept scaled in its own world (gLiveVideoPort), which the
// scroll composes behind the text; started with the background, paused with the scroll, refitted when the
// picture's rectangle changes. Without a camera the background shows without video and says so once.
#include "platform/live_video.h"
#include "foundation/error_dialog.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "foundation/world_making.h"
#include "media/live_capture.h"
#include "media/live_video_state.h"
#include "platform/clock.h"
#include "prefs/prefs_fields.h"
#include "session/live_capture_state.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"

namespace {

// A camera that was not there is asked for again at most this often (ticks), not on every redraw.
constexpr UInt32 kCameraRetryTicks = 300;

// Replaces the world with one of the bounds; false when it cannot be made (the old one is kept).
bool MakeLiveWorld(const Rect& bounds) {
    GWorldPtr world = NewWorld(bounds);
    if (!world) return false;
    if (gLiveVideoPortMadeHere && gLiveVideoPort) DisposeGWorld(gLiveVideoPort);
    gLiveVideoPort = world;
    gLiveVideoPortMadeHere = true;
    // Black until the first frame arrives.
    CGrafPtr port;
    GDHandle device;
    GetGWorld(&port, &device);
    SetGWorld(world, nullptr);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    PaintRect(&bounds);
    SetGWorld(port, device);
    return true;
}

void ReportNoCamera() {
    if (gNoCameraReported) return;
    gNoCameraReported = true;
    DoErrorMessageText("No camera can be used: the background shows without live video");
}

} // namespace

void StartLiveCapture(SInt16, SInt16) {
    StopLiveCapture();
    if (gNoCamera && TickCount() - gNoCameraSince < kCameraRetryTicks) return;
    OSErr err = noErr;
    LiveVideo video = StartLiveVideo(&err);
    if (!video) {
        gNoCamera = true;
        gNoCameraSince = TickCount();
        ReportNoCamera();
        return;
    }
    gNoCamera = false;
    if (EmptyRect(&gLiveVideoBounds)) gLiveVideoBounds = kDefaultLiveBounds;
    Rect world{};
    if (gLiveVideoPort) GetPortBounds(gLiveVideoPort, &world);
    if ((!gLiveVideoPort || !(world == gLiveVideoBounds)) && !MakeLiveWorld(gLiveVideoBounds)) {
        StopLiveVideo(video);
        return;
    }
    gLiveChannel.video = video;
    gVideoChannel = &gLiveChannel;
    gLiveCaptureRunning = true;
    gLiveVideoPaused = false;
    LiveCaptureUpdate();
}

void StopLiveCapture() {
    // The world stays for the next start, which replaces it when its size changed.
    if (gLiveChannel.video) StopLiveVideo(gLiveChannel.video);
    gLiveChannel.video = nullptr;
    gVideoChannel = nullptr;
    gLiveCaptureRunning = false;
    gLiveVideoPaused = false;
}

OSErr PauseLiveCapture(bool pause) {
    if (!gLiveCaptureRunning || !gLiveChannel.video) return -1;
    if (pause == gLiveVideoPaused) return noErr;
    PauseLiveVideo(gLiveChannel.video, pause);
    gLiveVideoPaused = pause;
    return noErr;
}

void ResumeLiveCapture() {
    PauseLiveCapture(false);
}

void LiveCaptureUpdate() {
    if (!gLiveCaptureRunning || gLiveVideoPaused || !gLiveChannel.video) return;
    if (LiveVideoFailed(gLiveChannel.video)) {
        StopLiveCapture();
        return;
    }
    if (gLiveVideoPort) DrawLiveVideoFrame(gLiveChannel.video, gLiveVideoPort, gLiveVideoBounds);
}

void FixLiveVideoBounds() {
    if (!gLiveCaptureRunning) return;
    // The world holds the picture upright; the output turns it with the text.
    const Rect bounds = RotateRect(nullptr, AtOrigin(gPictureRect),
                                   SInt16(-GetPref(gThePreferences, kPrefRotation)), gShow.mode);
    if (EmptyRect(&bounds)) return;
    const SInt16 width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    if (width == gLiveVideoBounds.right - gLiveVideoBounds.left &&
        height == gLiveVideoBounds.bottom - gLiveVideoBounds.top)
        return;
    if (!MakeLiveWorld(bounds)) {
        StopLiveCapture();
        return;
    }
    gLiveVideoBounds = bounds;
    LiveCaptureUpdate();
}

void DisposeLiveVideoWorld() {
    if (gLiveVideoPortMadeHere && gLiveVideoPort) DisposeGWorld(gLiveVideoPort);
    gLiveVideoPort = nullptr;
    gLiveVideoPortMadeHere = false;
    gLiveVideoBounds = Rect{};
}

OSErr GetLiveCaptureSettings() {
    if (!gLiveCaptureRunning) StartLiveCapture(0, 0);
    // The camera's own settings are the desktop's: the capture only has to be running.
    return gLiveCaptureRunning ? OSErr(noErr) : OSErr(-1);
}
