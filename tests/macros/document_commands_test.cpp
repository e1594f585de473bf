// The document commands typed as command lines: a macro that opens a script, selects, finds, inserts and
// saves it gives the expected file; names with folders are refused; a mark after the name is followed.
#include "../scroll/prompter_fixture.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/jpeg_pictures.h"
#include "macros/command_lines.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "platform/events.h"
#include "prefs/preference_sets.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/scroll_position.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "session/prompter_calls.h"
#include "shell/desktop_events.h"
#include "shell/periodic_timer.h"
#include "shell/script_documents.h"
#include "support/dialog_player.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Reads in binary so that line ends are compared exactly as they were written. A file that can't
// be opened gives an empty string, so compare with text that is not empty to be sure that the file
// exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Drives commands against a real script box and real files. The user scripts slot points at a
// temporary folder for the length of a test, so the names typed in the lines are found and written
// there.
class DocumentCommands : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        // The macro system and its tables of functions and parameters are set up before any line
        // is run, since ParseCommand has to recognise the command names.
        InitializeMacros();
        GetFunctions();
        GetParameters();
        UsePlainOutput();
        gMyBitWidth = 32;
        OpenAt(Rect{60, 60, 460, 700});
        SetScript("");
        savedSlot = gOVPaths[kUserScriptsSlot];
        // The slash is needed: folder slots are held with one at the end. The old value is kept in
        // savedSlot, because the slot is global and outlives this fixture's folder.
        gOVPaths[kUserScriptsSlot] = folder.path() + "/";
    }
    void TearDown() override {
        gOVPaths[kUserScriptsSlot] = savedSlot;
        DestroyOffscreenWindows();
        // The scroll position is a global too; a test that jumped into a long text would otherwise
        // leave its place to the next.
        gScrollCurrentPos = 0;
        PrompterFixture::TearDown();
    }
    // Passes the length along with the characters and returns ParseCommand's result, which is
    // negative when a line fails.
    static SInt32 Run(const std::string& line) { return ParseCommand(line.data(), SInt32(line.size())); }
    TempDir folder;
    std::string savedSlot;
};

TEST_F(DocumentCommands, AMacroOpensSelectsFindsInsertsAndSaves) {
    folder.Write("Talk.txt", "Good evening.\nTonight the news is short.\n");
    ASSERT_GE(Run("OpenText \"Talk.txt\""), 0);
    // Line feeds in the file become carriage returns in the box, one for one, and saving turns
    // them back. Expected box text therefore uses \r and expected files \n.
    ASSERT_EQ(BoxText(), "Good evening.\rTonight the news is short.\r");
    Run("Select caret");
    // Find leaves the word it found selected, so the InsertText after it replaces "short" with
    // "brief" and does not add to it. The caret is then set back to the start, where "Hello. "
    // goes in.
    Run("Find \"short\"");
    Run("InsertText \"brief\"");
    Run("Select caret");
    Run("InsertText \"Hello. \"");
    Run("SaveText \"Talk copy.txt\"");
    EXPECT_EQ(ReadFile(folder.File("Talk copy.txt")), "Hello. Good evening.\nTonight the news is brief.\n");
    // Saving under another name must leave the opened file as it was.
    EXPECT_EQ(ReadFile(folder.File("Talk.txt")), "Good evening.\nTonight the news is short.\n");
}

// A link of a document that saves the script under a name asks first, naming the file, and Return refuses:
// the user's file stays as it was. Only OK writes, and then a copy: the script stays the file it was, so
// its quick saves go where they went.
TEST_F(DocumentCommands, ALinksSaveUnderANameAsksFirstAndWritesOnlyACopy) {
    TempDir letterFolder;
    folder.Write("Talk.txt", "my own talk\n");
    SetScript("A letter.\r");
    // The script's own name and folder differ from those the link saves to, so a save that took
    // over the new name or folder would be seen in the checks after each answer.
    gLiveDocument.fileName = gLiveDocument.outName = "letter.txt";
    gOutPath = letterFolder.path() + "/";
    // Makes the next commands count as coming from a link, which is what brings up the question.
    gLinkCommandRunning = true;
    // Refusing has to come first: once OK has replaced the file, "my own talk" is gone and a
    // refusal could no longer be checked against it.
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "OK" : "Return");
        std::string asked;
        // The player answers while Run is still inside the dialog, so the text is copied out there
        // and checked after Run has returned.
        const DialogPlayer player({[&](DialogPtr d) {
            asked = ItemTextOf(d, kMacroDialogMessageItem);
            if (agree)
                PressDialogItem(d, kMacroDialogOKItem);
            else
                PostKeyEvent(GetDialogWindow(d), EventKind::KeyDown, kReturnCharCode, kKeyReturn, 0);
            return true;
        }});
        Run("SaveText \"Talk.txt\"");
        EXPECT_NE(asked.find("A link wants to save the script as \"Talk.txt\""), std::string::npos) << asked;
        EXPECT_NE(asked.find("replacing the file there"), std::string::npos) << asked;
        EXPECT_EQ(ReadFile(folder.File("Talk.txt")), agree ? "A letter.\n" : "my own talk\n");
        EXPECT_EQ(gLiveDocument.fileName, "letter.txt");
        EXPECT_EQ(gLiveDocument.outName, "letter.txt");
        EXPECT_EQ(gOutPath, letterFolder.path() + "/");
    }
    // The flag is global; left on, it would make the saves of later tests ask as well.
    gLinkCommandRunning = false;
}

