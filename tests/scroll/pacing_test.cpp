// Pacing: the distance per tick of each pacing mode over the whole text and over the cue line, the
// smoothness delays and line glide, and the speed changes with their limits.
#include "scroll/pacing.h"

#include "foundation/text_measure_fixture.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_record.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "shell/startup.h"
#include "texttools/hypertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Checks pacing arithmetic in pixels a tick, at 60 ticks a second, by setting preferences and
// globals, calling the pacing functions and reading back what they leave in globals such as
// gScrollDistance, gScrollThis and gInhibitScroll. Tests that need text call UseScript first,
// which lays it out and makes it the prompter's; recorded times go in through TimeSyllables, after
// which the distance has to be calculated again. Because the state is global and partly cached,
// the fixture clears it before a test and restores the preferences and the scroll height after it.
class Pacing : public TextMeasureTest {
  protected:
    void SetUp() override {
        TextMeasureTest::SetUp();
        savedPrefs = gThePreferences;
        savedExtra = gScrollExtraHeight;
        gTextHasChanged = false;
        gPrefsChanged = false;
        gScrollThis = 0;
        gTimer = 0;
        ResetPacingCaches();
        // Momentum would make a new speed wait for the timer and would bypass the cue line cache,
        // so it is off unless a test turns it on.
        SetPref(gLivePreferences, kPrefMomentum, 0);
    }
    void TearDown() override {
        // The script goes first, while the base fixture is still set up.
        ClearScript();
        gScrollExtraHeight = savedExtra;
        gLivePreferences = savedPrefs;
        gScrollThis = 0;
        gTimer = 0;
        TextMeasureTest::TearDown();
    }
    void ClearScript() {
        // After UseScript this is the same handle as we, so it is dropped before WEDispose frees
        // the text, or it would be left pointing at freed memory.
        ScrollWEHandle = nullptr;
        // Each handle is set to null as it is freed, so ClearScript may be called again, as
        // TearDown does after a test that has cleared its own script.
        for (Handle* h : {&myTextResource, &myWordLineArray, &mySyllableArray})
            if (*h) DisposeHandle(*h), *h = nullptr;
        if (we) WEDispose(we), we = nullptr;
        gTotalLines = -1;
        gTotalSyllables = 0;
        ResetPacingCaches();
    }
    // The script both as the document text and laid out in the prompter, ten characters to a line.
    void UseScript(const std::string& text) {
        ClearScript();
        Layout(text, 10 * kMeasureAdvance);
        ScrollWEHandle = we;
        if (myTextResource) DisposeHandle(myTextResource);
        myTextResource = NewHandle(Size(text.size()));
        std::copy(text.begin(), text.end(), *myTextResource);
    }
    // Syllable times of the script's syllables, in order (the script must have that many syllables).
    void TimeSyllables(const std::vector<SInt32>& ticks) {
        // The count and the array of syllables are made by this calculation; ClearScript leaves
        // the count at 0. The setter writes by index, so the count is checked before any time is
        // stored.
        CalculateScrollDistance();
        ASSERT_EQ(gTotalSyllables, SInt32(ticks.size()));
        for (size_t k = 0; k < ticks.size(); ++k)
            SyllableArraySetter(mySyllableArray, SInt32(k), ticks[k], kSyllableTime);
    }
    // The height of one line is that of the range from it to the next, the end being exclusive.
    double LineHeight(SInt32 line = 0) { return WEGetHeight(line, line + 1, we); }
    void SetMode(SInt16 mode) { SetPref(gLivePreferences, kPrefPacingMode, mode); }

    PrefsRecord savedPrefs;
    SInt32 savedExtra = 0;
};

// 30 characters: three lines of ten, six one-syllable words.
const std::string kThreeLines = "cat sits. dog sits. sun sets. ";

// Expected values are pixels a tick, extraHeight being the distance the text has to travel.
// Fifteen characters a second take 30 characters past in 2 seconds, or 120 ticks, so 120 pixels
// give 1.0; three lines at 90 a minute also take 120 ticks, so 240 pixels give 2.0.
struct WholeTextCase {
    const char* name;
    SInt16 mode;
    SInt32 extraHeight;
    SInt16 speed, cps, minutes, seconds;
    SInt32 linesPerMinute;
    bool withScript;
    double expected;
};

