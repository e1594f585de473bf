// Built-in values that macros read of the program's state: the program in the background, the prompter
// drawn anew since the last read, and the scroll's time left and passed.
#include "macros/builtin_values.h"
#include "platform/clock.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/scroll_position.h"
#include "session/session_globals.h"
#include "shell/event_handlers.h"
#include "shell/mode_switching.h"

#include <gtest/gtest.h>

namespace {

TEST(BuiltInValues, TheBackgroundAndTheRedrawFlagAreReadAndTheFlagIsCleared) {
    EXPECT_EQ(GetBuiltInNumber(49), 0);
    inBackground = true;
    EXPECT_EQ(GetBuiltInNumber(49), 1);

    gNeedsUpdate = true;
    {
        PeekAtBuiltInNumbers peek;
        EXPECT_EQ(GetBuiltInNumber(66), 0) << "peeking leaves the flag for the real read";
    }
    EXPECT_EQ(GetBuiltInNumber(66), 1);
    EXPECT_EQ(GetBuiltInNumber(66), 0) << "read once";
}

TEST(BuiltInValues, TheScrollTimesAreWholeSecondsRoundedUp) {
    UseFakeClock(10'000, 0);
    EXPECT_EQ(GetBuiltInNumber(64), 0) << "no pace, nothing left";
    EXPECT_EQ(GetBuiltInNumber(65), 0) << "not scrolling";

    gScrollOn = kScrollOn;
    gTimeScrollStarted = 10'000 - 61;
    gAverageScrollDistance = 2.0;
    gScrollExtraHeight = 602;
    gScrollCurrentPos = 0;
    gDelayScroll = 0;
    SetPref(gThePreferences, kPrefScrollDirection, 1);
    EXPECT_EQ(GetBuiltInNumber(64), 6) << "301 ticks: five seconds and a tick";
    EXPECT_EQ(GetBuiltInNumber(65), 2) << "61 ticks";
    UseRealClock();
}

} // namespace
