// Parameters matched to a command's slots and coerced to the types it wants, the variables behind them,
// and the tokens and typed values of a command line.
#include "foundation/error_dialog.h"
#include "macro_test_tables.h"
#include "macros/command_lines.h"
#include "macros/line_tokens.h"
#include "macros/macro_params.h"
#include "macros/macro_tables.h"
#include "macros/param_matching.h"
#include "macros/param_tables.h"
#include "platform/memory.h"
#include "platform/pstring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using macro_test::NumberSlot;
using macro_test::Slot;

// One call of FillParamSlots: the slots a command declares, the parameters a macro gives it, and
// what must arrive. Unlisted slots keep their default specification and are not checked.
struct SlotCase {
    const char* name;
    std::vector<MacroSlotSpec> slots;
    std::vector<MacroParam> params;
    // What each slot receives: "-" not given, "#n" a number, anything else a text.
    std::vector<std::string> expected;
};

// The # keeps a number apart from a text with the same digits, so a value delivered as the wrong
// kind fails even when it looks right.
std::string Describe(const MacroSlotValue& v) {
    if (!v.given) return "-";
    if (!v.isText) return "#" + std::to_string(v.number);
    return v.text;
}

TEST(MacroParams, ParametersReachTheirSlotsAsTheCommandWantsThem) {
    MacroStruct macro;
    // The variables that the cases below name by number: 2 and 3 in the macro's own record, string
    // 1, and shared variable 8, which is GlobalVariables[0].
    macro.variables[2] = 65;
    macro.variables[3] = 200;
    std::strcpy(macro.strings[1], "from a variable");
    GlobalVariables[0] = -9;
    // A slot lists the types it accepts, the type the command wants, and which occurrence of an
    // accepted parameter it takes, counted from 0. In the output case the first variable arrives
    // as its number, 2, while the second is refused by the output slot and arrives as its value,
    // 200. Texts are held to a range: "200" becomes pitch 150, "10" becomes rate 50, "-5" becomes
    // 0 and "300" becomes character 255. An unaccepted text does not use up an occurrence, so the
    // 4 after it still fills the first slot.
    const SlotCase cases[] = {
        {"a number where a text is wanted is its character",
         {Slot({kParamCharacterCode}, kParamText)},
         {{kParamCharacterCode, 65, nullptr}},
         {"A"}},
        {"a number variable where a number is wanted is its value",
         {NumberSlot()},
         {{kParamNumberVariable, 8, nullptr}},
         {"#-9"}},
        {"two variables take the slots of their occurrences",
         {NumberSlot(0), NumberSlot(1)},
         {{kParamNumberVariable, 2, nullptr}, {kParamNumberVariable, 3, nullptr}},
         {"#65", "#200"}},
        {"an output variable takes the variable's number; the next variable only a value slot",
         {Slot({kParamNumberVariable}, kParamNumberVariable),
          Slot({kParamNumberVariable}, kParamNumberVariable, 1),
          Slot({kParamNumberVariable}, kParamCharacterCode, 1)},
         {{kParamNumberVariable, 2, nullptr}, {kParamNumberVariable, 3, nullptr}},
         {"#2", "-", "#200"}},
        {"texts read as numbers are held to the target's range",
         {Slot({kParamText}, kParamPitch), Slot({kParamText}, kParamRate, 1),
          Slot({kParamText}, kParamNumber, 2), Slot({kParamText}, kParamCharacter, 3)},
         {{kParamText, 0, "200"}, {kParamText, 0, "10"}, {kParamText, 0, "-5"}, {kParamText, 0, "300"}},
         {"#150", "#50", "#0", "#255"}},
        {"a string variable where a text is wanted is its text",
         {Slot({kParamStringVariable}, kParamText)},
         {{kParamStringVariable, 1, nullptr}},
         {"from a variable"}},
        {"a character constant where a number is wanted is its code",
         {Slot({kParamCharacter}, kParamCharacterCode)},
         {{kParamCharacter, 'z', nullptr}},
         {"#122"}},
        {"a parameter no slot accepts is left out",
         {NumberSlot()},
         {{kParamText, 0, "x"}, {kParamCharacterCode, 4, nullptr}},
         {"#4"}},
        {"a comment is never delivered",
         {Slot({kParamComment}, kParamText)},
         {{kParamComment, 0, "note"}},
         {"-"}},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new array for each case, so that no slot of an earlier case stays behind to accept a
        // parameter.
        MacroSlotSpec spec[kMacroParamSlots];
        for (size_t i = 0; i < c.slots.size(); ++i)
            spec[i] = c.slots[i];
        MacroSlots slots;
        FillParamSlots(spec, SInt32(c.params.size()), c.params.data(), &macro, &slots);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(Describe(slots.p[i]), c.expected[i]) << "slot " << i;
    }
}