TEST_F(Pacing, EachModeGivesItsDistanceOverTheWholeTextAndEveryDivisionByZeroGivesZero) {
    const WholeTextCase cases[] = {
        {"speed 120 pixels a second", kPaceSpeed, 3600, 120, 0, 0, 0, 0, false, 2.0},
        {"speed 0", kPaceSpeed, 3600, 0, 0, 0, 0, 0, false, 0.0},
        {"finish in 1:00", kPaceFinishTime, 3600, 0, 0, 1, 0, 0, false, 1.0},
        {"finish in 0:30", kPaceFinishTime, 3600, 0, 0, 0, 30, 0, false, 2.0},
        {"finish in 0:00", kPaceFinishTime, 3600, 0, 0, 0, 0, 0, false, 0.0},
        {"finish, text shorter than its rectangle", kPaceFinishTime, -200, 0, 0, 1, 0, 0, false, 0.0},
        {"30 characters at 15 a second", kPaceCharactersPerSecond, 120, 0, 15, 0, 0, 0, true, 1.0},
        {"0 characters a second", kPaceCharactersPerSecond, 120, 0, 0, 0, 0, 0, true, 0.0},
        {"characters of no text", kPaceCharactersPerSecond, 120, 0, 16, 0, 0, 0, false, 0.0},
        {"3 lines at 90 a minute", kPaceLinesPerMinute, 240, 0, 0, 0, 0, 90, true, 2.0},
        {"0 lines a minute", kPaceLinesPerMinute, 240, 0, 0, 0, 0, 0, true, 0.0},
        {"lines of no laid-out text", kPaceLinesPerMinute, 240, 0, 0, 0, 0, 120, false, 0.0},
    };
    for (const WholeTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withScript) UseScript(kThreeLines);
        SetMode(c.mode);
        gScrollExtraHeight = c.extraHeight;
        SetPref(gLivePreferences, kPrefScrollSpeed, c.speed);
        SetPref(gLivePreferences, kPrefCharactersPerSecond, c.cps);
        SetPref(gLivePreferences, kPrefFinishMinutes, c.minutes);
        SetPref(gLivePreferences, kPrefFinishSeconds, c.seconds);
        SetPref(gLivePreferences, kPrefLinesPerMinute, c.linesPerMinute);
        // A value no case expects, so a calculation that returned without storing its result would
        // show, above all where 0 is wanted.
        gScrollDistance = 99.0;
        CalculateScrollDistance();
        EXPECT_DOUBLE_EQ(gScrollDistance, c.expected);
        EXPECT_DOUBLE_EQ(gAverageScrollDistance, c.expected);
        // Cases without a script must find no text, lines or counts left by the case before.
        ClearScript();
    }
}

TEST_F(Pacing, SyllableModesPaceBySyllableCountAndRecordedTimes) {
    UseScript(kThreeLines);
    gScrollExtraHeight = 600;
    SetMode(kPaceSyllablesPerMinute);
    SetPref(gLivePreferences, kPrefSyllablesPerMinute, 60);
    CalculateScrollDistance();
    ASSERT_EQ(gTotalSyllables, 6);
    // Six syllables at one a second: 600 pixels in 360 ticks.
    EXPECT_DOUBLE_EQ(gScrollDistance, 600.0 / 360.0);

    SetMode(kPaceSynchronized);
    // Over the whole text the last time alone sets the pace: 600 ticks are 10 seconds, so 600
    // pixels give 1.0 whatever the times between. TimeSyllables calculates before it stores, so
    // the distance it leaves is still that of the old times and the next call is needed.
    TimeSyllables({0, 60, 120, 180, 240, 600});
    CalculateScrollDistance();
    EXPECT_DOUBLE_EQ(gScrollDistance, 1.0); // the last syllable at 10 s
    // A recording whose last syllable comes in its first second divides by 0 whole seconds.
    TimeSyllables({0, 1, 2, 3, 4, 59});
    CalculateScrollDistance();
    EXPECT_EQ(gScrollDistance, 0.0);
}

