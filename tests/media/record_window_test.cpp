// The record window driving the fake recorder: a recording made, paused and stopped from its buttons, the
// stop at the recorder's limit, the names it refuses, the question before a recording is replaced, and a
// recording never left running when the window closes.
#include "media/record_window.h"

#include "controls/control_layout.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "media/light_trigger.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "media/record_window_parts.h"
#include "media/recording.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/live_video.h"
#include "platform/media_players.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/pause.h"
#include "support/dialog_player.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Opens a real record window over a fake clock and a fake recorder, so time moves only when a test
// says so. The movies folder is a member and so is still there while TearDown stops whatever is
// running.
class RecordWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        appFile = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        ASSERT_GT(appFile, 0);
        UseFakeClock(1000, 0);
        UseFakeCapture();
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        // Recordings go into this test's own folder. The path needs its closing slash, as file
        // names are added straight to it.
        gOVPaths[kChosenMoviesSlot] = movies.path() + "/";
        // With both off, Record would watch the light and record nothing, so both are switched on
        // before the window opens.
        gRecordWindowState.recordVideo = gRecordWindowState.recordAudio = 1;
        OpenRecordWindow();
        ASSERT_NE(gRecordWindowState.opened.window, nullptr);
        ASSERT_NE(gRecordWindowState.opened.dialog, nullptr);
    }
    void TearDown() override {
        // Closing comes first, as it stops a recording a test left running. The limit is set back
        // so that it can't end a recording in a later test.
        CloseRecordWindow(0);
        ResetRecording();
        SetFakeCaptureLimit(0);
        SetErrorMessageRecording(false);
        CloseResFile(appFile);
    }
    // Hands the item number straight to the window's click handler, with no event and an empty
    // point, so these tests don't depend on where an item is drawn.
    static void Press(SInt16 item) {
        MouseInRecordWindow(nullptr, gRecordWindowState.opened.dialog, Point{}, item);
    }
    static void Name(const std::string& name) {
        SetMyControlEditText(kRecordWindowReference, gRecordWindowState.opened.dialog, kRecordNameItem,
                             name.data(), SInt32(name.size()), kMyEditText);
    }
    static bool Checked(SInt16 item) {
        return GetMyControlChecked(ControlFromItemNum(gRecordWindowState.opened.dialog, item));
    }
    // Moves the clock in steps of 25 milliseconds and fires the due timers after each one, so
    // repeating timers run at their times and not once after a long jump. A time that isn't a
    // whole number of steps is rounded up; 1500000 takes 60 steps.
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
    // An empty name isn't refused: the recording is made as "untitled.mov".
    Name("");
    Press(kRecordRecordItem);
    ASSERT_TRUE(gSoundRecordingRunning);
    EXPECT_TRUE(std::filesystem::exists(movies.File("untitled.mov")));
    EXPECT_TRUE(Checked(kRecordRecordItem));
    Pass(2000000);
    Press(kRecordPauseItem);
    EXPECT_TRUE(gRecordWindowState.soundPaused);
    EXPECT_TRUE(Checked(kRecordPauseItem));
    Pass(5000000);
    Press(kRecordPauseItem);
    EXPECT_FALSE(gRecordWindowState.soundPaused);
    Pass(1000000);
    // Two seconds before the pause and one after it make three, or 180 ticks at sixty a second.
    // The five seconds spent paused must not count; with them the answer would be 480.
    EXPECT_NEAR(double(RecordElapsedTicks()), 180.0, 1.0);
    Press(kRecordStopItem);
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_TRUE(Checked(kRecordStopItem));
    EXPECT_EQ(CountFakeCaptures(), 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(RecordWindow, TheRecordersLimitPressesStop) {
    // The limit is one second and the test lets one and a half pass, so the recorder ends the
    // recording with no button pressed.
    SetFakeCaptureLimit(1000000);
    Name("limit");
    Press(kRecordRecordItem);
    ASSERT_TRUE(gSoundRecordingRunning);
    Pass(1500000);
    EXPECT_FALSE(gSoundRecordingRunning);
    // The window has to follow the recorder: Stop shows as pressed and the limit isn't reported as
    // an error.
    EXPECT_TRUE(Checked(kRecordStopItem));
    EXPECT_TRUE(std::filesystem::exists(movies.File("limit.mov")));
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(RecordWindow, NamesLeavingTheMoviesFolderAreRefused) {
    // One name climbs out of the folder and the other goes into a folder below it. Both contain a
    // slash, and both are refused with one message before the recorder is started.
    for (const char* name : {"../escape", "sub/take"}) {
        SCOPED_TRACE(name);
        ClearRecordedErrorMessages();
        Name(name);
        Press(kRecordRecordItem);
        EXPECT_FALSE(gSoundRecordingRunning);
        EXPECT_EQ(RecordedErrorMessages().size(), 1u);
        EXPECT_EQ(CountFakeCaptures(), 0);
    }
}

TEST_F(RecordWindow, AnExistingRecordingIsReplacedOnlyWhenConfirmed) {
    std::ofstream(movies.File("take.mov")) << "keep me";
    // Cancel comes first, while the old file is still there to be asked about again. The other
    // order would have replaced it already.
    for (SInt16 answer : {2, 1}) {
        SCOPED_TRACE(answer == 1 ? "replace" : "cancel");
        Name("take");
        // The player has to exist before the button is pressed, because the question is asked and
        // answered inside that press. Item 1 replaces and item 2 cancels.
        DialogPlayer player({[answer](DialogPtr d) {
            PressDialogItem(d, answer);
            return true;
        }});
        Press(kRecordRecordItem);
        EXPECT_TRUE(player.Finished());
        EXPECT_EQ(gSoundRecordingRunning, answer == 1);
        if (answer == 2) {
            // Seven bytes is the length of "keep me", so the cancelled press left the old file
            // alone.
            EXPECT_EQ(std::filesystem::file_size(movies.File("take.mov")), 7u);
        }
    }
    // The second pass leaves a recording running, so it is stopped before the file's size is
    // looked at.
    Press(kRecordStopItem);
    EXPECT_NE(std::filesystem::file_size(movies.File("take.mov")), 7u);
}

TEST_F(RecordWindow, PausingWithTheScrollOnlyWhenSetTo) {
    for (SInt32 follow : {0, 1}) {
        SCOPED_TRACE(follow ? "pause with scroll" : "not following the scroll");
        gRecordWindowState.pauseWithScroll = follow;
        // Each pass uses a name of its own. The same one twice would bring up the question about
        // replacing a file, and nothing here answers it.
        Name(follow ? "follow1" : "follow0");
        Press(kRecordRecordItem);
        ASSERT_TRUE(gSoundRecordingRunning);
        PauseOn();
        EXPECT_EQ(gRecordWindowState.soundPaused, follow == 1);
        EXPECT_EQ(Checked(kRecordPauseItem), follow == 1);
        // Letting the scroll go on resumes a recording that followed it and changes nothing for
        // one that didn't. Either way Record shows as pressed afterwards.
        PauseOff(0);
        EXPECT_FALSE(gRecordWindowState.soundPaused);
        EXPECT_TRUE(Checked(kRecordRecordItem));
        Press(kRecordStopItem);
    }
}

TEST_F(RecordWindow, ClosingTheWindowStopsTheRecording) {
    Name("closing");
    Press(kRecordRecordItem);
    ASSERT_TRUE(gSoundRecordingRunning);
    // TearDown closes the window once more, so closing must also work when it is closed already.
    CloseRecordWindow(0);
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_EQ(CountFakeCaptures(), 0);
    EXPECT_EQ(gRecordWindowState.opened.dialog, nullptr);
}

// The title is a Pascal string inside the control's record. It is copied out, so the result
// doesn't change when the title does.
std::string TitleOf(SInt16 item) {
    return std::string(PStringView(ControlFromItemNum(gRecordWindowState.opened.dialog, item)->title));
}

bool Shown(SInt16 item) {
    return !(ControlFromItemNum(gRecordWindowState.opened.dialog, item)->kind & kMyKindHidden);
}

TEST_F(RecordWindow, ASecondTranslucencyClickSoonAfterHidesTheWindow) {
    // The first click makes the window half transparent and starts a countdown, and the button's
    // title says what a second click would do.
    Press(kRecordTranslucentItem);
    EXPECT_TRUE(gRecordWindowState.translucency.on);
    EXPECT_FLOAT_EQ(GetWindowAlpha(gRecordWindowState.opened.window), 0.5f);
    EXPECT_EQ(TitleOf(kRecordTranslucentItem), "Click again to hide");
    // One tick short of the thirty that end the countdown, so the next click still counts as the
    // second of a pair.
    for (int tick = 0; tick < 29; ++tick)
        RecordWindowTick();
    Press(kRecordTranslucentItem);
    EXPECT_FALSE(IsWindowVisible(gRecordWindowState.opened.window));
    EXPECT_TRUE(gRecordWindowState.translucency.hidden);
    EXPECT_TRUE(gRecordWindowState.translucency.on) << "hiding keeps the translucency";
    EXPECT_EQ(TitleOf(kRecordTranslucentItem), "Translucent");
    // The window command shows it again, as it was.
    OpenRecordWindow();
    // Showing the window again keeps it translucent but doesn't start a new countdown, which is
    // why the next click switches the translucency off.
    EXPECT_TRUE(IsWindowVisible(gRecordWindowState.opened.window));
    EXPECT_FALSE(gRecordWindowState.translucency.hidden);
    EXPECT_FLOAT_EQ(GetWindowAlpha(gRecordWindowState.opened.window), 0.5f);

    // Once the countdown has run out a click switches the translucency off instead.
    Press(kRecordTranslucentItem);
    EXPECT_FALSE(gRecordWindowState.translucency.on);
    Press(kRecordTranslucentItem);
    // The full thirty ticks bring the wait to 0 and the title back to "Translucent", while the
    // button stays checked. The click that follows makes the window opaque and doesn't hide it.
    for (int tick = 0; tick < 30; ++tick)
        RecordWindowTick();
    EXPECT_EQ(gRecordWindowState.translucency.wait, 0);
    EXPECT_TRUE(Checked(kRecordTranslucentItem));
    EXPECT_EQ(TitleOf(kRecordTranslucentItem), "Translucent");
    Press(kRecordTranslucentItem);
    EXPECT_TRUE(IsWindowVisible(gRecordWindowState.opened.window));
    EXPECT_FALSE(gRecordWindowState.translucency.on);
    EXPECT_FLOAT_EQ(GetWindowAlpha(gRecordWindowState.opened.window), 1.0f);
}

TEST_F(RecordWindow, ClosingAPanelHidesItsItemsAndFitsTheWindow) {
    // With the cue light off its place buttons are hidden even in an open panel, which the check
    // on reopening relies on.
    gRecordWindowState.showCueLight = 0;
    const auto height = [] {
        Rect content;
        GetWindowBounds(gRecordWindowState.opened.window, kWindowContentRgn, &content);
        return RectHeight(content);
    };
    const SInt16 open = height();
    EXPECT_EQ(open, GetRecordWindowControlsHeight());
    // The Record button lies below the settings, so the distance it moves up shows how much room
    // the closed panel gave back.
    const SInt16 recordTop =
        MyControlPlace(ControlFromItemNum(gRecordWindowState.opened.dialog, kRecordRecordItem)).top;

    Press(kRecordSettingsPanelItem);
    for (SInt16 item : {kRecordNameItem, kRecordVideoSettingsItem, kRecordSpeakerSliderItem})
        EXPECT_FALSE(Shown(item)) << item;
    const SInt16 settingsDrop =
        SInt16(recordTop -
               MyControlPlace(ControlFromItemNum(gRecordWindowState.opened.dialog, kRecordRecordItem)).top);
    EXPECT_GT(settingsDrop, 150);
    // The window must shrink by exactly the distance the button moved, or it would leave a gap or
    // cut off its lowest items.
    EXPECT_EQ(height(), open - settingsDrop);

    Press(kRecordMonitorTitleItem);
    EXPECT_FALSE(Shown(kRecordMonitorItem));
    EXPECT_LT(height(), open - settingsDrop);
    // The window's real height has to agree with the computed one after every change, here with
    // both panels closed.
    EXPECT_EQ(height(), GetRecordWindowControlsHeight());

    // Reopened, the settings show again, but the cue light's places only with the light on.
    Press(kRecordSettingsPanelItem);
    Press(kRecordMonitorTitleItem);
    // Opening both panels again must bring back the exact first height. Any rounding or missed
    // item would otherwise add up with each click.
    EXPECT_EQ(height(), open);
    EXPECT_TRUE(Shown(kRecordNameItem));
    EXPECT_TRUE(Shown(kRecordFoldersItem));
    EXPECT_FALSE(Shown(kRecordTopLeftPlaceItem));
    EXPECT_TRUE(Shown(kRecordMonitorItem));
    EXPECT_EQ(MyControlPlace(ControlFromItemNum(gRecordWindowState.opened.dialog, kRecordRecordItem)).top,
              recordTop);
}

// A click on a setting's item changes the window's record, the preference that keeps it and what the item
// shows together; the check boxes flip back on a second click, the size steps round its three.
TEST_F(RecordWindow, SettingsClickedChangeTheRecordThePreferenceAndTheItem) {
    // Ties each check box to the field of the window's record it changes and to the preference
    // that stores it, so one loop can check that all three agree.
    const struct {
        SInt16 item;
        SInt32* setting;
        PrefShort field;
    } boxes[] = {
        {kRecordVideoItem, &gRecordWindowState.recordVideo, kPrefRecordVideo},
        {kRecordAudioItem, &gRecordWindowState.recordAudio, kPrefRecordAudio},
        {kRecordSyncItem, &gRecordWindowState.syncWithText, kPrefRecordSyncWithText},
        {kRecordPauseWithScrollItem, &gRecordWindowState.pauseWithScroll, kPrefRecordPauseWithScroll},
        {kRecordWithoutHoggingItem, &gRecordWindowState.withoutHogging, kPrefRecordWithoutHogging},
        {kRecordStopAtClickItem, &gRecordWindowState.untilMouseClick, kPrefRecordUntilMouseClick},
        {kRecordCueLightItem, &gRecordWindowState.showCueLight, kPrefRecordShowCueLight},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.item);
        const bool was = *box.setting != 0;
        // Two clicks, first to the opposite and then back, so each setting ends as it was found
        // and doesn't affect the next box.
        for (const bool now : {!was, was}) {
            Press(box.item);
            EXPECT_EQ(*box.setting != 0, now);
            EXPECT_EQ(GetPref(gThePreferences, box.field) != 0, now);
            EXPECT_EQ(Checked(box.item), now);
        }
    }
    // Starting from 1, the clicks give 2, then 0, then 1, so the step past the last size wraps
    // round to the first.
    gRecordWindowState.size = 1;
    for (const SInt32 size : {2, 0, 1}) {
        Press(kRecordSizeItem);
        EXPECT_EQ(gRecordWindowState.size, size);
        EXPECT_EQ(GetPref(gThePreferences, kPrefRecordSize), size);
    }
    Press(kRecordBottomLeftPlaceItem);
    // The stored position is the item's index in kPositionItems. Looking it up here keeps the test
    // right if that list is put in another order, but a changed order would alter what a saved
    // preference means.
    const SInt16 bottomLeft =
        SInt16(std::find(std::begin(record_window::kPositionItems), std::end(record_window::kPositionItems),
                         kRecordBottomLeftPlaceItem) -
               std::begin(record_window::kPositionItems));
    EXPECT_EQ(gRecordWindowState.cueLightPosition, bottomLeft);
    EXPECT_EQ(GetPref(gThePreferences, kPrefCueLightPosition), bottomLeft);
}

TEST_F(RecordWindow, LevelButtonsCycleAndShowTheirLevelAndTheNext) {
    // The volume after a press, then the picture for that level and the picture for the level the
    // next press would give.
    struct Step {
        SInt32 volume;
        SInt32 up, down;
    };
    const struct {
        SInt16 button;
        SInt32* volume;
        std::vector<Step> steps;
    } buttons[] = {
        {kRecordMicButtonItem,
         &gRecordWindowState.micVolume,
         {{0, kRecordFirstMicPicture, kRecordFirstMicPicture + 1},
          {33, kRecordFirstMicPicture + 1, kRecordFirstMicPicture + 2},
          {66, kRecordFirstMicPicture + 2, kRecordFirstMicPicture + 3},
          {99, kRecordFirstMicPicture + 3, kRecordFirstMicPicture}}},
        {kRecordSpeakerButtonItem,
         &gRecordWindowState.speakerVolume,
         {{0, kRecordFirstSpeakerPicture, kRecordFirstSpeakerPicture + 1},
          {16, kRecordFirstSpeakerPicture + 1, kRecordFirstSpeakerPicture + 2},
          {33, kRecordFirstSpeakerPicture + 2, kRecordFirstSpeakerPicture + 3},
          {49, kRecordFirstSpeakerPicture + 3, kRecordFirstSpeakerPicture + 4},
          {66, kRecordFirstSpeakerPicture + 4, kRecordFirstSpeakerPicture + 5},
          {82, kRecordFirstSpeakerPicture + 5, kRecordFirstSpeakerPicture + 6},
          {99, kRecordFirstSpeakerPicture + 6, kRecordFirstSpeakerPicture}}},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        *b.volume = 99;
        // The volume starts at the top, so the first press wraps to 0 and the rest climb back to
        // 99. The microphone goes up by thirds of 99 and the speaker by sixths rounded down: 16,
        // 33, 49, 66, 82, 99.
        for (const Step& step : b.steps) {
            Press(b.button);
            const MyControlItem* record = ControlFromItemNum(gRecordWindowState.opened.dialog, b.button);
            EXPECT_EQ(*b.volume, step.volume);
            // The control keeps its present picture in value and the next one in maximum. At the
            // last level the next picture is the first again, since another press goes back to 0.
            EXPECT_EQ(record->value, step.up) << step.volume;
            EXPECT_EQ(record->maximum, step.down) << step.volume;
        }
    }
}

TEST(LightTrigger, FiresAboveTheThresholdAtMostOnceIn480Ticks) {
    gLastLightThresholdTick = 0;
    // The order of the cases matters, as the tick stored when one fires holds for those after it.
    // Firing at 100 stores 580; light at 300 and at 580 itself is ignored, and 581 fires again.
    struct Case {
        SInt16 light;
        UInt32 now;
        SInt32 count;
        bool fires;
    } cases[] = {
        {50, 100, 3, false},                      // at the threshold: not above it
        {51, 100, 0, false},                      // nothing to open
        {51, 100, 3, true},  {99, 300, 3, false}, // resting until tick 580
        {99, 580, 3, false}, {99, 581, 3, true},
    };
    for (const Case& c : cases) {
        // A negative answer means the trigger doesn't fire. Otherwise it is an index below the
        // count, and which one isn't fixed, so only its range is checked.
        const SInt32 choice = LightTriggerChoice(c.light, 50, c.now, c.count);
        EXPECT_EQ(choice >= 0, c.fires) << c.light << " at " << c.now;
        if (choice >= 0) {
            EXPECT_LT(choice, c.count);
            EXPECT_EQ(gLastLightThresholdTick, c.now + 480);
        }
    }
}

TEST_F(RecordWindow, WithNeitherSoundNorVideoRecordWatchesTheLight) {
    UseFakeLiveVideo();
    gRecordWindowState.recordVideo = gRecordWindowState.recordAudio = 0;
    gRecordWindowState.lightThreshold = 50;
    gLastLightThresholdTick = 0;
    // Sends a picture of one colour, four pixels by two, at four bytes a pixel, hence the 16 bytes
    // a row. The pixels last only until the call returns, so the receiver has to take what it
    // needs during the call.
    const auto deliver = [](UInt32 color) {
        std::vector<UInt32> pixels(8, color);
        VideoFrameView frame;
        frame.layout = VideoPlaneLayout::kBgrx32;
        frame.width = 4;
        frame.height = 2;
        frame.planes[0] = reinterpret_cast<const UInt8*>(pixels.data());
        frame.strides[0] = 16;
        DeliverFakeLiveVideoFrame(frame);
    };
    Press(kRecordRecordItem);
    ASSERT_TRUE(LightTriggerRunning());
    EXPECT_FALSE(gSoundRecordingRunning);
    EXPECT_EQ(CountFakeCaptures(), 0) << "nothing is recorded";
    EXPECT_EQ(CountFakeLiveVideos(), 1);

    deliver(0x202020);
    // 0x20 is 32 of 255, or 12.5 percent, which is cut to 12. Each picture is measured once;
    // asking again before a new one arrives gives -1, which can't be mistaken for darkness.
    EXPECT_EQ(MeasureLight(), 12);
    EXPECT_EQ(MeasureLight(), -1) << "no new picture";
    deliver(0xFFFFFF);
    EXPECT_EQ(MeasureLight(), 100);

    // The window's step shows the picture in the monitor and the light on the slider; with no recording in
    // the folder there is nothing to open, and the trigger stays ready.
    deliver(0x808080);
    RecordWindowTick();
    Rect monitor{};
    GetMyControlRect(gRecordWindowState.opened.dialog, kRecordMonitorItem, &monitor, true);
    CGrafPtr port = GetWindowPort(gRecordWindowState.opened.window);
    // Finds the pixel in the middle of the monitor. Row bytes are divided by 4 because the index
    // counts 32-bit pixels, and the mask below drops the top byte, which isn't part of the colour.
    const UInt32 middle =
        GetPixBaseAddr(port)[((monitor.top + monitor.bottom) / 2) * (GetPixRowBytes(port) / 4) +
                             (monitor.left + monitor.right) / 2];
    EXPECT_EQ(middle & 0xFFFFFF, 0x808080u);
    const MyControlItem* slider = ControlFromItemNum(gRecordWindowState.opened.dialog, kRecordPositionItem);
    // 0x80 is 128 of 255, so the slider should stand at about half of its range, whatever its
    // maximum is. The lower bound of 1 avoids a division by zero.
    EXPECT_NEAR(double(slider->value) / std::max<SInt32>(1, slider->maximum), 0.50, 0.02);
    EXPECT_EQ(gLastLightThresholdTick, 0u);

    Press(kRecordStopItem);
    EXPECT_FALSE(LightTriggerRunning());
    // Stop has to let go of the camera as well as end the watching.
    EXPECT_EQ(CountFakeLiveVideos(), 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());

    // Without a camera the operator is told, and nothing runs.
    SetFakeCameraPresent(false);
    Press(kRecordRecordItem);
    EXPECT_FALSE(LightTriggerRunning());
    // The failed start puts the buttons back to Stop, so the window doesn't claim to be watching.
    EXPECT_TRUE(Checked(kRecordStopItem));
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

} // namespace
