// The macro compiler on the program's own command tables: source lines and the exact bytes they compile
// to, the lines at fault and the one message that names them, the macro a selection chooses, compiling
// several macros of one source in turn, and the way back from compiled data to source that compiles to the
// same bytes.
#include "foundation/app_resources.h"

#include "foundation/error_dialog.h"
#include "macros/compiled_macros.h"
#include "macros/macro_compiler.h"
#include "macros/macro_records.h"
#include "macros/macro_tables.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "support/compiled_macro_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using B = CompiledMacroBuilder;
using Bytes = std::vector<UInt8>;

class MacroCompiler : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        GetFunctions();
        GetParameters();
    }
    std::vector<std::string> Messages() const { return RecordedErrorMessages(); }
};

// Seconds since 1904 less 3,000,000,000, as dates are stored.
SInt32 StoredDate(SInt64 daysSince1904) {
    return SInt32(UInt32(UInt64(daysSince1904 * 86400) - 3000000000u));
}

// The words of compiled data from the first-command index on, which a failure shows readably.
std::vector<SInt32> Words(const Bytes& data) {
    std::vector<SInt32> words;
    for (size_t at = kMacroFirstCommandAt; at + 4 <= data.size(); at += 4)
        words.push_back(MacroWord(data.data(), SInt32(at / 4)));
    return words;
}

CompiledSource Compile(const std::string& source, SInt32 start = 0) {
    return CompileMacroSource(source.data(), SInt32(source.size()), start);
}

// The lines as the body of a macro, with carriage returns as the editor has them.
std::string Macro(const std::string& body) {
    return std::string(kMacroSourceStart) + "\r" + body + "\r" + kMacroSourceEnd + "\r";
}

struct LineCase {
    const char* what;
    const char* body; // lines separated by '\r'
    B expected;
};

std::vector<LineCase> LineCases() {
    constexpr SInt32 kSwitch = 1, kTextSource = 8, kDate = 9, kTime = 43, kUnit = 64, kChoice = 66;
    // 2026-12-11 is day 44,905 after 1904-01-01.
    const SInt32 december11 = StoredDate(44905);
    return {
        {"a keyword", "ScrollMode on", B().Command(32, {B::Number(kSwitch, 1)})},
        {"an optional parameter given", "OpenText \"Talk.txt\" nonverbal",
         B().Command(2, {B::Text(kParamText, "Talk.txt"), B::Number(kTextSource, 2)})},
        {"a unit and a choice", "Label a\rWait 5 minutes\rGoTo second a a",
         B().Labels(1)
             .Command(kCmdLabel, {B::Label(0)})
             .Command(49, {B::Number(kParamNumber, 5), B::Number(kUnit, 60)})
             .Command(54, {B::Number(kChoice, 1), B::Label(0), B::Label(0)})},
        {"an optional parameter left out", "OpenText \"Talk.txt\"",
         B().Command(2, {B::Text(kParamText, "Talk.txt")})},
        {"a label, a jump to it and a loop back", "Label top\rGoTo top\rRepeat 3 top",
         B().Labels(1)
             .Command(kCmdLabel, {B::Label(0)})
             .Command(54, {B::Label(0)})
             .Command(kCmdRepeat, {B::Number(kParamNumber, 3), B::Label(0)})},
        {"a text with doubled quotes, in brackets and after a comma", "Dialog, [\"say \"\"hi\"\" now\"]",
         B().Command(196, {B::Text(kParamQuotedText, "say \"hi\" now")})},
        {"declarations with initial values, used by later lines",
         "Variable count 5\rString greeting \"Hello\"\rCharacterVariable letter 'A'\rSetNumber count 7\r"
         "SetString greeting \"Bye\"",
         B().Variable(5)
             .Character('A')
             .String("Hello")
             .Command(kCmdVariable, {B::Number(kParamNumberVariable, 128)})
             .Command(kCmdString, {B::Number(kParamStringVariable, 128)})
             .Command(kCmdCharacterVariable, {B::Number(kParamCharVariable, 128)})
             .Command(187, {B::Number(kParamNumberVariable, 128), B::Number(kParamNumber, 7)})
             .Command(188, {B::Number(kParamStringVariable, 128), B::Text(kParamText, "Bye")})},
        {"a date in the fixed form", "WaitUntil 2026-12-11", B().Command(48, {B::Number(kDate, december11)})},
        {"a date in the short form", "WaitUntil 12/11/2026", B().Command(48, {B::Number(kDate, december11)})},
        {"a date and a time of day", "WaitUntil 2026-12-11 13:05:09",
         B().Command(48, {B::Number(kDate, december11), B::Number(kTime, 13 * 3600 + 5 * 60 + 9)})},
    };
}

