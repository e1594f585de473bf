// Every macro command is run by a part of the interpreter: a number that reaches no group's case (a
// command added to the master text whose case was forgotten) is reported, not passed over as done.
#include "command_line_fixture.h"

#include "macro_commands.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_records.h"
#include "macros/macro_tables.h"
#include "macros/media_commands.h"
#include "platform/dialogs.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "support/wiring_faults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CommandGroups : public CommandLineTest {};

// Answers every dialog of the program's own that a command opens and waits in, as a user who cancels at
// once: Cancel (item 2) first, then the first item for a dialog that is still there (a message with OK
// alone). File dialogs and colour pickers run without a display are cancelled by themselves.
class DialogCanceller {
  public:
    DialogCanceller() { InstallEventLoopTimer(0, 1.0 / 120, Look, this, &timer_); }
    ~DialogCanceller() { RemoveEventLoopTimer(timer_); }
    DialogCanceller(const DialogCanceller&) = delete;
    DialogCanceller& operator=(const DialogCanceller&) = delete;

  private:
    static void Look(EventLoopTimerRef, void* data) {
        auto* self = static_cast<DialogCanceller*>(data);
        DialogPtr dialog = GetDialogFromWindow(FrontNonFloatingWindow());
        if (!dialog || !IsWindowVisible(GetDialogWindow(dialog))) {
            self->seen_ = nullptr;
            return;
        }
        const bool again = dialog == self->seen_;
        self->seen_ = dialog;
        PressDialogItem(dialog, again ? 1 : 2);
    }
    EventLoopTimerRef timer_ = nullptr;
    DialogPtr seen_ = nullptr;
};

// Each command runs once with no parameters, as a line naming it alone would; none may be left untaken.
TEST_F(CommandGroups, EveryCommandIsTakenByAGroup) {
    DialogCanceller canceller;
    std::vector<std::string> untaken;
    for (SInt16 command = 0; command < SInt16(kMacroCommandCount); ++command) {
        WiringFaultCatcher faults;
        SInt16 status = 0;
        MacroStruct* record = LoadSimpleMacro();
        ASSERT_NE(record, nullptr);
        record->ownSlot = kStandAloneMacroSlot;
        record->compiledData = nullptr;
        ExecuteMacroCommand(command, 0, nullptr, record, &status, -1);
        if (faults.Count() != 0) untaken.push_back(kMacroCommandNames[command].name);
    }
    EXPECT_TRUE(untaken.empty()) << ::testing::PrintToString(untaken);
}

// A number that is no command of its group is told apart from one its group ran.
TEST_F(CommandGroups, AGroupAnswersNotMineForAnotherGroupsCommand) {
    MacroSlots none;
    EXPECT_FALSE(DoRecordMacroCommand(kCmdOpenWindow, none, nullptr).Taken());
    EXPECT_FALSE(DoTextMacroCommand(kCmdCueLight, none, nullptr).Taken());
    EXPECT_TRUE(DoRecordMacroCommand(kCmdCueLight, none, nullptr).Taken());
}

} // namespace
