// The macro the instructions show as their example, taken from the instructions text as a user reads it:
// it compiles as printed, and run in the started program it does what the instructions say it does.
#include "program_fixture.h"
#include "session/macro_state.h"

#include "macros/macro_compiler.h"
#include "macros/macro_runtime.h"
#include "macros/macro_tables.h"
#include "platform/pstring.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Instructions() {
    std::ifstream in(std::string(ORVALIS_RESOURCE_SOURCES) + "/shell/Orvalis Instructions.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines from the start line to the end line, as the macro editor holds them (carriage returns); empty
// when the text shows no whole macro.
std::string ExampleMacro(const std::string& text) {
    std::istringstream lines(text);
    std::string line, macro;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == kMacroSourceStart) inside = true;
        if (!inside) continue;
        macro += line + "\r";
        if (line == kMacroSourceEnd) return macro;
    }
    return {};
}

TEST(ManualMacroExample, ShowsOneWholeMacroWithItsFrame) {
    const std::string text = Instructions();
    ASSERT_FALSE(text.empty()) << "the instructions text beside the resources";
    const std::string macro = ExampleMacro(text);
    ASSERT_FALSE(macro.empty()) << "the instructions show a macro from " << kMacroSourceStart << " to "
                                << kMacroSourceEnd;
    EXPECT_NE(macro.find("\r<M \"Gentle start\">\r"), std::string::npos) << macro;
    // The text names the file Compile Macro writes for it.
    EXPECT_NE(text.find("\"Gentle start.macro\""), std::string::npos);
    // Timed macros are explained by the names the program reads.
    for (const char* name : {"TMH9.macro", "TMW0H17M30.macro", "TMdecD25.macro"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

class ManualMacroRun : public ProgramTest {};

TEST_F(ManualMacroRun, TheExampleCompilesAsPrintedAndDoesWhatTheTextSays) {
    const std::string source = ExampleMacro(Instructions());
    ASSERT_FALSE(source.empty());
    Start();
    std::string script;
    for (int i = 0; i < 60; ++i)
        script += "A line of the script to read aloud.\r";
    UseScript(script);
    ASSERT_EQ(gShow.mode, kScrollOff);

    const CompiledSource compiled = CompileMacroSource(source.data(), SInt32(source.size()), 0);
    for (const CompileProblem& p : compiled.problems)
        ADD_FAILURE() << "line " << SourceLineNumber(source, p.offset) << ": " << p.text;
    ASSERT_FALSE(compiled.data.empty());
    EXPECT_EQ(compiled.name, "Gentle start");

    Handle data = NewHandle(Size(compiled.data.size()));
    ASSERT_NE(data, nullptr);
    std::memcpy(*data, compiled.data.data(), compiled.data.size());
    Str255 name;
    SetPString(name, compiled.name);
    ASSERT_GE(RunThisMacro(data, name, nullptr), 0);
    DisposeHandle(data);

    // A command a tick: the settings and scroll mode within a few ticks, then the two-second wait.
    PassTicks(30);
    EXPECT_EQ(GetPref(gThePreferences, kPrefPacingMode), kPaceSpeed);
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollSpeed), 40);
    EXPECT_EQ(gShow.mode, kScrollOn);
    EXPECT_TRUE(gShow.paused) << "a scroll starts paused, and the macro waits two seconds";
    EXPECT_EQ(gMacroRunning, 1);

    PassTicks(3 * 60);
    EXPECT_FALSE(gShow.paused) << "the scroll started after the wait";
    EXPECT_EQ(gShow.mode, kScrollOn);
    EXPECT_EQ(gMacroRunning, 0) << "the macro ended after its last command";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
