// A macro command added as the guide's recipe says (tests/tools/recipe_master.cmake: its row with the next
// number and its function, its about line, its name on group State's line) runs through the interpreter's
// own dispatch: src/macros/macro_dispatch.cpp is compiled into this program against the tables written from
// that master text, and the functions the rows name are stood in for here by ones that note which a command
// reaches.
#include "foundation/wiring_faults.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_params.h"
#include "macros/stranger_writes.h"
#include "prefs/prefs_record.h"
#include "prefs/strangers_settings.h"
#include "session/macro_state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Reached {
    MacroCommandGroup group;
    SInt16 command;
    std::string function;
};
std::vector<Reached> gReached;
std::vector<std::string> gFaults;

} // namespace

// What the dispatch calls outside itself, standing in for the program: a command run by the operator (no
// stranger), its slots left empty.
SInt16 gAutoDialogAnswer = 0;
bool gSettingAgreed = false;
PrefsRecord gLivePreferences{};
constinit const PrefsRecord& gThePreferences = gLivePreferences;
bool StrangerRunsCommand(const MacroStruct*) {
    return false;
}
void CopyPreferences(const PrefsRecord* from, PrefsRecord* to) {
    *to = *from;
}
void NoteStrangersSettings(const PrefsRecord&, const PrefsRecord&) {}
void AdoptSettings(const PrefsRecord&, const PrefsRecord&) {}
void NoteWiringFault(const char* what) {
    gFaults.emplace_back(what);
}
bool GetMyParams(SInt16, SInt32, const MacroParam*, MacroStruct*, MacroSlots*) {
    return false;
}

// Every function a row names: notes the call under the group of the command it was given.
#define ORVALIS_STAND_IN(function)                                                                           \
    bool function(const MacroCall& call) {                                                                   \
        gReached.push_back({kMacroCommandNames[call.command].group, call.command, #function});               \
        return true;                                                                                         \
    }
ORVALIS_MACRO_FUNCTIONS(ORVALIS_STAND_IN)
#undef ORVALIS_STAND_IN

namespace {

// Runs the command as a macro line does; the group functions it reached.
std::vector<Reached> RunCommand(SInt16 command) {
    gReached.clear();
    gFaults.clear();
    SInt16 status = 0;
    ExecuteMacroCommand(command, 0, nullptr, nullptr, &status, 0);
    return gReached;
}

TEST(MacroCommandRecipe, TheAddedCommandRunsThroughTheDispatchToItsRowsFunction) {
    EXPECT_STREQ(kMacroCommandNames[kCmdExtra].name, "Extra");
    EXPECT_STREQ(kMacroCommandNames[kCmdExtra].function, "ExtraCommand");
    EXPECT_EQ(kCmdExtra, kMacroCommandCount - 1) << "the row after the last";
    EXPECT_EQ(MacroCommandFunctionOf(kCmdExtra), &ExtraCommand);
    const std::vector<Reached> reached = RunCommand(kCmdExtra);
    ASSERT_EQ(reached.size(), 1u) << "one function, once";
    EXPECT_EQ(reached[0].group, MacroCommandGroup::kState);
    EXPECT_EQ(reached[0].command, kCmdExtra);
    EXPECT_EQ(reached[0].function, "ExtraCommand");
    EXPECT_TRUE(gFaults.empty()) << gFaults.front();

    // The commands before it still reach the function their rows name, the declarations none; past the
    // table, nothing runs.
    for (SInt16 command = 0; command < kCmdExtra; ++command) {
        const std::vector<Reached> before = RunCommand(command);
        const MacroCommandGroup group = kMacroCommandNames[command].group;
        if (group == MacroCommandGroup::kDeclaration) {
            EXPECT_TRUE(before.empty()) << kMacroCommandNames[command].name;
            continue;
        }
        ASSERT_EQ(before.size(), 1u) << kMacroCommandNames[command].name;
        EXPECT_EQ(before[0].group, group) << kMacroCommandNames[command].name;
        EXPECT_EQ(before[0].function, kMacroCommandNames[command].function)
            << kMacroCommandNames[command].name;
        EXPECT_TRUE(gFaults.empty()) << kMacroCommandNames[command].name;
    }
    EXPECT_TRUE(RunCommand(kMacroCommandCount).empty());
}

// The recipe's function goes in the file of its group, beside the functions of the group's other rows.
TEST(MacroCommandRecipe, TheGroupsFunctionsLiveInTheFileTheRecipeNames) {
    std::ifstream in(std::string(ORVALIS_RESOURCE_SOURCES) + "/../src/macros/state_commands.cpp");
    std::stringstream text;
    text << in.rdbuf();
    for (const MacroCommandName& row : kMacroCommandNames) {
        if (row.group != MacroCommandGroup::kState || row.number == kCmdExtra) continue;
        EXPECT_NE(text.str().find("\nbool " + std::string(row.function) + "(const MacroCall& call) {"),
                  std::string::npos)
            << "group State's " << row.name << " is run by " << row.function
            << " in src/macros/state_commands.cpp";
    }
}

// The guide's recipe names each step done here: a forgotten step in its text fails by that step.
TEST(MacroCommandRecipe, TheGuideNamesEveryStep) {
    std::ifstream in(std::string(ORVALIS_RESOURCE_SOURCES) + "/../docs/ARCHITECTURE.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string guide = text.str();
    const size_t start = guide.find("### Add a macro command");
    ASSERT_NE(start, std::string::npos);
    const std::string recipe = guide.substr(start, guide.find("\n### ", start + 1) - start);
    for (const char* step : {"cmd NUMBER Name secd CLASSES NameCommand", "about NUMBER", "group",
                             "bool NameCommand(const MacroCall& call)", "macros/stranger_writes.h",
                             "orvalis-macro-tables --info", "command_groups_test.cpp"})
        EXPECT_NE(recipe.find(step), std::string::npos) << "the recipe leaves out " << step;
}

} // namespace
