// The scripts menu of a text document lists the text documents of its folder with the current one checked;
// choosing another shows it and makes it the document that is saved.
#include "program_fixture.h"

#include "platform/menus.h"
#include "platform/pstring.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "shell/desktop_events.h"
#include "shell/menus.h"
#include "shell/script_documents.h"
#include "support/prompter_text.h"

#include <string>
#include <vector>

namespace {

// Drives the started program the way a user would, with open-document events and menu commands,
// and reads the outcome back from the scripts menu, the File menu, the prompter text and the
// shared document globals. Each test calls Start first and writes a folder's files before opening
// one of them. ScriptsMenuItems and Checked both count scripts from 1, the same numbering the
// tests compare with gDocument.currentScriptItem.
std::vector<std::string> ScriptsMenuItems() {
    std::vector<std::string> items;
    for (SInt16 item = 1; item <= CountScriptMenuItems(); ++item)
        items.push_back(GetScriptMenuItemText(item));
    return items;
}

// The script number goes through MenuItemIndex to get the position in the menu itself; any nonzero
// mark counts as checked.
bool Checked(SInt16 item) {
    return GetItemMark(GetProgramMenu(kScriptsMenuSlot), MenuItemIndex(item)) != 0;
}

TEST_F(ProgramTest, ADocumentAloneInItsFolderIsTheOnlyScript) {
    Start();
    home.WriteFile("Alone/Weather.txt", "Rain later.");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/Alone/Weather.txt"}), noErr);
    EXPECT_EQ(ScriptsMenuItems(), (std::vector<std::string>{"Weather.txt"}));
    EXPECT_EQ(gDocument.currentScriptItem, 1);
    EXPECT_TRUE(Checked(1));
}

// News.txt is opened because it sits between the other two: it is item 2, so the test can go
// forward to item 3 and then back.
TEST_F(ProgramTest, TheTextDocumentsOfTheFolderAreListedAndAnotherCanBeChosen) {
    Start();
    home.WriteFile("Show/Intro.txt", "Good evening.");
    home.WriteFile("Show/News.txt", "The news.");
    home.WriteFile("Show/Sport.txt", "The sport.");
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/Show/News.txt"}), noErr);
    EXPECT_EQ(ScriptsMenuItems(), (std::vector<std::string>{"Intro.txt", "News.txt", "Sport.txt"}));
    EXPECT_EQ(gDocument.currentScriptItem, 2);
    EXPECT_FALSE(Checked(1));
    EXPECT_TRUE(Checked(2));

    ASSERT_EQ(DoCommand(MakeMenuCommand(gScriptsMenuExists, 3)), 0);
    EXPECT_EQ(PrompterText(), "The sport.");
    // The text shown and the name used for saving are checked separately, since a switch that
    // changed only the text would let a save overwrite News.txt.
    EXPECT_EQ(gLiveDocument.outName, "Sport.txt") << "a save goes to the script shown";
    EXPECT_TRUE(Checked(3));
    EXPECT_FALSE(Checked(2));
    // Sport.txt is item 3 now, so one step back must land on item 2, News.txt.
    ASSERT_EQ(DoCommand(MakeMenuCommand(kFileMenuID, kPreviousScriptItem)), 0);
    EXPECT_EQ(PrompterText(), "The news.");
    EXPECT_EQ(gLiveDocument.outName, "News.txt");
}

// Previous and Next Script are offered only with a script before or after the current one in the scripts
// menu, however the script before it was left.
TEST_F(ProgramTest, PreviousAndNextScriptAreOfferedOnlyWithAScriptToGoTo) {
    Start();
    home.WriteFile("Show/Intro.txt", "Good evening.");
    home.WriteFile("Show/News.txt", "The news.");
    home.WriteFile("Show/Sport.txt", "The sport.");
    home.WriteFile("Alone/Weather.txt", "Rain later.");
    const std::string show = home.path() + "/Show/";
    const struct {
        const char* name;
        std::string opened;
        SInt16 chosen; // a scripts-menu item chosen after it opens, 0 for none
        bool newDocument;
        bool previous;
        bool next;
    } cases[] = {
        {"the first of three", show + "Intro.txt", 0, false, false, true},
        {"the middle one", show + "News.txt", 0, false, true, true},
        {"the last one", show + "Sport.txt", 0, false, true, false},
        {"alone in its folder after the last of three", home.path() + "/Alone/Weather.txt", 0, false, false,
         false},
        {"alone after the last of three was chosen from the menu", show + "Intro.txt", 3, false, false,
         false},
        {"a new document after the last of three", show + "Sport.txt", 0, true, false, false},
    };
    // The program is not restarted between cases, so each one begins with the script the case
    // before it left. The order matters: Weather.txt opens right after Sport.txt, when the current
    // item was 3 of 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(OpenDocumentsEvent({c.opened}), noErr);
        // Intro.txt opens as item 1 and the choice moves to item 3; Weather.txt then replaces the
        // list with a single script. A leftover 3 would wrongly offer Previous Script.
        if (c.chosen) {
            ASSERT_EQ(DoCommand(MakeMenuCommand(gScriptsMenuExists, c.chosen)), 0);
            ASSERT_EQ(OpenDocumentsEvent({home.path() + "/Alone/Weather.txt"}), noErr);
        }
        if (c.newDocument) {
            ASSERT_EQ(DoCommand(MakeMenuCommand(kFileMenuID, kNewItem)), 0);
        }
        // The enabled states are read only after this call, once the menus have been brought in
        // line with the current document.
        ConsistifyMenus();
        MenuRef file = GetMenuHandle(kFileMenuID);
        EXPECT_EQ(IsMenuItemEnabled(file, kPreviousScriptItem), c.previous) << "Previous Script";
        EXPECT_EQ(IsMenuItemEnabled(file, kNextScriptItem), c.next) << "Next Script";
    }
}

} // namespace
