// Where the open and save dialogs start: beside the script on air, else among the documents, else at home,
// and never in the program's own folder, even when the script on air is one of the program's own.
#include "program_fixture.h"

#include "foundation/app_paths.h"
#include "foundation/file_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/folders.h"
#include "platform/printing.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "shell/desktop_events.h"
#include "shell/dialog_start_folder.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <string>

namespace {

TEST(DialogStartFolder, TheFirstWantedFolderOutsideTheProgramsOwnElseDocumentsElseHome) {
    TempDir root;
    const std::string program = root.path() + "/program", script = root.path() + "/shows",
                      documents = root.path() + "/home/Documents", home = root.path() + "/home";
    for (const std::string& folder : {program + "/pictures", script, documents})
        std::filesystem::create_directories(folder);
    const std::string gone = root.path() + "/gone";
    const struct {
        const char* what;
        std::vector<std::string> wanted;
        std::string documents;
        std::string expected;
    } cases[] = {
        {"the script's folder", {"", script + "/"}, documents, script + "/"},
        {"the kind's own folder first", {documents, script}, documents, documents},
        {"a folder not there is passed over", {gone, script}, documents, script},
        {"nothing wanted: the documents", {"", ""}, documents, documents},
        {"no documents folder: home", {}, gone, home},
        {"the program's folder is never offered", {program + "/"}, documents, documents},
        {"nor one inside it", {program + "/pictures/../pictures"}, gone, home},
        {"a folder whose name starts as the program's does", {program + "x", script}, documents, script},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseDialogFolder(c.wanted, program, c.documents, home), c.expected) << c.what;
}

class DialogFolders : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        ForgetFileDialogAnswers();
    }
    void TearDown() override {
        TerminateOpenFileDialog();
        ForgetFileDialogAnswers();
        SetPrintDialogResponder({});
        ProgramTest::TearDown();
    }
    static std::string OpenDialogFolder() {
        FileDialogAnswer cancel;
        cancel.action = kFileDialogCancel;
        AnswerNextFileDialog(cancel);
        OpenFileDialog(0, 0, nullptr, nullptr, 0, nullptr, nullptr, 0);
        TerminateOpenFileDialog();
        return LastFileDialogOptions().folder;
    }
    static std::string SaveDialogFolder(SInt16 kind) {
        FileDialogAnswer cancel;
        cancel.action = kFileDialogCancel;
        AnswerNextFileDialog(cancel);
        const Str255 noText = {0}, name = {5, 'S', 'h', 'o', 'w', 's'};
        GetFileName(noText, name, FourCC("TEXT"), kind);
        ProcessPendingEvents();
        return LastFileDialogOptions().folder;
    }
};

// With the program's own document on air (the instructions, from the folder it is installed in), the dialogs
// start among the documents; with a script of the user's, beside it: the open dialog, the queue's save, the
// movie's where there is no videos folder, and the printed file.
TEST_F(DialogFolders, DialogsStartBesideTheScriptOnAirNeverInTheProgramsFolder) {
    const std::string documents = home.path() + "/Documents/";
    std::filesystem::create_directories(documents);
    GetOVPaths();
    gOutPath = GetAppPathFolder(kApplicationSlot);
    ASSERT_FALSE(gOutPath.empty());
    EXPECT_EQ(OpenDialogFolder(), documents);
    EXPECT_EQ(SaveDialogFolder(kSaveQueue), documents);

    const std::string shows = home.path() + "/shows/";
    std::filesystem::create_directories(shows);
    gOutPath = shows;
    EXPECT_EQ(OpenDialogFolder(), shows);
    EXPECT_EQ(SaveDialogFolder(kSaveQueue), shows);
    EXPECT_EQ(SaveDialogFolder(kSaveScript), shows);
    if (GetAppPathFolder(kMovieDocumentsSlot).empty()) {
        EXPECT_EQ(SaveDialogFolder(kSaveMovie), shows);
    }

    // The printed file is offered beside the script, named after it.
    std::string printFolder = "(the print dialog was not shown)", printName;
    SetPrintDialogResponder([&](PrintDialogKind kind, PrintChoices* choices) {
        if (kind != PrintDialogKind::Print) return OSStatus(noErr);
        printFolder = choices->fileFolder;
        printName = choices->documentName;
        return OSStatus(kPrintCancelled);
    });
    gLiveDocument.outName = "Evening Rundown.txt";
    DoCommand(MakeMenuCommand(kFileMenuID, kPrintItem));
    EXPECT_EQ(printFolder, shows);
    EXPECT_EQ(printName, "Evening Rundown.txt");
}

} // namespace
