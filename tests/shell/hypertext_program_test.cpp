// A script with links, saved and opened in the running program: its on-open links fire when it opens,
// after the operator agreed once when the links were not written by this program.
#include "program_fixture.h"

#include "platform/dialogs.h"
#include "platform/pstring.h"
#include "platform/web.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "session/live_document.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/mode_switching.h"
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
        gLiveDocument.outName = "Linked.txt";
        gLiveDocument.isTextFile = kTextDocument;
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
    SetPref(gLivePreferences, kPrefSaveBookmarks, 1);
    SetPref(gLivePreferences, kPrefBookmarkStorage, 1);
    gBookmarkCharacter = 0xB5;
    UseScript("Visit example.org today.\r");
    SetBookmark(-1, 0, 0);
    SetBookmark(-1, 3, 0);
    const HypertextStyle styles[2] = {};
    const HypertextInclude includes[2] = {};
    ASSERT_EQ(SetHypertext(kHyperJump, kHyperOnClick, 6, 16, styles, includes, nullptr, true), 0);
    gOutPath = home.path() + "/";
    gLiveDocument.outName = "Marked.txt";
    gLiveDocument.isTextFile = kTextDocument;
    ASSERT_EQ(DoSave(-1), noErr);
    ASSERT_EQ(OpenDocumentsEvent({home.path() + "/Marked.txt"}), noErr);
    ASSERT_EQ(gNumHypertext, 1);
    const HypertextLink& link = reinterpret_cast<const HypertextLink*>(*gHypertextList)[0];
    EXPECT_EQ(link.start, 6);
    EXPECT_EQ(link.end, 16);
    EXPECT_EQ(gNumBookmarks, 2);
}

// Links fired on air act on the script itself and the show goes on: a file inserted stays in the script's
// own text once the show is over, below the link's line; a new document takes the show's place; the scroll
// mode made editable says so in the title.
class HypertextOnAir : public HypertextProgram {
  protected:
    void StartShow() {
        Start();
        SetPref(gLivePreferences, kPrefFullScreen, 0);
        UseScript("Top line.\rINSERT here\rLast line.\r");
        gOutPath = home.path() + "/";
        gLiveDocument.outName = gLiveDocument.fileName = "Show.txt";
        gLiveDocument.isTextFile = kTextDocument;
        const HypertextStyle styles[2] = {};
        const HypertextInclude includes[2] = {};
        ASSERT_EQ(SetHypertext(kHyperWebAddress, kHyperOnClick, 10, 15, styles, includes, nullptr, false), 0);
        gLiveDocument.changed = false;
        StartScroll(kScrollOn);
        ASSERT_EQ(gShow.mode, kScrollOn);
    }
    static SInt16 Fire(UInt16 type, const std::string& parameter) {
        Handle text = nullptr;
        PtrToHand(parameter.data(), &text, Size(parameter.size()));
        PutCaretBelowLink(15);
        const SInt16 done = ExecuteThisHyper(SInt16(type), text);
        DisposeHandle(text);
        return done;
    }
    static std::string Own() { return std::string(*myTextResource, size_t(GetHandleSize(myTextResource))); }
};

TEST_F(HypertextOnAir, AFileInsertedOnAirStaysInTheScriptBelowTheLinksLine) {
    StartShow();
    home.WriteFile("part.txt", "Part of it.\n");
    EXPECT_EQ(Fire(17, "part.txt"), 1);
    EXPECT_EQ(gShow.mode, kScrollOn) << "the show goes on";
    StopScroll();
    EXPECT_EQ(Own(), "Top line.\rINSERT here\rPart of it.\rLast line.\r");
    const HypertextLink& link = reinterpret_cast<const HypertextLink*>(*gHypertextList)[0];
    EXPECT_EQ(link.start, 10) << "the link keeps its words";
    EXPECT_EQ(link.end, 15);
}

TEST_F(HypertextOnAir, ANewDocumentTakesTheShowsPlaceAndTheShowGoesOn) {
    StartShow();
    EXPECT_EQ(Fire(15, "Fresh.txt"), 1);
    EXPECT_EQ(gShow.mode, kScrollOn);
    EXPECT_EQ(gLiveDocument.outName, "Fresh.txt");
    EXPECT_EQ(Own(), "");
}

TEST_F(HypertextOnAir, ANewDocumentAsksFirstAboutAChangedScriptAndACancelKeepsIt) {
    StartShow();
    gLiveDocument.changed = true;
    int asked = 0;
    {
        DialogPlayer player({[&](DialogPtr d) {
            ++asked;
            PressDialogItem(d, kSaveQuestionCancelItem);
            return true;
        }});
        Fire(15, "Fresh.txt");
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(gLiveDocument.outName, "Show.txt");
    EXPECT_EQ(gShow.mode, kScrollOn);
}

TEST_F(HypertextOnAir, TheScrollModeMadeEditableOnAirSaysSoInTheTitle) {
    StartShow();
    Fire(24, "editable");
    EXPECT_EQ(gShow.mode, kScrollOnEditable);
    Str255 title;
    GetWTitle(ScrollWindow(), title);
    EXPECT_NE(std::string(PStringView(title)).find("Scrolling, editable"), std::string::npos)
        << PStringView(title);
}

} // namespace
