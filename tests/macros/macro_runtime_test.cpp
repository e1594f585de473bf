// Compiled macros running in their slots from fake timer ticks: jumps, repeat loops, subroutines, waits,
// bursts, pause and step, calls that wait for the called macro, and the faults the runtime guards against.
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/pending_calls.h"
#include "macro_commands.h"
#include "macro_test_tables.h"
#include "macros/compiled_macros.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_params.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/web.h"
#include "resource_names.h"
#include "session/macro_state.h"
#include "support/compiled_macro_builder.h"
#include "support/dialog_player.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using B = CompiledMacroBuilder;

// The fake clock's seconds. Ticks and time are separate here: Ticks runs the timer without moving
// this, so a wait can end only after a test adds to it.
UInt32 gNow = 1000;
UInt32 FakeNow() {
    return gNow;
}

B::Param Var(SInt32 n) {
    return B::Number(kParamNumberVariable, n);
}
B::Param Num(SInt32 n) {
    return B::Number(kParamCharacterCode, n);
}

// Runs compiled macros in their slots with no real timer, clock or error dialogs. A test starts
// macros, calls the timer a set number of times and reads the variables they leave behind.
class MacroRuntime : public ::testing::Test {
  protected:
    void SetUp() override {
        macro_test::UseControlCommandSlots();
        gNow = 1000;
        SetMacroClock(FakeNow);
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
    }
    // These settings belong to the whole program and outlast the fixture, so each is put back for
    // the tests that follow.
    void TearDown() override {
        SetMacroClock(nullptr);
        SetPendingCallObserver(nullptr);
        gOVPaths[kMacroFolderSlot].clear();
    }
    // Loads the macro's file bytes as the program does and starts it; the slot.
    SInt16 Start(const B& macro, bool bigEndian = false, MacroStruct* caller = nullptr) {
        const std::vector<UInt8> bytes = macro.Bytes(bigEndian);
        Handle data = LoadCompiledMacro(bytes, "test");
        EXPECT_NE(data, nullptr);
        if (!data) return -1;
        // The caller is null unless the macro is started on behalf of another. The name is a
        // Pascal string, with its length of 4 in front.
        const SInt16 slot = RunThisMacro(data, reinterpret_cast<ConstStringPtr>("\x04test"), caller);
        DisposeHandle(data);
        return slot;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            KeepMacroRunning();
    }
    // Shared variables start at number 8, so Shared(8) reads GlobalVariables[0]. They survive the
    // macro that wrote them, which lets a test read them after it has ended.
    static SInt32 Shared(SInt32 n) { return GlobalVariables[n - 8]; }
};

// Counting to 6 by twos in a loop of three, a comparison that jumps over a command, then one more.
B CountingMacro() {
    // Command 187 sets a variable, 191 leaves a sum in variable 21, 53 marks a label, 55 repeats
    // from a label, and 56 jumps when its two numbers are equal. The count of 3 includes the first
    // pass, so variable 8 goes 2, 4, 6 and the jump skips the 99.
    B m;
    m.Labels(2)
        .Command(187, {Var(8), Num(0)})
        .Command(53, {B::Label(0)})
        .Command(191, {Var(8), Num(2)})
        .Command(187, {Var(8), Var(21)})
        .Command(55, {Num(3), B::Label(0)})
        .Command(56, {Var(8), Num(6), B::Label(1)})
        .Command(187, {Var(9), Num(99)})
        .Command(53, {B::Label(1)})
        .Command(187, {Var(10), Num(7)});
    return m;
}

