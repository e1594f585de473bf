// Files that cannot become the script (a folder, a named pipe, a file that cannot be read, one too large to
// hold, one that holds no text, a Word document) are refused with one message whichever way they are opened,
// before any question about the script's unsaved changes, and the script that was open stays as it was: its
// text, its name, its file and whether it has unsaved changes.
#include "platform/file_io.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "session/script_file_checks.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/program_fixture.h"
#include "shell/script_documents.h"
#include "support/prompter_text.h"
#include "support/question_answerer.h"
#include "texttools/text_merge.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <sys/stat.h>

namespace {

class RefusedFilesTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        folder = home.MakeFolder("scripts");
        home.WriteFile("scripts/Talk.txt", "The script\r");
        ASSERT_EQ(DoOpen(folder + "Talk.txt"), 1);
        ASSERT_EQ(PrompterText(), "The script\r");
        // Were a bad file let through, the question about unsaved changes is cancelled.
        unsavedChanges = std::make_unique<Answerer>();
    }
    void TearDown() override {
        unsavedChanges.reset();
        ClearFileFaults();
        gAutoDialogAnswer = 0;
        gIdflag = 0;
        ProgramTest::TearDown();
    }
    void ExpectScriptAsItWas(bool changed) {
        EXPECT_EQ(gLiveDocument.outName, "Talk.txt");
        EXPECT_EQ(gOutPath, folder);
        EXPECT_EQ(gPathSpec, folder + "Talk.txt");
        EXPECT_EQ(PrompterText(), "The script\r");
        EXPECT_EQ(gLiveDocument.changed, changed);
    }
    std::string folder;
    std::unique_ptr<Answerer> unsavedChanges;
};

