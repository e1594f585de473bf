// The macro editor: its strip of buttons for window widths, the names a source is saved and compiled
// under, the macro a selection tests and the errors a compile points at, plain text opened into the frame
// of a new macro, saving the source whole or not at all, and the source's styles kept in its side file.
#include "foundation/app_resources.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "macros/macro_compiler.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "session/side_file_paths.h"
#include "shell/script_documents.h"
#include "support/temp_home.h"
#include "textengine/text_engine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

class MacroEditor : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        folder = home.MakeFolder("Macros");
        gOVPaths[kMacroFolderSlot] = folder;
    }
    void TearDown() override {
        ClearFileFaults();
        if (gMacroEditorState.opened.window) CloseMacroEditorWindow(0);
        AppResources::TearDown();
    }
    static std::string EditorText() {
        if (!MacroEditWEHandle) return {};
        return std::string(*WEGetText(MacroEditWEHandle), size_t(WEGetTextLength(MacroEditWEHandle)));
    }
    static std::string FileText(const std::string& path) {
        std::vector<UInt8> bytes;
        ReadWholeFile(path, bytes);
        return std::string(bytes.begin(), bytes.end());
    }

    // Makes the characters [start, end) bold in the editor.
    static void MakeBold(SInt32 start, SInt32 end) {
        WETextStyle bold;
        bold.face = 1;
        WESetSelection(start, end, 0, MacroEditWEHandle);
        WESetStyle(weDoFace, &bold, MacroEditWEHandle);
    }
    static UInt8 FaceAt(SInt32 offset) {
        WERunInfo run;
        WEGetRunInfo(offset, &run, MacroEditWEHandle);
        return run.style.style.face;
    }

    TempHome home;
    std::string folder;
};

TEST(MacroEditorStrip, TheButtonsStandFromTheRightAndTheOpacityButtonLeavesANarrowStrip) {
    const struct {
        SInt16 right;
        SInt16 compileLeft, testLeft, toCommandLeft, toCommandRight;
        SInt16 opacityLeft;
    } cases[] = {
        {584, 515, 445, 131, 215, 1},
        {468, 399, 329, 15, 99, 1},    // To Command starts just right of the opacity button
        {467, 398, 328, 14, 98, -452}, // they would touch: the opacity button goes out of sight
        {300, 231, 161, -153, -69, -452},
    };
    for (const auto& c : cases) {
        LayOutMacroEditorButtons(Rect{300, 0, 317, c.right});
        EXPECT_EQ(gMacroEditorState.compileRect.left, c.compileLeft) << c.right;
        EXPECT_EQ(gMacroEditorState.compileRect.right, c.right - 9) << c.right;
        EXPECT_EQ(gMacroEditorState.testRect.left, c.testLeft) << c.right;
        EXPECT_EQ(gMacroEditorState.toCommandRect.left, c.toCommandLeft) << c.right;
        EXPECT_EQ(gMacroEditorState.toCommandRect.right, c.toCommandRight) << c.right;
        EXPECT_EQ(gMacroEditorState.opacityRect.left, c.opacityLeft) << c.right;
        EXPECT_EQ(gMacroEditorState.opacityRect.right - gMacroEditorState.opacityRect.left, 13) << c.right;
        for (const Rect* r : {&gMacroEditorState.compileRect, &gMacroEditorState.openRect,
                              &gMacroEditorState.saveTextRect, &gMacroEditorState.opacityRect}) {
            EXPECT_EQ(r->top, 302);
            EXPECT_EQ(r->bottom, 315);
        }
    }
}

