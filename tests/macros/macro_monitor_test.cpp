// The macro monitor: its row texts for each state of a slot, the buttons' places for window widths, and
// pausing, stepping, killing and inspecting running macros through its buttons, where a press never runs
// a command twice.
#include "foundation/app_resources.h"

#include "foundation/list_items.h"
#include "macro_test_tables.h"
#include "macros/compiled_macros.h"
#include "macros/macro_monitor.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "macros/timed_macros.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "shell/input_dispatch.h"
#include "support/compiled_macro_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using B = CompiledMacroBuilder;

// Seconds on the fake clock that SetUp hands to the runtime. No tick moves it, so a wait's seconds
// left change only where a test adds to it.
UInt32 gNow = 1000;
UInt32 FakeNow() {
    return gNow;
}

// Number variables are named by number: 8 and up are shared by all macros as GlobalVariables[n -
// 8], while 21, which Count reads, belongs to one macro's own record.
B::Param Var(SInt32 n) {
    return B::Number(kParamNumberVariable, n);
}
B::Param Num(SInt32 n) {
    return B::Number(kParamCharacterCode, n);
}

// A macro that counts its own commands: each one adds 1 to its result variable (21), so a command run
// twice shows as a count one too high.
B CountingCommands(int commands) {
    B m;
    // Command 191 leaves its sum in variable 21, which is also its first operand here, so after k
    // commands in a fresh record the variable holds k.
    for (int i = 0; i < commands; ++i)
        m.Command(191, {Var(21), Num(1)});
    return m;
}

// Builds a bare record that sits in no slot and has no code, which is enough for the row text.
// inUse must be set, because a record without it is shown as an empty slot.
MacroStruct Macro(const char* name) {
    MacroStruct m;
    m.inUse = 1;
    SetPString(m.name, name);
    return m;
}

TEST(MacroMonitorRows, EachStateOfASlotShowsInItsRow) {
    const SInt16 file = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
    ASSERT_GT(file, 0);
    // Each case changes only the fields it is about, starting from a fresh record. The lambdas
    // capture nothing, so they convert to the plain function pointer in the table.
    const struct {
        const char* name;
        void (*state)(MacroStruct&);
        const char* row;
    } cases[] = {
        {"started", [](MacroStruct& m) { m.running = 1; }, "4 Intro running"},
        {"not yet running", [](MacroStruct&) {}, "4 Intro"},
        {"paused",
         [](MacroStruct& m) {
             m.running = 1;
             m.pause = 1;
         },
         "4 Intro running paused"},
        {"one step to go",
         [](MacroStruct& m) {
             // A pause of 2 means that one step is due. The row reads the same as for 1, since the
             // macro will be paused again right after that command.
             m.running = 1;
             m.pause = 2;
         },
         "4 Intro running paused"},
        {"waiting",
         [](MacroStruct& m) {
             m.running = 1;
             m.waiting = 1;
             m.waitUntil = 1075;
         },
         "4 Intro running waiting 75"},
        {"waiting past its moment",
         [](MacroStruct& m) {
             // The moment lies 10 seconds before the 1000 passed as now. Unsigned, 990 - 1000
             // would wrap round to a huge count, so the row has to stop at 0. Leaving running
             // unset also shows that the two words do not depend on each other.
             m.waiting = 1;
             m.waitUntil = 990;
         },
         "4 Intro waiting 0"},
        {"awaiting a called macro",
         [](MacroStruct& m) {
             m.running = 1;
             m.awaitedSlot = 12;
         },
         "4 Intro running awaiting 12"},
        {"burst",
         [](MacroStruct& m) {
             m.running = 1;
             m.burst = 1;
         },
         "4 Intro running burst"},
        {"everything at once",
         [](MacroStruct& m) {
             m.running = 1;
             m.waiting = 1;
             m.waitUntil = 1001;
             // Slot 0 is a real slot, so awaiting it must show. The value for awaiting nothing is
             // -1, and a plain test for non-zero would lose this case.
             m.awaitedSlot = 0;
             m.burst = 1;
             m.pause = 1;
         },
         "4 Intro running waiting 1 awaiting 0 burst paused"},
    };
    for (const auto& c : cases) {
        MacroStruct m = Macro("Intro");
        c.state(m);
        EXPECT_EQ(MacroMonitorRowText(4, &m, 1000), c.row) << c.name;
    }
    EXPECT_EQ(MacroMonitorRowText(7, nullptr, 1000), "7 ---");
    MacroStruct ended = Macro("Gone");
    ended.inUse = 0;
    EXPECT_EQ(MacroMonitorRowText(19, &ended, 1000), "19 ---")
        << "a record no longer in use is an empty slot";
    CloseResFile(file);
}