TEST_F(DocumentCommands, NamesWithFoldersAreRefused) {
    folder.Write("inner/Secret.txt", "hidden");
    folder.Write("Plain.txt", "plain");
    for (const char* name : {"inner/Secret.txt", "../Plain.txt", "..", "inner\\\\Secret.txt"}) {
        SetScript("kept");
        // Cleared once for each name, before both commands, so two messages mean one refusal from
        // OpenText and one from SaveText.
        ClearRecordedErrorMessages();
        Run(std::string("OpenText \"") + name + "\"");
        EXPECT_EQ(BoxText(), "kept") << name;
        Run(std::string("SaveText \"") + name + "\"");
        // Each refusal says why, in words.
        ASSERT_EQ(RecordedErrorMessages().size(), 2u) << name;
        for (const std::string& message : RecordedErrorMessages())
            EXPECT_NE(message.find("cannot use the file name"), std::string::npos) << message;
    }
    // The script box held "kept" during the refused saves, so this text, and the missing file one
    // folder up, show that nothing was written through either path.
    EXPECT_EQ(ReadFile(folder.File("inner/Secret.txt")), "hidden");
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/../Plain.txt"));
}

// A plain name is looked for in the script's folder and the program's folders, never in the folder the
// program happened to be started from.
TEST_F(DocumentCommands, ANameIsFoundBesideTheScriptButNotWhereTheProgramStarted) {
    TempDir started, scriptFolder;
    started.Write("Stray.txt", "stray");
    scriptFolder.Write("Next.txt", "next");
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end, before the temporary folders go out of scope.
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(started.path());
    SetScript("kept");
    // Stray.txt is in the current folder and in neither the script's nor the program's folders; if
    // it were opened, the box would no longer say "kept".
    Run("OpenText \"Stray.txt\"");
    EXPECT_EQ(BoxText(), "kept");
    // gOutPath is the script's folder, again with its slash, and from here on Next.txt can be
    // found by its plain name.
    gOutPath = scriptFolder.path() + "/";
    Run("OpenText \"Next.txt\"");
    EXPECT_EQ(BoxText(), "next");
    std::filesystem::current_path(saved);
}

// A stranger's script folder holds a link to a private file: each command that reads a named file refuses
// it with a message, and nothing asks the desktop or the documents for a file of the name.
TEST_F(DocumentCommands, ALinkOutOfTheScriptsFolderIsRefusedAndTheUsersFoldersAreNotSearched) {
    TempDir scriptFolder, elsewhere;
    elsewhere.Write("private/deep_secret.txt", "secret");
    elsewhere.Write("hostname", "secret");
    // The link has a plain name without any folder in it, so the check on names lets it pass; it
    // has to be refused for where it leads.
    std::filesystem::create_symlink(elsewhere.File("hostname"), scriptFolder.File("notes.txt"));
    std::filesystem::create_symlink(elsewhere.path(), scriptFolder.File("up"));
    const std::string savedDocuments = gOVPaths[kDocumentsSlot];
    const std::string savedDesktop = gOVPaths[kDesktopSlot];
    // Both slots now lead to folders that do hold the names tried below: hostname in the documents
    // and deep_secret.txt on the desktop. A search of either would find its file and change the
    // box.
    gOVPaths[kDocumentsSlot] = elsewhere.path() + "/";
    gOVPaths[kDesktopSlot] = elsewhere.path() + "/private/";
    gOutPath = scriptFolder.path() + "/";
    // The last line adds a mark to the name, as the part before # must meet the same refusal as
    // the plain name.
    for (const char* line : {"OpenText \"notes.txt\"", "InsertFile \"notes.txt\"",
                             "OpenDocument \"notes.txt\"", "OpenText \"notes.txt#3\""}) {
        SCOPED_TRACE(line);
        SetScript("kept");
        ClearRecordedErrorMessages();
        Run(line);
        EXPECT_EQ(BoxText(), "kept");
        ASSERT_EQ(RecordedErrorMessages().size(), 1u);
        EXPECT_NE(RecordedErrorMessages()[0].find("leads outside the document's folder"), std::string::npos)
            << RecordedErrorMessages()[0];
    }
    for (const char* line : {"InsertFile \"deep_secret.txt\"", "OpenText \"deep_secret.txt\"",
                             "OpenDocument \"hostname\"", "InsertFile \"hostname\""}) {
        SCOPED_TRACE(line);
        SetScript("kept");
        Run(line);
        EXPECT_EQ(BoxText(), "kept");
    }
    // A file that is really in the script's folder is still read.
    scriptFolder.Write("mine.txt", "mine");
    // Empties the box first, as InsertFile adds to the text that is there, and the expected result
    // is the file's text alone.
    SetScript("");
    Run("InsertFile \"mine.txt\"");
    EXPECT_EQ(BoxText(), "mine");
    gOVPaths[kDocumentsSlot] = savedDocuments;
    gOVPaths[kDesktopSlot] = savedDesktop;
}

