// The search dictionary window over a word list of the user's: a search from letters typed with digits
// (cleaned back into the field), the strip of found words, the listing in the help window with the blank
// letters in their colour, regrouped by length, letter and score, typing that checks a field's box, and the
// script searched as a multiple selection.
#include "session/shell_calls.h"
#include "shell/program_fixture.h"
#include "texttools/help_window_state.h"

#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "controls/sliding_pictures.h"
#include "foundation/app_paths.h"
#include "foundation/syllable_arrays.h"
#include "platform/pstring.h"
#include "platform/spelling.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/commands.h"
#include "support/prompter_pixels.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/help_window.h"
#include "texttools/search_dict_window.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/spell_check.h"
#include "texttools/text_tool_windows.h"
#include "texttools/word_lists.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class SearchDictWindow : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        std::ofstream(GetAppPathFolder(kFirstUserSupportSlot + 3) + "Fruit wordlist.txt")
            << "cat act tac at a cart scar tracks arc car craft dog doggy";
        Str255 name;
        SetPString(name, "Fruit wordlist.txt");
        SetPrefString(gLivePreferences, kPrefDictionaryName, name);
        OpenSearchDictWindow();
        ASSERT_NE(gSearchDictWindowState.opened.dialog, nullptr);
    }
    void TearDown() override {
        if (gHelpWindowState.opened.window) CloseHelpWindow(0);
        if (gSearchDictWindowState.opened.window) CloseSearchDictWindow(0);
        ProgramTest::TearDown();
    }
    static void Type(SInt16 field, const std::string& text) {
        SetMyControlEditText(kSearchDictWindowReference, gSearchDictWindowState.opened.dialog, field,
                             text.data(), SInt32(text.size()), kMyEditText);
    }
    static std::string Field(SInt16 field) {
        char buffer[256] = {};
        SInt32 length = 255, total = 0;
        GetMyControlEditText(kSearchDictWindowReference, gSearchDictWindowState.opened.dialog, field, 0, 255,
                             buffer, &length, &total);
        return std::string(buffer, size_t(length));
    }
    static bool Press(SInt16 item) {
        return MouseInSearchDictWindow(EventRecord{}, gSearchDictWindowState.opened.dialog, Point{}, item);
    }
    static std::string Listed() {
        const Handle text = HelpWEHandle ? WEGetText(HelpWEHandle) : nullptr;
        return text ? std::string(*text, size_t(WEGetTextLength(HelpWEHandle))) : std::string();
    }
    static bool Black(SInt32 offset) {
        WERunInfo run;
        WEGetRunInfo(offset, &run, HelpWEHandle);
        const RGBColor c = run.style.style.color;
        return c.red == 0 && c.green == 0 && c.blue == 0;
    }
};

