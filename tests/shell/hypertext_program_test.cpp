// A script with links, saved and opened in the running program: its on-open links fire when it opens,
// after the operator agreed once when the links were not written by this program.
#include "program_fixture.h"

#include "platform/web.h"
#include "shell/desktop_events.h"
#include "shell/script_documents.h"
#include "support/dialog_player.h"
#include "texttools/hypertext.h"
#include "texttools/text_tools.h"

#include <string>
#include <vector>

namespace {

class HypertextProgram : public ProgramTest {
  protected:
    // Saves a script whose "example.org" is a web link that fires on open.
    std::string SaveLinkedScript() {
        UseScript("Visit example.org today.\r");
        const HypertextStyle styles[2] = {};
        const HypertextInclude includes[2] = {};
        Handle address = nullptr;
        PtrToHand("example.org", &address, 11);
        EXPECT_EQ(SetHypertext(kHyperWebAddress, kHyperOnOpen, 6, 16, styles, includes, address, true), 0);
        DisposeHandle(address);
        gOutPath = home.path() + "/";
        gOutName = "Linked.txt";
        gIsTextFile = kTextDocument;
        EXPECT_EQ(DoSave(-1), noErr);
        return home.path() + "/Linked.txt";
    }
    std::vector<std::string> opened;
};

TEST_F(HypertextProgram, OnOpenLinksOfAScriptMadeHereFireWithoutAsking) {
    Start();
    const std::string path = SaveLinkedScript();
    RecordOpenedURLs(&opened);
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    ASSERT_EQ(gNumHypertext, 1);
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org"}));
}

TEST_F(HypertextProgram, AForeignScriptsOnOpenLinksWaitForTheOperatorOnce) {
    Start();
    const std::string path = SaveLinkedScript();
    // As if written by another copy of the program.
    gHypertextPrintsAdded.clear();
    RecordOpenedURLs(&opened);
    {
        int asked = 0;
        DialogPlayer player({[&](DialogPtr d) {
            ++asked;
            PressDialogItem(d, 2);
            return true;
        }});
        ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
        EXPECT_EQ(asked, 1);
    }
    EXPECT_TRUE(opened.empty()) << "refused";
    {
        DialogPlayer player({[](DialogPtr d) {
            PressDialogItem(d, 1);
            return true;
        }});
        ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org"}));
    // Agreed once: the next opening fires at once.
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    EXPECT_EQ(opened.size(), 2u);
}

} // namespace