// The problems of a compile as "line: text", the line counted from 1 (0 for the macro as a whole).
std::vector<std::string> Problems(const std::string& source, const CompiledSource& compiled) {
    std::vector<std::string> out;
    for (const CompileProblem& p : compiled.problems)
        out.push_back(std::to_string(p.offset < 0 ? 0 : SourceLineNumber(source, p.offset)) + ": " + p.text);
    return out;
}

TEST_F(MacroCompiler, SourceLinesCompileToTheirExactBytes) {
    for (const LineCase& c : LineCases()) {
        ClearRecordedErrorMessages();
        const CompiledSource compiled = Compile(Macro(c.body));
        EXPECT_EQ(Words(compiled.data), Words(c.expected.HostBytes())) << c.what;
        EXPECT_TRUE(Messages().empty()) << c.what;
        EXPECT_TRUE(compiled.problems.empty()) << c.what;
        // Whatever compiles is a macro the program accepts to run.
        Bytes copy = compiled.data;
        EXPECT_EQ(PrepareCompiledMacro(copy), MacroFileProblem::kNone) << c.what;
    }
}

// A line at fault is listed with its line and its reason, nothing is reported while compiling, and no
// macro is made of the other lines: a half macro run or saved over a good one would do the wrong thing.
TEST_F(MacroCompiler, EveryLineAtFaultIsListedWithItsLineAndNoMacroIsMade) {
    const struct {
        const char* what;
        const char* body;
        std::vector<std::string> problems;
    } cases[] = {
        {"an unknown word", "Xyzzyq 3\rScrollMode off", {"2: Xyzzyq  unrecognized"}},
        {"an unknown parameter",
         "ScrollMode on\rWait 5 fortnights",
         {"3: Wait fortnights Unknown parameter encountered"}},
        {"a jump to a label the macro does not declare",
         "Label top\rGoTo \"top\"\rScrollMode on",
         {"3: GoTo \"top Unknown parameter encountered"}},
        {"a loop without its label", "Repeat 3\rScrollMode on", {"2: Repeat needs a label"}},
        {"a declared name that is a built-in variable",
         "Variable n0\rScrollMode on",
         {"2: n0 Bad parameter for Variable"}},
        {"two bad lines, each listed once in the order of the source",
         "ScrolMode on\rWait two\rScrollMode on",
         {"2: ScrolMode  unrecognized", "3: Wait two Unknown parameter encountered"}},
        {"a bad declaration and a bad command after it",
         "ScrollMode on\rXyzzyq\rVariable n0",
         {"3: Xyzzyq  unrecognized", "4: n0 Bad parameter for Variable"}},
    };
    for (const auto& c : cases) {
        ClearRecordedErrorMessages();
        const std::string source = Macro(c.body);
        const CompiledSource compiled = Compile(source);
        EXPECT_TRUE(compiled.data.empty()) << c.what;
        EXPECT_EQ(Problems(source, compiled), c.problems) << c.what;
        EXPECT_TRUE(Messages().empty()) << c.what;
    }
}

