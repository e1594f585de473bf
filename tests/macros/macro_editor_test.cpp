// The macro editor: its strip of buttons for window widths, the names a source is saved and compiled
// under, plain text opened into the frame of a new macro, and saving the source whole or not at all.
#include "foundation/app_resources.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "macros/macro_compiler.h"
#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "shell/script_documents.h"
#include "support/temp_home.h"
#include "textengine/text_engine.h"

#include <gtest/gtest.h>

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
        if (myMacroEditorWindow) CloseMacroEditorWindow(0);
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

    TempHome home;
    std::string folder;
};

TEST(MacroEditorStrip, TheButtonsStandFromTheRightAndTheOpacityButtonLeavesANarrowStrip) {
    const struct {
        SInt16 right;
        SInt16 compileLeft, testLeft, toCommandLeft, toCommandRight;
        SInt16 opacityLeft;
    } cases[] = {
        {584, 515, 445, 145, 215, 1},
        {454, 385, 315, 15, 85, 1},    // To Command starts just right of the opacity button
        {453, 384, 314, 14, 84, -438}, // they would touch: the opacity button goes out of sight
        {300, 231, 161, -139, -69, -438},
    };
    for (const auto& c : cases) {
        LayOutMacroEditorButtons(Rect{300, 0, 317, c.right});
        EXPECT_EQ(gMacroCompileRect.left, c.compileLeft) << c.right;
        EXPECT_EQ(gMacroCompileRect.right, c.right - 9) << c.right;
        EXPECT_EQ(gMacroTestRect.left, c.testLeft) << c.right;
        EXPECT_EQ(gMacroToCommandRect.left, c.toCommandLeft) << c.right;
        EXPECT_EQ(gMacroToCommandRect.right, c.toCommandRight) << c.right;
        EXPECT_EQ(gMacroOpacityRect.left, c.opacityLeft) << c.right;
        EXPECT_EQ(gMacroOpacityRect.right - gMacroOpacityRect.left, 13) << c.right;
        for (const Rect* r : {&gMacroCompileRect, &gMacroOpenRect, &gMacroSaveTextRect, &gMacroOpacityRect}) {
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

TEST_F(MacroEditor, TheSourceSavedIsTextWithLineFeedsAndOpensAgainAsItWas) {
    ASSERT_TRUE(OpenMacroEditWindow());
    AddMacroEditorText("<Orvalis Macro>\r<M \"Greet.macro\">\rSay \"caf\x8E\"\r<End>\r", 0);
    gOutPath = folder;
    gOutName = "Greet.txt";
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
    SetPref(gThePreferences, kPrefMakeBackups, SInt16(1));
    gOutPath = folder;
    gOutName = "Keep.txt";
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

} // namespace
