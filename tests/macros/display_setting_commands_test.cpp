// The display macro commands that apply their setting to what shows, typed as command lines: switches,
// highlight kind, colours, the start delay, the tab colour and the screen size.
#include "command_line_fixture.h"
#include "foundation/error_dialog.h"
#include "platform/screens.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/session_globals.h"

#include <gtest/gtest.h>

namespace {

// Records error messages for each test, since some settings here open windows or switch the screen
// and can fail with a message. Recording starts after the base is set up, with the list cleared,
// and is turned off before the base is taken down.
class DisplaySettingCommands : public CommandLineTest {
  protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
    }
    void TearDown() override {
        // A test that leaves the background window open, or stops early, would otherwise hand it
        // on to the next test.
        if (gHideWindowState.opened.window) CloseHideBackgroundWindow();
        SetErrorMessageRecording(false);
        CommandLineTest::TearDown();
    }
};

TEST_F(DisplaySettingCommands, SwitchesFollowTheToggleRule) {
    struct Case {
        const char* line;
        SInt32 command;
        PrefShort field;
        SInt16 before, after;
    };
    // PositionsFromCue and CuePositions are two commands, 125 and 232, that work on the same
    // field, so the command number is checked along with the value. The starting value is set for
    // each line, which keeps the cases independent of their order.
    const Case cases[] = {
        {"PositionsFromCue on", 125, kPrefPositionsFromCue, 0, 1},
        {"CuePositions toggle", 232, kPrefPositionsFromCue, 1, 0},
        {"PositionsFromCue", 125, kPrefPositionsFromCue, 1, 1},
        {"PictureFillsArea toggle", 157, kPrefPictureFillsArea, 0, 1},
        {"PictureKeepsProportions off", 158, kPrefPictureKeepsProportions, 1, 0},
        // Not scrolling: the monitor is only remembered for the next scroll.
        {"ScrollMonitor on", 96, kPrefUseScrollMonitor, 0, 1},
        {"ScrollMonitor toggle", 96, kPrefUseScrollMonitor, 1, 0},
    };
    for (const Case& c : cases) {
        SetPref(gLivePreferences, c.field, c.before);
        EXPECT_EQ(Run(c.line), c.command) << c.line;
        EXPECT_EQ(GetPref(gThePreferences, c.field), c.after) << c.line << " from " << c.before;
    }
    // Checked after both ScrollMonitor lines have run, as a window opened by the first would be
    // closed again by a correct second one only.
    EXPECT_EQ(gScrollMonitorState.opened.window, nullptr);
}

TEST_F(DisplaySettingCommands, TheHideBackgroundWindowFollowsItsSwitch) {
    // Starts from 0 so that "on" is a real change. The field and the window are checked together
    // at each step, because either could change without the other.
    SetPref(gLivePreferences, kPrefHideBackground, 0);
    Run("HideBackground on");
    EXPECT_EQ(GetPref(gThePreferences, kPrefHideBackground), 1);
    EXPECT_NE(gHideWindowState.opened.window, nullptr);
    Run("HideBackground toggle");
    EXPECT_EQ(GetPref(gThePreferences, kPrefHideBackground), 0);
    EXPECT_EQ(gHideWindowState.opened.window, nullptr);
}

TEST_F(DisplaySettingCommands, HighlightKindAndColours) {
    // Kind 0 is neither of the results expected below, so a line that did nothing would be
    // noticed. The word gives 2 and a plain number is stored as it stands.
    SetPref(gLivePreferences, kPrefHighlightKind, 0);
    EXPECT_EQ(Run("Highlight word"), 130);
    EXPECT_EQ(GetPref(gThePreferences, kPrefHighlightKind), 2);
    Run("Highlight 3");
    EXPECT_EQ(GetPref(gThePreferences, kPrefHighlightKind), 3);

    struct Case {
        const char* line;
        PrefColor field;
    };
    const Case cases[] = {{"HighlightColour 100 200 300", kPrefHighlightColor},
                          {"HideBackgroundColour 100 200 300", kPrefHideBackgroundColor},
                          {"TextBackColour 100 200 300", kPrefTextRectBackColor}};
    for (const Case& c : cases) {
        // Begins with a colour that shares no part with the one typed, so a red, green or blue
        // value left unset shows up.
        SetPref(gLivePreferences, c.field, RGBColor{1, 2, 3});
        Run(c.line);
        EXPECT_EQ(GetPref(gThePreferences, c.field), (RGBColor{100, 200, 300})) << c.line;
    }
}

