// What the shell finds of a window through its row: the menu items that open it (and what they do while it
// is open), its mark in the Windows menu, its name in the window list, and whether it closes with the
// document or with a new one.
#include "program_fixture.h"

#include "foundation/window_registry.h"
#include "macro_commands.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "prefs/companion_records.h"
#include "resource_names.h"
#include "shell/command_parts.h"
#include "shell/menus.h"
#include "shell/shell_services.h"
#include "shell/window_table.h"
#include "support/wiring_faults.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

bool IsOpen(WindowReference reference) {
    return RegisteredWindowPtr(reference) != nullptr;
}

bool Checked(SInt16 menuID, SInt16 item) {
    return GetItemMark(GetMenuHandle(menuID), MenuItemIndex(item)) != kNoMark;
}

std::vector<std::string> WindowListNames() {
    ConsistifyMenus();
    MenuRef menu = GetMenuHandle(kWindowListMenuID);
    std::vector<std::string> names;
    for (MenuItemIndex item = kWindowListPrompterItem + 1; item <= CountMenuItems(menu); ++item) {
        Str255 text{};
        GetMenuItemText(menu, item, text);
        names.emplace_back(PStringView(text));
    }
    return names;
}

class WindowRows : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseScript("Good evening.\r");
        Start();
    }
};

// Each item opens its window from the menu bar, as a click on it does; chosen again while the window is
// open and in front, it closes the window or only keeps it in front.
TEST_F(WindowRows, EachWindowsItemOpensItsWindowAndAgainClosesItOrKeepsIt) {
    const struct {
        SInt16 menu;
        SInt16 item;
        WindowReference window;
        bool closesAgain;
    } cases[] = {
        {kWindowsMenuID, kTextMergeWindowItem, kTextMergeWindowReference, true},
        {kWindowsMenuID, kRecordWindowItem, kRecordWindowReference, true},
        {kWindowsMenuID, kMediaQueueWindowItem, kMediaQueueWindowReference, true},
        {kWindowsMenuID, kCommandWindowItem, kCommandWindowReference, true},
        {kWindowsMenuID, kHypertextWindowItem, kHypertextWindowReference, true},
        {kWindowsMenuID, kKeyEquivWindowItem, kKeyEquivWindowReference, true},
        {kWindowsMenuID, kColorChartWindowItem, kColorChartWindowReference, true},
        {kWindowsMenuID, kFormatPaletteWindowItem, kFormatPalWindowReference, true},
        {kWindowsMenuID, kOverlayEditorWindowItem, kOverlayWindowReference, true},
        {kWindowsMenuID, kMandalaEditorWindowItem, kSpirographWindowReference, true},
        {kWindowsMenuID, kBookmarkListItem, kBookmarkWindowReference, true},
        {kWindowsMenuID, kToolbarItem, kToolbarWindowReference, true},
        {kWindowsMenuID, kNonverbalCuesItem, kNonverbalWindowReference, true},
        {kEditMenuID, kFindReplaceItem, kFindReplaceWindowReference, false},
        {kFindToolsMenuID, kFindToolsReplaceItem, kFindReplaceWindowReference, false},
        {kFindToolsMenuID, kFindByStyleItem, kFindStyleWindowReference, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.menu << " item " << c.item);
        ASSERT_FALSE(IsOpen(c.window));
        ASSERT_TRUE(ChooseMenuBarItem(c.menu, MenuItemIndex(c.item)));
        ASSERT_TRUE(IsOpen(c.window)) << "the item opens its own window";
        if (c.menu == kWindowsMenuID) {
            ConsistifyMenus();
            EXPECT_TRUE(Checked(c.menu, c.item)) << "the Windows menu checks the item of the open window";
        }
        SelectWindow(RegisteredWindowPtr(c.window));
        ChooseMenuBarItem(c.menu, MenuItemIndex(c.item));
        EXPECT_EQ(IsOpen(c.window), !c.closesAgain);
        if (c.menu == kWindowsMenuID && c.closesAgain) {
            ConsistifyMenus();
            EXPECT_FALSE(Checked(c.menu, c.item));
        }
        CloseAllWindows();
    }
}