TEST(MacroMonitorLayout, TheButtonsStandFromTheBarsRightAndTheOpacityButtonGivesWay) {
    // The kill, pause, step and auto-pause buttons keep a fixed distance from the right edge:
    // their lefts are the width less 84, 154, 224 and 297, so 356 gives 272, 202, 132 and 59. A
    // narrow window pushes them past its left edge, where the numbers turn negative. The opacity
    // button follows no such offset: it stands at 1 when there is room, is out of view at 300 (-64
    // to -51) and is back at 36 at 200.
    const struct {
        SInt16 width;
        SInt16 killLeft, pauseLeft, stepLeft, autoPauseLeft, autoPauseRight;
        SInt16 opacityLeft;
    } cases[] = {
        {356, 272, 202, 132, 59, 122, 1},
        {300, 216, 146, 76, 3, 66, -64},
        {200, 116, 46, -24, -97, -34, 36},
    };
    for (const auto& c : cases) {
        // The list's rectangle is the input from which the other rectangles are worked out. Rect
        // runs top, left, bottom, right, so the info bar starts at the list's bottom, 238, and
        // both bars end 15 short of its right edge: 341 for a width of 356.
        gMacroMonitorState.listRect = Rect{0, 0, 238, c.width};
        GetMacroMonitorRects();
        EXPECT_EQ(gMacroMonitorState.macroInfoRect, (Rect{238, 0, 254, SInt16(c.width - 15)})) << c.width;
        EXPECT_EQ(gMacroMonitorState.extraRect, (Rect{254, 0, 270, SInt16(c.width - 15)})) << c.width;
        EXPECT_EQ(gMacroMonitorState.killRect, (Rect{256, c.killLeft, 269, SInt16(c.killLeft + 60)}))
            << c.width;
        EXPECT_EQ(gMacroMonitorState.pauseRect.left, c.pauseLeft) << c.width;
        EXPECT_EQ(gMacroMonitorState.stepRect.left, c.stepLeft) << c.width;
        EXPECT_EQ(gMacroMonitorState.autoPauseRect.left, c.autoPauseLeft) << c.width;
        EXPECT_EQ(gMacroMonitorState.autoPauseRect.right, c.autoPauseRight) << c.width;
        EXPECT_EQ(gMacroMonitorState.opacityRect.left, c.opacityLeft) << c.width;
        EXPECT_EQ(RectWidth(gMacroMonitorState.opacityRect), 13) << c.width;
        EXPECT_EQ(gMacroMonitorState.inspectRect, (Rect{239, 1, 253, 15})) << c.width;
    }
}

