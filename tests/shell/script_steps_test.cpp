// Previous and Next Script pressed in quick runs: every press counts once and in order, also while an
// earlier step waits for the save questions, and a step past either end goes nowhere.
#include "shell/script_steps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Presses (']' next, '[' previous) from script `onAir` of `count`, each waiting behind the one before, as
// while a question is up: the script the last one goes to, 0 when none goes anywhere.
SInt16 AfterPresses(SInt16 onAir, SInt16 count, const std::string& presses) {
    SInt16 waiting = 0;
    for (char press : presses)
        if (const SInt16 target = ScriptStepTarget(onAir, waiting, press == ']' ? 1 : -1, count))
            waiting = target;
    return waiting;
}

TEST(ScriptSteps, EveryPressCountsOnceInOrderAndNoneGoesPastAnEnd) {
    struct Case {
        const char* name;
        SInt16 onAir, count;
        const char* presses;
        SInt16 lands;
    };
    const Case cases[] = {
        {"five on from the first of five, three back", 1, 5, "]]]]][[[", 2},
        {"one on", 1, 5, "]", 2},
        {"on and back again", 3, 5, "][", 3},
        {"back from the first goes nowhere", 1, 5, "[", 0},
        {"back past the first, then on", 2, 5, "[[[]", 2},
        {"on past the last, then back", 4, 5, "]]]][", 4},
        {"one script alone", 1, 1, "][", 0},
        {"no script on air", 0, 5, "]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AfterPresses(c.onAir, c.count, c.presses), c.lands);
    }
}

} // namespace