TEST_F(DisplaySettingCommands, TheStartDelayIsStoredAsMinutesAndSeconds) {
    struct Case {
        const char* line;
        SInt16 minutes;
        SInt32 seconds;
    };
    // The meaning of the numbers depends on how many there are. One is seconds, so 90 becomes 1
    // minute 30; two are minutes and seconds; three are hours, minutes and seconds, so 1 0 0
    // becomes 60 minutes and 0 seconds.
    const Case cases[] = {{"StartDelay 90", 1, 30}, {"StartDelay 2 5", 2, 5}, {"StartDelay 1 0 0", 60, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), 146) << c.line;
        EXPECT_EQ(GetPref(gThePreferences, ShortAt(4118)), c.minutes) << c.line;
        EXPECT_EQ(GetPref(gThePreferences, kPrefAutoSaveTimer), c.seconds) << c.line;
    }
}

TEST_F(DisplaySettingCommands, TheTabColourTakesOnlyAKnownColour) {
    SetPref(gLivePreferences, kPrefTabBarColor, 4);
    Run("TabColour 2");
    EXPECT_EQ(GetPref(gThePreferences, kPrefTabBarColor), 2);
    // An unknown colour leaves the field alone: the answer is still the 2 of the line before,
    // neither a limit value nor the 4 set at the start.
    Run("TabColour 30000");
    EXPECT_EQ(GetPref(gThePreferences, kPrefTabBarColor), 2);
}

TEST_F(DisplaySettingCommands, ACuePictureOrChimeNamedButMissingChangesNothing) {
    // The starting IDs are set by hand so that a failed search by name, which must keep them, can
    // be told from one that stores 0. A number needs no name to be found and is stored directly.
    SetPref(gLivePreferences, kPrefCueMarkerIconID, 128);
    SetPref(gLivePreferences, kPrefChimeSound, 7);
    Run("CuePicture \"no such picture\"");
    Run("ChimeSound \"no such sound\"");
    EXPECT_EQ(GetPref(gThePreferences, kPrefCueMarkerIconID), 128);
    EXPECT_EQ(GetPref(gThePreferences, kPrefChimeSound), 7);
    Run("ChimeSound 9");
    EXPECT_EQ(GetPref(gThePreferences, kPrefChimeSound), 9);
}

TEST_F(DisplaySettingCommands, AScreenWithoutModesIsReportedAndNotSwitched) {
    UseFakeScreens({Rect{0, 0, 768, 1024}}, {});
    // The count runs on from earlier switches, so only the difference from this value tells
    // whether the line switched the screen.
    const int switches = CountDisplayModeSwitches();
    EXPECT_EQ(Run("ScreenResolution 1 800 600"), 174);
    // The wish is stored even though no mode can fulfil it: all three fields hold the typed
    // values, while the screen stays as it is and one message is recorded.
    EXPECT_EQ(GetPref(gThePreferences, kPrefSetScreenSize), 1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScreenWidth), 800);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScreenHeight), 600);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(CountDisplayModeSwitches(), switches);
}

TEST_F(DisplaySettingCommands, AScreenSizeOfferedIsSwitchedTo) {
    // Each mode gives width, height, depth and refresh rate. The preferences below ask for 32 and
    // 60, as both modes offer, so the choice rests on the size alone.
    UseFakeScreens({Rect{0, 0, 768, 1024}}, {{1024, 768, 32, 60, 0}, {800, 600, 32, 60, 0}});
    SetPref(gLivePreferences, kPrefScreenDepth, 32);
    SetPref(gLivePreferences, kPrefScreenRefreshRate, 60);
    SetPref(gLivePreferences, kPrefDisplayOptions, 0);
    const int switches = CountDisplayModeSwitches();
    Run("ScreenResolution 1 800 600");
    EXPECT_TRUE(RecordedErrorMessages().empty());
    EXPECT_EQ(CountDisplayModeSwitches(), switches + 1);
    DisplayMode mode;
    ASSERT_TRUE(GetCurrentDisplayMode(GetMainDevice(), &mode));
    EXPECT_EQ(mode.width, 800);
    // The size is typed again, but the leading 0 turns the setting off, so the screen returns to
    // its width of 1024 and the 800 is not used.
    Run("ScreenResolution 0 800 600");
    ASSERT_TRUE(GetCurrentDisplayMode(GetMainDevice(), &mode));
    EXPECT_EQ(mode.width, 1024) << "switching off puts the screen back";
}

} // namespace
