// The command numbers the interpreter switches on come from the master text of the language through its
// generator (tools/macro_tables), which alone reads that text: the header of the commands' names and the
// command table in the resource file are both written from it and agree, and the interpreter's sources name
// the commands rather than writing numbers of their own.
#include "foundation/app_resources.h"
#include "macro_commands.h"
#include "macros/macro_records.h"
#include "macros/macro_tables.h"
#include "platform/memory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSources = std::filesystem::path(ORVALIS_RESOURCE_SOURCES) / "..";

// The name of command record n of the table the program loads: a length-prefixed string at the start.
std::string TableName(SInt32 n) {
    const UInt8* record = reinterpret_cast<const UInt8*>(*gFunctionsList) + n * kFunctionRecordSize;
    return std::string(reinterpret_cast<const char*>(record + 1), record[0]);
}

using MacroCommandTables = AppResources;

TEST_F(MacroCommandTables, TheGeneratedHeaderAgreesWithTheCommandTable) {
    GetFunctions();
    ASSERT_NE(gFunctionsList, nullptr);
    ASSERT_EQ(gNumFunctions, SInt32(kMacroCommandCount)) << "the table holds every command, no more";
    ASSERT_EQ(std::size(kMacroCommandNames), size_t(kMacroCommandCount));
    std::set<std::string> names;
    std::set<MacroCommandGroup> groups;
    for (size_t n = 0; n < std::size(kMacroCommandNames); ++n) {
        const MacroCommandName& entry = kMacroCommandNames[n];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.number, SInt16(n)) << "the header is in the order of the numbers, without a gap";
        EXPECT_TRUE(names.insert(entry.name).second) << "two commands share a name";
        EXPECT_EQ(TableName(SInt32(n)), entry.name)
            << "the table and the header name command " << n << " differently";
        groups.insert(entry.group);
    }
    // Every part of the interpreter runs some command.
    EXPECT_EQ(groups.size(), size_t(MacroCommandGroup::kValue) + 1);
    // A few constants by name, the ones the compiled form itself depends on among them.
    EXPECT_EQ(kCmdOpenWindow, 0);
    EXPECT_EQ(kCmdLabel, 53);
    EXPECT_EQ(kCmdRepeat, 55);
    EXPECT_EQ(kCmdPause, 38);
    EXPECT_EQ(kCmdPauseMacro, 218);
    EXPECT_EQ(kCmdKeepScrollChanges, 259);
    // Their groups, as the master text gives them.
    EXPECT_EQ(kMacroCommandNames[kCmdRepeat].group, MacroCommandGroup::kFlow);
    EXPECT_EQ(kMacroCommandNames[kCmdOpenWindow].group, MacroCommandGroup::kWindow);
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool StartsANumber(const std::string& s, size_t at) {
    if (at < s.size() && s[at] == '-') ++at;
    return at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]));
}

// Whether the line compares a command with a number: command == 38.
bool ComparesCommandWithNumber(const std::string& line) {
    for (const char* op : {"command == ", "command != "}) {
        for (size_t at = line.find(op); at != std::string::npos; at = line.find(op, at + 1))
            if ((at == 0 || !IsWordCharacter(line[at - 1]) || line[at - 1] == '.') &&
                StartsANumber(line, at + std::string(op).size()))
                return true;
    }
    return false;
}

// Whether the line gives a command's constant a number of its own: kCmdPause = 218.
bool NumbersOwnConstant(const std::string& line) {
    for (size_t at = line.find("kCmd"); at != std::string::npos; at = line.find("kCmd", at + 1)) {
        if (at > 0 && IsWordCharacter(line[at - 1])) continue;
        size_t end = at;
        while (end < line.size() && IsWordCharacter(line[end]))
            ++end;
        if (line.compare(end, 3, " = ") == 0 && StartsANumber(line, end + 3)) return true;
    }
    return false;
}

// The expression a line's switch statement switches on; false when it starts none.
bool SwitchedOn(const std::string& line, std::string* expression) {
    const size_t open = line.find("switch (");
    const size_t close = line.rfind(") {");
    if (open == std::string::npos || close == std::string::npos || close < open + 8) return false;
    *expression = line.substr(open + 8, close - open - 8);
    return true;
}

bool IsCommand(const std::string& expression) {
    const size_t dot = expression.rfind('.');
    return (dot == std::string::npos ? expression : expression.substr(dot + 1)) == "command";
}

bool IsNumericCase(const std::string& line) {
    const size_t at = line.find_first_not_of(" \t");
    return at != std::string::npos && line.compare(at, 5, "case ") == 0 && StartsANumber(line, at + 5);
}

// The lines of a source that write a command number by hand: a numeric case label of a switch on a
// command, a comparison of a command with a number, or a constant named as a command with a number of its
// own.
std::vector<std::string> HandWrittenCommandNumbers(const std::filesystem::path& file) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    int lineNumber = 0, depth = 0;
    // The switches the line stands in, innermost last: the brace depth each began at, and whether it
    // switches on a command.
    std::vector<std::pair<int, bool>> switches;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = file.filename().string() + ":" + std::to_string(lineNumber) + ": " + line;
        std::string expression;
        if (SwitchedOn(line, &expression)) switches.push_back({depth, IsCommand(expression)});
        if ((!switches.empty() && switches.back().second && IsNumericCase(line)) ||
            ComparesCommandWithNumber(line) || NumbersOwnConstant(line))
            found.push_back(where);
        for (char c : line) {
            if (c == '{') ++depth;
            if (c == '}' && --depth == (switches.empty() ? -1 : switches.back().first)) switches.pop_back();
        }
    }
    return found;
}

TEST(MacroCommandNamesTest, TheInterpreterWritesNoCommandNumberOfItsOwn) {
    std::vector<std::string> found;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSources / "src/macros")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        ++files;
        for (const std::string& line : HandWrittenCommandNumbers(entry.path()))
            found.push_back(line);
    }
    EXPECT_GT(files, 50u);
    EXPECT_TRUE(found.empty()) << "name the command by its kCmd constant (macro_commands.h):\n"
                               << [&] {
                                      std::string all;
                                      for (const std::string& line : found)
                                          all += line + "\n";
                                      return all;
                                  }();
}

TEST(MacroCommandNamesTest, TheCheckSeesANumericCaseLabel) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "numbered_dispatch.cpp";
    std::ofstream(file) << "bool Run(SInt16 command) {\n"
                           "    switch (command) {\n"
                           "    case kCmdStop:\n"
                           "        return true;\n"
                           "    case 218: {\n"
                           "        switch (other) {\n"
                           "        case 3:\n"
                           "            break;\n"
                           "        }\n"
                           "        return command == 38;\n"
                           "    }\n"
                           "    }\n"
                           "    switch (kind) {\n"
                           "    case 4:\n"
                           "        break;\n"
                           "    }\n"
                           "}\n";
    const std::vector<std::string> found = HandWrittenCommandNumbers(file);
    std::filesystem::remove(file);
    // Not the case labels of the switches on other things, within the switch on the command or after it.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find(":5:"), std::string::npos);
    EXPECT_NE(found[1].find(":10:"), std::string::npos);
}

} // namespace