TEST(MacroParams, ADeliveredTextIsTheSlotsOwnCopy) {
    MacroStruct macro;
    std::strcpy(macro.strings[0], "before");
    MacroSlotSpec spec[kMacroParamSlots] = {Slot({kParamStringVariable}, kParamText)};
    const MacroParam param{kParamStringVariable, 0, nullptr};
    MacroSlots slots;
    ASSERT_TRUE(FillParamSlots(spec, 1, &param, &macro, &slots));
    // The variable changes after delivery. A slot that only pointed into the macro's record would
    // now read "after", and a command writing to the variable it reads from would spoil its own
    // input.
    std::strcpy(macro.strings[0], "after");
    EXPECT_STREQ(slots.Text(0), "before");
}

TEST(MacroParams, VariablesAreReadAndWrittenByTheirNumbers) {
    MacroStruct macro;
    struct Case {
        SInt32 number;
        SInt32 value;
    };
    // The numbers are the first and last of each run of variables: 0 to 7 in the macro, 8 to 17
    // shared, 18 to 21 for results, and 128 to 159 declared by the macro. An index worked out one
    // too high or too low fails at these edges.
    for (const Case c : {Case{0, 11}, Case{7, 12}, Case{8, 13}, Case{17, 14}, Case{18, 15}, Case{21, 16},
                         Case{128, 17}, Case{159, 18}}) {
        SetParamNumberValue(kParamNumberVariable, c.number, c.value, &macro);
        EXPECT_EQ(GetParamNumberValue(kParamNumberVariable, c.number, &macro), c.value) << c.number;
    }
    // One past the last declared variable. The write has to be dropped and the read has to give 0,
    // without touching memory beyond the array.
    SetParamNumberValue(kParamNumberVariable, 160, 5, &macro); // names no variable
    EXPECT_EQ(GetParamNumberValue(kParamNumberVariable, 160, &macro), 0);
    // Declared variables count from 128, so number 130 is index 2.
    SetParamCharacterValue(kParamCharVariable, 130, 'A', &macro);
    EXPECT_EQ(macro.declaredCharacters[2], 'A');
    // The text goes in as a Pascal string, whose first byte is its length, and comes back as a C
    // string ended by a zero.
    SetParamStringPtr(kParamStringVariable, 20, reinterpret_cast<ConstStringPtr>("\x02hi"), &macro);
    EXPECT_STREQ(GetParamStringPtr(kParamStringVariable, 20, nullptr, &macro), "hi");
}

TEST(LineTokens, ALineSplitsIntoACommandAndUpToFourParameters) {
    struct Case {
        const char* line;
        SInt16 result;
        std::vector<std::string> tokens;
    };
    // The result is the number of parameters after the command, or -1 when there is no command. A
    // quoted token keeps its opening quote as a mark of its kind, loses the closing one, and has
    // each doubled quote inside made single. An unclosed quote becomes a token of its own.
    // Brackets are dropped, a tab does not separate, parameters after the fourth are ignored, and
    // a return ends the line.
    const Case cases[] = {
        {"", -1, {}},
        {"   ,  ", -1, {}},
        {"scroll on", 1, {"scroll", "on"}},
        {"say \"Hello, \"\"you\"\"\" 3", 2, {"say", "\"Hello, \"you\"", "3"}},
        {"open \"unclosed", 2, {"open", "\"", "unclosed"}},
        {"key 'A' [4] x\ty", 3, {"key", "'A", "4", "x\ty"}},
        {"a 1 2 3 4 5 6", 4, {"a", "1", "2", "3", "4"}},
        {"first\rsecond", 0, {"first"}},
    };
    for (const Case& c : cases) {
        LineTokens tokens;
        SInt16 starts[kLineTokens], ends[kLineTokens];
        EXPECT_EQ(ParseThisLine(c.line, SInt32(std::strlen(c.line)), tokens, starts, ends), c.result)
            << c.line;
        for (size_t i = 0; i < c.tokens.size(); ++i)
            EXPECT_EQ(tokens[i], c.tokens[i]) << c.line;
    }
    LineTokens tokens;
    // A token holds at most 255 characters and a longer one is cut. The offset arrays are optional
    // and left out here.
    const std::string longToken(300, 'x');
    ParseThisLine(longToken.c_str(), SInt32(longToken.size()), tokens);
    EXPECT_EQ(std::strlen(tokens[0]), 255u);
}

