// The display and preference macro commands typed as command lines: the toggle rule, the momentum and
// opacity limits, the scroll-bar switch and the four text margins.
#include "command_line_fixture.h"
#include "macros/command_lines.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_tables.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Run, from the base fixture, carries out a typed line and returns the number of the command it
// found. The tests put a starting value in gLivePreferences, run a line and read the field back
// through gThePreferences, so each checks the way from words to stored setting.
class DisplayCommands : public CommandLineTest {};

// Negative requests are codes, not amounts: -1 adds 5, -2 takes 5 away, -3 gives 0 and -4 gives
// 100. Other values are limited to 0 to 100, so 250 becomes 100 and -9, which is no code, becomes
// 0.
TEST(Momentum, StepsAndValuesStayWithinAHundred) {
    struct Case {
        SInt32 current, asked, after;
    };
    const Case cases[] = {
        {98, -1, 100}, {3, -2, 0},   {50, -1, 55},   {50, -2, 45}, {50, -3, 0},
        {50, -4, 100}, {50, 70, 70}, {50, 250, 100}, {50, -9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MomentumAfter(c.current, c.asked), c.after) << c.current << " asked " << c.asked;
}

TEST_F(DisplayCommands, MomentumAndOpacityCommandsKeepTheirFieldsInRange) {
    SetPref(gLivePreferences, kPrefMomentumAmount, 98);
    Run("MomentumAmount brighter");
    // A step of 5 from 98 would give 103, and further steps more; the field must stop at 100.
    Run("MomentumAmount -1");
    EXPECT_EQ(GetPref(gThePreferences, kPrefMomentumAmount), 100);
    struct Case {
        const char* line;
        SInt16 opacity;
    };
    // A value out of range is brought to the nearest limit, not refused: the line still returns
    // its command number and 140 is stored as 100.
    const Case cases[] = {{"Opacity 50", 50}, {"Opacity 140", 100}, {"Opacity -3", 0}, {"Opacity 100", 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), 135) << c.line;
        EXPECT_EQ(GetPref(gThePreferences, kPrefScrollingOpacity), c.opacity) << c.line;
    }
}

// The words on and off set the value whatever it was, and toggle turns it over. A bare command
// leaves a setting of 1 at 1, so it does not count as a toggle.
TEST_F(DisplayCommands, ToggleSettingsFollowTheToggleRule) {
    struct Case {
        const char* line;
        SInt16 before, after;
    };
    const Case cases[] = {
        {"SaveDocumentResources on", 0, 1},     {"SaveDocumentResources toggle", 1, 0},
        {"SaveDocumentResources toggle", 0, 1}, {"SaveDocumentResources off", 1, 0},
        {"SaveDocumentResources", 1, 1},
    };
    for (const Case& c : cases) {
        SetPref(gLivePreferences, kPrefSaveBookmarks, c.before);
        EXPECT_EQ(Run(c.line), 78) << c.line;
        EXPECT_EQ(GetPref(gThePreferences, kPrefSaveBookmarks), c.after) << c.line << " from " << c.before;
    }
}

// This field holds a number, not just 0 or 1. A number after "on" is stored, one after "off" is
// ignored, and toggle goes from any value shown here other than 0 to 0, and from 0 to 1.
TEST_F(DisplayCommands, TheInformationSwitchOffAlwaysHidesTheStrip) {
    struct Case {
        const char* line;
        SInt16 before, after;
    };
    const Case cases[] = {
        {"Information on 2", 0, 2},
        {"Information off 2", 3, 0},
        {"Information toggle", 2, 0},
        {"Information toggle", 0, 1},
    };
    for (const Case& c : cases) {
        SetPref(gLivePreferences, kPrefShowInformation, c.before);
        EXPECT_EQ(Run(c.line), 84) << c.line;
        EXPECT_EQ(GetPref(gThePreferences, kPrefShowInformation), c.after) << c.line << " from " << c.before;
    }
}

TEST_F(DisplayCommands, MarginsGivenInTurnAreSetEachWhenGivenAndNeverBelowZero) {
    struct Case {
        const char* line;
        Rect after; // top, left, bottom, right
    };
    // Typed numbers run left, top, right, bottom, while Rect runs top, left, bottom, right, so 1 2
    // 3 4 is stored as {2, 1, 4, 3}. With "-5 20" the left margin stops at 0 and the top becomes
    // 20.
    const Case cases[] = {
        {"Margins 1 2 3 4", {2, 1, 4, 3}},
        {"Margins 5", {10, 5, 10, 10}},
        {"Margins -5 20", {20, 0, 10, 10}},
        // A side named sets that side.
        {"Margins top 12", {12, 10, 10, 10}},
        {"Margins left 12", {10, 12, 10, 10}},
        {"Margins bottom 12", {10, 10, 12, 10}},
        {"Margins right 12", {10, 10, 10, 12}},
        {"Margins allsides 3", {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        // All sides go back to 10 before each line, so a side that was not given shows as 10 and a
        // change left from the line before can't hide.
        SetPref(gLivePreferences, kPrefTextMargins, Rect{10, 10, 10, 10});
        EXPECT_EQ(Run(c.line), 250) << c.line;
        EXPECT_EQ(GetPref(gThePreferences, kPrefTextMargins), c.after) << c.line;
    }
}

} // namespace