TEST_F(MacroRuntime, ACompiledMacroOfEitherByteOrderRunsOneCommandPerTick) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian file" : "little-endian file");
        // Shared variables keep their values after a macro ends, so without this the second round
        // could pass on what the first one left.
        std::fill(std::begin(GlobalVariables), std::end(GlobalVariables), 0);
        ASSERT_EQ(Start(CountingMacro(), bigEndian), 0);
        EXPECT_EQ(gMacroRunning, 1);
        // A label reached by simply running on takes no tick, while one that is jumped to does.
        // The first four ticks are therefore the set, the add, the copy and the repeat's jump.
        Ticks(1);
        EXPECT_EQ(Shared(8), 0);
        Ticks(3);
        EXPECT_EQ(Shared(8), 2) << "one add and one copy, then the repeat jumps back to its label";
        // The loop body twice more, each after a tick on the label it jumps to; the comparison jumps over
        // the command between; the label it lands on takes a tick; then the last command.
        Ticks(11);
        EXPECT_EQ(Shared(8), 6);
        EXPECT_EQ(Shared(9), 0) << "jumped over";
        EXPECT_EQ(Shared(10), 7);
        EXPECT_EQ(gMacroRunning, 1);
        Ticks(1);
        EXPECT_EQ(gMacroRunning, 0) << "the macro ends on the tick after its last command";
        EXPECT_EQ(gTheMacros[0], nullptr);
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(MacroRuntime, ARepeatLoopCountsAgainWhenReachedAnew) {
    B m;
    // The outer loop goes back to label 1 until variable 9 reaches 2, and the inner repeat runs
    // its body three times on each pass, giving 2 * 3 = 6. The repeat must start its count afresh
    // once it has finished, or the second pass would add too little.
    m.Labels(2)
        .Command(53, {B::Label(1)})
        .Command(53, {B::Label(0)})
        .Command(191, {Var(8), Num(1)})
        .Command(187, {Var(8), Var(21)})
        .Command(55, {Num(3), B::Label(0)})
        .Command(191, {Var(9), Num(1)})
        .Command(187, {Var(9), Var(21)})
        .Command(57, {Var(9), Num(2), B::Label(1)});
    Start(m);
    // More ticks than the loops need. Once the macro has ended, the remaining ones find nothing to
    // run.
    Ticks(60);
    EXPECT_EQ(Shared(8), 6) << "the body runs three times each time the loop is reached";
    EXPECT_EQ(Shared(9), 2);
    EXPECT_EQ(gMacroRunning, 0);
}

TEST_F(MacroRuntime, ARepeatWithoutACountKeepsItsCounterInsideItsOwnRecord) {
    // The counter follows the label value; a repeat that names only its label has its counter two words
    // earlier than one with a count, and resetting it must not touch the command after it.
    B m;
    m.Labels(1).Command(53, {B::Label(0)}).Command(55, {B::Label(0)}).Command(187, {Var(8), Num(42)});
    Start(m);
    Ticks(5);
    EXPECT_EQ(Shared(8), 42);
}

TEST_F(MacroRuntime, SubroutinesReturnAndA33rdNestedCallFallsThrough) {
    // Label 0 calls itself until the return stack is full, counting the calls in variable 8.
    B m;
    // Command 225 calls a label, 226 returns and 216 ends the macro. The 33rd call finds the stack
    // full and goes on to the return, and from there each return lands on the next one until the
    // first caller is reached. The 216 keeps the main part from running on into the subroutine.
    m.Labels(2)
        .Command(225, {B::Label(0)})
        .Command(187, {Var(10), Num(1)}) // reached after every return
        .Command(216)
        .Command(53, {B::Label(0)})
        .Command(191, {Var(8), Num(1)})
        .Command(187, {Var(8), Var(21)})
        .Command(225, {B::Label(0)})
        .Command(226);
    Start(m);
    Ticks(2000);
    EXPECT_EQ(gMacroRunning, 0);
    EXPECT_EQ(Shared(8), 32) << "32 calls jumped; the 33rd went on";
    EXPECT_EQ(Shared(10), 1);
}