TEST(LineTokens, OffsetsNameWhereEachTokenLies) {
    LineTokens tokens;
    SInt16 starts[kLineTokens], ends[kLineTokens];
    // Ends are one past the last character, so "go" is 0 to 2 and "12" is 10 to 12. The quoted
    // word starts at its opening quote, 4, and ends at 8, the place of its closing quote, which is
    // therefore outside the range.
    ParseThisLine("go  \"far\" 12", 12, tokens, starts, ends);
    EXPECT_EQ(starts[0], 0);
    EXPECT_EQ(ends[0], 2);
    EXPECT_EQ(starts[1], 4);
    EXPECT_EQ(ends[1], 8);
    EXPECT_EQ(starts[2], 10);
    EXPECT_EQ(ends[2], 12);
}

TEST(MacroParams, TokensReadAsTypedValues) {
    UseMacroParamTables({}, std::vector<SInt16>(100, 0));
    struct Case {
        SInt32 type;
        const char* token;
        SInt32 result;
        SInt32 value;
        const char* text;
    };
    // A result of 0 means that the token does not read as the wanted type. The leading quote
    // decides for texts: a bare word is refused, and a quoted number passes only as
    // kParamQuotedText. A time is given in seconds since midnight, 13 * 3600 + 30 * 60 = 48600,
    // and needs its colon.
    const Case cases[] = {
        {kParamCharacter, "'A", kParamCharacter, 65, nullptr},
        {kParamCharacter, "66", kParamCharacter, 66, nullptr},
        {kParamCharacterCode, "-12", kParamCharacterCode, -12, nullptr},
        {kParamCharacterCode, "twelve", 0, 0, nullptr},
        {kParamText, "\"words", kParamText, 0, "words"},
        {kParamText, "\"42", 0, 0, nullptr},
        {kParamQuotedText, "\"42", kParamQuotedText, 0, "42"},
        {kParamText, "bare", 0, 0, nullptr},
        {kParamDate, "1/1/2000", kParamDate, 29529600, nullptr},
        {kParamTimeOfDay, "13:30", kParamTimeOfDay, 48600, nullptr},
        {kParamTimeOfDay, "1330", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SInt32 value = 0;
        const char* text = nullptr;
        EXPECT_EQ(GetParameterOtherValue(UInt8(c.type), c.token, &value, &text), c.result) << c.token;
        // After a refusal the value means nothing, so it is compared only when the token was
        // accepted.
        if (c.result) {
            EXPECT_EQ(value, c.value) << c.token;
        }
        if (c.text) {
            EXPECT_STREQ(text, c.text) << c.token;
        }
    }
}

// A command table of two commands, "add" (191) with two optional number positions and "wait" (49).
class CommandLines : public ::testing::Test {
  protected:
    void SetUp() override {
        // The records start zeroed, so every command not set up below has an empty name and no
        // parameter forms. The count must match the number of records allocated.
        gFunctionsList = NewHandleClear(Size(kMacroCommandCount) * kFunctionRecordSize);
        gNumFunctions = kMacroCommandCount;
        Name(191, "add", "ADD ");
        Name(49, "wait", "WAIT");
        Form(191, 0, 0, kParamCharacterCode);
        Form(191, 1, 0, kParamCharacterCode);
        macro_test::UseControlCommandSlots();
        // A fresh record for each test, so variables carry over from line to line within a test
        // but not from one test to the next.
        mySimpleMacro = new MacroStruct;
        mySimpleMacro->ownSlot = kStandAloneMacroSlot;
    }
    void TearDown() override {
        DisposeHandle(gFunctionsList);
        gFunctionsList = nullptr;
    }
    // Writes the two names into the command's record: the first as a Pascal string at its start,
    // the second as exactly four characters without a terminator. A shorter second name must be
    // padded with blanks, as "ADD " is.
    void Name(SInt16 command, const char* name, const char* shortName) {
        char* record = *gFunctionsList + command * kFunctionRecordSize;
        record[0] = char(std::strlen(name));
        std::memcpy(record + 1, name, std::strlen(name));
        std::memcpy(record + kFunctionShortNameAt, shortName, 4);
    }
    // Accepted types lie from byte 24 on, four positions to each alternative: position 1 is byte
    // 25 for alternative 0 and byte 29 for alternative 1. A position must stay below 4 or it runs
    // into the next alternative.
    void Form(SInt16 command, SInt16 position, SInt16 alternative, UInt8 type) {
        (*gFunctionsList)[command * kFunctionRecordSize + 24 + position + 4 * alternative] = char(type);
    }
    // Returns the number of the command that ran, or -1 when the line names none.
    SInt32 Run(const std::string& line) { return ParseCommand(line.data(), SInt32(line.size())); }
};

TEST_F(CommandLines, ATypedLineRunsInTheStandAloneRecordWhoseVariablesLast) {
    EXPECT_EQ(Run("add 2 3"), 191);
    EXPECT_EQ(mySimpleMacro->values18to21[3], 5);
    EXPECT_EQ(Run("ADD 10, 20"), 191) << "the second name";
    EXPECT_EQ(mySimpleMacro->values18to21[3], 30);
    EXPECT_EQ(Run(""), -1);
    EXPECT_EQ(Run("   "), -1);
    EXPECT_EQ(Run("fly 2"), -1);
}

TEST_F(CommandLines, AnUnknownParameterIsReportedAndTheCommandRunsWithTheOnesBeforeIt) {
    SetErrorMessageRecording(true);
    ClearRecordedErrorMessages();
    // A marker value. With only the 2 before the unknown word, the command has one number and must
    // leave the result alone, so 99 has to survive although 191 is still returned.
    mySimpleMacro->values18to21[3] = 99;
    EXPECT_EQ(Run("add 2 zebra"), 191);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(RecordedErrorMessages()[0], "add zebra Unknown parameter encountered");
    EXPECT_EQ(mySimpleMacro->values18to21[3], 99) << "adding needs two numbers";
}

// A link's line was never written by the operator: its message names the value in plain words, without the
// command line.
TEST_F(CommandLines, ALinksUnknownParameterIsReportedInWords) {
    SetErrorMessageRecording(true);
    ClearRecordedErrorMessages();
    const std::string line = "add 2 zebra";
    // The source changes only how the fault is reported. The command is found and returned just as
    // for a typed line.
    EXPECT_EQ(ParseCommand(line.data(), SInt32(line.size()), CommandLineSource::kLink), 191);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    const std::string& message = RecordedErrorMessages()[0];
    EXPECT_NE(message.find("A link in the script did nothing: \"zebra\""), std::string::npos) << message;
    EXPECT_EQ(message.find("add"), std::string::npos) << message;
    EXPECT_EQ(message.find("Unknown parameter"), std::string::npos) << message;
}

TEST_F(CommandLines, AnalysisFindsTheCommandAndItsTokensWithoutRunningIt) {
    LineTokens tokens;
    SInt16 count = 0, starts[kLineTokens], ends[kLineTokens];
    EXPECT_EQ(ParseCommandString("add 4 5", 7, tokens, &count, starts, ends), 191);
    // The count leaves out the command itself, so the second parameter is token 2, and in "add 4
    // 5" it starts at offset 6.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(starts[2], 6);
    EXPECT_EQ(mySimpleMacro->values18to21[3], 0);
}

} // namespace