// Calculating a distance can write a preference: with no syllables to follow, the mode itself is
// changed. Code that read the mode before the call must read it again afterwards.
TEST_F(Pacing, SynchronizedModeWithoutSyllablesTurnsIntoSyllablesPerMinute) {
    SetMode(kPaceSynchronized);
    gScrollDistance = 7.0;
    CalculateScrollDistance();
    EXPECT_EQ(GetPref(gThePreferences, kPrefPacingMode), kPaceSyllablesPerMinute);
    // No script either: the syllable mode leaves the distance as it was.
    EXPECT_EQ(gScrollDistance, 7.0);
}

TEST_F(Pacing, TheCueLineModesCarryTheCueLineAtTheirRate) {
    UseScript(kThreeLines);
    const double h = LineHeight();
    ASSERT_GT(h, 0);
    SetPref(gLivePreferences, kPrefCharactersPerSecond, 30);
    SetPref(gLivePreferences, kPrefLinesPerMinute, 120);
    SetPref(gLivePreferences, kPrefSyllablesPerMinute, 360);
    struct {
        SInt16 mode;
        double expected;
    } const cases[] = {
        {kPaceCharactersPerSecond, h * 0.5 / 10}, // the cue line holds ten characters
        {kPaceLinesPerMinute, h * 120 / 3600},
        {kPaceSyllablesPerMinute, h * 0.1 / 2}, // two syllables on it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetMode(c.mode);
        EXPECT_DOUBLE_EQ(CalculateScrollDistanceThisLine(1), c.expected);
    }
    // A finish time says nothing about a single line, so the distance already in gScrollDistance
    // comes back unchanged.
    SetMode(kPaceFinishTime);
    gScrollDistance = 4.5;
    EXPECT_EQ(CalculateScrollDistanceThisLine(1), 4.5);
}

// Dividing doubles by zero raises no error but gives infinity or NaN, which would pass unseen into
// later sums. A line of no characters has to be caught before the division.
TEST_F(Pacing, AnEmptyCueLineStandsStillInsteadOfDividingByZero) {
    UseScript("");
    SetMode(kPaceCharactersPerSecond);
    SetPref(gLivePreferences, kPrefCharactersPerSecond, 30);
    const double d = CalculateScrollDistanceThisLine(1);
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_EQ(d, 0.0);
}

TEST_F(Pacing, TheCueLineDistanceIsCachedOnlyWhenAskedAndNotWhileRamping) {
    UseScript(kThreeLines);
    SetMode(kPaceLinesPerMinute);
    SetPref(gLivePreferences, kPrefLinesPerMinute, 60);
    // With h the line height, 60 lines a minute give h / 60. After the change to 120, argument 2
    // still returns that kept value, while 3 measures and gives h / 30.
    const double first = CalculateScrollDistanceThisLine(1);
    SetPref(gLivePreferences, kPrefLinesPerMinute, 120);
    EXPECT_EQ(CalculateScrollDistanceThisLine(2), first);
    EXPECT_DOUBLE_EQ(CalculateScrollDistanceThisLine(3), 2 * first);
    // Mode 3 left the cache invalid, so this measures afresh.
    SetPref(gLivePreferences, kPrefLinesPerMinute, 180);
    EXPECT_DOUBLE_EQ(CalculateScrollDistanceThisLine(2), 3 * first);
    // While the speed may be ramping a kept distance would go stale, so with momentum on even
    // argument 2 follows the preference: back to the distance for 60 lines, not the one for 180
    // just returned.
    SetPref(gLivePreferences, kPrefMomentum, 1);
    SetPref(gLivePreferences, kPrefLinesPerMinute, 60);
    EXPECT_EQ(CalculateScrollDistanceThisLine(2), first);
}

