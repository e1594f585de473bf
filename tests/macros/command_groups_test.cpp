// Every macro command is run by the function its row names, in the file of its group: a number that reaches
// no function is reported, not passed over as done, and a command function no row names is a finding.
#include "command_line_fixture.h"

#include "macro_commands.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_records.h"
#include "macros/macro_tables.h"
#include "platform/dialogs.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "support/wiring_faults.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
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
    const auto taken = [&](MacroCommandGroup group, SInt16 command) {
        return RunMacroCommandGroup(group, command, none, false, nullptr, nullptr, -1, -1).Taken();
    };
    EXPECT_FALSE(taken(MacroCommandGroup::kRecord, kCmdOpenWindow));
    EXPECT_FALSE(taken(MacroCommandGroup::kText, kCmdCueLight));
    EXPECT_TRUE(taken(MacroCommandGroup::kRecord, kCmdCueLight));
}

// No group hands a command on to another: each group's function answers "not mine" to every command whose
// row names another group, so the row alone says where a command runs.
TEST_F(CommandGroups, EachGroupRunsOnlyTheCommandsItsRowsName) {
    std::set<MacroCommandGroup> groups;
    for (const MacroCommandName& row : kMacroCommandNames)
        groups.insert(row.group);
    MacroSlots none;
    std::vector<std::string> handedOn;
    for (const MacroCommandGroup group : groups)
        for (const MacroCommandName& row : kMacroCommandNames)
            if (row.group != group &&
                RunMacroCommandGroup(group, row.number, none, false, nullptr, nullptr, -1, -1).Taken())
                handedOn.push_back(std::string(row.name) + " by group " +
                                   kMacroCommandGroupNames[size_t(group)]);
    EXPECT_TRUE(handedOn.empty()) << ::testing::PrintToString(handedOn);
}

// The recipe for a command: its row names its group and the function that runs it, which lives in the
// file of the group (group TwoWords: src/macros/two_words_commands.cpp). A function kept in a file of
// another name fails here by its name.
std::string FileOfGroup(const std::string& group) {
    std::string file;
    for (char c : group) {
        if (std::isupper(static_cast<unsigned char>(c)) && !file.empty()) file += '_';
        file += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return std::string(ORVALIS_RESOURCE_SOURCES) + "/../src/macros/" + file + "_commands.cpp";
}

std::string SourceOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each function a row names is defined in its group's file; a command function that no row names (its row
// forgotten, or a function left behind when its command moved) is a finding, whichever file defines it.
TEST_F(CommandGroups, EveryCommandFunctionIsNamedByItsRowInItsGroupsFile) {
    std::map<std::string, std::set<std::string>> groupsOfFunction;
    for (const MacroCommandName& row : kMacroCommandNames)
        if (*row.function) groupsOfFunction[row.function].insert(kMacroCommandGroupNames[size_t(row.group)]);
    for (const auto& [function, groups] : groupsOfFunction)
        for (const std::string& group : groups)
            EXPECT_NE(SourceOf(FileOfGroup(group)).find("\nbool " + function + "(const MacroCall& call) {"),
                      std::string::npos)
                << function << " is not defined in " << FileOfGroup(group);

    const std::string signature = "(const MacroCall& call) {";
    std::vector<std::string> unnamed;
    const std::filesystem::path folder = std::string(ORVALIS_RESOURCE_SOURCES) + "/../src/macros";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string source = SourceOf(entry.path());
        for (size_t at = source.find(signature); at != std::string::npos;
             at = source.find(signature, at + 1)) {
            const size_t start = source.rfind(' ', at) + 1;
            const std::string function = source.substr(start, at - start);
            if (!groupsOfFunction.count(function))
                unnamed.push_back(entry.path().filename().string() + ": " + function);
        }
    }
    EXPECT_GT(groupsOfFunction.size(), 0u);
    EXPECT_TRUE(unnamed.empty()) << "command functions no row names: " << ::testing::PrintToString(unnamed);
}

} // namespace