TEST_F(SearchDictWindow, ASearchFillsTheStripAndTheListingShowsBlankLettersInColour) {
    ASSERT_NE(gDictionaryResource, nullptr);
    Type(6, "c1a -");
    EXPECT_FALSE(Press(kSearchDictSearchItem));
    EXPECT_EQ(Field(kSearchDictAvailableField), "ca-");
    EXPECT_EQ(gSearchDictWindowState.foundWords, 7);
    EXPECT_EQ(gSearchDictWindowState.foundRanges, 7);
    const MySlidingStrip* strip = GetMyScrollingPicturesItem(
        kSearchDictWindowReference, gSearchDictWindowState.opened.dialog, kSearchDictStripItem);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->entries.size(), 7u);
    EXPECT_EQ(SearchDictFoundWord(5), "arc");

    Press(kSearchDictShowFoundItem);
    EXPECT_EQ(gSearchDictWindowState.showWhat, kShowFoundWords);
    ASSERT_NE(gHelpWindowState.opened.window, nullptr);
    EXPECT_EQ(Listed(), "cat act tac at a arc car ");
    EXPECT_TRUE(Black(0));
    EXPECT_FALSE(Black(2)); // the t of "cat" came from the blank
    EXPECT_TRUE(Black(4));
    WERunInfo run;
    WEGetRunInfo(2, &run, HelpWEHandle);
    EXPECT_EQ(run.style.style.color.red, 0xFFFF); // the default colour is white: red stands in for it
    EXPECT_EQ(run.style.style.color.green, 0);

    ProcessSearchDictHelpButton(kGroupByLength);
    EXPECT_EQ(Listed(), "a at cat act tac arc car ");
    EXPECT_FALSE(Black(3)); // the t of "at" keeps its colour
    EXPECT_TRUE(Black(2));
    ProcessSearchDictHelpButton(kGroupByLetter);
    EXPECT_EQ(Listed(), "a act arc at car cat tac ");
    // Each blank letter scores nothing: with one point a letter, "at" scores 1, "a" 1 and "cat" 2.
    ProcessSearchDictHelpButton(kGroupByScore);
    const std::string byScore = Listed();
    EXPECT_EQ(byScore.substr(0, 5), "a at ") << byScore;

    // The show button again closes the listing.
    Press(kSearchDictShowFoundItem);
    EXPECT_EQ(gHelpWindowState.opened.window, nullptr);
    EXPECT_EQ(gSearchDictWindowState.showWhat, kShowNothing);
    // The list shows and hides in turn.
    Press(kSearchDictShowListItem);
    EXPECT_EQ(gSearchDictWindowState.showWhat, kShowWordList);
    EXPECT_EQ(Listed().substr(0, 8), "cat act ");
    EXPECT_TRUE(Black(0)); // the list's own words; the user's would follow in their colour
    Press(kSearchDictShowListItem);
    EXPECT_EQ(gHelpWindowState.opened.window, nullptr);
    EXPECT_EQ(gSearchDictWindowState.showWhat, kShowNothing);
    EXPECT_TRUE(Press(kSearchDictCloseItem));
}

TEST_F(SearchDictWindow, BlankLettersTakeTheirChosenColourButNeverTheBackgrounds) {
    SetPref(gLivePreferences, kPrefFoundWordsColor, 5); // blue
    Type(6, "ca-");
    Press(kSearchDictSearchItem);
    Press(kSearchDictShowFoundItem);
    ASSERT_NE(HelpWEHandle, nullptr);
    WERunInfo chosen;
    WEGetRunInfo(2, &chosen, HelpWEHandle);
    EXPECT_EQ(chosen.style.style.color.blue, 0xFFFF);
    EXPECT_EQ(chosen.style.style.color.red, 0);
    // A search while the words are listed lists them again.
    SetPref(gLivePreferences, kPrefFoundWordsColor, 2); // white
    Press(kSearchDictSearchItem);
    ASSERT_NE(HelpWEHandle, nullptr);
    WERunInfo run;
    WEGetRunInfo(2, &run, HelpWEHandle);
    EXPECT_EQ(run.style.style.color.red, 0xFFFF);
    EXPECT_EQ(run.style.style.color.green, 0);
}

TEST_F(SearchDictWindow, TypingIntoAnOptionalFieldChecksItsBoxAndEmptyingItUnchecks) {
    SetMyControlEditFocus(kSearchDictWindowReference, gSearchDictWindowState.opened.dialog,
                          kSearchDictRequiredField, true);
    PlatformEvent key{};
    key.charCode = 'k';
    KeyInSearchDictWindow(EventRecord{}, kSearchDictWindowReference, gSearchDictWindowState.opened.dialog,
                          key);
    EXPECT_EQ(Field(kSearchDictRequiredField), "k");
    EXPECT_TRUE(gSearchDictWindowState.requiredOn);
    key.charCode = 8;
    KeyInSearchDictWindow(EventRecord{}, kSearchDictWindowReference, gSearchDictWindowState.opened.dialog,
                          key);
    EXPECT_EQ(Field(kSearchDictRequiredField), "");
    EXPECT_FALSE(gSearchDictWindowState.requiredOn);
}

