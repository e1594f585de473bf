// The scrolling and pacing macro commands, typed as command lines on the program's own command tables:
// the finish-in-time arithmetic, pausing for a time, the pacing modes, direction, and the menu switches.
#include "command_line_fixture.h"
#include "macros/command_lines.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_tables.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/scroll_position.h"
#include "shell/periodic_timer.h"
#include "shell/scroll_tick.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks pacing commands by setting the scroll position and preferences to known values, typing a
// line and reading the result back from gThePreferences through Pref. FinishTimeForRest is tested
// alone first, as plain arithmetic, and then through the command that splits its result into
// minutes and seconds. Preferences are written through gLivePreferences before the command runs,
// usually to a value the command has to change, so that a command that did nothing would fail.
class PacingCommands : public CommandLineTest {
  protected:
    static SInt16 Pref(PrefShort field) { return GetPref(gThePreferences, field); }
};

// The result is the time for the whole text at the speed that finishes the rest in the given
// seconds: seconds * extraHeight / rest. Going forward the rest is extraHeight + position, as
// positions run from 0 down to -extraHeight; going backward it is -position.
TEST(FinishTime, TheRestOfTheTextTakesTheGivenSeconds) {
    struct Case {
        const char* what;
        SInt64 seconds;
        SInt32 extraHeight;
        double position;
        SInt16 direction;
        SInt64 total;
    };
    // Half left: 60 * 1000 / 500 = 120. Backward from -250: 60 * 1000 / 250 = 240. With nothing
    // left to scroll the seconds come back unchanged, which also avoids a division by zero. The
    // limit 0x1DFFFF is 1966079 seconds, or 32767 minutes and 59 seconds, the most a 16-bit
    // minutes field can hold.
    const Case cases[] = {
        {"half left forward", 60, 1000, -500, 1, 120},
        {"an unset direction counts as forward", 60, 1000, -500, 0, 120},
        {"a quarter left forward", 30, 1000, -750, 1, 120},
        {"backward: what lies behind", 60, 1000, -250, -1, 240},
        {"at the start going back: nothing to go", 45, 1000, 0, -1, 45},
        {"a text too short to scroll", 45, -200, 0, 1, 45},
        {"a long text and long time stay in 64 bits", 1966079, 2000000000, -1999999999, 1, 0x1DFFFF},
        {"one pixel left of a long text is held to the fields' limit", 100000, 2000000000, -1999999999, 1,
         0x1DFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FinishTimeForRest(c.seconds, c.extraHeight, c.position, c.direction), c.total) << c.what;
}

TEST_F(PacingCommands, FinishingWithinATimeSetsTheFinishTimeForTheWholeText) {
    struct Case {
        const char* line;
        double position;
        SInt16 direction;
        SInt16 minutes, seconds;
    };
    // "1 30" is 90 seconds with half the text left, so 180 in all, stored as 3 and 0. One minute
    // with a tenth left makes 600 seconds, or 10 minutes. Forty hours with one pixel left would be
    // 144000000 seconds and is held to 32767 and 59.
    const Case cases[] = {
        {"FinishWithin 60", -500, 1, 2, 0},         {"FinishWithin 60", -500, 0, 2, 0},
        {"FinishWithin 1 30", -500, 1, 3, 0},       {"FinishWithin 45", 0, 1, 0, 45},
        {"FinishWithin 1 minutes", -900, 1, 10, 0}, {"FinishWithin 40 0 0", -999, 1, 32767, 59},
    };
    for (const Case& c : cases) {
        gScrollExtraHeight = 1000;
        gScrollCurrentPos = c.position;
        SetPref(gLivePreferences, kPrefScrollDirection, c.direction);
        // Starts from another mode, so that the switch to finish time must come from the command.
        SetPref(gLivePreferences, kPrefPacingMode, kPaceSpeed);
        EXPECT_EQ(Run(c.line), 200) << c.line;
        EXPECT_EQ(Pref(kPrefPacingMode), kPaceFinishTime) << c.line;
        EXPECT_EQ(Pref(kPrefFinishMinutes), c.minutes) << c.line << " at " << c.position;
        EXPECT_EQ(Pref(kPrefFinishSeconds), c.seconds) << c.line << " at " << c.position;
    }
}

// Zero seconds can't give a speed, so the command still returns its number but leaves the mode
// alone. The 7 minutes serve as a marker that would show an overwrite.
TEST_F(PacingCommands, FinishingWithinNoTimeChangesNothing) {
    SetPref(gLivePreferences, kPrefPacingMode, kPaceSpeed);
    SetPref(gLivePreferences, kPrefFinishMinutes, 7);
    EXPECT_EQ(Run("FinishWithin 0"), 200);
    EXPECT_EQ(Pref(kPrefPacingMode), kPaceSpeed);
    EXPECT_EQ(Pref(kPrefFinishMinutes), 7);
}

TEST_F(PacingCommands, PausingForATimeHoldsTheTextForItsTicks) {
    EXPECT_EQ(Run("PauseFor 2"), 199);
    EXPECT_TRUE(gShow.paused);
    // The delay counts ticks, 60 to the second: 2 seconds give 120. The second command replaces
    // the delay instead of adding to it, so one minute gives 3600 and not 3720.
    EXPECT_EQ(gDelayScroll, 120);
    EXPECT_EQ(Run("PauseFor 1 minutes"), 199);
    EXPECT_EQ(gDelayScroll, 3600);
}

TEST_F(PacingCommands, EachPacingCommandSetsItsModeAndRate) {
    struct Case {
        const char* line;
        SInt16 mode;
    };
    const Case cases[] = {
        {"CharactersPerSecond 14", kPaceCharactersPerSecond},
        {"FinishIn 2 30", kPaceFinishTime},
        {"LinesPerMinute 40", kPaceLinesPerMinute},
        {"SyllablesPerMinute 250", kPaceSyllablesPerMinute},
        // Without recorded syllable times the engine paces by the syllable count instead.
        {"RecordedTimes", kPaceSyllablesPerMinute},
        {"PixelsPerSecond", kPaceSpeed},
    };
    // The commands run one after another without a reset, so the rates checked after the loop also
    // show that a later change of mode keeps the values set by earlier commands.
    for (const Case& c : cases) {
        Run(c.line);
        EXPECT_EQ(Pref(kPrefPacingMode), c.mode) << c.line;
    }
    EXPECT_EQ(Pref(kPrefCharactersPerSecond), 14);
    EXPECT_EQ(Pref(kPrefFinishMinutes), 2);
    EXPECT_EQ(Pref(kPrefFinishSeconds), 30);
    EXPECT_EQ(GetPref(gThePreferences, kPrefLinesPerMinute), 40);
    EXPECT_EQ(GetPref(gThePreferences, kPrefSyllablesPerMinute), 250);
}

TEST_F(PacingCommands, DirectionSetsForwardOrBackwardAndReverseTurnsIt) {
    struct Case {
        const char* line;
        SInt16 before, after;
    };
    // A bare "Direction" acts as reverse, and a stored 0 counts as forward, so 0 turns into -1.
    // The last case makes sure that "forward" sets the direction and doesn't flip it.
    const Case cases[] = {
        {"Direction backward", 1, -1}, {"Direction forward", -1, 1}, {"Direction reverse", 1, -1},
        {"Direction reverse", -1, 1},  {"Direction", 0, -1},         {"Direction forward", 1, 1},
    };
    for (const Case& c : cases) {
        SetPref(gLivePreferences, kPrefScrollDirection, c.before);
        EXPECT_EQ(Run(c.line), 77) << c.line;
        EXPECT_EQ(Pref(kPrefScrollDirection), c.after) << c.line << " from " << c.before;
    }
}

// A count of 0 must be taken as given, not as a missing count. The "Faster 1" that follows shows
// that the command does work in this mode, so the unchanged 20 means something.
TEST_F(PacingCommands, ASpeedChangeCountedZeroTimesChangesNothing) {
    SetPref(gLivePreferences, kPrefPacingMode, kPaceCharactersPerSecond);
    SetPref(gLivePreferences, kPrefCharactersPerSecond, 20);
    Run("Faster 0");
    EXPECT_EQ(Pref(kPrefCharactersPerSecond), 20);
    Run("Faster 1");
    EXPECT_GT(Pref(kPrefCharactersPerSecond), 20);
}

// Music looping acts as the witness: performing the menu item changes it along with the text's
// looping. Cleared by hand before the second "on", it stays 0, which shows that the item wasn't
// performed again.
TEST_F(PacingCommands, LoopingIsSwitchedThroughItsMenuItemOnlyWhenItChanges) {
    SetPref(gLivePreferences, kPrefLoopingText, 0);
    SetPref(gLivePreferences, kPrefMusicLoops, 0);
    Run("LoopText on");
    EXPECT_EQ(Pref(kPrefLoopingText), 1);
    EXPECT_EQ(Pref(kPrefMusicLoops), 1) << "the menu item switches the music's looping with it";
    SetPref(gLivePreferences, kPrefMusicLoops, 0);
    Run("LoopText on");
    EXPECT_EQ(Pref(kPrefMusicLoops), 0) << "already on: the menu item is not performed";
    Run("LoopText toggle");
    EXPECT_EQ(Pref(kPrefLoopingText), 0);
}

// The first switch governs clicks and the second keys; opposite values show that the two aren't
// mixed up.
TEST_F(PacingCommands, ScrollInputIsDisabledByClicksAndKeys) {
    Run("DisableScrollInput on off");
    EXPECT_NE(gDisableScrollClicks, 0);
    EXPECT_EQ(gDisableScrollKeys, 0);
}

} // namespace