// Opens a real monitor window over the program's resources and drives it with mouse presses and
// timer ticks. The tests then read the list, the strip and the macros' own records to see what
// happened.
class MacroMonitor : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        macro_test::UseControlCommandSlots();
        gNow = 1000;
        SetMacroClock(FakeNow);
        OpenMacroMonitorWindow();
        // The helpers below use the window and its list without checking them, so a failed opening
        // has to end the test here.
        ASSERT_NE(gMacroMonitorState.opened.window, nullptr);
        ASSERT_NE(gMacroMonitorState.list, nullptr);
        // Most of these watch macros that start paused, as they do once the operator turns auto-pause on.
        autoPauseAtFirst = gMacroMonitorState.autoPauseOn;
        gMacroMonitorState.autoPauseOn = 1;
    }
    void TearDown() override {
        CloseMacroMonitorWindow(0);
        SetMacroClock(nullptr);
        AppResources::TearDown();
    }
    // Loads the macro from little-endian bytes, starts it without a caller and returns its slot,
    // or -1 if it could not be loaded. The check is an EXPECT because a fatal assertion cannot be
    // used in a function that returns a value.
    SInt16 Start(const B& macro, const char* name = "test") {
        const std::vector<UInt8> bytes = macro.Bytes(false);
        Handle data = LoadCompiledMacro(bytes, name);
        EXPECT_NE(data, nullptr);
        if (!data) return -1;
        Str255 pname;
        SetPString(pname, name);
        const SInt16 slot = RunThisMacro(data, pname, nullptr);
        // The macro runs on through later ticks, after this handle is gone, so a running record
        // must not depend on the loaded data staying alive.
        DisposeHandle(data);
        return slot;
    }
    // Each call stands for one timer tick. A macro that is neither paused, waiting nor in a burst
    // runs one command in it.
    static void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            KeepMacroRunning();
    }
    // Reads the text held by the list itself instead of composing it anew, so a row that was not
    // re-texted after a change shows up as stale.
    static std::string Row(SInt16 row) {
        Str255 text;
        GetListRow(text, row, gMacroMonitorState.list);
        return std::string(PStringView(text));
    }
    // Index 3 of values18to21 is variable 21. An empty slot gives -1, which keeps an ended macro
    // apart from one that has run nothing and gives 0.
    static SInt32 Count(SInt16 slot) { return gTheMacros[slot] ? gTheMacros[slot]->values18to21[3] : -1; }
    static std::string Strip(SInt16 slot) {
        return std::string(PStringView(gMacroMonitorState.nextLines[slot]));
    }
    // A press on one of the window's parts, let go where it was pressed, as the program takes it.
    static void Press(const Rect& part, SInt16 clicks = 1) {
        // The middle of the part: a kill button of top 256, left 272, bottom 269, right 332 is
        // pressed at 262 down and 302 across.
        const Point at{SInt16((part.top + part.bottom) / 2), SInt16((part.left + part.right) / 2)};
        // The release is queued before the press is handled, so that a button which follows the
        // mouse inside DoMouseDown finds it waiting and does not go on tracking.
        PostMouseEvent(gMacroMonitorState.opened.window, EventKind::MouseUp, at, 0);
        PlatformEvent event{};
        event.kind = EventKind::MouseDown;
        event.window = gMacroMonitorState.opened.window;
        event.localPoint = at;
        event.clickCount = clicks;
        DoMouseDown(event);
        ProcessPendingEvents();
    }
    // The setting as it was once the window had opened, before SetUp turned it on. It starts as 1
    // so that the test expecting 0 fails if the value was never stored.
    UInt16 autoPauseAtFirst = 1;
    // The row's place depends on how far the list is scrolled: with row 0 on top, row 1 starts one
    // cell height below the view's top. The rectangle is 40 wide, so Press lands 20 in from the
    // left.
    static Rect RowRect(SInt16 row) {
        const Point cell = LGetCellSize(gMacroMonitorState.list);
        const Rect view = LGetView(gMacroMonitorState.list);
        const SInt16 top = SInt16(view.top + (row - LTopRow(gMacroMonitorState.list)) * cell.v);
        return Rect{top, view.left, SInt16(top + cell.v), SInt16(view.left + 40)};
    }
};

