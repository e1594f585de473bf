// The live video background on the fake camera: frames scaled into its world, pausing and resuming, the
// world refitted to the picture after a rotation, and a missing camera said once.
#include "foundation/error_dialog.h"
#include "media/live_capture.h"
#include "platform/clock.h"
#include "platform/live_video.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_window.h"
#include "session/live_capture_state.h"
#include "session/live_show.h"
#include "session/session_globals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs live capture against a fake camera and checks what was really drawn. A test starts the
// capture, hands over a frame of one colour, calls LiveCaptureUpdate or FixLiveVideoBounds, and
// reads back the middle pixel of gLiveVideoPort. The port, its bounds and the running flag are
// globals shared by the tests, so the fakes go in before a capture starts, and capture and world
// are taken down afterwards.
class LiveVideoBackground : public ::testing::Test {
  protected:
    void SetUp() override {
        UseFakeClock(1000, 0);
        UseFakeLiveVideo();
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        saved = gThePreferences;
    }
    // StopLiveCapture leaves the world in place, so it is disposed separately; otherwise the
    // missing-camera test, which expects a null port, could meet the world of an earlier test.
    void TearDown() override {
        StopLiveCapture();
        DisposeLiveVideoWorld();
        gLivePreferences = saved;
        SetErrorMessageRecording(false);
    }
    // A 4 x 2 camera frame of one colour (0xXXRRGGBB), as 32-bit words in host (little-endian) order.
    static void Deliver(UInt32 color) {
        std::vector<UInt32> pixels(8, color);
        VideoFrameView frame;
        frame.layout = VideoPlaneLayout::kBgrx32; // 0xXXRRGGBB words on this host
        frame.width = 4;
        frame.height = 2;
        frame.planes[0] = reinterpret_cast<const UInt8*>(pixels.data());
        // Four pixels of 4 bytes each, with no padding between rows.
        frame.strides[0] = 16;
        DeliverFakeLiveVideoFrame(frame);
    }
    // Row bytes are divided by 4 to step in 32-bit words, and the mask drops the unused top byte.
    // For the 720 x 480 world this reads row 240, column 360. The index counts from the base
    // address, so the bounds must start at 0, 0.
    static UInt32 Middle() {
        const UInt32* pixels = GetPixBaseAddr(gLiveVideoPort);
        const SInt32 row = GetPixRowBytes(gLiveVideoPort) / 4;
        const Rect& b = gLiveVideoBounds;
        return pixels[((b.top + b.bottom) / 2) * row + (b.left + b.right) / 2] & 0xFFFFFF;
    }
    PrefsRecord saved;
};

TEST_F(LiveVideoBackground, FramesFillTheWorldUntilPausedAndAfterResuming) {
    StartLiveCapture(0, 0);
    ASSERT_TRUE(gLiveCaptureRunning);
    ASSERT_NE(gLiveVideoPort, nullptr);
    EXPECT_EQ(gLiveVideoBounds, (Rect{0, 0, 480, 720})) << "without a picture rectangle: 720 x 480";
    Deliver(0xFF0000);
    LiveCaptureUpdate();
    EXPECT_EQ(Middle(), 0xFF0000u);

    EXPECT_EQ(PauseLiveCapture(true), noErr);
    EXPECT_EQ(PauseLiveCapture(true), noErr) << "pausing a paused capture does nothing";
    Deliver(0x0000FF);
    LiveCaptureUpdate();
    EXPECT_EQ(Middle(), 0xFF0000u) << "a paused camera keeps its picture";

    EXPECT_EQ(PauseLiveCapture(false), noErr);
    EXPECT_EQ(PauseLiveCapture(false), noErr);
    Deliver(0x00FF00);
    LiveCaptureUpdate();
    EXPECT_EQ(Middle(), 0x00FF00u);

    StopLiveCapture();
    EXPECT_EQ(PauseLiveCapture(true), -1);
    EXPECT_EQ(CountFakeLiveVideos(), 0);
    EXPECT_NE(gLiveVideoPort, nullptr) << "the world stays for the next start";
}

TEST_F(LiveVideoBackground, WorldIsRefittedToThePictureTurnedWithTheOutput) {
    StartLiveCapture(0, 0);
    Deliver(0xFF0000);
    gPictureRect = Rect{20, 10, 320, 410};
    gLiveShow.mode = kScrollOn;
    SetPref(gLivePreferences, kPrefRotation, 1);
    FixLiveVideoBounds();
    EXPECT_EQ(gLiveVideoBounds, (Rect{0, 0, 400, 300})) << "a turned output swaps width and height";
    Rect world{};
    GetPortBounds(gLiveVideoPort, &world);
    EXPECT_EQ(world, gLiveVideoBounds);
    // This test never calls LiveCaptureUpdate, so the red has to be there once the refit returns.
    EXPECT_EQ(Middle(), 0xFF0000u) << "the newest frame is drawn again into the new world";

    const GWorldPtr kept = gLiveVideoPort;
    // Still 400 wide and 300 high, only moved, so the turned size remains 300 x 400.
    gPictureRect = Rect{0, 0, 300, 400};
    FixLiveVideoBounds();
    EXPECT_EQ(gLiveVideoPort, kept) << "the same size after turning changes nothing";
    gLiveShow.mode = kScrollOff;
}

TEST_F(LiveVideoBackground, WithoutACameraTheBackgroundHasNoVideoAndSaysSoOnce) {
    SetFakeCameraPresent(false);
    StartLiveCapture(0, 0);
    EXPECT_FALSE(gLiveCaptureRunning);
    EXPECT_EQ(gLiveVideoPort, nullptr);
    EXPECT_EQ(gVideoChannel, nullptr);
    AdvanceFakeClock(600);
    StartLiveCapture(0, 0);
    EXPECT_EQ(GetLiveCaptureSettings(), -1);
    // Two starts and a settings request have found no camera by now, yet only one message may be
    // recorded.
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);

    // A camera plugged in later is found on a later start.
    SetFakeCameraPresent(true);
    AdvanceFakeClock(600);
    StartLiveCapture(0, 0);
    EXPECT_TRUE(gLiveCaptureRunning);
}

TEST_F(LiveVideoBackground, FailingCameraStopsTheCapture) {
    StartLiveCapture(0, 0);
    FailFakeLiveVideo();
    // The failure takes effect by this update, and unlike a missing camera it ends the capture
    // without a message.
    LiveCaptureUpdate();
    EXPECT_FALSE(gLiveCaptureRunning);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