// The one message of a failed compile names each line; a list too long for one message says how many
// lines it leaves out.
TEST_F(MacroCompiler, TheMessageOfAFailedCompileNamesEachLine) {
    const std::string source = Macro("ScrolMode on\rWait two");
    EXPECT_EQ(CompileProblemsMessage(source, Compile(source).problems),
              "Macro not compiled:\nLine 2: ScrolMode  unrecognized\nLine 3: Wait two Unknown parameter "
              "encountered");
    EXPECT_EQ(CompileProblemsMessage("", Compile("").problems),
              "Macro not compiled:\nMacro start keyword missing");

    std::string many;
    for (int i = 0; i < 30; ++i)
        many += "Xyzzyq" + std::to_string(i) + "\r";
    const std::string longSource = Macro(many);
    const std::string message = CompileProblemsMessage(longSource, Compile(longSource).problems);
    EXPECT_LE(message.size(), 255u);
    EXPECT_EQ(message.rfind("Macro not compiled:\nLine 2: Xyzzyq0  unrecognized\n", 0), 0u) << message;
    const size_t shown = size_t(std::count(message.begin(), message.end(), '\n')) - 1;
    EXPECT_EQ(message.substr(message.rfind('\n') + 1), "... and " + std::to_string(30 - shown) + " more")
        << message;

    // Line numbers count a carriage return and line feed pair once.
    EXPECT_EQ(SourceLineNumber("a\r\nb\nc\rd", 8), 4);
    EXPECT_EQ(SourceLineNumber("a\r\nb", 3), 2);
}

// With a selection, the compile starts at the start line of the macro around the selection's start; the
// whole source is compiled from its first macro without one.
TEST_F(MacroCompiler, TheSelectionChoosesTheMacroToCompile) {
    const std::string first = Macro("ScrollMode on");
    const std::string gap = "notes between\r";
    const std::string second = Macro("ScrollMode off");
    const std::string source = first + gap + second;
    const SInt32 secondAt = SInt32(first.size() + gap.size());
    const SInt32 secondBody = secondAt + SInt32(std::string(kMacroSourceStart).size()) + 1;
    const SInt32 firstEnd = SInt32(first.size()) - 6;
    const struct {
        const char* what;
        SInt32 start, end, from;
    } cases[] = {
        {"no selection", secondBody, secondBody, 0},
        {"the whole second macro", secondAt, SInt32(source.size()), secondAt},
        {"a word in the second macro's body", secondBody + 2, secondBody + 6, secondAt},
        {"the first macro's end line", firstEnd, firstEnd + 3, 0},
        {"the notes between the macros", SInt32(first.size()) + 1, SInt32(first.size()) + 4,
         SInt32(first.size())},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MacroCompileStart(source, c.start, c.end), c.from) << c.what;
    // From the second macro's start line the second one compiles.
    EXPECT_EQ(Compile(source, MacroCompileStart(source, secondBody + 2, secondBody + 6)).data,
              B().Command(32, {B::Number(1, 0)}).HostBytes());
}

TEST_F(MacroCompiler, TheHeaderTakesTheNameAndTheDescription) {
    const CompiledSource compiled =
        Compile("<Orvalis Macro>\n<M \"Opening.macro\">\n<D \"Starts the show\">\nScrollMode on\n<End>\n");
    EXPECT_EQ(compiled.name, "Opening.macro");
    EXPECT_EQ(compiled.data, B().Description("Starts the show").Command(32, {B::Number(1, 1)}).HostBytes());
    EXPECT_TRUE(Messages().empty());
    // An unquoted name loses its closing bracket.
    EXPECT_EQ(Compile("<O\r<M Plain.macro>\rScrollMode on\r").name, "Plain.macro");
}

TEST_F(MacroCompiler, ACompileWithoutAStartLineOrACommandGivesNoMacro) {
    const struct {
        const char* source;
        std::vector<std::string> problems;
    } cases[] = {
        {"ScrollMode on\r<End>\r",
         {"1: Macro data before Orvalis Macro declaration", "0: Macro start keyword missing"}},
        {"<Orvalis Macro>\r\r   \r<End>\r", {"0: Empty macro"}},
        {"<Orvalis Macro>\rXyzzyq\r<End>\r", {"2: Xyzzyq  unrecognized"}},
        {"", {"0: Macro start keyword missing"}},
    };
    for (const auto& c : cases) {
        const CompiledSource compiled = Compile(c.source);
        EXPECT_TRUE(compiled.data.empty()) << c.source;
        EXPECT_EQ(Problems(c.source, compiled), c.problems) << c.source;
    }
}

