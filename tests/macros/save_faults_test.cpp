// Compiled macros, macro sources with their side file and the stored command line saved while the disk
// fails at each step: the save says so once, the old files and their backups stay whole, and nothing is
// left beside them; what a save cut short by the program's end leaves goes at the next save.
#include "foundation/app_resources.h"

#include "foundation/app_paths.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "macros/command_window.h"
#include "macros/macro_compiler.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "platform/memory.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/live_document.h"
#include "session/side_file_paths.h"
#include "shell/script_documents.h"
#include "support/save_faults.h"
#include "support/temp_home.h"
#include "textengine/text_engine.h"

#include <gtest/gtest.h>

#include <span>

#include <string>
#include <vector>

namespace {

class MacroSaveFaults : public AppResources {
  protected:
    void TearDown() override {
        if (gMacroEditorState.opened.window) CloseMacroEditorWindow(0);
        AppResources::TearDown();
    }
    TempHome home;
};

std::string FileText(const std::string& path) {
    std::vector<UInt8> bytes;
    if (ReadWholeFile(path, bytes) != noErr) return "(none)";
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text) {
    ASSERT_EQ(WriteFileAtomically(path, std::vector<UInt8>(text.begin(), text.end())), noErr);
}

// The first word bold, or the whole text plain again: a case's save must not meet the styles an earlier
// case left in the editor.
void SetFirstWordBold(bool bold) {
    WETextStyle face;
    face.face = bold ? 1 : 0;
    WESetSelection(0, bold ? 8 : WEGetTextLength(MacroEditWEHandle), 0, MacroEditWEHandle);
    WESetStyle(weDoFace, &face, MacroEditWEHandle);
}

TEST_F(MacroSaveFaults, EveryFailedStepKeepsTheOldFilesAndLeavesNothingBeside) {
    const std::string macros = home.MakeFolder("Macros"), scripts = home.MakeFolder("Scripts");
    gOVPaths[kMacroFolderSlot] = macros;
    gOVPaths[16] = scripts; // the user's folder of the command line
    ASSERT_EQ(CmdOpSlashFilePath().rfind(scripts, 0), 0u);
    const std::string source = "<Orvalis Macro>\r<M \"Start.macro\">\rScrollMode on\r<End>\r";
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditorText(source, 0);
    std::string sourceText = source;
    for (char& c : sourceText)
        if (c == '\r') c = '\n';

    auto backups = [](bool on) { SetPref(gLivePreferences, kPrefMakeBackups, SInt16(on)); };
    auto compiled = [&](bool backup) {
        return [&, backup] {
            backups(backup);
            home.WriteFile("Macros/Start.macro", "old macro");
            home.WriteFile("Macros/Start.macro.bak", "older macro");
        };
    };
    auto compile = [] {
        CompileMacro(1, 0);
        return CompileMacro(0, 0) == noErr;
    };
    auto compiledSaved = [&](const char* bak) {
        return [&, bak] {
            ASSERT_NE(gMacroData, nullptr);
            EXPECT_EQ(FileText(macros + "Start.macro"),
                      std::string(*gMacroData, size_t(GetHandleSize(gMacroData))));
            EXPECT_EQ(FileText(macros + "Start.macro.bak"), bak);
        };
    };
    // The old source had a side file of its own; a styled save replaces it, a plain one removes it.
    auto sourceFiles = [&](bool backup, bool styled) {
        return [&, backup, styled] {
            backups(backup);
            home.WriteFile("Macros/Start.txt", "old source");
            home.WriteFile("Macros/Start.txt.rsrc", "old styles");
            home.WriteFile("Macros/Start.txt.bak", "older source");
            SetFirstWordBold(styled);
            gOutPath = macros;
            gLiveDocument.outName = "Start.txt";
        };
    };
    auto saveSource = [] { return DoSaveMacroSource(-kSaveMacroSource) == noErr; };
    // The new text in place, with its styles in a new side file or with none.
    auto sourceInPlace = [&](bool styled) {
        return [&, styled] {
            EXPECT_EQ(FileText(macros + "Start.txt"), sourceText);
            const std::string side = FileText(SideFilePath(macros + "Start.txt"));
            EXPECT_TRUE(styled ? side != "old styles" && side != "(none)" : side == "(none)") << side;
        };
    };
    auto sourceSaved = [&](bool backup, bool styled) {
        return [&, backup, styled] {
            sourceInPlace(styled)();
            EXPECT_EQ(FileText(macros + "Start.txt.bak"), backup ? "old source" : "older source");
            if (backup) {
                EXPECT_EQ(FileText(SideFilePath(macros + "Start.txt.bak")), "old styles");
            }
        };
    };
    const std::vector<int> once = {0}, everyTime = {0, 1, 2, 3, 4, 5, 6, 7};

    const SaveUnderFaults kinds[] = {
        {"compiled macro", macros, once, compiled(false), compile, 1, compiledSaved("older macro")},
        {"compiled macro with a backup", macros, everyTime, compiled(true), compile, 1,
         compiledSaved("old macro")},
        {"command line", scripts, once,
         [] {
             WriteText(CmdOpSlashFilePath(), "SetNumber n8 4");
             gCmdOpSlashText = "SetNumber n8 6";
         },
         [] { return SaveCmdOpSlash() == noErr; }, 1,
         [] { EXPECT_EQ(FileText(CmdOpSlashFilePath()), "SetNumber n8 6"); }},
        {"macro source", macros, once, sourceFiles(false, false), saveSource, 1, sourceSaved(false, false)},
        {"macro source with a backup", macros, everyTime, sourceFiles(true, false), saveSource, 1,
         sourceSaved(true, false), sourceInPlace(false)},
        {"styled macro source with a backup", macros, everyTime, sourceFiles(true, true), saveSource, 1,
         sourceSaved(true, true), sourceInPlace(true)},
    };
    for (const SaveUnderFaults& kind : kinds)
        ExpectEveryFailedStepKeepsTheOldFiles(kind);
    // A killed save's leftover, for every kind.
    for (const SaveUnderFaults& kind : kinds)
        ExpectAKilledSavesLeftoverGoesAtTheNextSave(kind);
}

} // namespace