TEST_F(MacroRuntime, AWaitHoldsTheMacroUntilTheInjectedClockPassesIt) {
    B m;
    m.Command(49, {Num(5)}).Command(187, {Var(8), Num(1)});
    Start(m);
    Ticks(1);
    EXPECT_EQ(gTheMacros[0]->waiting, 1);
    // The wait began at 1000 and ends at 1005. At 1004 ten ticks must change nothing, and reaching
    // 1005 exactly is enough to end it.
    gNow += 4;
    Ticks(10);
    EXPECT_EQ(Shared(8), 0);
    gNow += 1;
    Ticks(1);
    EXPECT_EQ(Shared(8), 1) << "the wait ends and the next command runs in the same tick";
}

TEST_F(MacroRuntime, AWaitOfNoSecondsWaitsUntilStopped) {
    B m;
    m.Command(49, {Num(0)}).Command(187, {Var(8), Num(1)});
    Start(m);
    Ticks(1);
    // A wait of 0 is stored as a moment 0x3FFFFFFF seconds ahead, about 34 years, so even a
    // million seconds later the macro has not gone on.
    gNow += 1000000;
    Ticks(5);
    EXPECT_EQ(Shared(8), 0);
    EXPECT_EQ(gTheMacros[0]->waitUntil, 1000u + 0x3FFFFFFFu);
}

TEST_F(MacroRuntime, ABurstRunsTwentyCommandsPerTick) {
    B m;
    m.Command(214);
    // Command 214 counts as the first of the 20, so the first tick gets as far as k = 19. The
    // second runs the last six, 20 to 25, and meets the end of the macro with part of its burst
    // left.
    for (SInt32 k = 1; k <= 25; ++k)
        m.Command(187, {Var(8), Num(k)});
    Start(m);
    Ticks(1);
    EXPECT_EQ(Shared(8), 19) << "the burst command and 19 more";
    Ticks(1);
    EXPECT_EQ(Shared(8), 25);
    EXPECT_EQ(gMacroRunning, 0) << "running off the end within the burst ends the macro";
}

TEST_F(MacroRuntime, APausedMacroStepsOneCommandAtATime) {
    B m;
    m.Command(187, {Var(8), Num(1)})
        .Command(187, {Var(8), Num(2)})
        .Command(218)
        .Command(187, {Var(8), Num(3)});
    const SInt16 slot = Start(m);
    // Paused before the first tick, so not even the first command may run.
    SetMacroRunState(slot, 1);
    Ticks(3);
    EXPECT_EQ(Shared(8), 0);
    SetMacroRunState(slot, 2);
    Ticks(3);
    EXPECT_EQ(Shared(8), 1);
    EXPECT_EQ(GetMacroRunState(slot), 1);
    // Resumed, the macro uses one tick for the second set and one for command 218, which puts it
    // back to state 1.
    SetMacroRunState(slot, 0);
    Ticks(2);
    EXPECT_EQ(Shared(8), 2);
    EXPECT_EQ(GetMacroRunState(slot), 1) << "the pause command pauses it";
    SetMacroRunState(slot, 0);
    Ticks(1);
    EXPECT_EQ(Shared(8), 3);
}

// Adds a macro folder on disk, which is where a macro called by name is looked up.
class MacroCalls : public MacroRuntime {
  protected:
    void SetUp() override {
        MacroRuntime::SetUp();
        gOVPaths[kMacroFolderSlot] = home.MakeFolder("Macros");
    }
    // Called macros are written big-endian while Start loads its callers little-endian by default,
    // so these tests cross both byte orders in one run.
    void Write(const std::string& name, const B& macro) {
        const std::vector<UInt8> bytes = macro.Bytes(true);
        home.WriteFile("Macros/" + name, std::string(bytes.begin(), bytes.end()));
    }
    // As a member it is destroyed only after TearDown has cleared the path that points into its
    // folder.
    TempHome home;
};

