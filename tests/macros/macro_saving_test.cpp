// Compiling the macro source on request: saving into the macros folder (whole or not at all, with a
// ".bak" copy when asked), names that would leave the folder, running at once, the macro commands that
// compile, macro source files opened from the Macro menu into the editor, and the next line a running macro
// shows.
#include "foundation/app_resources.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "macros/macro_compiler.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_records.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "shell/script_documents.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Puts macro source text into the global editor handle, has the compiler save or run it, and
// checks what is left behind. SetUp points the macros folder path at a temporary folder, so saves
// land where a test can read them. Most tests go through SetSource, Named and CompileAndSave, then
// look at the files, the compile flags, gMacroData and the recorded error messages. These are
// globals shared with the compiler, so a test that compiles several times clears the messages
// before it counts them again.
class MacroSaving : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        folder = home.MakeFolder("Macros");
        gOVPaths[kMacroFolderSlot] = folder;
    }
    void TearDown() override {
        // An injected fault must not outlive its test. The failed backup test never clears its
        // own, and a failed ASSERT inside the fault loop returns before the clearing at the loop's
        // end.
        ClearFileFaults();
        // The tests that open a source leave the editor window open. It is closed here while the
        // base fixture's environment still stands.
        if (gMacroEditorState.opened.window) CloseMacroEditorWindow(0);
        AppResources::TearDown();
    }
    // Replaces the whole source. The former handle is disposed first, so a test may call this in a
    // loop without piling up handles.
    static void SetSource(const std::string& text) {
        if (myMacroEditorText) DisposeHandle(myMacroEditorText);
        // The handle is exactly as long as the text, with no terminating zero, so its size is the
        // only record of the length.
        myMacroEditorText = NewHandle(Size(text.size()));
        std::memcpy(*myMacroEditorText, text.data(), text.size());
    }
    static std::string Named(const std::string& name, const std::string& body) {
        return "<Orvalis Macro>\r<M \"" + name + "\">\r" + body + "\r<End>\r";
    }
    // The read's own result is dropped, so callers judge by the text: an empty string counts as
    // nothing saved.
    static std::string FileText(const std::string& path) {
        std::vector<UInt8> bytes;
        ReadWholeFile(path, bytes);
        return std::string(bytes.begin(), bytes.end());
    }
    // A compile takes two calls, the first argument being 1 and then 0. Only the second call's
    // result is returned, and the tests judge the save by it. The second argument is 0 for saving;
    // the tests that run the macro pass 1 in both calls.
    static OSErr CompileAndSave() {
        CompileMacro(1, 0);
        return CompileMacro(0, 0);
    }
    static bool Reported(const std::string& text) {
        const auto& m = RecordedErrorMessages();
        return std::find(m.begin(), m.end(), text) != m.end();
    }

    // Parent of the macros folder, which lets a test look one level up for a file that escaped
    // through "../".
    TempHome home;
    // Ends with a separator, since the tests append file names to it directly.
    std::string folder;
};

