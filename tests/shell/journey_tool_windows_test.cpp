// The journeys go through the tool windows one after another by their list in
// tests/journeys/support/tool_windows.py. That list and the window table agree: every tool window of the
// table (a row placed apart when shown) is there by its title, but for the few the journeys open otherwise,
// and every title there is the title of a tool window of the table.
#include "program_fixture.h"

#include "foundation/window_registry.h"
#include "media/music_player_control.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "texttools/help_window.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// The titles of the windows the journeys' list names, each line `ToolWindow((menu path), "Title", …)`.
std::set<std::string> JourneyTitles() {
    std::ifstream file(std::string(ORVALIS_RESOURCE_SOURCES) + "/../tests/journeys/support/tool_windows.py");
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    std::set<std::string> titles;
    const std::string start = "ToolWindow((";
    for (size_t at = all.find(start); at != std::string::npos; at = all.find(start, at + 1)) {
        const size_t path = all.find(')', at + start.size());
        const size_t open = path == std::string::npos ? path : all.find('"', path);
        const size_t close = open == std::string::npos ? open : all.find('"', open + 1);
        if (close != std::string::npos) titles.insert(all.substr(open + 1, close - open - 1));
    }
    return titles;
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

} // namespace