// Settings 1 to 6 are the ticks themselves. From 7 to 12 they stand for 6 down to 1 steps a
// second, so the delay is 60 / (13 - setting): 8 gives 60 / 5 = 12 and 11 gives 60 / 2 = 30. A
// setting outside the table, such as 16 or -3, is handed back as it is.
TEST_F(Pacing, SmoothnessSettingsGiveTheirTicksBetweenSteps) {
    const std::pair<SInt32, SInt32> cases[] = {{0, 0},   {1, 1},   {6, 6},   {7, 10},  {8, 12},  {9, 15},
                                               {10, 20}, {11, 30}, {12, 60}, {15, 60}, {16, 16}, {-3, -3}};
    for (const auto& [setting, ticks] : cases) {
        // Both are set wrong on purpose: each of these settings must undo the divisor and the hold
        // that another smoothness may have left behind.
        gSpeedDivisor = 3.0;
        gInhibitScroll = 1;
        EXPECT_EQ(SaveTimertoTimerDelay(setting, 2), ticks) << "setting " << setting;
        EXPECT_EQ(gSpeedDivisor, 1.0);
        EXPECT_EQ(gInhibitScroll, 0);
    }
}

// The second argument is 1 when scrolling starts and 2 for the steps that follow. In between,
// gScrollThis collects the pixels owed, negative in the forward direction, and gInhibitScroll
// keeps them from being moved until a whole line is due.
TEST_F(Pacing, LineByLineHoldsTheTextUntilTheCueLineIsReadThenGlidesInSixSteps) {
    UseScript(kThreeLines);
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
    gScrollDistance = 2.0;
    const SInt32 h = SInt32(LineHeight());
    // Starting: the whole cue line is still to be read at 2 pixels a tick.
    EXPECT_EQ(SaveTimertoTimerDelay(kSmoothLineByLine, 1), h / 2);
    EXPECT_EQ(gInhibitScroll, 1);

    // Owing less than the line: held.
    gScrollThis = -(h - 1);
    EXPECT_EQ(SaveTimertoTimerDelay(kSmoothLineByLine, 2), 1);
    EXPECT_EQ(gInhibitScroll, 1);
    // Owing the whole line: the next step glides.
    gScrollThis = -60.0;
    // This call still holds the text: it takes over the 60 pixels owed, and the glide begins with
    // the next one. The six steps share the amount owed, 10 pixels each, not the height of the
    // line.
    SaveTimertoTimerDelay(kSmoothLineByLine, 2);
    EXPECT_EQ(gInhibitScroll, 1);
    std::vector<double> released;
    for (int k = 0; k < 6; ++k) {
        SaveTimertoTimerDelay(kSmoothLineByLine, 2);
        EXPECT_EQ(gInhibitScroll, 0);
        released.push_back(gScrollThis);
        gScrollThis = 0; // the tick moves what was released
    }
    EXPECT_EQ(released, std::vector<double>(6, -10.0));

    // Reverse: the line height as the delay.
    SetPref(gLivePreferences, kPrefScrollDirection, -1);
    // In reverse the delay is h, not h / 2, although the distance is still 2 pixels a tick.
    EXPECT_EQ(SaveTimertoTimerDelay(kSmoothLineByLine, 1), h);
}

// The reading time is the line's height divided by the distance. At distance 0 that is infinite,
// and turning it into an integer is undefined in C++, so a delay of one tick is wanted instead.
TEST_F(Pacing, LineByLineWithAStandingTextWaitsATickRatherThanForever) {
    UseScript(kThreeLines);
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
    gScrollDistance = 0.0;
    EXPECT_EQ(SaveTimertoTimerDelay(kSmoothLineByLine, 1), 1);
}

TEST_F(Pacing, PageByPageReleasesTheOwedPixelsOnlyOnceTheyReachTheNextPage) {
    UseScript(kThreeLines);
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
    const double textHeight = WEGetHeight(0, WECountLines(we), we);
    EXPECT_EQ(SaveTimertoTimerDelay(kSmoothPageByPage, 1), 1);
    // No bookmark ahead: the page ends with the text.
    gScrollThis = -(textHeight - 1);
    SaveTimertoTimerDelay(kSmoothPageByPage, 2);
    EXPECT_EQ(gInhibitScroll, 1);
    gScrollThis = -textHeight;
    SaveTimertoTimerDelay(kSmoothPageByPage, 2);
    EXPECT_EQ(gInhibitScroll, 0);
}