TEST_F(MacroSaving, ANamedMacroIsSavedIntoTheMacrosFolderAndTheFlagsEnd) {
    SetSource(Named("Start.macro", "ScrollMode on"));
    // Taken before compiling, so that the comparison below would show a macro's name left behind
    // in the live document.
    const std::string scriptSaveName = gLiveDocument.outName;
    ASSERT_EQ(CompileAndSave(), noErr);
    const std::string saved = FileText(folder + "Start.macro");
    ASSERT_FALSE(saved.empty());
    ASSERT_NE(gMacroData, nullptr);
    // The length comes from the handle, so zero bytes within the compiled data are compared too.
    EXPECT_EQ(saved, std::string(*gMacroData, size_t(GetHandleSize(gMacroData))));
    EXPECT_FALSE(gCompileInProgress) << "a finished save leaves no compile pending";
    EXPECT_FALSE(gInSave);
    EXPECT_EQ(gLiveDocument.outName, scriptSaveName) << "the script keeps its own save target";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// A name without the compiled macros' ending gets it, so that Run Macro lists the file; a name that cannot be
// a file name says why, whatever its length, and writes nothing.
TEST_F(MacroSaving, ANamedMacroBecomesAMacroFileOrSaysWhyItCannot) {
    SetSource(Named("Demo Run", "ScrollMode on"));
    ASSERT_EQ(CompileAndSave(), noErr);
    EXPECT_FALSE(FileText(folder + "Demo Run.macro").empty());
    EXPECT_FALSE(FileExists(folder + "Demo Run"));

    // One name is too long, one climbs out of the folder and one is an absolute path. All three
    // must give the same kind of message.
    for (const std::string& name :
         {std::string(300, 'x'), std::string("../Escaped"), std::string("/tmp/Abs")}) {
        SCOPED_TRACE(name.substr(0, 12));
        ClearRecordedErrorMessages();
        SetSource(Named(name, "ScrollMode on"));
        EXPECT_NE(CompileAndSave(), noErr);
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        const std::string& message = RecordedErrorMessages()[0];
        EXPECT_NE(message.find("its name cannot be a file name"), std::string::npos) << message;
        // The limit lies below the 300 characters of the longest name, so a message quoting that
        // name in full would fail.
        EXPECT_LT(message.size(), 200u) << "the reason is not cut off by a long name";
        EXPECT_FALSE(gCompileInProgress);
    }
    // With the ending added, "../Escaped" would have landed here, beside the macros folder.
    EXPECT_FALSE(FileExists(home.path() + "/Escaped.macro"));
}

// The save writes a temporary copy named after the file with 14 more bytes: a name that leaves no room
// for it is refused with a message saying so, before anything is written; the longest that fits saves.
TEST_F(MacroSaving, ANameTooLongForTheSavesTemporaryFileIsRefusedAndSaysWhy) {
    // 242 is the first length refused: 242 + 14 = 256, one more than the 255 bytes common file
    // systems allow for a name.
    for (size_t length : {size_t(242), size_t(249), size_t(254)}) {
        SCOPED_TRACE(length);
        // ".macro" is six bytes, so the whole name has exactly the wanted length: 236 letters and
        // the ending make 242.
        const std::string name = std::string(length - 6, 'n') + ".macro";
        ClearRecordedErrorMessages();
        SetSource(Named(name, "ScrollMode on"));
        EXPECT_EQ(CompileAndSave(), bdNamErr);
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        const std::string& message = RecordedErrorMessages()[0];
        EXPECT_NE(message.find("its name is too long"), std::string::npos) << message;
        EXPECT_NE(message.find("at most 241 bytes"), std::string::npos) << message;
        EXPECT_FALSE(FileExists(folder + name));
        EXPECT_FALSE(gCompileInProgress);
    }
    // 235 letters and the ending make 241 bytes, and 241 + 14 = 255 just fits.
    const std::string longest = std::string(241 - 6, 'n') + ".macro";
    SetPref(gLivePreferences, kPrefMakeBackups, SInt16(1));
    SetSource(Named(longest, "ScrollMode on"));
    ASSERT_EQ(CompileAndSave(), noErr);
    // The first save found no old file to back up; only this second one makes the ".bak", whose
    // name has 245 bytes.
    ASSERT_EQ(CompileAndSave(), noErr) << "again, with its backup";
    EXPECT_FALSE(FileText(folder + longest).empty());
    EXPECT_FALSE(FileText(folder + longest + ".bak").empty());
}

// A save killed half-way leaves its temporary copies beside the macro: the next save clears them, and
// nothing else of a similar name.
TEST_F(MacroSaving, TheTemporaryCopiesOfASaveCutShortAreClearedByTheNextSave) {
    home.WriteFile("Macros/Start.macro", "old macro");
    home.WriteFile("Macros/Start.macro.saving-a1B2c3", "half a macro");
    home.WriteFile("Macros/Start.macro.saving-Zz9yY8", "old macro");
    // ".saving-" and six characters make the 14 added bytes. "notmine" has seven, so this file
    // does not have the shape of a temporary copy and must survive.
    home.WriteFile("Macros/Start.macro.saving-notmine", "someone else's");
    // It has the right shape but belongs to another macro, so saving Start.macro must leave it
    // alone.
    home.WriteFile("Macros/Other.macro.saving-a1B2c3", "another macro's");
    SetSource(Named("Start.macro", "ScrollMode on"));
    ASSERT_EQ(CompileAndSave(), noErr);
    EXPECT_FALSE(FileExists(folder + "Start.macro.saving-a1B2c3"));
    EXPECT_FALSE(FileExists(folder + "Start.macro.saving-Zz9yY8"));
    EXPECT_TRUE(FileExists(folder + "Start.macro.saving-notmine"));
    EXPECT_TRUE(FileExists(folder + "Other.macro.saving-a1B2c3"));
    EXPECT_NE(FileText(folder + "Start.macro"), "old macro");
}

// Each round breaks the save at a different step. Whichever it is, the old content stays readable
// under its own name, one message appears and no compile stays pending.
TEST_F(MacroSaving, ASaveThatCannotBeWrittenKeepsTheOldFileAndSaysSo) {
    home.WriteFile("Macros/Start.macro", "old macro");
    SetSource(Named("Start.macro", "ScrollMode on"));
    for (FileFaultStep step : {FileFaultStep::kOpen, FileFaultStep::kWrite, FileFaultStep::kRename}) {
        ClearRecordedErrorMessages();
        InjectFileFault(step);
        EXPECT_NE(CompileAndSave(), noErr);
        EXPECT_EQ(FileText(folder + "Start.macro"), "old macro");
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        // Searching backwards from position 0 matches only at the start, so the reason that
        // follows may differ from step to step.
        EXPECT_EQ(RecordedErrorMessages()[0].rfind("The macro \"Start.macro\" was not saved", 0), 0u);
        EXPECT_FALSE(gCompileInProgress);
        // Cleared at the end of the round so that the next one meets only its own fault.
        ClearFileFaults();
    }
}

// Only one generation is kept: "old macro" takes the place of "older macro" in the backup.
TEST_F(MacroSaving, TheOldFileBecomesTheBackupWhenThePreferenceAsks) {
    home.WriteFile("Macros/Start.macro", "old macro");
    home.WriteFile("Macros/Start.macro.bak", "older macro");
    SetPref(gLivePreferences, kPrefMakeBackups, SInt16(1));
    SetSource(Named("Start.macro", "ScrollMode on"));
    ASSERT_EQ(CompileAndSave(), noErr);
    EXPECT_EQ(FileText(folder + "Start.macro.bak"), "old macro");
    EXPECT_NE(FileText(folder + "Start.macro"), "old macro");

    SetPref(gLivePreferences, kPrefMakeBackups, SInt16(0));
    // A fresh name is used because Start.macro already has a backup from the first half, which
    // would hide the result.
    home.WriteFile("Macros/Other.macro", "old other");
    SetSource(Named("Other.macro", "ScrollMode on"));
    ASSERT_EQ(CompileAndSave(), noErr);
    EXPECT_FALSE(FileExists(folder + "Other.macro.bak"));
}

// The save fails at the rename with backups on. Both files must read as before, so a failed save
// may not cost the user the previous backup.
TEST_F(MacroSaving, AFailedSaveKeepsTheOlderBackupToo) {
    home.WriteFile("Macros/Start.macro", "old macro");
    home.WriteFile("Macros/Start.macro.bak", "older macro");
    SetPref(gLivePreferences, kPrefMakeBackups, SInt16(1));
    SetSource(Named("Start.macro", "ScrollMode on"));
    InjectFileFault(FileFaultStep::kRename);
    EXPECT_NE(CompileAndSave(), noErr);
    EXPECT_EQ(FileText(folder + "Start.macro"), "old macro");
    EXPECT_EQ(FileText(folder + "Start.macro.bak"), "older macro");
}

TEST_F(MacroSaving, ANameThatWouldLeaveTheMacrosFolderIsRefused) {
    // Lies where "../Victim" leads from the macros folder, so an overwrite would show in its
    // content.
    home.WriteFile("Victim", "keep me");
    // The last name holds no separator at all, yet it is refused for its leading dots.
    for (const char* name : {"../Victim", "a/b.macro", "..macro"}) {
        ClearRecordedErrorMessages();
        SetSource(Named(name, "ScrollMode on"));
        EXPECT_NE(CompileAndSave(), noErr) << name;
        EXPECT_EQ(RecordedErrorMessages().size(), 1u) << name;
        EXPECT_FALSE(gCompileInProgress) << name;
    }
    EXPECT_EQ(FileText(home.path() + "/Victim"), "keep me");
    EXPECT_FALSE(FileExists(folder + "a"));
}

// A macro with errors is not made, so a good one of its name stays as it was.
TEST_F(MacroSaving, ASourceWithErrorsLeavesTheGoodMacroOfItsName) {
    home.WriteFile("Macros/Start.macro", "good macro");
    SetSource(Named("Start.macro", "ScrollMode on\rScrolMode off"));
    ClearRecordedErrorMessages();
    EXPECT_NE(CompileAndSave(), noErr);
    EXPECT_EQ(FileText(folder + "Start.macro"), "good macro");
    EXPECT_FALSE(FileExists(folder + "Start.macro.bak"));
    // Comparing the whole list also proves that nothing else was reported.
    EXPECT_EQ(RecordedErrorMessages(),
              std::vector<std::string>{"Macro not compiled:\nLine 4: ScrolMode  unrecognized"});
    EXPECT_EQ(gMacroData, nullptr);
    EXPECT_FALSE(gCompileInProgress);
}

// Unlike a save, which leaves the compiled data in gMacroData, a run moves the macro into slot 0
// and leaves gMacroData null. No file is written, even though the name would be a valid one.
TEST_F(MacroSaving, CompilingToRunStartsTheMacroAndKeepsNoData) {
    SetSource(Named("Now.macro", "SetNumber shared0 42"));
    CompileMacro(1, 1);
    ASSERT_EQ(CompileMacro(0, 1), noErr);
    EXPECT_EQ(gMacroRunning, 1);
    ASSERT_NE(gTheMacros[0], nullptr);
    EXPECT_EQ(PStringView(gTheMacros[0]->name), "Now.macro");
    EXPECT_EQ(gMacroData, nullptr);
    EXPECT_FALSE(gCompileInProgress);
    EXPECT_FALSE(FileExists(folder + "Now.macro"));
}

TEST_F(MacroSaving, TheCompileCommandsOfAMacroReachTheCompiler) {
    SetSource(Named("Inner.macro", "ScrollMode on"));
    // Command 220 compiles and runs, which shows in the count of running macros; 219 below
    // compiles and saves, which shows as a file.
    EXPECT_TRUE(ExecuteMacroCommand(220, 0, nullptr, nullptr, nullptr, -1));
    EXPECT_EQ(gMacroRunning, 1);
    savegetptr = 0;
    EXPECT_TRUE(ExecuteMacroCommand(219, 0, nullptr, nullptr, nullptr, -1));
    EXPECT_TRUE(FileExists(folder + "Inner.macro"));
    // Without a source there is nothing to compile, and nothing is said.
    DisposeHandle(myMacroEditorText);
    // Disposing leaves the old pointer value behind, so it is set to null for the compiler and for
    // SetSource to see that there is no source.
    myMacroEditorText = nullptr;
    ClearRecordedErrorMessages();
    EXPECT_TRUE(ExecuteMacroCommand(219, 0, nullptr, nullptr, nullptr, -1));
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(MacroSaving, AMacroSourceFileOpensInTheEditorWithoutRunning) {
    const std::string path = home.path() + "/Source.txt";
    // Written with line feeds. The editor text must come back with carriage returns, which the
    // comparison below spells out.
    home.WriteFile("Source.txt", "<Orvalis Macro>\n<M \"From file\">\nSetNumber n8 7\n<End>\n");
    ASSERT_EQ(DoOpenMacroSource(path), noErr);
    EXPECT_EQ(gMacroRunning, 0);
    ASSERT_NE(gMacroEditorState.opened.window, nullptr);
    ASSERT_NE(myMacroEditorText, nullptr);
    const std::string source(*myMacroEditorText, size_t(GetHandleSize(myMacroEditorText)));
    EXPECT_EQ(source, "<Orvalis Macro>\r<M \"From file\">\rSetNumber n8 7\r<End>\r");

    ClearRecordedErrorMessages();
    EXPECT_NE(DoOpenMacroSource(home.path() + "/Missing.txt"), noErr);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

TEST_F(MacroSaving, ASavedMacroOpenedForEditingComesBackAsItsSource) {
    // The label and the variable are used again by later lines, so the rebuilt source must restore
    // these references as well as the single commands.
    SetSource(Named("Loop.macro", "Variable count 3\rLabel top\rSetNumber count 1\rRepeat 2 top"));
    ASSERT_EQ(CompileAndSave(), noErr);
    const std::string saved = FileText(folder + "Loop.macro");
    ASSERT_EQ(DoEditMacro(folder + "Loop.macro"), noErr);
    ASSERT_NE(myMacroEditorText, nullptr);
    const std::string source(*myMacroEditorText, size_t(GetHandleSize(myMacroEditorText)));
    EXPECT_NE(source.find("<M \"Loop.macro\">"), std::string::npos) << source;
    // Compiled again it is the same file.
    ASSERT_EQ(DeleteFile(folder + "Loop.macro"), noErr);
    // Compiles the text that DoEditMacro put into the editor handle, not the string set above. The
    // file was deleted first, so the bytes compared next can only come from this compile.
    ASSERT_EQ(CompileAndSave(), noErr);
    EXPECT_EQ(FileText(folder + "Loop.macro"), saved);
}

TEST_F(MacroSaving, TheNextLineOfARunningMacroShowsVariablesWhenInspected) {
    SetSource(Named("Look.macro", "SetNumber n3 42\rSetNumber n4 n3\rScrollMode on"));
    CompileMacro(1, 1);
    ASSERT_EQ(CompileMacro(0, 1), noErr);
    MacroStruct* macro = gTheMacros[0];
    ASSERT_NE(macro, nullptr);
    // Set by hand, because fetching a line as text does not carry it out. Without this, the
    // inspected line could not show 42 for n3.
    macro->variables[3] = 42;
    Str255 line;
    GetMacroNextLine(0, 1, 0, line);
    EXPECT_EQ(PStringView(line), "SetNumber n3 42\r");
    // The first call moved on, so this one gives the second line. With the last argument 1 the
    // variables appear with their values: n4 is still 0 and n3 is 42.
    GetMacroNextLine(0, 0, 1, line);
    EXPECT_EQ(PStringView(line), "SetNumber Int4= 0 Int3= 42\r");
    GetMacroNextLine(5, 0, 0, line);
    EXPECT_EQ(line[0], 0) << "an empty slot has no line";
}

} // namespace
