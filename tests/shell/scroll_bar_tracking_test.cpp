// Tracking the prompter's scroll bar: steps grow as they come quicker, and a step never passes the ends.
#include "program_fixture.h"

#include "scroll/scroll_position.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"

#include <string>

namespace {

TEST_F(ProgramTest, ArrowStepsGrowAsTheyComeQuickerAndStopAtTheEnds) {
    Start();
    // A script a few times the window's height, short enough for the bar to count single pixels.
    std::string script;
    for (int line = 1; line <= 200; ++line)
        script += "Line " + std::to_string(line) + " of the script\r";
    home.WriteFile("Scripts/Long.txt", script);
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/Scripts/Long.txt"}), noErr);
    ASSERT_GT(gVScrollScroll.maximum, 100) << "the script is longer than the window";
    ASSERT_EQ(gVScrollScrollDivisor, 1.0);
    // Ticks since the step before, and the units the next down-arrow step moves.
    const struct {
        UInt32 pause;
        SInt16 units;
    } steps[] = {{60, 1}, {5, 20}, {5, 50}, {5, 50}, {15, 20}, {30, 5}, {45, 1}};
    for (const auto& s : steps) {
        AdvanceFakeClock(s.pause);
        const SInt16 before = gVScrollScroll.value;
        MyLiveScrollProc(1, 21);
        EXPECT_EQ(gVScrollScroll.value - before, s.units) << "after " << s.pause << " ticks";
    }
    // Quick up-arrow steps come back to the top and no further.
    for (int i = 0; i < 20; ++i) {
        AdvanceFakeClock(2);
        MyLiveScrollProc(1, 20);
    }
    EXPECT_EQ(gVScrollScroll.value, gVScrollScroll.minimum);
    EXPECT_EQ(gScrollCurrentPos, 0.0);
}

} // namespace
