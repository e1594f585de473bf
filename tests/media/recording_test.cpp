// Recording on the fake recorder under the fake clock: the elapsed time across pauses, the file made and
// finished, the normal stop at the recorder's limit, the stop on a nearly full disk, and a recording left
// open when a new one starts.
#include "media/recording.h"

#include "foundation/error_dialog.h"
#include "media/record_settings.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/media_players.h"
#include "platform/timers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr UInt64 kSecond = 1000000;
// The fake's file: a 15-byte first line, then a byte per recorded millisecond.
constexpr std::uintmax_t kFakeHeader = 15;

class Recording : public ::testing::Test {
  protected:
    void SetUp() override {
        UseFakeClock(1000, 0);
        UseFakeCapture();
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
    }
    void TearDown() override {
        ResetRecording();
        SetFakeCaptureLimit(0);
        SetFakeFreeBytes(SInt64(1) << 40);
        SetFakeCaptureMovies(false);
        SetErrorMessageRecording(false);
    }
    // Lets the fake time pass in timer-sized steps, the record timer firing on the way.
    static void Pass(UInt64 microseconds) {
        for (UInt64 done = 0; done < microseconds; done += 25000) {
            AdvanceFakeClockMicroseconds(std::min<UInt64>(25000, microseconds - done));
            FireDueTimers();
        }
    }
    static std::uintmax_t FileSize(const std::string& path) { return std::filesystem::file_size(path); }
    TempDir dir;
};

TEST_F(Recording, MicrophoneSettingMapsMonotonicallyOntoTheLevel) {
    EXPECT_EQ(MicrophoneGain(0), 0.0);
    EXPECT_EQ(MicrophoneGain(99), 1.0);
    EXPECT_EQ(MicrophoneGain(-5), 0.0);
    EXPECT_EQ(MicrophoneGain(250), 1.0);
    for (SInt32 v = 1; v <= 99; ++v)
        EXPECT_GT(MicrophoneGain(v), MicrophoneGain(v - 1)) << v;
}

TEST_F(Recording, ElapsedTimeLeavesPausesOut) {
    ASSERT_EQ(StartRecordSnd("take.mov", dir.path(), true, true), noErr);
    struct Step {
        const char* what;
        UInt32 ticks;
        int action; // 0 nothing, 1 pause, 2 resume
        UInt32 elapsed;
    } steps[] = {
        {"recording", 60, 0, 60},
        {"pause", 0, 1, 60},
        {"time passes while paused", 30, 0, 60},
        {"a second pause keeps the first one's start", 0, 1, 60},
        {"more time paused", 20, 0, 60},
        {"resume", 0, 2, 60},
        {"recording again", 40, 0, 100},
        {"a resume without a pause changes nothing", 0, 2, 100},
        {"and the clock goes on", 10, 0, 110},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        AdvanceFakeClock(s.ticks);
        if (s.action == 1) PauseRecordSnd(true);
        if (s.action == 2) PauseRecordSnd(false);
        EXPECT_EQ(RecordElapsedTicks(), s.elapsed);
    }
    EXPECT_FALSE(gRecordWindowState.soundPaused);
}

TEST_F(Recording, MakesItsFileAndStopsCleanlyAtTheLimit) {
    SetFakeCaptureLimit(2 * kSecond);
    ASSERT_EQ(StartRecordSnd("take.mov", dir.path(), true, true), noErr);
    const std::string path = dir.File("take.mov");
    EXPECT_EQ(RecordingPath(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(gSoundRecordingRunning);
    // A paused second does not count towards the limit.
    Pass(kSecond);
    PauseRecordSnd(true);
    Pass(kSecond);
    PauseRecordSnd(false);
    Pass(kSecond / 2);
    EXPECT_TRUE(gSoundRecordingRunning);
    Pass(kSecond);
    // The limit is a normal end: stopped by the timer, the file finished, nothing reported.
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_EQ(CountFakeCaptures(), 0);
    EXPECT_EQ(FileSize(path), kFakeHeader + 2000);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_EQ(KeepRecordSndGoing(), 1);
}

TEST_F(Recording, FakeMovieIsARealMovieOfTheRecordedTime) {
    SetFakeCaptureMovies(true);
    ASSERT_EQ(StartRecordSnd("take.mov", dir.path(), true, true), noErr);
    Pass(kSecond);
    PauseRecordSnd(true);
    Pass(kSecond);
    PauseRecordSnd(false);
    Pass(kSecond / 2);
    ASSERT_EQ(FinishRecording(), noErr);
    // A second and a half recorded, the pause left out: fifteen frames of a tenth of a second.
    MediaFileInfo info;
    ASSERT_EQ(ProbeMediaFile(dir.File("take.mov"), &info), noErr);
    EXPECT_TRUE(info.hasVideo);
    EXPECT_EQ(info.width, 320);
    EXPECT_EQ(info.height, 240);
    EXPECT_EQ(info.frameCount, 15);
    EXPECT_NEAR(double(info.durationMs), 1500, 2);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(Recording, StopsWhenTheDiskIsNearlyFull) {
    ASSERT_EQ(StartRecordSnd("take.mov", dir.path(), false, true), noErr);
    SetFakeFreeBytes(kRecordMinFreeBytes);
    EXPECT_EQ(KeepRecordSndGoing(), noErr);
    SetFakeFreeBytes(kRecordMinFreeBytes - 1);
    Pass(kSecond / 10);
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_GT(FileSize(dir.File("take.mov")), kFakeHeader);
}

TEST_F(Recording, ARecordingLeftOpenIsFinishedBeforeTheNextStarts) {
    ASSERT_EQ(StartRecordSnd("first.mov", dir.path(), true, false), noErr);
    Pass(kSecond);
    ASSERT_EQ(StartRecordSnd("second.mov", dir.path(), true, false), noErr);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(CountFakeCaptures(), 1);
    EXPECT_EQ(FileSize(dir.File("first.mov")), kFakeHeader + 1000);
    StopRecordSnd();
    EXPECT_EQ(CountFakeCaptures(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.File("second.mov")));
}

TEST_F(Recording, AFailedStartLeavesNothingRunningAndSaysWhy) {
    FailFakeCaptureStart(captureDeviceErr);
    EXPECT_EQ(StartRecordSnd("take.mov", dir.path(), true, true), captureDeviceErr);
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_EQ(CountFakeCaptures(), 0);
    EXPECT_EQ(KeepRecordSndGoing(), 1);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("no camera or microphone"), std::string::npos);
    // Asked to record neither sound nor video, nothing starts and the operator is told.
    ClearRecordedErrorMessages();
    EXPECT_NE(StartRecordSnd("take.mov", dir.path(), false, false), noErr);
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

// A recording into a folder that is not there yet makes the folder; a start the recorder refuses says why
// in words, not by a number.
TEST_F(Recording, AMissingFolderIsMadeAndAFailedStartGivesItsReason) {
    const std::string folder = dir.File("Movies/Takes");
    ASSERT_EQ(StartRecordSnd("take.mov", folder, false, true), noErr);
    EXPECT_TRUE(std::filesystem::exists(folder + "/take.mov"));
    FinishRecording();

    FailFakeCaptureStart(ioErr);
    EXPECT_EQ(StartRecordSnd("again.mov", folder, false, true), ioErr);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    const std::string& message = RecordedErrorMessages()[0];
    EXPECT_EQ(message.find("error -"), std::string::npos) << message;
    EXPECT_NE(message.find("could not write the file"), std::string::npos) << message;
}

} // namespace