// The unit of before and after is that of the mode: pixels or characters a second, lines or
// syllables a minute, or whole seconds for a finish time.
struct StepCase {
    const char* name;
    SInt16 mode;
    SInt32 before;
    bool faster;
    SInt32 after;
};

// A finish time is folded into seconds so that one number can be compared. The recorded times mode
// falls to the default and reads the syllable rate, which shows whether a step wrongly touched it.
SInt32 RateOf(SInt16 mode) {
    switch (mode) {
    case kPaceSpeed:
        return GetPref(gThePreferences, kPrefScrollSpeed);
    case kPaceCharactersPerSecond:
        return GetPref(gThePreferences, kPrefCharactersPerSecond);
    case kPaceFinishTime:
        return GetPref(gThePreferences, kPrefFinishMinutes) * 60 +
               GetPref(gThePreferences, kPrefFinishSeconds);
    case kPaceLinesPerMinute:
        return GetPref(gThePreferences, kPrefLinesPerMinute);
    default:
        return GetPref(gThePreferences, kPrefSyllablesPerMinute);
    }
}

void SetRate(SInt16 mode, SInt32 rate) {
    switch (mode) {
    case kPaceSpeed:
        SetPref(gLivePreferences, kPrefScrollSpeed, SInt16(rate));
        // The speed is held in these two globals as well as in the preference. They are set
        // together, as SetScrollAmount leaves them without a ramp, so that a step does not start
        // from another case's speed.
        gSaveScrollAmount = gWantScrollAmount = rate;
        break;
    case kPaceCharactersPerSecond:
        SetPref(gLivePreferences, kPrefCharactersPerSecond, SInt16(rate));
        break;
    case kPaceFinishTime:
        // Minutes and seconds are stored apart: 120 becomes 2 and 0, and 32767 becomes 546 and 7.
        SetPref(gLivePreferences, kPrefFinishMinutes, SInt16(rate / 60));
        SetPref(gLivePreferences, kPrefFinishSeconds, SInt16(rate % 60));
        break;
    case kPaceLinesPerMinute:
        SetPref(gLivePreferences, kPrefLinesPerMinute, rate);
        break;
    default:
        SetPref(gLivePreferences, kPrefSyllablesPerMinute, rate);
    }
}

// Every key, wheel notch and toolbar press steps the current mode's rate by max(rate / 20, 1), whatever the
// display's rate, and stops at the limits; the recorded times mode has no rate to step.
TEST_F(Pacing, SpeedStepsAreAboutFivePerCentAndStopAtTheLimits) {
    // The twentieth is a whole-number division: 59 / 20 is 2, and 19 / 20 is 0, which is raised to
    // 1. Faster means fewer seconds for a finish time, so 120 goes down to 114 and slower takes 59
    // up to 61. The result is kept from 1 to 32767: 32760 would step by 1638 and stops at the top.
    const StepCase cases[] = {
        {"speed 30 slower", kPaceSpeed, 30, false, 29},
        {"speed 60 faster", kPaceSpeed, 60, true, 63},
        {"speed 60 slower", kPaceSpeed, 60, false, 57},
        {"speed 100 faster", kPaceSpeed, 100, true, 105},
        {"speed 120 slower", kPaceSpeed, 120, false, 114},
        {"speed 19 faster", kPaceSpeed, 19, true, 20},
        {"speed 2 slower", kPaceSpeed, 2, false, 1},
        {"speed 1 slower", kPaceSpeed, 1, false, 1},
        {"speed 200 faster", kPaceSpeed, 200, true, 210},
        {"speed at the top", kPaceSpeed, 32767, true, 32767},
        {"speed near the top", kPaceSpeed, 32760, true, 32767},
        {"finish 0:59 slower", kPaceFinishTime, 59, false, 61},
        {"finish 0:01 faster", kPaceFinishTime, 1, true, 1},
        {"finish 2:00 faster", kPaceFinishTime, 120, true, 114},
        {"finish at the longest", kPaceFinishTime, 32767, false, 32767},
        {"characters 2 slower", kPaceCharactersPerSecond, 2, false, 1},
        {"characters 1 slower", kPaceCharactersPerSecond, 1, false, 1},
        {"characters 40 faster", kPaceCharactersPerSecond, 40, true, 42},
        {"characters at the top", kPaceCharactersPerSecond, 32767, true, 32767},
        {"lines 100 faster", kPaceLinesPerMinute, 100, true, 105},
        {"lines 100 slower", kPaceLinesPerMinute, 100, false, 95},
        {"lines 32766 faster", kPaceLinesPerMinute, 32766, true, 32767},
        {"syllables 300 slower", kPaceSyllablesPerMinute, 300, false, 285},
        {"syllables 300 faster", kPaceSyllablesPerMinute, 300, true, 315},
        {"recorded times faster", kPaceSynchronized, 300, true, 300},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetMode(c.mode);
        SetRate(c.mode, c.before);
        gPrefsChanged = false;
        if (c.faster)
            DoScrollFaster();
        else
            EXPECT_EQ(DoScrollSlower(), c.after);
        EXPECT_EQ(RateOf(c.mode), c.after);
        // A press at a limit changes nothing, so it must not mark the preferences as changed
        // either.
        EXPECT_EQ(bool(gPrefsChanged), c.before != c.after);
    }
    // Slower is tried outside the table because the table also checks the value DoScrollSlower
    // returns; here what matters is that the stored rate stays.
    SetMode(kPaceSynchronized);
    SetRate(kPaceSynchronized, 300);
    DoScrollSlower();
    EXPECT_EQ(RateOf(kPaceSynchronized), 300) << "recorded times slower";
}

