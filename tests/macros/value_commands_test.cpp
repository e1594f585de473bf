// The value commands typed as command lines: arithmetic into variable 21, texts built into string
// variable 20, user flags, the idle limit and the key wait that lets the program run on.
#include "command_line_fixture.h"
#include "foundation/error_dialog.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_records.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/session_globals.h"
#include "shell/input_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Types value commands as lines and checks the variables they leave behind. Numbers arrive in
// variable 21, with a second number in variable 20 for some commands, and texts in string variable
// 20; the helpers read these from mySimpleMacro, so a later line overwrites the result of an
// earlier one. The key wait is run directly on a macro of the test's own, because its status
// between passes has to be seen.
class ValueCommands : public CommandLineTest {
  protected:
    static SInt32 Result() { return mySimpleMacro ? mySimpleMacro->values18to21[3] : -12345; }
    static SInt32 Second() { return mySimpleMacro ? mySimpleMacro->values18to21[2] : -12345; }
    static std::string ResultText() { return mySimpleMacro ? std::string(mySimpleMacro->string20) : "?"; }
};

TEST_F(ValueCommands, ArithmeticGoesToTheResultVariable) {
    struct Case {
        const char* line;
        SInt32 result;
    };
    // Division drops the fraction towards zero, so -7 / 2 is -3 and not -4. A sum past the largest
    // number wraps round to the smallest, written as -2147483647 - 1 because 2147483648 is too
    // large for a 32-bit literal. Equal bounds make Random give that bound.
    const Case cases[] = {
        {"Add 2 3", 5},         {"Add 2 3 4 5", 14},
        {"Subtract 2 9", -7},   {"Multiply 3 -4", -12},
        {"Multiply 2 3 4", 24}, {"Divide -7 2", -3},
        {"Divide 7 2", 3},      {"Add 2147483647 1", -2147483647 - 1},
        {"Random 4 4", 4},
    };
    for (const Case& c : cases) {
        EXPECT_GE(Run(c.line), 0) << c.line;
        EXPECT_EQ(Result(), c.result) << c.line;
    }
}

TEST_F(ValueCommands, DividingByZeroLeavesTheResultAsItWasAndSaysSo) {
    SetErrorMessageRecording(true);
    ClearRecordedErrorMessages();
    // Puts a known 42 into the result, so that the failed division can be seen to leave it alone.
    Run("Add 40 2");
    Run("Divide 9 0");
    EXPECT_EQ(Result(), 42);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    // Recording is a global switch, so it is turned off again for the tests that follow.
    SetErrorMessageRecording(false);
}

TEST_F(ValueCommands, RandomRunsFromTheLowerBoundToOneBelowTheHigher) {
    for (int i = 0; i < 50; ++i) {
        // The bounds are given in reverse order; they are swapped, and the higher one is left out,
        // so the draws run from 1 to 4.
        Run("Random 5 1");
        EXPECT_GE(Result(), 1);
        EXPECT_LE(Result(), 4);
    }
}

TEST_F(ValueCommands, RandomSpreadsOverRangesWiderThanSixteenBits) {
    struct Case {
        const char* line;
        SInt32 low, high;
    };
    // The ranges hold 70000 and 80000 values, more than the 65536 that 16 bits can tell apart.
    const Case cases[] = {{"Random 0 70000", 0, 69999}, {"Random -40000 40000", -40000, 39999}};
    for (const Case& c : cases) {
        SInt32 highest = c.low;
        for (int i = 0; i < 200; ++i) {
            Run(c.line);
            EXPECT_GE(Result(), c.low) << c.line;
            EXPECT_LE(Result(), c.high) << c.line;
            highest = std::max(highest, Result());
        }
        // With an even spread over 70000 values, 200 draws that all stay in the lowest 20001 are
        // practically impossible, so a failure means the draws are bunched at the low end.
        EXPECT_GT(highest, c.low + 20000) << c.line;
    }
}

TEST_F(ValueCommands, TextsAreBuiltIntoStringTwenty) {
    struct Case {
        const char* line;
        const char* text;
    };
    // Offsets count from 0, so 3 is the "m" of "prompter". Without a count the part runs to the
    // end, a count that is too long is cut, a negative start becomes 0 and a start past the end
    // gives an empty text. Replacing 0 characters at 8, the length of "cue card", appends.
    const Case cases[] = {
        {"JoinText \"Good \" \"evening\"", "Good evening"},
        {"PartOfText \"prompter\" 3 4", "mpte"},
        {"PartOfText \"prompter\" 3", "mpter"},
        {"PartOfText \"prompter\" 6 40", "er"},
        {"PartOfText \"prompter\" -3 2", "pr"},
        {"PartOfText \"prompter\" 99 2", ""},
        {"ReplaceInText 0 3 \"cue card\" \"idiot\"", "idiot card"},
        {"ReplaceInText 4 99 \"cue card\" \"!\"", "cue !"},
        {"ReplaceInText 8 0 \"cue card\" \"s\"", "cue cards"},
        {"NumberToText -12", "-12"},
    };
    for (const Case& c : cases) {
        EXPECT_GE(Run(c.line), 0) << c.line;
        EXPECT_EQ(ResultText(), c.text) << c.line;
    }
}

