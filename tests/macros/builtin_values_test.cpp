// Built-in values that macros read of the program's state: the program in the background, the prompter
// drawn anew since the last read, and the scroll's time left and passed.
#include "macros/builtin_values.h"
#include "platform/clock.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/info_strip.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/scroll_position.h"
#include "session/live_show.h"
#include "session/session_globals.h"
#include "shell/event_handlers.h"
#include "shell/mode_switching.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The names of the macro language's number variables, in their order, from the master text.
std::vector<std::string> NumberVariableNames() {
    std::ifstream text(ORVALIS_RESOURCE_SOURCES "/macros/commands.txt");
    std::vector<std::string> names;
    bool inList = false;
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("list 997", 0) == 0) {
            inList = true;
        } else if (inList) {
            const size_t open = line.find('"');
            if (open == std::string::npos) break;
            names.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
        }
    }
    return names;
}

// Each built-in number is read by the name the macro language gives its number, and no other number has one.
TEST(BuiltInValues, EachBuiltInNumberIsNamedAsTheLanguageNamesIt) {
    const std::vector<std::string> names = NumberVariableNames();
    ASSERT_EQ(names.size(), size_t(69));
    for (SInt32 number = 0; number < SInt32(names.size()) + 2; ++number) {
        SCOPED_TRACE(number);
        const char* name = BuiltInNumberName(number);
        if (number < 22 || number > 68) {
            EXPECT_EQ(name, nullptr);
            EXPECT_EQ(GetBuiltInNumber(number), 0);
        } else {
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name, names[size_t(number)]);
        }
    }
}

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

    gLiveShow.mode = kScrollOn;
    gLiveShow.startedAt = 10'000 - 61;
    gTicksTextMoved = 61; // the time passed counts the ticks the text moved
    gAverageScrollDistance = 2.0;
    gScrollExtraHeight = 602;
    gScrollCurrentPos = 0;
    gDelayScroll = 0;
    SetPref(gLivePreferences, kPrefScrollDirection, 1);
    EXPECT_EQ(GetBuiltInNumber(64), 6) << "301 ticks: five seconds and a tick";
    EXPECT_EQ(GetBuiltInNumber(65), 2) << "61 ticks";
    UseRealClock();
}

} // namespace