// Presses in a row each take about 5 % of the speed they start from, and move the text at that speed:
// Right three times from 60 reaches 69 pixels a second, and Left three times brings it back.
TEST_F(Pacing, SpeedKeysPressedInARowStepFromEachNewSpeed) {
    // From 60 to 79 the step is 3, which is why these presses undo one another exactly. That is no
    // general rule: 60 slower is 57, where the step is 2, and faster from there gives 59.
    SetMode(kPaceSpeed);
    SetRate(kPaceSpeed, 60);
    std::vector<SInt32> speeds;
    for (int press = 0; press < 3; ++press) {
        DoScrollFaster();
        speeds.push_back(RateOf(kPaceSpeed));
    }
    for (int press = 0; press < 3; ++press)
        speeds.push_back(DoScrollSlower());
    EXPECT_EQ(speeds, (std::vector<SInt32>{63, 66, 69, 66, 63, 60}));
    EXPECT_DOUBLE_EQ(gScrollDistance, 1.0) << "60 pixels a second is a pixel a tick";
}

// Adding 2 seconds to 0:59 has to carry into the minutes, giving 1:01 and not 0:61. The distance
// follows at once: 3660 pixels in 61 seconds of 60 ticks are 1.0.
TEST_F(Pacing, FinishTimeStepsKeepMinutesAndSecondsApart) {
    SetMode(kPaceFinishTime);
    SetRate(kPaceFinishTime, 59);
    gScrollExtraHeight = 3660;
    DoScrollSlower();
    EXPECT_EQ(GetPref(gThePreferences, kPrefFinishMinutes), 1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefFinishSeconds), 1);
    EXPECT_DOUBLE_EQ(gScrollDistance, 1.0);
}

TEST_F(Pacing, SetScrollAmountStoresOrRampsAndNeverStoresANegativeSpeed) {
    SetPref(gLivePreferences, kPrefScrollSpeed, 40);
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
    gLastScrollToHyper = gLastReadPositionHyper = 5;

    // A negative speed is stored as 0, not as its size turned round: direction comes from the
    // second argument alone. The turn also resets both remembered hypertext positions to -1.
    SetScrollAmount(-20, -1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 0);
    EXPECT_EQ(gSaveScrollAmount, 0);
    EXPECT_EQ(gWantScrollAmount, 0);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollDirection), -1);
    EXPECT_EQ(gLastScrollToHyper, -1);
    EXPECT_EQ(gLastReadPositionHyper, -1);

    // Speeds are kept in 16 bits, so a larger one is cut to 32767 before it is stored and does not
    // wrap round.
    SetScrollAmount(70000, 0);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 32767);
    SetScrollAmount(65535, 0); // keep
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 32767);
    EXPECT_EQ(gScrollDif, 0);

    // Ramping: the speed becomes the target, the stored speed waits for the timer.
    SetPref(gLivePreferences, kPrefMomentum, 1);
    SetPref(gLivePreferences, kPrefMomentumAmount, 96);
    SetPref(gLivePreferences, kPrefPacingMode, kPaceSpeed);
    SetPref(gLivePreferences, kPrefScrollSpeed, 40);
    // With a ramp the new speed and direction go to the two want globals, and gScrollDif takes the
    // size of a ramp step. The distance still comes from the stored 40, so the text does not jump
    // to the new pace.
    SetScrollAmount(20, -1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 40);
    EXPECT_EQ(gWantScrollAmount, 20);
    EXPECT_EQ(gSaveScrollAmount, 20);
    EXPECT_EQ(gWantScrollDir, -1);
    EXPECT_EQ(gScrollDif, 5);
    EXPECT_DOUBLE_EQ(gScrollDistance, 40.0 / 60);
}