TEST_F(MacroCalls, ACalledMacroGetsTheCallersVariablesAndHandsThemBack) {
    B called;
    called.Command(191, {Var(0), Num(5)}).Command(187, {Var(0), Var(21)});
    Write("Add Five", called);
    B caller;
    caller.Command(187, {Var(0), Num(10)})
        .Command(51, {B::Text(kParamMacroName, "Add Five")})
        .Command(187, {Var(8), Var(0)});
    Start(caller);
    // The caller runs its set and then its call, after which it holds slot 0 and waits for slot 1.
    // The called macro starts with variable 0 at 10, makes it 15, and the caller sees that 15 when
    // it goes on.
    Ticks(2);
    ASSERT_EQ(gMacroRunning, 2);
    EXPECT_EQ(gTheMacros[0]->awaitedSlot, 1);
    Ticks(10);
    EXPECT_EQ(Shared(8), 15);
    EXPECT_EQ(gMacroRunning, 0);
}

TEST_F(MacroCalls, AFinishedMacroNeverWritesIntoAMacroThatTookItsCallersSlot) {
    B called;
    called.Command(187, {Var(0), Num(5)}).Command(49, {Num(100)});
    Write("Slow", called);
    B caller;
    caller.Command(51, {B::Text(kParamMacroName, "Slow")});
    Start(caller);
    Ticks(2);
    ASSERT_EQ(gMacroRunning, 2);
    FinishMacro(SInt16(0)); // the caller is stopped from the monitor
    B other;
    other.Command(49, {Num(1000)});
    ASSERT_EQ(Start(other), 0) << "a new macro takes the caller's slot";
    // The called macro's wait ends at 1100, so it finishes at 1200. The other macro's 1000 seconds
    // keep it in slot 0 throughout.
    gNow += 200;
    Ticks(3);
    ASSERT_EQ(gTheMacros[1], nullptr) << "the called macro has ended";
    ASSERT_NE(gTheMacros[0], nullptr);
    // The called macro ended with 5 in its variable 0. Handing its variables back by slot number
    // alone would have put that 5 into the newcomer.
    EXPECT_EQ(gTheMacros[0]->variables[0], 0);
    EXPECT_EQ(gTheMacros[0]->awaitedSlot, -1);
}

TEST_F(MacroRuntime, TheTimerNeverReentersASlotWhoseCommandIsStillRunning) {
    // The dialog command runs the timer from its own loop; each look at the dialog stands in for a tick.
    const SInt16 resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(resources, 0);
    // Static, so the step can count without capturing anything. It keeps its value between runs
    // and is therefore set to 0 again below.
    static int entered = 0;
    entered = 0;
    const DialogPlayer::Step tick = [](DialogPtr) {
        ++entered;
        KeepMacroRunning();
        return true;
    };
    const DialogPlayer player({tick, tick, tick, [](DialogPtr d) {
                                   PressDialogItem(d, kMacroDialogOKItem);
                                   return true;
                               }});
    B m;
    m.Command(196, {B::Text(kParamText, "Go on?")}).Command(187, {Var(8), Num(1)});
    Start(m);
    B other;
    other.Command(187, {Var(9), Num(1)});
    Start(other);
    // A single outer tick. The first macro's dialog opens inside it, and the three inner ticks
    // come while that command is still running: they must skip slot 0 but may run slot 1.
    Ticks(1);
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(entered, 3);
    EXPECT_EQ(Shared(8), 0) << "the dialog's own macro does not go on from inside it";
    EXPECT_EQ(Shared(9), 1) << "other macros go on meanwhile";
    Ticks(1);
    EXPECT_EQ(Shared(8), 1);
    CloseResFile(resources);
}