TEST(MacroSourceNames, TheSaveNameComesFromTheNameLine) {
    const struct {
        const char* source;
        const char* saveName;
    } cases[] = {
        {"<Orvalis Macro>\r<M \"Loop.macro\">\r<End>\r", "Loop.txt"},
        {"<Orvalis Macro>\r  <M Speech>\r<End>\r", "Speech.txt"},
        {"<M \"Two.macro.macro\">", "Two.macro.txt"},
        {"<M \"Plain name\">\r", "Plain name.txt"},
        {"<Orvalis Macro>\rSay \"<M x>\"\r<End>\r", ""}, // only a line that starts with it names the macro
        {"<Orvalis Macro>\r<M \"\">\r", ""},
        {"<M \"No end\"\r>", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MacroTextNameFromSource(c.source), c.saveName) << c.source;

    const struct {
        const char* file;
        const char* macro;
    } files[] = {{"notes.txt", "notes.macro"}, {"a.b.rtf", "a.b.macro"}, {"plain", "plain.macro"}};
    for (const auto& f : files)
        EXPECT_EQ(MacroNameFromFileName(f.file), f.macro) << f.file;
}

TEST_F(MacroEditor, APlainTextFileOpensInTheFrameOfAMacroNamedForTheFile) {
    home.WriteFile("Hello.txt", "ScrollMode on\n");
    ASSERT_EQ(DoOpenMacroSource(home.path() + "/Hello.txt"), noErr);
    EXPECT_EQ(EditorText(), "<Orvalis Macro>\r<M \"Hello.macro\">\r<D \"\">\r\rScrollMode on\r<End>\r");
    EXPECT_EQ(gMacroTextName, "Hello.txt");
    // It compiles under that name.
    CompileMacro(1, 0);
    EXPECT_EQ(CompileMacro(0, 0), noErr);
    EXPECT_TRUE(FileExists(folder + "Hello.macro"));

    // A source that starts with its start line opens as it is, after what the editor held.
    CloseMacroEditorWindow(0);
    home.WriteFile("Framed.txt", "  <orvalis macro>\n<End>\n");
    ASSERT_EQ(DoOpenMacroSource(home.path() + "/Framed.txt"), noErr);
    EXPECT_EQ(EditorText(), "  <orvalis macro>\r<End>\r");
}

TEST_F(MacroEditor, ANewMacroIsItsFrameWithTheCaretBeforeTheEndLine) {
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditDefault(false);
    const std::string text = EditorText();
    EXPECT_EQ(text, "<Orvalis Macro>\r<M \"untitled.macro\">\r<D \"\">\r\r<End>\r");
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, MacroEditWEHandle);
    EXPECT_EQ(start, SInt32(text.find("<End>")));
    EXPECT_EQ(end, start);
    // The editor's copy, which the compiler reads, follows the text.
    ASSERT_NE(myMacroEditorText, nullptr);
    EXPECT_EQ(std::string(*myMacroEditorText, size_t(GetHandleSize(myMacroEditorText))), text);
}

// Test runs the macro the selection is in: with two macros in the editor and the second selected, the
// second runs; with only a caret, the first.
TEST_F(MacroEditor, TestRunsTheMacroOfTheSelection) {
    ASSERT_TRUE(OpenMacroEditWindow());
    const std::string first = "<Orvalis Macro>\r<M \"First.macro\">\rSetNumber shared0 1\r<End>\r";
    const std::string second = "<Orvalis Macro>\r<M \"Second.macro\">\rSetNumber shared0 2\r<End>\r";
    AddMacroEditorText(first + "\r" + second, 0);
    const struct {
        const char* what;
        SInt32 start, end;
        const char* runs;
    } cases[] = {
        {"the second macro selected", SInt32(first.size() + 1), SInt32(first.size() + 1 + second.size()),
         "Second.macro"},
        {"a word of the second macro selected", SInt32(first.size() + 1 + second.find("SetNumber")),
         SInt32(first.size() + 1 + second.find("SetNumber") + 9), "Second.macro"},
        {"a caret in the second macro", SInt32(first.size() + 5), SInt32(first.size() + 5), "First.macro"},
    };
    for (const auto& c : cases) {
        WESetSelection(c.start, c.end, 0, MacroEditWEHandle);
        CompileMacro(1, 1);
        ASSERT_EQ(CompileMacro(0, 1), noErr) << c.what;
        ASSERT_NE(gTheMacros[0], nullptr) << c.what;
        EXPECT_EQ(PStringView(gTheMacros[0]->name), c.runs) << c.what;
        FinishAllMacros();
    }
}