TEST_F(SearchDictWindow, SearchingTheScriptSelectsItsWordsTogether) {
    UseScript("The cat sat at the mat.");
    Press(kSearchDictScriptItem);
    EXPECT_TRUE(gSearchDictWindowState.searchScript);
    Type(6, "tac");
    Press(kSearchDictSearchItem);
    EXPECT_EQ(gSearchDictWindowState.foundWords, 2);
    EXPECT_EQ(WEGetNumberSelections(ScrollWEHandle), 2);
    EXPECT_EQ(SearchDictFoundWord(0), "cat");
    EXPECT_EQ(SearchDictFoundWord(1), "at");
}

// The found words show in the prompter once the search ends, and the next change of the selection (an arrow,
// a click, another search) takes them off the screen again: what is left is what a full redraw draws.
TEST_F(SearchDictWindow, TheScriptsFoundWordsComeOffTheScreenWhenTheSelectionMoves) {
    struct Case {
        const char* name;
        void (*move)();
    };
    const Case cases[] = {
        {"an arrow", [] { WEKey(kRightArrowCharCode, 0, ScrollWEHandle); }},
        {"a click", [] { WESetSelection(3, 3, kWESelectSet, ScrollWEHandle); }},
        {"a search finding other words",
         [] {
             Type(6, "ehmt");
             Press(kSearchDictSearchItem);
         }},
        {"a search finding nothing",
         [] {
             Type(6, "q");
             Press(kSearchDictSearchItem);
         }},
    };
    Press(kSearchDictScriptItem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseScript("The cat sat at the mat.");
        WEActivate(ScrollWEHandle);
        const std::vector<UInt32> plain = RedrawnPrompterTextPixels();
        const auto search = [] {
            Type(6, "tac");
            Press(kSearchDictSearchItem);
            ASSERT_EQ(gSearchDictWindowState.foundWords, 2);
            EXPECT_EQ(WEGetNumberSelections(ScrollWEHandle), 2);
        };
        search();
        EXPECT_TRUE(PrompterTextPixels() != plain) << "the found words are not shown";
        // No redraw between: the move starts from what the search itself left on the screen.
        c.move();
        EXPECT_TRUE(PrompterTextPixels() == RedrawnPrompterTextPixels())
            << "the screen keeps what the selection no longer holds";
        UseScript("The cat sat at the mat.");
        WEActivate(ScrollWEHandle);
        search();
        EXPECT_TRUE(PrompterTextPixels() == RedrawnPrompterTextPixels())
            << "the found words are not shown as a redraw shows them";
    }
}

// The text pop-up's "add to dictionary": the prompter's selected words (or the whole script without a
// selection) join the list's user words, and only the words the list lacks.
TEST_F(SearchDictWindow, TheScriptsWordsGoToTheChosenListsUserWords) {
    UseScript("zebra cat\nquokka yak");
    const SInt32 blanks = gNumBlankLinesNeeded;
    WESetSelection(blanks, blanks + 9, kWESelectSet, ScrollWEHandle);
    CopyScrollWordsToDictionary(ScrollWindow());
    std::string list(*gDictionaryResource, size_t(GetHandleSize(gDictionaryResource)));
    EXPECT_EQ(list.substr(size_t(gDictionaryOrigSize)), " zebra") << list;

    WESetSelection(0, 0, kWESelectSet, ScrollWEHandle);
    CopyScrollWordsToDictionary(ScrollWindow());
    list.assign(*gDictionaryResource, size_t(GetHandleSize(gDictionaryResource)));
    EXPECT_EQ(list.substr(size_t(gDictionaryOrigSize)), " zebra quokka yak") << list;
    std::ifstream aux(GetAppPathFolder(kFirstUserSupportSlot + 3) +
                      MakeAuxDictionaryName("Fruit wordlist.txt"));
    std::string stored((std::istreambuf_iterator<char>(aux)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("quokka"), std::string::npos) << stored;

    // With the spelling form open the words go to the spelling list instead.
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSpellingMenuID, kCheckSpellingItem)), 0);
    ASSERT_TRUE(gFindReplaceWindowState.openForSpellCheck);
    const Size searchListSize = GetHandleSize(gDictionaryResource);
    UseScript("wombatish");
    CopyScrollWordsToDictionary(ScrollWindow());
    EXPECT_EQ(GetHandleSize(gDictionaryResource), searchListSize);
    if (gSpellCheckUseMine)
        EXPECT_NE(
            std::string(*gSpellCheckResource, size_t(GetHandleSize(gSpellCheckResource))).find("wombatish"),
            std::string::npos);
    else
        EXPECT_TRUE(SpellCheckerHasLearnedWord("wombatish"));
    CloseFindReplaceWindow(0);

    // With the window closed nothing is added.
    CloseSearchDictWindow(0);
    const auto size = [] { return gDictionaryResource ? GetHandleSize(gDictionaryResource) : 0; };
    const Size before = size();
    CopyScrollWordsToDictionary(ScrollWindow());
    EXPECT_EQ(size(), before);
}

