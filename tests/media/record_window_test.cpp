// The record window driving the fake recorder: a recording made, paused and stopped from its buttons, the
// stop at the recorder's limit, the names it refuses, the question before a recording is replaced, and a
// recording never left running when the window closes.
#include "media/record_window.h"

#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "media/media_services.h"
#include "media/media_windows.h"
#include "media/recording.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/timers.h"
#include "scroll/pause.h"
#include "support/dialog_player.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr SInt16 kName = 4, kRecord = 33, kStop = 34, kPause = 35;

class RecordWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        appFile = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        ASSERT_GT(appFile, 0);
        UseFakeClock(1000, 0);
        UseFakeCapture();
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        gOVPaths[kChosenMoviesSlot] = movies.path() + "/";
        gDoRecordVideo = gDoRecordAudio = 1;
        OpenRecordWindow();
        ASSERT_NE(myRecordWindow, nullptr);
        ASSERT_NE(gRecordDialog, nullptr);
    }
    void TearDown() override {
        CloseRecordWindow(0);
        ResetRecording();
        SetFakeCaptureLimit(0);
        SetErrorMessageRecording(false);
        CloseResFile(appFile);
    }
    static void Press(SInt16 item) { MouseInRecordWindow(nullptr, gRecordDialog, Point{}, item); }
    static void Name(const std::string& name) {
        SetMyControlEditText(kRecordWindowReference, gRecordDialog, kName, name.data(), SInt32(name.size()),
                             kMyEditText);
    }
    static bool Checked(SInt16 item) { return GetMyControlChecked(ControlFromItemNum(gRecordDialog, item)); }
    static void Pass(UInt64 microseconds) {
        for (UInt64 done = 0; done < microseconds; done += 25000) {
            AdvanceFakeClockMicroseconds(25000);
            FireDueTimers();
        }
    }
    TempDir movies;
    ResFileRefNum appFile = 0;
};

TEST_F(RecordWindow, RecordPauseAndStopFromTheButtons) {
    Name("");
    Press(kRecord);
    ASSERT_TRUE(gSoundRecordingRunning);
    EXPECT_TRUE(std::filesystem::exists(movies.File("untitled.mov")));
    EXPECT_TRUE(Checked(kRecord));
    Pass(2000000);
    Press(kPause);
    EXPECT_TRUE(myRecordSndPaused);
    EXPECT_TRUE(Checked(kPause));
    Pass(5000000);
    Press(kPause);
    EXPECT_FALSE(myRecordSndPaused);
    Pass(1000000);
    EXPECT_NEAR(double(RecordElapsedTicks()), 180.0, 1.0);
    Press(kStop);
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_TRUE(Checked(kStop));
    EXPECT_EQ(CountFakeCaptures(), 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(RecordWindow, TheRecordersLimitPressesStop) {
    SetFakeCaptureLimit(1000000);
    Name("limit");
    Press(kRecord);
    ASSERT_TRUE(gSoundRecordingRunning);
    Pass(1500000);
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_TRUE(Checked(kStop));
    EXPECT_TRUE(std::filesystem::exists(movies.File("limit.mov")));
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(RecordWindow, NamesLeavingTheMoviesFolderAreRefused) {
    for (const char* name : {"../escape", "sub/take"}) {
        SCOPED_TRACE(name);
        ClearRecordedErrorMessages();
        Name(name);
        Press(kRecord);
        EXPECT_FALSE(gSoundRecordingRunning);
        EXPECT_EQ(RecordedErrorMessages().size(), 1u);
        EXPECT_EQ(CountFakeCaptures(), 0);
    }
}

TEST_F(RecordWindow, AnExistingRecordingIsReplacedOnlyWhenConfirmed) {
    std::ofstream(movies.File("take.mov")) << "keep me";
    for (SInt16 answer : {2, 1}) {
        SCOPED_TRACE(answer == 1 ? "replace" : "cancel");
        Name("take");
        DialogPlayer player({[answer](DialogPtr d) {
            PressDialogItem(d, answer);
            return true;
        }});
        Press(kRecord);
        EXPECT_TRUE(player.Finished());
        EXPECT_EQ(gSoundRecordingRunning, answer == 1);
        if (answer == 2) {
            EXPECT_EQ(std::filesystem::file_size(movies.File("take.mov")), 7u);
        }
    }
    Press(kStop);
    EXPECT_NE(std::filesystem::file_size(movies.File("take.mov")), 7u);
}

TEST_F(RecordWindow, PausingWithTheScrollOnlyWhenSetTo) {
    for (SInt32 follow : {0, 1}) {
        SCOPED_TRACE(follow ? "pause with scroll" : "not following the scroll");
        gRecordPauseWithScroll = follow;
        Name(follow ? "follow1" : "follow0");
        Press(kRecord);
        ASSERT_TRUE(gSoundRecordingRunning);
        PauseOn();
        EXPECT_EQ(myRecordSndPaused, follow == 1);
        EXPECT_EQ(Checked(kPause), follow == 1);
        PauseOff(0);
        EXPECT_FALSE(myRecordSndPaused);
        EXPECT_TRUE(Checked(kRecord));
        Press(kStop);
    }
}

TEST_F(RecordWindow, ClosingTheWindowStopsTheRecording) {
    Name("closing");
    Press(kRecord);
    ASSERT_TRUE(gSoundRecordingRunning);
    CloseRecordWindow(0);
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_EQ(CountFakeCaptures(), 0);
    EXPECT_EQ(gRecordDialog, nullptr);
}

} // namespace
