// The journeys' lists of the program's windows, in tests/data, and the window table agree. The journeys go
// through the tool windows one after another by their list in tool_windows.txt: every tool window of the
// table (a row placed apart when shown) is there by its title, but for the few the journeys open otherwise,
// and every title there is the title of a tool window of the table. The sweeps open every window of the
// table by its menu items, listed in window_menu_items.txt: each item a row of the table names is there,
// and every item there is a row's.
#include "program_fixture.h"

#include "foundation/window_registry.h"
#include "media/music_player_control.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "texttools/help_window.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The words of each line of a list of tests/data, `words | words | …`, but for its blank lines and those
// starting with '#'.
std::vector<std::vector<std::string>> ListedRows(const std::string& name) {
    std::ifstream file(std::string(ORVALIS_TEST_DATA) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.find_first_not_of(' ') == std::string::npos || line.starts_with('#')) continue;
        std::vector<std::string> words;
        std::stringstream text(line);
        for (std::string word; std::getline(text, word, '|');) {
            const size_t first = word.find_first_not_of(' '), last = word.find_last_not_of(' ');
            words.push_back(first == std::string::npos ? "" : word.substr(first, last - first + 1));
        }
        rows.push_back(words);
    }
    return rows;
}

// The titles of the windows the journeys' list names, the second word of each line.
std::set<std::string> JourneyTitles() {
    std::set<std::string> titles;
    for (const std::vector<std::string>& row : ListedRows("tool_windows.txt"))
        if (row.size() >= 2) titles.insert(row[1]);
    return titles;
}

// A menu item as the lists name it: its menu's title and its words.
using MenuItemWords = std::pair<std::string, std::string>;

MenuItemWords WordsOf(const WindowMenuItem& item) {
    MenuRef menu = GetMenuHandle(item.menu);
    if (!menu) return {"(no menu " + std::to_string(item.menu) + ")", ""};
    Str255 title{};
    GetMenuTitle(menu, title);
    return {std::string(PStringView(title)), GetMenuItemTextUtf8(menu, MenuItemIndex(item.item))};
}

std::string TitleOf(WindowPtr window) {
    Str255 title{};
    GetWTitle(window, title);
    return std::string(PStringView(title));
}

class JourneyToolWindows : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseScript("Good evening.\r");
        Start();
    }
};

TEST_F(JourneyToolWindows, TheJourneysListNamesEveryToolWindowOfTheTableByItsTitle) {
    // The tool windows the journeys do not take in turn with the others, and why.
    const std::map<WindowReference, const char*> openedOtherwise = {
        {kScrollMonitorWindowReference, "a setting of the prompter, which its own journeys turn on"},
        {kSyllableSyncWindowReference, "it takes the prompter's highlight and looping over while it is open"},
        {kFindStyleWindowReference, "it opens on the style of the selection, from the Find menu"},
        {kSearchDictWindowReference, "it reads its word list as it opens, from the Find menu"},
        {kMusicPlayerWindowReference,
         "it comes with the link to the desktop's music player, which its journey makes"},
    };
    // The help window is titled by what it shows: the journeys open it on the instructions.
    const std::map<WindowReference, void (*)()> openedAsTheJourneysDo = {
        {kHelpWindowReference, ShowInstructionsInHelp},
    };
    const std::set<std::string> listed = JourneyTitles();
    ASSERT_GE(listed.size(), 10u) << "the journeys' list of tool windows was not read";

    std::set<std::string> opened;
    for (WindowReference reference : kWindowReferences) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (!entry || entry->placement != WindowPlacement::kApartWhenShown ||
            openedOtherwise.count(reference))
            continue;
        if (const auto opener = openedAsTheJourneysDo.find(reference); opener != openedAsTheJourneysDo.end())
            opener->second();
        else if (entry->open)
            OpenRegisteredWindow(reference);
        else if (entry->macroOpen)
            entry->macroOpen();
        WindowPtr window = RegisteredWindowPtr(reference);
        ASSERT_NE(window, nullptr) << "the tool window of reference " << reference << " did not open";
        const std::string title = TitleOf(window);
        EXPECT_TRUE(listed.count(title)) << "\"" << title << "\" is missing from the journeys' list";
        opened.insert(title);
        CloseRegisteredWindow(reference);
    }
    for (const std::string& title : listed)
        EXPECT_TRUE(opened.count(title)) << "\"" << title << "\" in the journeys' list is no tool window";
}

TEST_F(JourneyToolWindows, TheSweepsListNamesEveryMenuItemOfTheTable) {
    std::set<MenuItemWords> listed;
    for (const std::vector<std::string>& row : ListedRows("window_menu_items.txt")) {
        ASSERT_EQ(row.size(), 2u) << "a line of window_menu_items.txt is not `menu title | item words`";
        EXPECT_TRUE(listed.insert({row[0], row[1]}).second)
            << row[0] << " > " << row[1] << " is listed twice";
    }
    ASSERT_GE(listed.size(), 10u) << "the sweeps' list of menu items was not read";

    std::set<MenuItemWords> named;
    for (WindowReference reference : kWindowReferences) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (!entry) continue;
        for (const WindowMenuItem& item : {entry->menuItem, entry->otherMenuItem}) {
            if (item.menu == 0) continue;
            const MenuItemWords words = WordsOf(item);
            EXPECT_TRUE(listed.count(words))
                << words.first << " > " << words.second << " (the item of the window of reference "
                << reference << ") is missing from window_menu_items.txt";
            named.insert(words);
        }
    }
    for (const MenuItemWords& words : listed)
        EXPECT_TRUE(named.count(words)) << words.first << " > " << words.second
                                        << " in window_menu_items.txt is no window's item in the table";
}

} // namespace
