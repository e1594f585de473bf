// The camera and microphone choices: their stored record, the dialogs of the record window's Video… and
// Sound… buttons, the choice kept in the preference file across runs, and the recording made from it.
#include "media/capture_devices.h"

#include "controls/control_records.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/global_lists.h"
#include "foundation/window_references.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "media/recording.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "prefs/prefs_file.h"
#include "support/dialog_player.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests the choice of camera and microphone from the stored bytes to the recording made with it.
// Press and Answer work the record window and its settings dialogs by item number, with a
// DialogPlayer giving the answers while the dialog is up. The choice ends up in the preference
// file; ForgetCaptureChoices drops the copy in memory, so the next GetCaptureChoices has to read
// the file as a new run would. The fake capture devices show which ids a recording asked for.
constexpr SInt16 kVideoSettings = 7, kAudioSettings = 10, kRecord = 33, kStop = 34;
constexpr SInt16 kOk = 1, kCancel = 2, kDefault = 4, kFirstDevice = 5, kMissing = 10;

TEST(CaptureChoicesRecord, ReadsOnlyWholeRecordsOfItsVersion) {
    const CaptureChoices choices{"/dev/video2", "mic.analog-stereo"};
    const std::vector<UInt8> good = FlattenCaptureChoices(choices);
    CaptureChoices read;
    ASSERT_TRUE(UnflattenCaptureChoices(good, &read));
    EXPECT_EQ(read.cameraId, choices.cameraId);
    EXPECT_EQ(read.microphoneId, choices.microphoneId);

    std::vector<UInt8> otherVersion = good;
    // Byte 1 is the low byte of the version, which comes first in the record; the rest stays well
    // formed, so the version alone causes the refusal.
    otherVersion[1] = 2;
    std::vector<UInt8> tooLong = {0, 1, 0x04, 0x01}; // an id of 1,025 bytes
    // Version, length 0x0401 = 1025, then that many letters and a second id of length 0.
    // Everything fits together, so only the limit on an id's length can refuse it.
    tooLong.resize(4 + 1025 + 2, 'x');
    tooLong[4 + 1025] = 0, tooLong[4 + 1025 + 1] = 0;
    // Each of these must be refused as a whole. In the third, the length says 9 while just three
    // bytes follow it.
    const struct {
        const char* what;
        std::vector<UInt8> bytes;
    } bad[] = {
        {"empty", {}},
        {"cut in the second id", std::vector<UInt8>(good.begin(), good.end() - 3)},
        {"length past the end", {0, 1, 0, 9, 'a', 0, 0}},
        {"another version", otherVersion},
        {"an id too long", tooLong},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        // Filled beforehand to show that a refused record leaves the caller's choices as they
        // were.
        CaptureChoices untouched{"keep", "keep"};
        EXPECT_FALSE(UnflattenCaptureChoices(c.bytes, &untouched));
        EXPECT_EQ(untouched.cameraId, "keep");
    }
}

class CaptureDeviceDialogs : public ::testing::Test {
  protected:
    // The application's resource file is opened before the record window and closed after it. The
    // choices are forgotten before the window opens, so none are carried over in memory from an
    // earlier test.
    void SetUp() override {
        appFile = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        ASSERT_GT(appFile, 0);
        // The dialogs are answered in several steps, each on a later pass of the event loop: the clock runs.
        UseRealClock();
        UseFakeCapture();
        SetFakeCaptureDevices(CaptureDeviceKind::kCamera,
                              {{"cam-a", "Desk camera"}, {"cam-b", "Stage camera"}});
        SetFakeCaptureDevices(CaptureDeviceKind::kMicrophone, {{"mic-a", "Headset"}});
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        ForgetCaptureChoices();
        gOVPaths[kChosenMoviesSlot] = movies.path() + "/";
        gRecordWindowState.recordVideo = gRecordWindowState.recordAudio = 1;
        OpenRecordWindow();
        ASSERT_NE(gRecordWindowState.opened.dialog, nullptr);
    }
    void TearDown() override {
        CloseRecordWindow(0);
        ResetRecording();
        ForgetCaptureChoices();
        SetErrorMessageRecording(false);
        CloseResFile(appFile);
    }
    // Hands the item straight to the window's mouse handler; the point is zero because the item
    // number says what was pressed.
    static void Press(SInt16 item) {
        MouseInRecordWindow(nullptr, gRecordWindowState.opened.dialog, Point{}, item);
    }
    // Presses the window's button, then the given items of its dialog in turn.
    static bool Answer(SInt16 button, std::vector<SInt16> items, std::vector<SInt16>* marked = nullptr) {
        std::vector<DialogPlayer::Step> steps;
        for (SInt16 item : items)
            steps.push_back([item, marked](DialogPtr d) {
                if (marked && marked->empty())
                    for (SInt16 n = kDefault; n < kMissing; ++n)
                        marked->push_back(IsDialogItemVisible(d, n) ? GetDialogItemValue(d, n) : -1);
                PressDialogItem(d, item);
                return true;
            });
        // The player has to exist before the button is pressed, since the dialog opens during
        // Press and is answered from these steps.
        DialogPlayer player(std::move(steps));
        Press(button);
        return player.Finished();
    }
    // As members, both directories exist before SetUp and outlast TearDown, so closing the window
    // and resetting the recording still find them.
    TempHome home;
    TempDir movies;
    ResFileRefNum appFile = 0;
};