TEST_F(MacroMonitor, TheListHasARowForEverySlotAndEachRowNamesItsSlotsMacro) {
    ASSERT_EQ(LCountRows(gMacroMonitorState.list), kMacroSlots);
    EXPECT_EQ(Row(0), "0 ---");
    EXPECT_EQ(Row(19), "19 ---");
    // With auto-pause on, both macros would stop before their first command and the row below
    // would read paused as well.
    gMacroMonitorState.autoPauseOn = 0;
    Start(CountingCommands(3), "first");
    const SInt16 second = Start(CountingCommands(3), "second");
    ASSERT_EQ(second, 1);
    EXPECT_EQ(Row(1), "1 second running");
    EXPECT_EQ(MonitorListToMacro(1), gTheMacros[1]);
    EXPECT_EQ(MonitorListToMacro(2), nullptr) << "an empty slot";
    EXPECT_EQ(MonitorListToMacro(20), nullptr) << "past the last slot";
    EXPECT_EQ(MonitorListToMacro(-1), nullptr);
}

TEST_F(MacroMonitor, AWaitingMacrosSecondsLeftAreCountedAgainWheneverTheRowsAreRetexted) {
    gMacroMonitorState.autoPauseOn = 0;
    const SInt16 slot = Start(CountingCommands(1), "Wait");
    gTheMacros[slot]->waiting = 1;
    gTheMacros[slot]->waitUntil = gNow + 10;
    // The waiting text is worked out when a row is written, not on every clock change. The wait
    // ends at 1010, so the row shows 10 at 1000, and 7 only after this call is made again at 1003.
    ChangeMacrosListText(-1);
    EXPECT_EQ(Row(slot), "0 Wait running waiting 10");
    gNow += 3;
    ChangeMacrosListText(-1);
    EXPECT_EQ(Row(slot), "0 Wait running waiting 7");
}

// A new user's macros run as they start: nothing else would say why each one waits.
TEST_F(MacroMonitor, AutoPauseIsOffUntilTheOperatorTurnsItOn) {
    EXPECT_EQ(autoPauseAtFirst, 0);
    gMacroMonitorState.autoPauseOn = autoPauseAtFirst;
    const SInt16 slot = Start(CountingCommands(3));
    // The run states are 0 for running, 1 for paused and 2 for one step due.
    EXPECT_EQ(GetMacroRunState(slot), 0);
    Ticks(1);
    EXPECT_EQ(Count(slot), 1);
    Press(gMacroMonitorState.autoPauseRect);
    EXPECT_EQ(gMacroMonitorState.autoPauseOn, 1);
    EXPECT_EQ(GetMacroRunState(Start(CountingCommands(3))), 1);
}

// Without a selected macro the strip names the next timed macro, the day and the time it runs.
TEST_F(MacroMonitor, TheStripNamesTheNextTimedMacroWithItsDayAndTime) {
    MacroDate due;
    due.year = 2026, due.month = 12, due.day = 14, due.hour = 9, due.minute = 30, due.second = 5;
    // The date goes through SecondsOfDate and must come back as the same day and time, so the test
    // does not depend on the moment from which seconds are counted.
    gNextTimedMacroTime = SecondsOfDate(due);
    SetPString(gTimedMacroName, "TMH9M30.macro");
    EXPECT_EQ(GetNextMacroTimeString(), "Next timed macro: TMH9M30.macro 2026-12-14 09:30:05");
    due.month = 3, due.day = 2, due.hour = 17, due.minute = 0, due.second = 0;
    gNextTimedMacroTime = SecondsOfDate(due);
    EXPECT_EQ(GetNextMacroTimeString(), "Next timed macro: TMH9M30.macro 2026-03-02 17:00:00")
        << "months and days of one digit stand in two";
    // Two different values mean that nothing is due, kNoTimedMacro and 0, and neither may be
    // formatted as a date.
    gNextTimedMacroTime = kNoTimedMacro;
    EXPECT_EQ(GetNextMacroTimeString(), "No timed macro is waiting to run.");
    gNextTimedMacroTime = 0;
    EXPECT_EQ(GetNextMacroTimeString(), "No timed macro is waiting to run.") << "timed macros off";
}