TEST_F(ValueCommands, AReplacementStartingPastTheTextDoesNothing) {
    Run("JoinText \"kept\" \"\"");
    // The text has 8 characters: a start of 8 would append, but 9 lies beyond the end, so the
    // earlier result stays.
    Run("ReplaceInText 9 1 \"cue\" \"x\"");
    EXPECT_EQ(ResultText(), "kept");
}

TEST_F(ValueCommands, JoinedTextsStopAt255Characters) {
    const std::string half(200, 'a');
    // The two halves make 400 characters, of which the first 255 are kept.
    Run("JoinText \"" + half + "\" \"" + half + "\"");
    EXPECT_EQ(ResultText().size(), 255u);
}

TEST_F(ValueCommands, UserFlagsReadAndToggleTheirPreference) {
    SetPref(gLivePreferences, kPrefTimedMacrosOff, 6);
    // The result is the value before the change: 6 is reported while the preference becomes 7. The
    // second line reports that 7 and stores 0.
    Run("UserFlag 1 flag5 32000");
    EXPECT_EQ(Result(), 6);
    EXPECT_EQ(GetPref(gThePreferences, kPrefTimedMacrosOff), 7);
    Run("UserFlag 1 flag5 0");
    EXPECT_EQ(Result(), 7);
    EXPECT_EQ(GetPref(gThePreferences, kPrefTimedMacrosOff), 0);
}

TEST_F(ValueCommands, TheIdleLimitIsStoredOrRestartsTheCounter) {
    gNothingHappened = 3;
    // A limit is stored as the preference, while the results give the idle counter as it stood, 3,
    // and the limit, 90.
    Run("IdleLimit 90");
    EXPECT_EQ(GetPref(gThePreferences, kPrefIdleMacroRounds), 90);
    EXPECT_EQ(Result(), 3);
    EXPECT_EQ(Second(), 90);
    // -1 is no limit but an order to the counter, which is set to the stored 90.
    Run("IdleLimit -1");
    EXPECT_EQ(gNothingHappened, 90);
}

TEST_F(ValueCommands, TheKeyWaitRunsAgainUntilAKeyComes) {
    MacroStruct macro;
    macro.ownSlot = 3;
    MacroParam on[1] = {{1, 1, nullptr}};
    gLastKeyPressed = 'z'; // pressed before the wait began: it does not count
    SInt16 status = 0;
    EXPECT_TRUE(ExecuteMacroCommand(221, 1, on, &macro, &status, 0));
    // The command does not block: it asks through the status to be run again, so the program goes
    // on between passes. The status is reset to 0 before each pass, so an old request cannot pass
    // for a new one.
    EXPECT_EQ(status, kMacroStatusRunAgain);
    status = 0;
    EXPECT_TRUE(ExecuteMacroCommand(221, 1, on, &macro, &status, 0));
    EXPECT_EQ(status, kMacroStatusRunAgain);
    gLastKeyPressed = 'q';
    status = 0;
    EXPECT_TRUE(ExecuteMacroCommand(221, 1, on, &macro, &status, 0));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(macro.values18to21[3], 'q');
    EXPECT_STREQ(macro.string20, "q");
    // The key is used up once it has been taken, so a later wait does not find it again.
    EXPECT_EQ(gLastKeyPressed, 0);
}

} // namespace

namespace {

TEST_F(ValueCommands, MergeEntriesAreAddedSetReadAndRemoved) {
    // The result of an add is the number of the new entry, counted from 0. The number in the line
    // does not place it: the second add also says 0 and yet becomes entry 1.
    Run("MergeEntry add keyword 0 \"NAME\"");
    EXPECT_EQ(Result(), 0);
    Run("MergeEntry set replacement 0 \"Ada\"");
    EXPECT_EQ(Result(), 0);
    Run("MergeEntry add prompt 0 \"Date?\"");
    EXPECT_EQ(Result(), 1);
    EXPECT_EQ(Second(), 1) << "the number of the last entry";
    Run("MergeEntry get replacement 0");
    EXPECT_EQ(ResultText(), "Ada");
    Run("MergeEntry get prompt 1");
    EXPECT_EQ(ResultText(), "Date?");
    Run("MergeEntry set keyword 5 \"X\"");
    EXPECT_EQ(Result(), -1) << "entries beyond the count are not touched";
    // Removing a field removes the whole entry and the ones after it move down, so the "Date?"
    // entry changes from 1 to 0, which is now also the last number.
    Run("MergeEntry remove keyword 0");
    EXPECT_EQ(Result(), 0);
    EXPECT_EQ(Second(), 0);
    Run("MergeEntry get prompt 0");
    EXPECT_EQ(ResultText(), "Date?");
}

} // namespace