TEST_F(MacroRuntime, ADialogWritesItsAnswerOnlyWhileItsMacroRuns) {
    const SInt16 resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(resources, 0);
    for (const bool endIt : {false, true}) {
        SCOPED_TRACE(endIt ? "ended while asking" : "still running");
        const DialogPlayer player({[endIt](DialogPtr d) {
            if (endIt) FinishAllMacros();
            PressDialogItem(d, kMacroDialogOKItem);
            return true;
        }});
        // Set to true beforehand because OK sets it to false. If the macro was ended while asking,
        // the answer must be dropped and the true must remain.
        gIGotCancelled = true;
        B m;
        m.Command(196, {B::Text(kParamText, "Go on?")}).Command(187, {Var(8), Var(20)});
        const SInt16 slot = Start(m);
        ASSERT_GE(slot, 0);
        // Used again only in the branch where the macro is still running. In the other round
        // FinishAllMacros has already released the record.
        MacroStruct* record = gTheMacros[slot];
        Ticks(1);
        EXPECT_TRUE(player.Finished());
        // An ended macro's record is gone: writing its answer there would be caught by the address checks.
        EXPECT_EQ(gIGotCancelled, endIt);
        if (!endIt) {
            // Index 2 is variable 20, where the dialog leaves its answer, and the macro's second
            // command copies it to shared variable 8.
            EXPECT_EQ(record->values18to21[2], 1) << "OK";
            Ticks(1);
            EXPECT_EQ(Shared(8), 1);
        } else {
            EXPECT_EQ(gTheMacros[slot], nullptr);
        }
        FinishAllMacros();
    }
    CloseResFile(resources);
}

TEST_F(MacroRuntime, ARunningMacroOpensAnAddressOnlyWhenTheOperatorAgrees) {
    const SInt16 resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(resources, 0);
    std::vector<std::string> opened;
    // Opened addresses go into the list instead of to a browser. The list is a local variable, so
    // recording has to be switched off before the test returns.
    RecordOpenedURLs(&opened);
    for (const SInt16 answer : {kMacroDialogCancelItem, kMacroDialogOKItem}) {
        const DialogPlayer player({[answer](DialogPtr d) {
            PressDialogItem(d, answer);
            return true;
        }});
        B m;
        // Command 224 presets an answer for the macro's own dialogs, here agreement. The question
        // about the address must still be put to the operator, otherwise the refused round would
        // open it too.
        m.Command(224, {Num(1)}).Command(257, {B::Text(kParamText, "example.org")});
        Start(m);
        Ticks(2);
        EXPECT_TRUE(player.Finished());
    }
    ASSERT_EQ(opened.size(), 1u) << "refused once, agreed once; the macro's preset answer does not count";
    // An address written without a scheme gets one before it is opened.
    EXPECT_EQ(opened[0], "http://example.org");
    RecordOpenedURLs(nullptr);
    CloseResFile(resources);
}

// The question before a macro opens an address is answered by keys as the macro's own dialogs are:
// Return and Enter take its default, which refuses, and the macro goes on; Escape and Ctrl+Backspace
// refuse too and stop the macro, so that its next command never runs.
TEST_F(MacroRuntime, EscapeAtTheAddressQuestionStopsTheMacro) {
    const SInt16 resources = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(resources, 0);
    std::vector<std::string> opened;
    RecordOpenedURLs(&opened);
    struct Case {
        const char* what;
        UInt8 charCode;
        UInt8 keyCode;
        UInt16 modifiers;
        bool stops;
    };
    const Case cases[] = {{"Return", kReturnCharCode, kKeyReturn, 0, false},
                          {"Enter", kEnterCharCode, kKeyEnter, 0, false},
                          {"Escape", kEscapeCharCode, kKeyEscape, 0, true},
                          {"command and backspace", kBackspaceCharCode, kKeyDelete, cmdKey, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string asked;
        // Were the key lost, the second step would agree and the address would be opened.
        const DialogPlayer player({[&c, &asked](DialogPtr d) {
                                       asked = ItemTextOf(d, kMacroDialogMessageItem);
                                       PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, c.charCode,
                                                    c.keyCode, c.modifiers);
                                       return true;
                                   },
                                   [](DialogPtr d) {
                                       PressDialogItem(d, kMacroDialogOKItem);
                                       return true;
                                   }});
        // The cases that go on write 1 here, and a leftover 1 would hide a macro that was wrongly
        // stopped or make a stopped one look as if it had run on.
        GlobalVariables[0] = 0;
        B m;
        m.Command(257, {B::Text(kParamText, "example.org")}).Command(187, {Var(8), Num(1)});
        const SInt16 slot = Start(m);
        ASSERT_GE(slot, 0);
        // Enough for the question, the set and the tick on which the macro ends.
        Ticks(4);
        EXPECT_EQ(asked, "A macro wants to open http://example.org - open it?");
        EXPECT_EQ(Shared(8), c.stops ? 0 : 1);
        EXPECT_EQ(gTheMacros[slot], nullptr) << "ended, by the key or at its last command";
        FinishAllMacros();
    }
    EXPECT_TRUE(opened.empty()) << "no key agrees to open the address";
    RecordOpenedURLs(nullptr);
    CloseResFile(resources);
}