TEST_F(MacroCompiler, AThirtyThirdLabelIsRefused) {
    std::string body;
    for (int i = 0; i < 33; ++i)
        body += "Label l" + std::to_string(i) + "\r";
    const std::string source = Macro(body + "GoTo l31");
    const CompiledSource compiled = Compile(source);
    EXPECT_TRUE(compiled.data.empty());
    EXPECT_EQ(Problems(source, compiled), std::vector<std::string>{"34: Too many labels"});
    // Thirty-two are a macro the program accepts.
    body.clear();
    for (int i = 0; i < 32; ++i)
        body += "Label l" + std::to_string(i) + "\r";
    std::vector<UInt8> copy = Compile(Macro(body + "GoTo l31")).data;
    MacroLayout layout;
    ASSERT_TRUE(ReadMacroLayout(copy.data(), Size(copy.size()), &layout));
    EXPECT_EQ(layout.labelCount, 32);
    EXPECT_EQ(PrepareCompiledMacro(copy), MacroFileProblem::kNone);
}

TEST_F(MacroCompiler, EachCompileGoesOnBehindTheLastEndLine) {
    const std::string source = Macro("ScrollMode on") + "\r" + Macro("ScrollMode off");
    const CompiledSource first = Compile(source);
    EXPECT_EQ(first.data, B().Command(32, {B::Number(1, 1)}).HostBytes());
    const CompiledSource second = Compile(source, first.next);
    EXPECT_EQ(second.data, B().Command(32, {B::Number(1, 0)}).HostBytes());
    EXPECT_TRUE(Compile(source, second.next).data.empty());
}

// Compiling, decompiling and compiling again gives the same bytes.
void ExpectRoundTrip(const Bytes& data, const std::string& what) {
    const std::string text = DecompileMacroText(data.data(), Size(data.size()), "Again.macro");
    ClearRecordedErrorMessages();
    const CompiledSource again = CompileMacroSource(text.data(), SInt32(text.size()), 0);
    EXPECT_EQ(again.data, data) << what << "\n" << text;
    EXPECT_TRUE(RecordedErrorMessages().empty()) << what << "\n" << text;
    EXPECT_EQ(again.name, "Again.macro");
}

TEST_F(MacroCompiler, DecompiledTextCompilesToTheSameBytes) {
    for (const LineCase& c : LineCases()) {
        ExpectRoundTrip(Compile(Macro(c.body)).data, c.what);
    }
    // Texts and characters the tokeniser treats specially, a description and a late time of day.
    const CompiledSource special = Compile("<O\r<D \"a \"\"quoted\"\" description\">\r" +
                                           Macro("CharacterVariable q ''''\r"
                                                 "Dialog \"\"\"\"\rDialog \"a, b [c]\"\r"
                                                 "SetCharacter q ','\rWaitUntil 23:59:59"));
    ASSERT_FALSE(special.data.empty()) << special.problems.front().text;
    ExpectRoundTrip(special.data, "special texts");
}

TEST_F(MacroCompiler, EveryStandardMacroDecompilesToTextThatCompilesBackToIt) {
    SInt16 count = 0;
    for (SInt16 i = 1; i <= CountResources(FourCC("Mcro")); ++i) {
        Handle h = GetIndResource(FourCC("Mcro"), i);
        ASSERT_NE(h, nullptr);
        Bytes bytes(reinterpret_cast<const UInt8*>(*h),
                    reinterpret_cast<const UInt8*>(*h) + GetHandleSize(h));
        ASSERT_EQ(PrepareCompiledMacro(bytes), MacroFileProblem::kNone);
        ExpectRoundTrip(bytes, "standard macro " + std::to_string(i));
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(MacroCompiler, TheDecompiledLineNamesDeclaredThingsAndShowsTheirValues) {
    const CompiledSource compiled =
        Compile(Macro("Variable v 5\rLabel here\rRepeat 2 here\rSetNumber v n3\rWaitUntil 12/11/2026 8:30"));
    ASSERT_FALSE(compiled.data.empty());
    const std::string text = DecompileMacroText(compiled.data.data(), Size(compiled.data.size()), "x");
    EXPECT_NE(text.find("\rVariable MyVariable0 5\r"), std::string::npos) << text;
    EXPECT_NE(text.find("\rRepeat 2 MyLabel0\r"), std::string::npos) << text;
    EXPECT_NE(text.find("\rSetNumber MyVariable0 n3\r"), std::string::npos) << text;
    EXPECT_NE(text.find("\rWaitUntil 2026-12-11 08:30:00\r"), std::string::npos) << text;
}

} // namespace
