// The state the foundation's files keep to themselves goes back to its start with the foundation's reset,
// so that a case run after another in one process starts as the first case of a process would.
#include "foundation/error_dialog.h"
#include "foundation/foundation_globals_reset.h"
#include "foundation/small_math.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(FileStateReset, TheFoundationResetPutsBackWhatACaseLeaves) {
    // What the random numbers give first in a new process.
    ResetFoundationGlobals();
    const UInt16 firstRandom = Random16();
    struct Case {
        const char* name;
        std::function<void()> leave;
        std::function<bool()> left;
    } cases[] = {
        {"random numbers drawn from another seed",
         [] {
             SetRandomSeed(77);
             Random16();
         },
         [=] { return Random16() != firstRandom; }},
        {"error messages recorded",
         [] {
             SetErrorMessageRecording(true);
             DoErrorMessageText("left behind");
         },
         [] { return IsErrorMessageRecording() || !RecordedErrorMessages().empty(); }},
    };
    for (const Case& c : cases) {
        c.leave();
        EXPECT_TRUE(c.left()) << c.name << ": the case does not leave anything behind";
        c.leave();
        ResetFoundationGlobals();
        EXPECT_FALSE(c.left()) << c.name;
    }
}

} // namespace
