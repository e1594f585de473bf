// Starting another macro from a macro: only by a plain name, from the macros folders, never a path to a
// file elsewhere on the machine (a document's macro could otherwise run any file as a macro); and the
// standard macros by their numbers, each from the file its name gives.
#include "command_line_fixture.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/program_strings.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "platform/pstring.h"
#include "resource_names.h"
#include "support/compiled_macro_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RunMacroFile : public CommandLineTest {
  protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        gOVPaths[kMacroFolderSlot] = macros_.path() + "/";
        elsewhere_.Write("outside.macro", std::string("not a macro the operator put in the macros folder"));
    }
    void TearDown() override {
        gOVPaths[kMacroFolderSlot].clear();
        CommandLineTest::TearDown();
    }
    static int Running() {
        int n = 0;
        for (const MacroStruct* m : gTheMacros)
            n += m != nullptr;
        return n;
    }
    TempDir macros_, elsewhere_;
};

TEST_F(RunMacroFile, PathsAndNamesOutsideTheMacrosFoldersAreRefused) {
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(elsewhere_.path().c_str()), 0);
    const std::string relative =
        "../" + elsewhere_.path().substr(elsewhere_.path().rfind('/') + 1) + "/outside.macro";
    for (const std::string& name :
         {elsewhere_.File("outside.macro"), relative, std::string("outside.macro")}) {
        for (const char* command : {"RunMacro", "CallMacro"}) {
            ClearRecordedErrorMessages();
            Run(std::string(command) + " \"" + name + "\"");
            EXPECT_EQ(Running(), 0) << command << " " << name;
            ASSERT_EQ(RecordedErrorMessages().size(), 1u) << command << " " << name;
            EXPECT_NE(RecordedErrorMessages()[0].find("macros folders"), std::string::npos);
        }
    }
    ASSERT_EQ(chdir(saved), 0);
}

// Every standard macro the program runs has a file name: the letter keys (1-26), start-up (34, 36, 39), the
// end of the text (35), idle (37) and an opened document (41). A letter's file is its lower-case letter and
// ".macro", the form the Run Macro menu leaves out; the others end in ".macro" as a compiled macro does.
TEST_F(RunMacroFile, EveryStandardMacroIsRunFromTheFileItsNumberNames) {
    std::vector<SInt16> used;
    for (SInt16 n = 1; n <= 26; ++n)
        used.push_back(n);
    for (SInt16 n : {34, 35, 36, 37, 39, 41})
        used.push_back(n);
    std::vector<std::string> names;
    for (SInt16 n : used) {
        Str255 name;
        ASSERT_NE(GetOrvalisString(kStandardMacroNames, n, name), nullptr) << n;
        const std::string text(PStringView(name));
        if (n <= 26) {
            EXPECT_EQ(text, std::string(1, char('a' + n - 1)) + ".macro") << n;
        } else {
            EXPECT_GT(text.size(), 7u) << n;
            EXPECT_EQ(text.substr(text.size() - 6), ".macro") << n;
        }
        EXPECT_EQ(std::count(names.begin(), names.end(), text), 0) << text << " names two macros";
        names.push_back(text);
    }
    // Each runs from its own file in the macros folder.
    const std::vector<UInt8> bytes =
        CompiledMacroBuilder()
            .Command(191, {CompiledMacroBuilder::Number(kParamNumberVariable, 21),
                           CompiledMacroBuilder::Number(kParamCharacterCode, 1)})
            .HostBytes();
    for (size_t i = 0; i < used.size(); ++i) {
        EXPECT_EQ(RunMacroByID(used[i]), fnfErr) << names[i] << " before it is written";
        macros_.Write(names[i], bytes);
        EXPECT_EQ(RunMacroByID(used[i]), noErr) << names[i];
        ASSERT_NE(gTheMacros[0], nullptr) << names[i];
        EXPECT_EQ(PStringView(gTheMacros[0]->name), names[i]);
        FinishAllMacros();
    }
}

} // namespace
