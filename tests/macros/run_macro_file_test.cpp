// Starting another macro from a macro: only by a plain name, from the macros folders, never a path to a
// file elsewhere on the machine (a document's macro could otherwise run any file as a macro).
#include "command_line_fixture.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "macros/macro_records.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

} // namespace
