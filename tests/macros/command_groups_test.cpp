// Every macro command is run by a part of the interpreter: a number that reaches no group's case (a
// command added to the master text whose case was forgotten) is reported, not passed over as done.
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
    EXPECT_FALSE(DoRecordMacroCommand(kCmdOpenWindow, none, nullptr).Taken());
    EXPECT_FALSE(DoTextMacroCommand(kCmdCueLight, none, nullptr).Taken());
    EXPECT_TRUE(DoRecordMacroCommand(kCmdCueLight, none, nullptr).Taken());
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

// The recipe for a command: its row names its group, and group TwoWords is the one switch of
// DoTwoWordsMacroCommand in src/macros/two_words_commands.cpp, whose cases are exactly the commands whose
// rows name the group. A case left out, put in another group's switch or a group's function kept in a file
// of another name fails here, by the command's name.
std::string FileOfGroup(const std::string& group) {
    std::string file;
    for (char c : group) {
        if (std::isupper(static_cast<unsigned char>(c)) && !file.empty()) file += '_';
        file += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return std::string(ORVALIS_RESOURCE_SOURCES) + "/../src/macros/" + file + "_commands.cpp";
}

std::string ConstantOf(const std::string& name) {
    std::string constant = "kCmd";
    bool capital = false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            capital = true;
            continue;
        }
        constant += capital ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        capital = false;
    }
    return constant;
}

// The command numbers the cases of the group's function name, single or as a range; empty (with a
// failure) when the file or the function is not there.
std::set<SInt16> CasesOfGroupFunction(const std::string& group) {
    std::ifstream in(FileOfGroup(group));
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const std::string opening = "MacroAnswer Do" + group + "MacroCommand(";
    const size_t start = source.find(opening);
    if (start == std::string::npos) {
        ADD_FAILURE() << FileOfGroup(group) << " does not define " << opening;
        return {};
    }
    const std::string body = source.substr(start, source.find("\n}\n", start) - start);
    std::map<std::string, SInt16> numbers;
    for (const MacroCommandName& row : kMacroCommandNames)
        numbers[ConstantOf(row.name)] = row.number;
    // A label is "case kCmdA:" or "case kCmdA ... kCmdB:".
    const auto constantAt = [&](size_t at) {
        size_t end = at;
        while (end < body.size() && std::isalnum(static_cast<unsigned char>(body[end])))
            ++end;
        return body.substr(at, end - at);
    };
    std::set<SInt16> cases;
    for (size_t at = body.find("case kCmd"); at != std::string::npos; at = body.find("case kCmd", at + 1)) {
        const std::string first = constantAt(at + 5);
        const size_t range = at + 5 + first.size();
        const std::string last = body.compare(range, 5, " ... ") == 0 ? constantAt(range + 5) : first;
        EXPECT_TRUE(numbers.count(first) && numbers.count(last)) << first << " " << last;
        for (SInt16 n = numbers[first]; n <= numbers[last]; ++n)
            cases.insert(n);
    }
    return cases;
}

TEST_F(CommandGroups, EachGroupIsOneSwitchInTheFileNamedForIt) {
    for (size_t g = 0; g < std::size(kMacroCommandGroupNames); ++g) {
        const std::string group = kMacroCommandGroupNames[g];
        if (MacroCommandGroup(g) == MacroCommandGroup::kDeclaration) continue; // nothing runs
        SCOPED_TRACE(group);
        std::set<SInt16> rows;
        for (const MacroCommandName& row : kMacroCommandNames)
            if (row.group == MacroCommandGroup(g)) rows.insert(row.number);
        const std::set<SInt16> cases = CasesOfGroupFunction(group);
        for (const MacroCommandName& row : kMacroCommandNames) {
            if (rows.count(row.number) && !cases.count(row.number))
                ADD_FAILURE() << row.name << " has no case in Do" << group << "MacroCommand";
            if (!rows.count(row.number) && cases.count(row.number))
                ADD_FAILURE() << row.name << " of another group has a case in Do" << group << "MacroCommand";
        }
    }
}

} // namespace