TEST_F(RefusedFilesTest, EachBadFileIsRefusedWithOneMessageAndTheScriptStaysAsItWas) {
    std::filesystem::create_directory(folder + "Folder.text");
    std::string picture = "\x89PNG\r\n\x1A\n";
    for (int i = 0; i < 4096; ++i)
        picture += char(i * 37 % 256);
    home.WriteFile("scripts/Picture.text", picture);
    // A shape file, by its name, and one renamed, by its mark in the other byte order.
    std::string shape = std::string("Shap\0\0\0\x01", 8);
    for (int i = 0; i < 400; ++i)
        shape += char(i * 53 % 256);
    home.WriteFile("scripts/Wave.ovshap", shape);
    home.WriteFile("scripts/Renamed shape.text", "pahS" + shape.substr(4));
    home.WriteFile("scripts/Locked.text", "Private words\r");
    MakeFileUnreadable(folder + "Locked.text");
    std::ofstream(folder + "Huge.text").close();
    std::filesystem::resize_file(folder + "Huge.text", kMaxScriptFileBytes + 1); // sparse: no disk used
    // A named pipe no program writes into: opening it to read would wait for ever.
    ASSERT_EQ(::mkfifo((folder + "Pipe.txt").c_str(), 0600), 0);
    // A Word document of today's kind is a packed archive of its parts.
    std::string word = std::string("PK\x03\x04\x14\0\x06\0", 8) + "[Content_Types].xml";
    for (int i = 0; i < 4096; ++i)
        word += char(i * 41 % 256);
    home.WriteFile("scripts/Letter.docx", word);

    struct Case {
        const char* name;
        const char* says;
    };
    const Case cases[] = {
        {"Folder.text", "is a folder, not a script"},
        {"Picture.text", "does not hold text"},
        {"Wave.ovshap", "is a shape file, the outline the scrolling text can flow in, not a script"},
        {"Renamed shape.text", "is a shape file"},
        {"Locked.text", "you do not have permission to read it"},
        {"Huge.text", "it is 17 MB, and Orvalis opens scripts of up to 16 MB"},
        {"Pipe.txt", "is a named pipe, not a regular file"},
        {"Letter.docx",
         "is a Word document, which Orvalis cannot read, so it was not opened. Save it as RTF or as "
         "plain text from the word processor"},
    };
    // Opened directly (the open dialog's answer, a macro) and as the desktop or a second start hands it
    // over, which counts a document it opened as saved.
    using Way = void (*)(const std::string&);
    const std::pair<const char*, Way> ways[] = {
        {"DoOpen", [](const std::string& path) { EXPECT_LT(DoOpen(path), 0); }},
        {"handed over", [](const std::string& path) { OpenDocumentsEvent({path}); }},
        // A macro's open names the file: refused before the save questions, nothing waits for them.
        {"the Open command naming it",
         [](const std::string& path) {
             std::string named = path;
             gGlobalSpecPtr = &named;
             DoCommand(MakeMenuCommand(kFileMenuID, kOpenItem));
             gGlobalSpecPtr = nullptr;
             EXPECT_EQ(gSavedMid, 0) << "no command waits for the save questions";
             gSavedMid = 0;
             gNeedToCheckText = gNeedToCheckQueue = false;
         }},
    };
    for (const Case& c : cases)
        for (const auto& [way, open] : ways)
            for (bool changed : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + ", " + way + (changed ? ", changed" : ""));
                gLiveDocument.changed = changed;
                ClearRecordedErrorMessages();
                open(folder + c.name);
                ASSERT_EQ(RecordedErrorMessages().size(), 1u);
                EXPECT_NE(RecordedErrorMessages()[0].find(c.name), std::string::npos);
                EXPECT_NE(RecordedErrorMessages()[0].find(c.says), std::string::npos)
                    << RecordedErrorMessages()[0];
                ExpectScriptAsItWas(changed);
            }

    // A file found nowhere says nothing, and the changes of the script stay unsaved.
    gLiveDocument.changed = true;
    ClearRecordedErrorMessages();
    OpenDocumentsEvent({folder + "Missing.txt"});
    EXPECT_TRUE(RecordedErrorMessages().empty());
    ExpectScriptAsItWas(true);

    // A file read as text for a purpose is refused the same way before it replaces anything.
    gIdflag = kOpenTextMerge;
    gLiveDocument.changed = false;
    ClearRecordedErrorMessages();
    EXPECT_LT(DoOpen(folder + "Picture.text"), 0);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(gLiveDocument.mergeEntries.entryCount, 0);
    ExpectScriptAsItWas(false);
}

// A script with characters the scripts cannot hold is asked about first (the question names them); not
// opened, the script that was open stays with its changes; opened anyway, it shows "?" for them and says
// nothing more.
TEST_F(RefusedFilesTest, AScriptWithCharactersNotHeldOpensOnlyWhenTheUserSaysSo) {
    home.WriteFile("scripts/Greek.txt", "Hello \xCE\xB1\xCE\xB2\xCE\xB3\n");
    gAutoDialogAnswer = kUnheldDontOpenItem;
    gLiveDocument.changed = true;
    ClearRecordedErrorMessages();
    EXPECT_LT(DoOpen(folder + "Greek.txt"), 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    ExpectScriptAsItWas(true);

    gAutoDialogAnswer = kUnheldOpenItem;
    gLiveDocument.changed = false;
    EXPECT_EQ(DoOpen(folder + "Greek.txt"), 1);
    EXPECT_EQ(gLiveDocument.outName, "Greek.txt");
    EXPECT_EQ(PrompterText(), "Hello ???\r");
    EXPECT_TRUE(RecordedErrorMessages().empty()) << RecordedErrorMessages()[0];
    EXPECT_EQ(gDocument.unheldCharactersFile, folder + "Greek.txt");

    // Read again from its file (as the Scripts menu or a queue shows it), the script says what came in as
    // "?".
    ASSERT_TRUE(ShowText(1));
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_NE(RecordedErrorMessages()[0].find("3 characters"), std::string::npos)
        << RecordedErrorMessages()[0];
}

} // namespace
