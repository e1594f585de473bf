// A script with links, saved and opened in the running program: its on-open links fire when it opens,
// after the operator agreed once when the links were not written by this program.
#include "program_fixture.h"

#include "platform/dialogs.h"
#include "platform/web.h"
#include "prefs/prefs_fields.h"
#include "scroll/bookmarks.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/script_documents.h"
#include "support/dialog_player.h"
#include "texttools/hypertext.h"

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
            PressDialogItem(d, kStdCancelItemIndex);
            return true;
        }});
        ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
        EXPECT_EQ(asked, 1);
    }
    EXPECT_TRUE(opened.empty()) << "refused";
    {
        DialogPlayer player({[](DialogPtr d) {
            PressDialogItem(d, kStdOkItemIndex);
            return true;
        }});
        ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org"}));
    // Agreed once: the next opening fires at once.
    ASSERT_EQ(OpenDocumentsEvent({path}), noErr);
    EXPECT_EQ(opened.size(), 2u);
}

// Bookmarks kept as marker characters are written into the saved text only; the links keep their places in
// the text without the markers, which is the text a reopened script holds again.
TEST_F(HypertextProgram, LinksAfterBookmarkMarkersKeepTheirPlacesAcrossASave) {
    Start();
    SetPref(gThePreferences, kPrefSaveBookmarks, 1);
    SetPref(gThePreferences, kPrefBookmarkStorage, 1);
    gBookmarkCharacter = 0xB5;
    UseScript("Visit example.org today.\r");
    SetBookmark(-1, 0, 0);
    SetBookmark(-1, 3, 0);
    const HypertextStyle styles[2] = {};
    const HypertextInclude includes[2] = {};
    ASSERT_EQ(SetHypertext(kHyperJump, kHyperOnClick, 6, 16, styles, includes, nullptr, true), 0);
    gOutPath = home.path() + "/";
    gOutName = "Marked.txt";
    gIsTextFile = kTextDocument;
    ASSERT_EQ(DoSave(-1), noErr);
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/Marked.txt"}), noErr);
    ASSERT_EQ(gNumHypertext, 1);
    const HypertextLink& link = reinterpret_cast<const HypertextLink*>(*gHypertextList)[0];
    EXPECT_EQ(link.start, 6);
    EXPECT_EQ(link.end, 16);
    EXPECT_EQ(gNumBookmarks, 2);
}

} // namespace