TEST_F(MacroMonitor, WithAutoPauseANewMacroStopsBeforeItsFirstCommandSelectedAndShowingIt) {
    const SInt16 slot = Start(CountingCommands(3));
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(GetMacroRunState(slot), 1);
    EXPECT_EQ(WhichMacroMonitorCellSelected(), slot) << "no row was selected, so the new macro's is";
    // A result of 0 from rfind with position 0 means that the text starts with these words. The
    // operands after them are left unchecked.
    EXPECT_EQ(Strip(slot).rfind("Add result", 0), 0u) << Strip(slot);
    EXPECT_EQ(Row(slot), "0 test running paused");
    Ticks(10);
    EXPECT_EQ(Count(slot), 0);

    // The setting is read when a macro starts, so turning it off changes only macros started
    // later. The first one stays paused.
    gMacroMonitorState.autoPauseOn = 0;
    const SInt16 other = Start(CountingCommands(3));
    EXPECT_EQ(GetMacroRunState(other), 0) << "without auto-pause a macro starts running";
    EXPECT_EQ(WhichMacroMonitorCellSelected(), slot) << "a selected row stays selected";
}

TEST_F(MacroMonitor, StepRunsExactlyOneCommandForEachPressAndPauseRunsNone) {
    const SInt16 slot = Start(CountingCommands(8));
    ASSERT_EQ(WhichMacroMonitorCellSelected(), slot);
    Ticks(5);
    ASSERT_EQ(Count(slot), 0);

    // The press runs nothing by itself. It sets the state to 2, the next tick runs the command and
    // sets the state back to 1, and the four ticks after that find the macro paused.
    Press(gMacroMonitorState.stepRect);
    EXPECT_EQ(GetMacroRunState(slot), 2);
    Ticks(5);
    EXPECT_EQ(Count(slot), 1) << "one press, one command, then paused again";
    EXPECT_EQ(GetMacroRunState(slot), 1);
    EXPECT_EQ(Strip(slot).rfind("Add result", 0), 0u) << "the strip shows the next command";

    // Steps do not add up. The second press finds the state already at 2 and leaves it, so the
    // count goes from 1 to 2, not 3.
    Press(gMacroMonitorState.stepRect);
    Press(gMacroMonitorState.stepRect);
    EXPECT_EQ(GetMacroRunState(slot), 2) << "a press while one step waits changes nothing";
    Ticks(5);
    EXPECT_EQ(Count(slot), 2);

    Press(gMacroMonitorState.pauseRect);
    EXPECT_EQ(GetMacroRunState(slot), 0) << "pause on a paused macro resumes it";
    EXPECT_EQ(gMacroMonitorState.pauseUnpause, 0);
    Ticks(1);
    EXPECT_EQ(Count(slot), 3) << "one command a tick once it runs";
    Press(gMacroMonitorState.pauseRect);
    EXPECT_EQ(GetMacroRunState(slot), 1);
    EXPECT_EQ(gMacroMonitorState.pauseUnpause, 1);
    Ticks(5);
    EXPECT_EQ(Count(slot), 3) << "pausing runs nothing";

    // The pause button keeps offering to resume however the rows come to be re-texted.
    gMacroMonitorState.autoPauseOn = 0;
    // The new macro runs unpaused while the paused one stays selected, so the button must go by
    // the selected row and not by the latest macro. Its 50 commands keep it alive through the
    // remaining ticks.
    Start(CountingCommands(50));
    EXPECT_EQ(gMacroMonitorState.pauseUnpause, 1);

    // The state goes from 1 to 2 and then to 0 with no tick between, so the pending step is
    // replaced by the resume and the single tick takes the count from 3 to 4.
    Press(gMacroMonitorState.stepRect);
    Press(gMacroMonitorState.pauseRect);
    EXPECT_EQ(GetMacroRunState(slot), 0) << "pause on a macro about to step resumes it";
    Ticks(1);
    EXPECT_EQ(Count(slot), 4) << "the step and the resume give one command, not two";

    Press(gMacroMonitorState.stepRect);
    EXPECT_EQ(GetMacroRunState(slot), 1) << "step on a running macro pauses it";
    Ticks(3);
    EXPECT_EQ(Count(slot), 4);
}