// A source with errors says so once, naming every line at fault, and the caret waits at the start of the
// first; nothing runs.
TEST_F(MacroEditor, ACompileWithErrorsNamesEachLineOnceAndPutsTheCaretOnTheFirst) {
    ASSERT_TRUE(OpenMacroEditWindow());
    const std::string source =
        "<Orvalis Macro>\r<M \"Broken.macro\">\rScrollMode on\rScrolMode on\rWait two\r<End>\r";
    AddMacroEditorText(source, 3);
    ClearRecordedErrorMessages();
    CompileMacro(1, 1);
    EXPECT_NE(CompileMacro(0, 1), noErr);
    EXPECT_EQ(RecordedErrorMessages(),
              std::vector<std::string>{"Macro not compiled:\nLine 4: ScrolMode  unrecognized\n"
                                       "Line 5: Wait two Unknown parameter encountered"});
    SInt32 start = -1, end = -1;
    WEGetSelection(&start, &end, 0, MacroEditWEHandle);
    EXPECT_EQ(start, SInt32(source.find("ScrolMode on\rWait")));
    EXPECT_EQ(end, start);
    EXPECT_EQ(gMacroRunning, 0);
    EXPECT_FALSE(gCompileInProgress);
}

// The strip says how the last compile went: saved under its file's name, running, or not compiled.
TEST_F(MacroEditor, TheStripSaysWhetherTheMacroCompiled) {
    ASSERT_TRUE(OpenMacroEditWindow());
    EXPECT_EQ(gMacroEditorState.status, "");
    AddMacroEditorText("<Orvalis Macro>\r<M \"Hello\">\rSetNumber shared0 1\r<End>\r", 3);
    CompileMacro(1, 0);
    ASSERT_EQ(CompileMacro(0, 0), noErr);
    EXPECT_EQ(gMacroEditorState.status, "Compiled and saved as \"Hello.macro\".");
    CompileMacro(1, 1);
    ASSERT_EQ(CompileMacro(0, 1), noErr);
    EXPECT_EQ(gMacroEditorState.status, "Compiled and running.");
    FinishAllMacros();
    AddMacroEditorText("Wait two\r", 3);
    CompileMacro(1, 1);
    EXPECT_NE(CompileMacro(0, 1), noErr);
    EXPECT_EQ(gMacroEditorState.status, "Not compiled: see the message.");
}

SInt16 SixPerCharacter(const std::string& text) {
    return SInt16(6 * text.size());
}