TEST_F(MacroRuntime, ACommandNumberBeyondTheTablesDoesNothingAndGoesOn) {
    // The slot tables cover only 200 commands, so 230 and the last command number lie beyond them
    // though they are valid commands. The count itself and -4 lie outside the command range
    // altogether. Each must return true, which lets a macro go on to its next command.
    UseMacroParamTables(macro_test::ControlCommandSlots(200), std::vector<SInt16>(100, 0));
    MacroParam params[1] = {{kParamCharacterCode, 7, nullptr}};
    for (SInt16 command :
         {SInt16(230), SInt16(kMacroCommandCount - 1), SInt16(kMacroCommandCount), SInt16(-4)})
        EXPECT_TRUE(ExecuteMacroCommand(command, 1, params, nullptr, nullptr, 0)) << command;
}

TEST_F(MacroRuntime, StoppingEndsThisMacroOrAllOfThem) {
    B stop;
    stop.Command(216).Command(187, {Var(8), Num(1)});
    B waitLong;
    waitLong.Command(49, {Num(1000)});
    Start(waitLong);
    Start(stop);
    // Without parameters command 216 ends only its own macro, so the waiting one stays. With 1 as
    // its second parameter, as below, it ends every macro, its own included.
    Ticks(2);
    EXPECT_EQ(gMacroRunning, 1);
    EXPECT_EQ(Shared(8), 0);
    B stopAll;
    stopAll.Command(216, {Num(0), Num(1)});
    Start(stopAll);
    Ticks(1);
    EXPECT_EQ(gMacroRunning, 0);
}

TEST_F(MacroRuntime, TwentyMacrosRunAndATwentyFirstIsRefused) {
    B m;
    m.Command(49, {Num(100)});
    // Slots are handed out from the lowest free one, so the macros land in 0 to 19 in order. The
    // long wait keeps each slot taken.
    for (int i = 0; i < kMacroSlots; ++i)
        EXPECT_EQ(Start(m), i);
    EXPECT_EQ(Start(m), -1);
    EXPECT_EQ(gMacroRunning, kMacroSlots);
    FinishAllMacros();
    EXPECT_EQ(gMacroRunning, 0);
}

TEST_F(MacroCalls, RunMacroByNameSaysWhetherTheMacroRuns) {
    B good;
    good.Command(187, {Var(8), Num(1)});
    Write("Good", good);
    home.WriteFile("Macros/Damaged", "not a macro at all");
    EXPECT_EQ(RunMacroByName(reinterpret_cast<ConstStringPtr>("\x07Missing")), fnfErr);
    EXPECT_EQ(gMacroRunning, 0);
    // The literal is split after its length byte because D and a are hexadecimal digits and would
    // otherwise be read as part of the escape.
    EXPECT_NE(RunMacroByName(reinterpret_cast<ConstStringPtr>("\x07"
                                                              "Damaged")),
              noErr);
    // The list has not been cleared since SetUp, so one message in all also means that the missing
    // macro was answered with its error code alone.
    EXPECT_EQ(RecordedErrorMessages().size(), 1u) << "a refused file is reported once";
    EXPECT_EQ(gMacroRunning, 0);
    EXPECT_EQ(RunMacroByName(reinterpret_cast<ConstStringPtr>("\x04Good")), noErr);
    EXPECT_EQ(gMacroRunning, 1);
}

} // namespace