// Behind another window, the items that close only the front window bring it forward instead, and those
// that close a shown window close it wherever it stands.
TEST_F(WindowRows, BehindAnotherWindowSomeItemsBringTheirWindowForwardAndOthersCloseIt) {
    const struct {
        SInt16 item;
        WindowReference window;
        bool closesBehind;
    } cases[] = {
        {kTextMergeWindowItem, kTextMergeWindowReference, false},
        {kColorChartWindowItem, kColorChartWindowReference, false},
        {kRecordWindowItem, kRecordWindowReference, true},
        {kCommandWindowItem, kCommandWindowReference, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        ASSERT_TRUE(ChooseMenuBarItem(kWindowsMenuID, MenuItemIndex(c.item)));
        OpenRegisteredWindow(kKeyEquivWindowReference);
        SelectWindow(RegisteredWindowPtr(kKeyEquivWindowReference));
        ASSERT_NE(FrontWindow(), RegisteredWindowPtr(c.window));
        ChooseMenuBarItem(kWindowsMenuID, MenuItemIndex(c.item));
        EXPECT_EQ(IsOpen(c.window), !c.closesBehind);
        if (!c.closesBehind) {
            EXPECT_EQ(FrontWindow(), RegisteredWindowPtr(c.window));
        }
        CloseAllWindows();
    }
}

// The window list names the open windows in one order whatever order they opened in.
TEST_F(WindowRows, TheWindowListNamesTheOpenWindowsInItsOwnOrder) {
    EXPECT_TRUE(WindowListNames().empty());
    for (const WindowReference reference :
         {kFunctionsWindowReference, kHypertextWindowReference, kKeyEquivWindowReference,
          kCommandWindowReference, kTextMergeWindowReference, kMacroMonitorWindowReference})
        OpenRegisteredWindow(reference);
    const std::vector<std::string> expected = {"Text Merge",      "Command Window", "Hypertext",
                                               "Key Equivalents", "Macro Monitor",  "Functions"};
    EXPECT_EQ(WindowListNames(), expected);
    // Each name stands for its own window.
    for (size_t at = 0; at < expected.size(); ++at)
        EXPECT_NE(gWindowList[at + 1], nullptr);
    EXPECT_EQ(gWindowList[2], RegisteredWindowPtr(kCommandWindowReference));
    EXPECT_EQ(gWindowList[3], RegisteredWindowPtr(kHypertextWindowReference));
    CloseRegisteredWindow(kHypertextWindowReference);
    EXPECT_EQ(WindowListNames(), (std::vector<std::string>{"Text Merge", "Command Window", "Key Equivalents",
                                                           "Macro Monitor", "Functions"}));
}

// Every tool window open closes with the document, the prompter staying; a new document closes only what
// showed the old document's own data.
TEST_F(WindowRows, TheToolWindowsCloseWithTheDocumentAndTheMergeWindowWithANewOne) {
    std::vector<WindowReference> opened;
    for (WindowReference reference : kWindowReferences) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (!entry || entry->placement != WindowPlacement::kApartWhenShown || !entry->open) continue;
        OpenRegisteredWindow(reference);
        if (IsOpen(reference)) opened.push_back(reference);
    }
    ASSERT_GE(opened.size(), 15u);

    DoNewDocument();
    EXPECT_FALSE(IsOpen(kTextMergeWindowReference)) << "its rows were the old document's";
    for (const WindowReference reference :
         {kRecordWindowReference, kCommandWindowReference, kKeyEquivWindowReference,
          kFindReplaceWindowReference, kMediaQueueWindowReference, kHypertextWindowReference})
        EXPECT_TRUE(IsOpen(reference)) << "reference " << reference;

    CloseAllWindows();
    for (const WindowReference reference : opened)
        EXPECT_FALSE(IsOpen(reference)) << "reference " << reference;
    EXPECT_TRUE(IsOpen(kPrompterWindowReference));
}