TEST_F(Pacing, ChangeScrollSpeedSetsTheRateOfTheCurrentMode) {
    gScrollExtraHeight = 3600;
    SetMode(kPaceFinishTime);
    // The one argument is read in the unit of the current mode, here seconds: 125 is split into
    // 2:05, and 3600 pixels over 125 * 60 ticks give 0.48.
    ChangeScrollSpeed(125);
    EXPECT_EQ(GetPref(gThePreferences, kPrefFinishMinutes), 2);
    EXPECT_EQ(GetPref(gThePreferences, kPrefFinishSeconds), 5);
    EXPECT_DOUBLE_EQ(gScrollDistance, 3600.0 / 125 / 60);
    EXPECT_TRUE(gPrefsChanged);

    SetMode(kPaceSpeed);
    ChangeScrollSpeed(90);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 90);
    EXPECT_DOUBLE_EQ(gScrollDistance, 1.5);

    UseScript(kThreeLines);
    SetMode(kPaceLinesPerMinute);
    // 3600 lines a minute are 60 a second, or one a tick, so the distance is exactly the height of
    // a line.
    ChangeScrollSpeed(3600);
    EXPECT_EQ(GetPref(gThePreferences, kPrefLinesPerMinute), 3600);
    EXPECT_DOUBLE_EQ(gScrollDistance, LineHeight());

    SetMode(kPaceSynchronized);
    gPrefsChanged = false;
    // Recorded times have no rate to set, so the call must leave the preferences unmarked.
    ChangeScrollSpeed(1);
    EXPECT_FALSE(gPrefsChanged);
}

TEST_F(Pacing, SynchronizedDistanceReachesTheCharacterReadASecondAhead) {
    UseScript(kThreeLines);
    SetMode(kPaceSynchronized);
    gScrollExtraHeight = 600;
    // A syllable a second: a second after the cue's first syllable the second is read, on the same
    // line; the fourth syllable's line lies two lines on.
    TimeSyllables({0, 60, 120, 180, 240, 300});
    const double near = CalculateSynchronizedDistanceInstantaneous(0);
    EXPECT_TRUE(std::isfinite(near));
    // Now three syllables fall within the first three ticks, the third of them opening the second
    // line. What is read a second ahead lies further down, so the text must move faster than with
    // even times.
    TimeSyllables({0, 1, 2, 180, 240, 300});
    const double far = CalculateSynchronizedDistanceInstantaneous(0);
    EXPECT_GT(far, near);
    EXPECT_GT(far, LineHeight() / 60);
    // Equal times around the cue do not divide by zero.
    TimeSyllables({0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(std::isfinite(CalculateSynchronizedDistanceInstantaneous(0)));
}

TEST_F(Pacing, SynchronizedDistanceRunOutOfSyllablesKeepsTheLastOne) {
    UseScript("cat");
    SetMode(kPaceSynchronized);
    // One syllable leaves none ahead to aim at and no interval to measure. The scroll must still
    // get a distance to go on with, and running out is no error to report.
    TimeSyllables({0});
    EXPECT_DOUBLE_EQ(CalculateSynchronizedDistanceInstantaneous(0), 0.33);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