TEST_F(CaptureDeviceDialogs, AChosenCameraIsKeptAndRecordedFrom) {
    std::vector<SInt16> marked;
    ASSERT_TRUE(Answer(kVideoSettings, {SInt16(kFirstDevice + 1), kOk}, &marked));
    // The default and the two cameras are offered, the default marked; the unused lines are hidden.
    EXPECT_EQ(marked, (std::vector<SInt16>{1, 0, 0, -1, -1, -1}));
    EXPECT_EQ(GetCaptureChoices().cameraId, "cam-b");

    // The next run reads it back from the preference file.
    ForgetCaptureChoices();
    EXPECT_EQ(GetCaptureChoices().cameraId, "cam-b");
    EXPECT_EQ(GetCaptureChoices().microphoneId, "");

    Press(kRecord);
    ASSERT_TRUE(gSoundRecordingRunning);
    // The recording must ask for the stored camera, while the microphone, which nobody chose,
    // keeps its default.
    EXPECT_EQ(LastFakeCaptureRequest().cameraId, "cam-b");
    EXPECT_EQ(LastFakeCaptureRequest().microphoneId, "");
    Press(kStop);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(CaptureDeviceDialogs, CancelKeepsTheChoiceAndTheDefaultCanBeChosenAgain) {
    ASSERT_TRUE(Answer(kAudioSettings, {kFirstDevice, kOk}));
    ASSERT_EQ(GetCaptureChoices().microphoneId, "mic-a");
    // Marks the default but leaves by Cancel, so the stored microphone must survive. The same
    // press followed by OK then drops it.
    ASSERT_TRUE(Answer(kAudioSettings, {kDefault, kCancel}));
    EXPECT_EQ(GetCaptureChoices().microphoneId, "mic-a");
    ASSERT_TRUE(Answer(kAudioSettings, {kDefault, kOk}));
    EXPECT_EQ(GetCaptureChoices().microphoneId, "");
}

TEST_F(CaptureDeviceDialogs, ADeviceGoneIsNamedAndKeptUntilAnotherIsChosen) {
    ASSERT_TRUE(Answer(kVideoSettings, {kFirstDevice, kOk}));
    // Takes the chosen camera away after it was stored, as if it had been unplugged between two
    // visits to the dialog.
    SetFakeCaptureDevices(CaptureDeviceKind::kCamera, {{"cam-b", "Stage camera"}});
    std::string missing;
    std::vector<DialogPlayer::Step> steps{[&](DialogPtr d) {
        missing = ItemTextOf(d, kMissing);
        // No line stands for the lost camera, so the default is marked. OK without touching a
        // device line must still not overwrite the stored id.
        EXPECT_EQ(GetDialogItemValue(d, kDefault), 1);
        PressDialogItem(d, kOk);
        return true;
    }};
    DialogPlayer player(std::move(steps));
    Press(kVideoSettings);
    ASSERT_TRUE(player.Finished());
    EXPECT_NE(missing.find("cam-a"), std::string::npos);
    EXPECT_EQ(GetCaptureChoices().cameraId, "cam-a");
}

TEST_F(CaptureDeviceDialogs, TheSettingsEndARunningRecordingFirst) {
    Press(kRecord);
    ASSERT_TRUE(gSoundRecordingRunning);
    // The dialog is cancelled, yet the recording has ended: pressing the button stops it, whatever
    // the answer is.
    ASSERT_TRUE(Answer(kVideoSettings, {kCancel}));
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_EQ(CountFakeCaptures(), 0);
}

TEST_F(CaptureDeviceDialogs, ADamagedRecordIsReportedOnceAndTheDefaultsAreUsed) {
    // Lets DoOpenPreferences create the preference file, which may not exist yet.
    gMakeIfDontExist = true;
    const ResFileRefNum prefs = DoOpenPreferences(nullptr);
    ASSERT_NE(prefs, -1);
    // AddResource writes to the current resource file, so the preference file has to be made
    // current first.
    UseResFile(prefs);
    // Three bytes: a correct version 1, then half of the two-byte length of the first id. The
    // record is cut short, not of another version.
    Handle damaged = NewHandle(3);
    (*damaged)[0] = 0, (*damaged)[1] = 1, (*damaged)[2] = 0;
    Str255 name;
    SetPString(name, "damaged");
    AddResource(damaged, kCaptureChoicesType, kCaptureChoicesID, name);
    WriteResource(damaged);
    ReleaseResource(damaged);
    // Closed before the choices are read, so that the reading below opens the file itself.
    ASSERT_EQ(DoClosePreferences(prefs), noErr);

    EXPECT_EQ(GetCaptureChoices().cameraId, "");
    EXPECT_EQ(GetCaptureChoices().microphoneId, "");
    // The choices were asked for twice, yet there is one message: the damage is reported at the
    // first reading and not again.
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

} // namespace