// A place of the preferences file holds one window's rectangle: two rows naming the same one would each
// open where the other was closed.
TEST_F(WindowRows, NoTwoWindowsShareARememberedPlace) {
    std::set<UInt16> places;
    for (const WindowEntry& entry : gWindowEntries) {
        if (entry.place != 0) {
            EXPECT_TRUE(places.insert(entry.place).second) << "reference " << entry.reference;
            // One of the record's rectangles, after its version.
            EXPECT_TRUE(entry.place >= 4 && entry.place + 8 <= kPositionPrefsSize &&
                        (entry.place - 4) % 8 == 0)
                << "reference " << entry.reference << " at " << entry.place;
        }
    }
    EXPECT_GE(places.size(), 20u);
}

} // namespace

namespace {

// The table of windows is made afresh at each start: no two rows share a reference, a macro number, a
// menu item or a remembered place, and the numbers macros give the windows are those the macro language
// lists, each with its row.
TEST_F(WindowRows, EveryRowHasItsOwnReferenceMacroNumberMenuItemAndPlace) {
    EXPECT_EQ(RegisterProgramWindows(), 0) << "a row named a reference another row has";
    std::map<SInt16, WindowReference> macroNumbers;
    std::map<std::pair<SInt16, SInt16>, WindowReference> menuItems;
    std::map<UInt16, WindowReference> places;
    for (const WindowEntry& entry : gWindowEntries) {
        if (entry.reference == kNoWindowReference) continue;
        SCOPED_TRACE(testing::Message() << "window reference " << entry.reference);
        if (entry.macroNumber != -1) {
            EXPECT_TRUE(macroNumbers.emplace(entry.macroNumber, entry.reference).second)
                << "macro number " << entry.macroNumber << " is also window "
                << macroNumbers[entry.macroNumber] << "'s";
        }
        for (const WindowMenuItem& item : {entry.menuItem, entry.otherMenuItem}) {
            if (item.menu != 0) {
                EXPECT_TRUE(menuItems.emplace(std::pair(item.menu, item.item), entry.reference).second)
                    << "menu " << item.menu << " item " << item.item << " also opens window "
                    << menuItems[{item.menu, item.item}];
            }
        }
        if (entry.place != 0) {
            EXPECT_TRUE(places.emplace(entry.place, entry.reference).second)
                << "place " << entry.place << " is also window " << places[entry.place] << "'s";
        }
    }
    std::set<SInt16> listed;
    std::set<std::string> named;
    for (const MacroWindowName& name : kMacroWindowNames) {
        listed.insert(name.number);
        named.insert(name.name);
        // The spelling check is the find window in another form, opened by its own macro step.
        if (std::string(name.name) == "spelling") continue;
        EXPECT_TRUE(macroNumbers.count(name.number))
            << "the macro language's window \"" << name.name << "\" (" << name.number << ") has no row";
    }
    // A window added since the list was written names itself, by a word and a number the list does not have.
    for (const auto& [number, reference] : macroNumbers) {
        const char* word = RegisteredWindow(reference)->macroName;
        if (!word) {
            EXPECT_TRUE(listed.count(number)) << "window " << reference << "'s macro number " << number
                                              << " is not in the macro language's list of windows";
            continue;
        }
        EXPECT_FALSE(listed.count(number))
            << "window " << reference << "'s macro number " << number << " is the macro language's list's";
        EXPECT_TRUE(named.insert(word).second)
            << "window " << reference << "'s word \"" << word << "\" names another window";
    }

    // A table that names a reference twice is refused its second row, and says so as a wiring fault.
    BeginWindowTable();
    WindowEntry first;
    first.reference = kColorChartWindowReference;
    first.macroNumber = 18;
    RegisterWindow(first);
    WindowEntry second = first;
    second.macroNumber = 99;
    {
        WiringFaultCatcher faults;
        RegisterWindow(second);
        EXPECT_EQ(faults.Count(), 1);
    }
    EXPECT_EQ(EndWindowTable(), 1);
    EXPECT_EQ(RegisteredWindow(kColorChartWindowReference)->macroNumber, 18) << "the first row stands";
    RegisterProgramWindows();
}

} // namespace