TEST_F(MacroMonitor, InspectingTheNextCommandLeavesTheClickReportItReadsForTheCommand) {
    B m;
    // Variable 41 is the click report, gMouseClickedVariable. The second command copies it to
    // shared variable 8, and that read resets it to 0, so a preview reading it the same way would
    // take the click from the command.
    m.Command(187, {Var(9), Num(0)}).Command(187, {Var(8), Var(41)});
    const SInt16 slot = Start(m);
    Press(gMacroMonitorState.inspectRect);
    ASSERT_EQ(gMacroMonitorState.inspectOn, 1);
    Press(gMacroMonitorState.stepRect);
    // Set after the step press and before the tick, so the report is there when the first command
    // has run and the strip is written for the second.
    gMouseClickedVariable = 1;
    Ticks(1);
    EXPECT_EQ(Strip(slot), "SetNumber Int8= 0 Int41= 1\r") << "the strip shows the click's value";
    EXPECT_EQ(gMouseClickedVariable, 1) << "looking at the value leaves the report for the command";
    Press(gMacroMonitorState.stepRect);
    Ticks(1);
    EXPECT_EQ(GlobalVariables[0], 1) << "the command reads the click";
    EXPECT_EQ(gMouseClickedVariable, 0);
}

TEST_F(MacroMonitor, KillEndsTheSelectedMacroAndEndingTheLastDeselectsEveryRow) {
    const SInt16 first = Start(CountingCommands(3));
    const SInt16 second = Start(CountingCommands(3));
    ASSERT_EQ(WhichMacroMonitorCellSelected(), first);
    // Killing clears slot 0, its row and its strip but leaves the row selected, because slot 1
    // still holds a macro. The selection is dropped only when no macro is left.
    Press(gMacroMonitorState.killRect);
    EXPECT_EQ(gTheMacros[first], nullptr);
    EXPECT_EQ(Row(first), "0 ---");
    EXPECT_EQ(Strip(first), "");
    EXPECT_EQ(WhichMacroMonitorCellSelected(), first) << "another row still holds a macro";

    Press(RowRect(second));
    ASSERT_EQ(WhichMacroMonitorCellSelected(), second);
    EXPECT_EQ(gMacroMonitorState.pauseUnpause, 1) << "the pause button follows the chosen row's paused macro";
    Press(gMacroMonitorState.killRect);
    EXPECT_EQ(gMacroRunning, 0);
    EXPECT_EQ(WhichMacroMonitorCellSelected(), -1);
}

TEST_F(MacroMonitor, ClosingLeavesNoRowSelectedAndTheSettingsAsTheyWere) {
    Press(gMacroMonitorState.autoPauseRect);
    EXPECT_EQ(gMacroMonitorState.autoPauseOn, 0);
    Start(CountingCommands(2));
    SelectMacro(0);
    CloseMacroMonitorWindow(0);
    EXPECT_EQ(gMacroMonitorState.opened.window, nullptr);
    EXPECT_EQ(WhichMacroMonitorCellSelected(), -1);
    EXPECT_FALSE(ThisIsMacroSelected(0));
    // Two ticks for the two commands and one on which the macro ends.
    Ticks(3);
    EXPECT_EQ(gMacroRunning, 0) << "without the monitor the macro runs to its end";
    // The setting lives longer than the window: reopening finds the 0 chosen by the press above.
    // TearDown then closes this second window.
    OpenMacroMonitorWindow();
    EXPECT_EQ(gMacroMonitorState.autoPauseOn, 0);
}

} // namespace