TEST_F(DocumentCommands, AMarkAfterTheNameIsFollowedOnlyWhenTheNameAsGivenIsNoFile) {
    std::string longText;
    for (int i = 0; i < 200; ++i)
        longText += "Line " + std::to_string(i) + " of the script.\n";
    folder.Write("Long.txt", longText);
    folder.Write("Odd#5.txt", "odd");
    // The whole name is tried as a file first. Cut at the #, it would be "Odd", which does not
    // exist.
    Run("OpenText \"Odd#5.txt\"");
    EXPECT_EQ(BoxText(), "odd");
    Run("OpenText \"Long.txt&Line 150 \"");
    EXPECT_EQ(BoxText().size(), longText.size());
    ASSERT_GT(gScrollExtraHeight, 1000);
    // The position falls below 0 as the text moves up. Keeping the one at the phrase lets the last
    // check show that #0 moves back towards the start, as a larger value.
    const double atPhrase = gScrollCurrentPos;
    EXPECT_LT(atPhrase, 0) << "the text moved to the phrase";
    Run("OpenText \"Long.txt#0\"");
    EXPECT_GT(gScrollCurrentPos, atPhrase);
}

TEST_F(DocumentCommands, AnOpenThatWaitsForTheSaveQuestionEndsTheBurstAndKeepsItsFile) {
    folder.Write("Next.txt", "next script");
    SetScript("changed text");
    // An unsaved change makes the open wait for an answer, so the command can't finish within its
    // own call.
    gLiveDocument.changed = true;
    MacroStruct macro;
    MacroParam name[1] = {{kParamText, 0, "Next.txt"}};
    SInt16 status = 0;
    EXPECT_TRUE(ExecuteMacroCommand(2, 1, name, &macro, &status, 0));
    // Ending the burst stops further commands from running on the old script while the question is
    // open. The path and the File menu ID are left in globals for the shell to carry out the open.
    EXPECT_EQ(status, kMacroStatusEndBurst);
    EXPECT_EQ(BoxText(), "changed text") << "nothing is replaced before the question is answered";
    ASSERT_NE(gGlobalSpecPtr, nullptr);
    EXPECT_EQ(*gGlobalSpecPtr, folder.File("Next.txt")) << "the shell opens the file the macro found";
    EXPECT_EQ(gSavedMid, kFileMenuID);
    // The waiting menu command is dropped here, so that nothing later acts on it.
    gSavedMid = 0;
    gLiveDocument.changed = false;
}

TEST_F(DocumentCommands, EveryLineIsBookmarkedAndASettingsSetIsSavedUnderTheMacrosName) {
    TempHome home;
    SetScript("One\rTwo\rThree\r");
    CleanUpBookmarkList(1);
    Run("BookmarkEveryLine");
    // The return after "Three" starts no fourth bookmark. Offsets count characters from 0 and
    // bookmarks too, so number 1 is at "Two", after the four characters of "One" and its return.
    EXPECT_EQ(gNumBookmarks, 3);
    EXPECT_EQ(GetBookmarkOffset(1), 4);

    // The macro gives the name in advance, so it is kept in gForceFileName until the save takes
    // it. It must be empty afterwards, or the next save would use the same name again.
    Run("SaveSettingsAs \"Evening news\"");
    std::vector<PreferenceSetEntry> sets;
    ListPreferenceSets(sets);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].name, "Evening news");
    EXPECT_EQ(gForceFileName[0], 0) << "the name is used once";
}

} // namespace