TEST(MacroEditorStrip, TheStatusIsCutAfterAWholeWordWithAnEllipsis) {
    const struct {
        const char* status;
        SInt16 width;
        const char* shown;
    } cases[] = {
        {"Compiled and running.", 200, "Compiled and running."},
        {"Compiled and running.", 126, "Compiled and running."},
        {"Compiled and running.", 125, "Compiled and\xC9"},
        {"Compiled and saved as \"Gentle start.macro\".", 150, "Compiled and saved as\xC9"},
        {"Not compiled: see the message.", 90, "Not compiled\xC9"},
        {"Compiled and running.", 40, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FittedMacroEditorStatus(c.status, c.width, SixPerCharacter), c.shown)
            << c.status << " " << c.width;
}

TEST_F(MacroEditor, TheSourceSavedIsTextWithLineFeedsAndOpensAgainAsItWas) {
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditorText("<Orvalis Macro>\r<M \"Greet.macro\">\rSay \"caf\x8E\"\r<End>\r", 0);
    gOutPath = folder;
    gLiveDocument.outName = "Greet.txt";
    ASSERT_EQ(DoSaveMacroSource(-kSaveMacroSource), noErr);
    EXPECT_EQ(FileText(folder + "Greet.txt"),
              "<Orvalis Macro>\n<M \"Greet.macro\">\nSay \"caf\xC3\xA9\"\n<End>\n");
    // Opened again it is the same text.
    CloseMacroEditorWindow(0);
    ASSERT_EQ(DoOpenMacroSource(folder + "Greet.txt"), noErr);
    EXPECT_EQ(EditorText(), "<Orvalis Macro>\r<M \"Greet.macro\">\rSay \"caf\x8E\"\r<End>\r");
}

TEST_F(MacroEditor, ASaveThatCannotBeWrittenKeepsTheOldFilesAndSaysSo) {
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditorText("new source\r", 0);
    home.WriteFile("Macros/Keep.txt", "old source");
    home.WriteFile("Macros/Keep.txt.bak", "older source");
    SetPref(gLivePreferences, kPrefMakeBackups, SInt16(1));
    gOutPath = folder;
    gLiveDocument.outName = "Keep.txt";
    for (FileFaultStep step : {FileFaultStep::kOpen, FileFaultStep::kWrite, FileFaultStep::kRename}) {
        ClearRecordedErrorMessages();
        InjectFileFault(step);
        EXPECT_NE(DoSaveMacroSource(-kSaveMacroSource), noErr);
        EXPECT_EQ(FileText(folder + "Keep.txt"), "old source");
        EXPECT_EQ(FileText(folder + "Keep.txt.bak"), "older source");
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        EXPECT_EQ(RecordedErrorMessages()[0].rfind("The macro source Keep.txt was not saved", 0), 0u);
        ClearFileFaults();
    }
    // A folder that cannot hold files (here a plain file stands in its place).
    home.WriteFile("NotAFolder", "");
    gOutPath = home.path() + "/NotAFolder/";
    ClearRecordedErrorMessages();
    EXPECT_NE(DoSaveMacroSource(-kSaveMacroSource), noErr);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    // Written at last, the old file becomes the backup.
    gOutPath = folder;
    ASSERT_EQ(DoSaveMacroSource(-kSaveMacroSource), noErr);
    EXPECT_EQ(FileText(folder + "Keep.txt"), "new source\n");
    EXPECT_EQ(FileText(folder + "Keep.txt.bak"), "old source");
}

TEST_F(MacroEditor, StylesAreKeptInTheSideFileAndComeBackWhenTheSourceOpens) {
    const std::string source = "<Orvalis Macro>\r<M \"Styled.macro\">\rBeep\r<End>\r";
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditorText(source, 0);
    const SInt32 beep = SInt32(source.find("Beep"));
    MakeBold(beep, beep + 4);
    gOutPath = folder;
    gLiveDocument.outName = "Styled.txt";
    ASSERT_EQ(DoSaveMacroSource(-kSaveMacroSource), noErr);
    const std::string side = SideFilePath(folder + "Styled.txt");
    ASSERT_TRUE(FileExists(side));
    // The text file stays plain text; the runs are big-endian in the side file.
    EXPECT_EQ(FileText(folder + "Styled.txt"), "<Orvalis Macro>\n<M \"Styled.macro\">\nBeep\n<End>\n");
    const std::string stored = FileText(side);
    EXPECT_NE(stored.find("styl"), std::string::npos);

    CloseMacroEditorWindow(0);
    ClearRecordedErrorMessages();
    ASSERT_EQ(DoOpenMacroSource(folder + "Styled.txt"), noErr);
    EXPECT_EQ(EditorText(), source);
    EXPECT_EQ(FaceAt(beep) & 1, 1) << "the bold word is bold again";
    EXPECT_EQ(FaceAt(beep + 4) & 1, 0);
    EXPECT_EQ(FaceAt(0) & 1, 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());

    // Saved again without styles beyond the editor's own, the side file goes.
    MakeBold(0, WEGetTextLength(MacroEditWEHandle));
    WETextStyle plain;
    WESetStyle(weDoFace | weDoReplaceFace, &plain, MacroEditWEHandle);
    ASSERT_EQ(DoSaveMacroSource(-kSaveMacroSource), noErr);
    EXPECT_FALSE(FileExists(side));
}

TEST_F(MacroEditor, ADamagedOrForeignSideFileIsReportedOnceAndTheTextStillOpens) {
    const std::string source = "<Orvalis Macro>\n<M \"Hurt.macro\">\nBeep\n<End>\n";
    const struct {
        const char* what;
        std::string side;
    } cases[] = {
        {"not a resource file", "this is no resource file at all, just some bytes"},
        {"a resource file without styles", ""},
    };
    for (const auto& c : cases) {
        home.WriteFile("Macros/Hurt.txt", source);
        home.WriteFile("Macros/Hurt.txt.rsrc", c.side);
        if (c.side.empty()) {
            // A side file whose 'styl' has a count that fits neither byte order.
            const std::string path = folder + "Hurt.txt.rsrc";
            DeleteFile(path);
            CreateResFile(path);
            const ResFileRefNum previous = CurResFile();
            const ResFileRefNum file = OpenResFile(path, fsRdWrPerm);
            ASSERT_NE(file, -1);
            Handle bad = NewHandle(7);
            std::fill(*bad, *bad + 7, char(0x33));
            const UInt8 noName[1] = {0};
            AddResource(bad, FourCC("styl"), 128, noName);
            CloseResFile(file);
            UseResFile(previous);
        }
        ClearRecordedErrorMessages();
        ASSERT_EQ(DoOpenMacroSource(folder + "Hurt.txt"), noErr) << c.what;
        EXPECT_EQ(EditorText(), "<Orvalis Macro>\r<M \"Hurt.macro\">\rBeep\r<End>\r") << c.what;
        EXPECT_EQ(RecordedErrorMessages().size(), 1u) << c.what;
        CloseMacroEditorWindow(0);
    }

    // Styles saved with another text are not put on this one.
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditorText("<Orvalis Macro>\rBeep\r<End>\r", 0);
    MakeBold(0, 5);
    gOutPath = folder;
    gLiveDocument.outName = "Moved.txt";
    ASSERT_EQ(DoSaveMacroSource(-kSaveMacroSource), noErr);
    CloseMacroEditorWindow(0);
    home.WriteFile("Macros/Moved.txt", "<Orvalis Macro>\nBeep 2\n<End>\n");
    ClearRecordedErrorMessages();
    ASSERT_EQ(DoOpenMacroSource(folder + "Moved.txt"), noErr);
    EXPECT_EQ(FaceAt(0) & 1, 0);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

TEST_F(MacroEditor, AStyledSaveThatFailsKeepsTheOldTextAndSideFileAndTheBackupHasBoth) {
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditorText("old source\r", 0);
    MakeBold(0, 3);
    SetPref(gLivePreferences, kPrefMakeBackups, SInt16(1));
    gOutPath = folder;
    gLiveDocument.outName = "Pair.txt";
    ASSERT_EQ(DoSaveMacroSource(-kSaveMacroSource), noErr);
    const std::string text = folder + "Pair.txt", side = SideFilePath(text);
    const std::string oldSide = FileText(side);
    ASSERT_FALSE(oldSide.empty());

    WESetSelection(0, WEGetTextLength(MacroEditWEHandle), 0, MacroEditWEHandle);
    AddMacroEditorText("new source\r", 0);
    MakeBold(4, 10);
    // Every step of the save failing in turn: the rename of the side file comes after the text's.
    for (int skip = 0; skip < 2; ++skip)
        for (FileFaultStep step :
             {FileFaultStep::kOpen, FileFaultStep::kWrite, FileFaultStep::kSync, FileFaultStep::kRename}) {
            ClearRecordedErrorMessages();
            InjectFileFault(step, skip);
            EXPECT_NE(DoSaveMacroSource(-kSaveMacroSource), noErr) << int(step) << " " << skip;
            ClearFileFaults();
            EXPECT_EQ(FileText(text), "old source\n") << int(step) << " " << skip;
            EXPECT_EQ(FileText(side), oldSide) << int(step) << " " << skip;
            EXPECT_EQ(RecordedErrorMessages().size(), 1u);
        }
    ASSERT_EQ(DoSaveMacroSource(-kSaveMacroSource), noErr);
    EXPECT_EQ(FileText(text), "new source\n");
    EXPECT_EQ(FileText(text + ".bak"), "old source\n");
    EXPECT_EQ(FileText(SideFilePath(text + ".bak")), oldSide);
    // The backup opens with its own styles.
    CloseMacroEditorWindow(0);
    ASSERT_EQ(DoOpenMacroSource(text + ".bak"), noErr);
    EXPECT_EQ(FaceAt(0) & 1, 1);
    EXPECT_EQ(FaceAt(4) & 1, 0);
}

TEST_F(MacroEditor, ASaveIntoAFolderThatCannotBeWrittenKeepsTheOldFiles) {
    const std::string locked = home.MakeFolder("Locked");
    home.WriteFile("Locked/Keep.txt", "old source");
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditorText("new source\r", 0);
    gOutPath = locked;
    gLiveDocument.outName = "Keep.txt";
    ClearRecordedErrorMessages();
    // Permissions do not bind the superuser (as CI runs): there the folder refuses the new file as a
    // read-only one would.
    if (::geteuid() == 0) InjectFileFault(FileFaultStep::kOpen);
    EXPECT_NE(DoSaveMacroSource(-kSaveMacroSource), noErr);
    ClearFileFaults();
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(FileText(locked + "Keep.txt"), "old source");
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

} // namespace

// The editor knows when its text differs from what it last opened or saved: typing changes it, putting
// it back as it was does not, a save or a file opened into an unchanged editor is the new unchanged text,
// and a file opened after changes or a failed save leaves the changes as changes.
TEST_F(MacroEditor, TheTextCountsAsChangedOnlyWhenItDiffersFromWhatWasOpenedOrSaved) {
    EXPECT_FALSE(MacroEditorTextChanged()) << "no editor";
    ASSERT_TRUE(OpenMacroEditWindow());
    EXPECT_FALSE(MacroEditorTextChanged()) << "a new, empty editor";
    AddMacroEditorText("Say \"hi\"\r", 0);
    EXPECT_TRUE(MacroEditorTextChanged());
    WESetSelection(0, WEGetTextLength(MacroEditWEHandle), 0, MacroEditWEHandle);
    WEDelete(MacroEditWEHandle);
    EXPECT_FALSE(MacroEditorTextChanged()) << "typed and deleted again";

    // The bare frame of a new macro is nothing to save; what is typed into it is.
    ASSERT_EQ(DoMacroMenuCommand(kMacroMenuID, kNewMacroItem, false), 0);
    EXPECT_FALSE(MacroEditorTextChanged());
    AddMacroEditorText("ScrollMode on\r", 0);
    EXPECT_TRUE(MacroEditorTextChanged());

    // A save that fails leaves the changes; one that succeeds takes them.
    gOutPath = folder;
    gLiveDocument.outName = "Mine.txt";
    InjectFileFault(FileFaultStep::kWrite);
    EXPECT_NE(DoSaveMacroSource(-kSaveMacroSource), noErr);
    ClearFileFaults();
    EXPECT_TRUE(MacroEditorTextChanged());
    ASSERT_EQ(DoSaveMacroSource(-kSaveMacroSource), noErr);
    EXPECT_FALSE(MacroEditorTextChanged());
    AddMacroEditorText("Wait 1\r", 0);
    EXPECT_TRUE(MacroEditorTextChanged());

    // A file opened after changes is one more change; opened into a fresh editor it is unchanged.
    home.WriteFile("Other.txt", "<Orvalis Macro>\n<End>\n");
    ASSERT_EQ(DoOpenMacroSource(home.path() + "/Other.txt"), noErr);
    EXPECT_TRUE(MacroEditorTextChanged());
    CloseMacroEditorWindow(0);
    EXPECT_FALSE(MacroEditorTextChanged());
    ASSERT_EQ(DoOpenMacroSource(home.path() + "/Other.txt"), noErr);
    EXPECT_FALSE(MacroEditorTextChanged());
    AddMacroEditorText("x", 0);
    EXPECT_TRUE(MacroEditorTextChanged());
}