TEST_F(SearchDictWindow, WithoutAWordListTheSearchSaysSo) {
    DisposeSearchDictionary();
    ClearRecordedErrorMessages();
    Type(6, "abc");
    Press(kSearchDictSearchItem);
    EXPECT_EQ(gSearchDictWindowState.foundWords, 0);
    const auto& messages = RecordedErrorMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "No word list loaded"), messages.end());
}

// The word list the program comes with, beside it, is the search dictionary's list on its first use: no
// word of a missing list, and the words some letters make are found in it.
TEST_F(ProgramTest, TheWordListBesideTheProgramIsTheSearchDictionarysFirstList) {
    Start();
    ClearRecordedErrorMessages();
    OpenSearchDictWindow();
    ASSERT_NE(gSearchDictWindowState.opened.dialog, nullptr);
    EXPECT_TRUE(RecordedErrorMessages().empty()) << RecordedErrorMessages().front();
    ASSERT_NE(gDictionaryResource, nullptr);
    const std::string text = "tac";
    SetMyControlEditText(kSearchDictWindowReference, gSearchDictWindowState.opened.dialog,
                         kSearchDictAvailableField, text.data(), SInt32(text.size()), kMyEditText);
    MouseInSearchDictWindow(EventRecord{}, gSearchDictWindowState.opened.dialog, Point{},
                            kSearchDictSearchItem);
    std::vector<std::string> found;
    for (SInt32 i = 0; i < gSearchDictWindowState.foundWords; ++i)
        found.push_back(SearchDictFoundWord(i));
    for (const char* word : {"cat", "act"})
        EXPECT_NE(std::find(found.begin(), found.end(), word), found.end()) << word;
    CloseSearchDictWindow(0);
}

TEST(SearchDictLengthMenu, TheLastItemAddsFiveNumbersAndKeepsTheChoice) {
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(1, 0, &menu), noErr);
    ASSERT_NE(menu, nullptr);
    for (const char* item : {"\x01"
                             "1",
                             "\x01"
                             "2",
                             "\x01"
                             "3",
                             "\x05More."})
        AppendMenuItemText(menu, reinterpret_cast<ConstStr255Param>(item));
    EXPECT_EQ(ConsistifySearchDictMinMaxMenu(menu, 2, 3), 2);
    EXPECT_EQ(CountMenuItems(menu), 4);
    EXPECT_EQ(ConsistifySearchDictMinMaxMenu(menu, 4, 3), 3);
    ASSERT_EQ(CountMenuItems(menu), 9);
    Str255 text;
    GetMenuItemText(menu, 4, text);
    EXPECT_EQ(std::string(PStringView(text)), "4");
    GetMenuItemText(menu, 8, text);
    EXPECT_EQ(std::string(PStringView(text)), "8");
    GetMenuItemText(menu, 9, text);
    EXPECT_EQ(std::string(PStringView(text)), "More.");
    DisposeMenu(menu);
}

} // namespace
