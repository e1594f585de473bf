// A macro command added as the guide's recipe says (tests/tools/recipe_master.cmake: its row with the next
// number, its about line, its name on group State's line) runs through the interpreter's own dispatch:
// src/macros/macro_dispatch.cpp is compiled into this program against the tables written from that master
// text, and the group functions it calls are stood in for here by ones that note which a command reaches.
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
};
std::vector<Reached> gReached;
std::vector<std::string> gFaults;

// A group function's stand-in: notes the call, and takes the command when its row names this group.
MacroAnswer Note(MacroCommandGroup group, SInt16 command) {
    gReached.push_back({group, command});
    return kMacroCommandNames[command].group == group ? MacroAnswer(true) : MacroAnswer::NotMine();
}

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

MacroAnswer DoFlowMacroCommand(SInt16 command, const MacroSlots&, bool, MacroStruct*, SInt16*, SInt32,
                               SInt32) {
    return Note(MacroCommandGroup::kFlow, command);
}
MacroAnswer DoDocumentMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*, SInt16*) {
    return Note(MacroCommandGroup::kDocument, command);
}
MacroAnswer DoTextFormatMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kTextFormat, command);
}
MacroAnswer DoFormatMenuMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kFormatMenu, command);
}
MacroAnswer DoScrollingMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kScrolling, command);
}
MacroAnswer DoDisplayMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kDisplay, command);
}
MacroAnswer DoDisplaySettingMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kDisplaySetting, command);
}
MacroAnswer DoWindowMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kWindow, command);
}
MacroAnswer DoTextMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kText, command);
}
MacroAnswer DoMediaMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kMedia, command);
}
MacroAnswer DoRecordMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kRecord, command);
}
MacroAnswer DoStringMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kString, command);
}
MacroAnswer DoStateMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*, SInt16*) {
    return Note(MacroCommandGroup::kState, command);
}
MacroAnswer DoValueMacroCommand(SInt16 command, const MacroSlots&, MacroStruct*) {
    return Note(MacroCommandGroup::kValue, command);
}

namespace {

// Runs the command as a macro line does; the group functions it reached.
std::vector<Reached> RunCommand(SInt16 command) {
    gReached.clear();
    gFaults.clear();
    SInt16 status = 0;
    ExecuteMacroCommand(command, 0, nullptr, nullptr, &status, 0);
    return gReached;
}

TEST(MacroCommandRecipe, TheAddedCommandRunsThroughTheDispatchToItsGroupsFunction) {
    EXPECT_STREQ(kMacroCommandNames[kCmdExtra].name, "Extra");
    EXPECT_EQ(kCmdExtra, kMacroCommandCount - 1) << "the row after the last";
    const std::vector<Reached> reached = RunCommand(kCmdExtra);
    ASSERT_EQ(reached.size(), 1u) << "one group function, once";
    EXPECT_EQ(reached[0].group, MacroCommandGroup::kState);
    EXPECT_EQ(reached[0].command, kCmdExtra);
    EXPECT_TRUE(gFaults.empty()) << gFaults.front();

    // The commands before it still reach the group their rows name, the declarations none; past the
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
        EXPECT_TRUE(gFaults.empty()) << kMacroCommandNames[command].name;
    }
    EXPECT_TRUE(RunCommand(kMacroCommandCount).empty());
}

// The group's one function, which the new command's case joins, lives in the file the recipe names.
TEST(MacroCommandRecipe, TheGroupsFunctionLivesInTheFileTheRecipeNames) {
    std::ifstream in(std::string(ORVALIS_RESOURCE_SOURCES) + "/../src/macros/state_commands.cpp");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("MacroAnswer DoStateMacroCommand("), std::string::npos)
        << "group State is run by DoStateMacroCommand in src/macros/state_commands.cpp";
}

} // namespace
