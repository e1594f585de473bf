// The spelling list shown in the help window: the user's words in green after the list's own, words pasted
// into it there and words selected there removed, the listing shown again each time.
#include "shell/program_fixture.h"

#include "foundation/app_paths.h"
#include "platform/clipboard.h"
#include "platform/file_io.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/commands.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"
#include "texttools/word_lists.h"

#include <fstream>
#include <string>

namespace {

class WordListListing : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        folder = GetAppPathFolder(kFirstUserSupportSlot + 3);
        // Both files have to exist before LoadSpellingList runs. The plain file holds the list's
        // own words, the other one the user's.
        std::ofstream(folder + "Spelling.txt") << "apple pear";
        std::ofstream(folder + "Spelling User Words.txt") << "kiwi";
        ASSERT_TRUE(LoadSpellingList("Spelling.txt"));
    }
    void TearDown() override {
        // A test that stops before the window opens leaves nothing to close here. An open window
        // is closed while the program it belongs to is still up.
        if (gHelpWindowState.opened.window) CloseHelpWindow(0);
        ProgramTest::TearDown();
    }
    static std::string Listed() {
        // With no help text engine, or no text in it, the result is an empty string, so a
        // comparison fails instead of reading through null.
        const Handle text = HelpWEHandle ? WEGetText(HelpWEHandle) : nullptr;
        return text ? std::string(*text, size_t(WEGetTextLength(HelpWEHandle))) : std::string();
    }
    static RGBColor ColourAt(SInt32 offset) {
        WERunInfo run;
        WEGetRunInfo(offset, &run, HelpWEHandle);
        return run.style.style.color;
    }
    std::string folder;
};

TEST_F(WordListListing, TheUserWordsShowInTheirColourAndPastedWordsJoinThem) {
    OpenAndDisplayDictionary(1);
    ASSERT_NE(gHelpWindowState.opened.window, nullptr);
    EXPECT_EQ(gSearchDictWindowState.showWhat, 1);
    EXPECT_EQ(Listed(), "apple pear kiwi");
    // In the listing apple takes offsets 0 to 4 and kiwi 11 to 14, so offset 2 samples the list's
    // own words and offset 12 the user's.
    EXPECT_EQ(ColourAt(2).green, 0);
    EXPECT_EQ(ColourAt(12).green, 0xFFFF);
    SelectWindow(gHelpWindowState.opened.window);
    // The comma only separates, apple is already in the list and the second fig repeats the first,
    // so a single fig is added.
    SetClipboardText("fig, apple fig");
    EXPECT_TRUE(PasteWordsIntoDictionary(1));
    EXPECT_EQ(Listed(), "apple pear kiwi fig");
    std::vector<UInt8> saved;
    ASSERT_EQ(ReadWholeFile(folder + "Spelling User Words.txt", saved), noErr);
    EXPECT_EQ(std::string(saved.begin(), saved.end()), "kiwi fig");
}

TEST_F(WordListListing, WordsSelectedThereLeaveTheUserWordsOnly) {
    OpenAndDisplayDictionary(1);
    // From inside "pear" to inside "kiwi": the list's own word stays, the user's word goes.
    WESetSelection(7, 13, kWESelectSet, HelpWEHandle);
    RemoveFromDictionary();
    EXPECT_EQ(Listed(), "apple pear");
    // kiwi was the only user word, so its file goes too instead of staying behind empty.
    EXPECT_FALSE(FileExists(folder + "Spelling User Words.txt"));
    // The list held in memory has to lose the word as well, not just the text shown.
    EXPECT_EQ(std::string(*gSpellCheckResource, size_t(GetHandleSize(gSpellCheckResource))), "apple pear");
}

} // namespace
