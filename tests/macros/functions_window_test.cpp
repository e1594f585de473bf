// The functions window: its list of command forms, the search typed into its box, the information and help
// pages, copying lines and words into the macro editor and the command window, its layout, and the pop-ups
// of commands and parameter values it fills for the command and hypertext windows.
#include "foundation/app_resources.h"

#include "foundation/app_paths.h"
#include "macros/command_usage.h"
#include "macros/command_window.h"
#include "macros/command_window_state.h"
#include "macros/functions_list.h"
#include "macros/functions_window.h"
#include "macros/functions_window_state.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "shell/event_handlers.h"
#include "shell/menus.h"
#include "support/temp_home.h"
#include "textengine/text_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fixture that loads the macro tables and gives each test its own information folder. The windows
// live in global state that outlasts the fixture object, so tests drive the program's functions
// directly, read results back through that state, and rely on TearDown to close what they opened.
class FunctionsWindow : public AppResources {
  protected:
    // The base set-up runs first, then the macro tables, then the functions and parameters the
    // window lists. Pointing the instructions slot at the temporary folder means the information
    // and help pages see just what a test writes with WriteInfo.
    void SetUp() override {
        AppResources::SetUp();
        InitializeMacros();
        GetFunctions();
        GetParameters();
        folder = home.MakeFolder("Info");
        gOVPaths[kInstructionsSlot] = folder;
    }
    // Each window is closed only if its pointer is still set, because some tests never open it or
    // close it themselves. Closing comes before the base tear-down, so the windows go while the
    // resources set up beneath them are still there.
    void TearDown() override {
        if (gFunctionsWindowState.opened.window) CloseFunctionsWindow(0);
        if (gCommandWindowState.opened.window) CloseCommandWindow(0);
        if (gMacroEditorState.opened.window) CloseMacroEditorWindow(0);
        AppResources::TearDown();
    }
    // Reads the visible list cell by cell, whatever page it shows: command forms, information or
    // help. Without a list the loop does not run and the result is empty.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (SInt16 row = 0; gFunctionsWindowState.list && row < LCountRows(gFunctionsWindowState.list);
             ++row) {
            char cell[256];
            // LGetCell takes the room available in this variable and leaves the cell's real length
            // there, so it has to be set back to 255 for every row. Otherwise a short row would
            // cut off the ones after it.
            SInt16 length = 255;
            LGetCell(cell, &length, Cell{row, 0}, gFunctionsWindowState.list);
            rows.emplace_back(cell, size_t(length));
        }
        return rows;
    }
    // Compares whole rows, not parts of them, and gives the first match. A missing row gives -1,
    // which is why the tests check for 0 or more, or for less than 0.
    static SInt16 RowOf(const std::string& text) {
        const std::vector<std::string> rows = Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == text) return SInt16(i);
        return -1;
    }
    // Hands each character straight to the search field's key handler without passing through the
    // event queue. "\r" stands for Return and "\x08" for Backspace. The cast to UInt8 keeps
    // characters above 127 from turning negative on the way.
    static void Type(const std::string& keys) {
        for (char c : keys) {
            PlatformEvent key;
            key.kind = EventKind::KeyDown;
            key.charCode = UInt8(c);
            KeyInFunctionsSearchField(key);
        }
    }
    // The text handle carries no terminator to rely on, so the length comes from the text engine.
    // With no editor text open the result is an empty string.
    static std::string EditorText() {
        return MacroEditWEHandle
                   ? std::string(*WEGetText(MacroEditWEHandle), size_t(WEGetTextLength(MacroEditWEHandle)))
                   : std::string();
    }
    // The name is joined directly to the folder path, so the path must already end in a separator.
    // Tests write their files before they ask for the page that reads them.
    void WriteInfo(const std::string& name, const std::string& text) {
        WriteFileAtomically(folder + name, std::vector<UInt8>(text.begin(), text.end()));
    }
    // The headings: the disabled items naming the types.
    static std::vector<std::string> Headings(MenuRef menu) {
        std::vector<std::string> items;
        // Menu items are numbered from 1, so the loop includes the count itself.
        for (UInt16 i = 1; i <= CountMenuItems(menu); ++i) {
            if (IsMenuItemEnabled(menu, i)) continue;
            Str255 text;
            GetMenuItemText(menu, i, text);
            items.emplace_back(PStringView(text));
        }
        return items;
    }
    // Returns every item, headings included, in menu order.
    static std::vector<std::string> MenuItems(MenuRef menu) {
        std::vector<std::string> items;
        for (UInt16 i = 1; i <= CountMenuItems(menu); ++i) {
            Str255 text;
            GetMenuItemText(menu, i, text);
            items.emplace_back(PStringView(text));
        }
        return items;
    }
    TempHome home;
    std::string folder;
};

TEST_F(FunctionsWindow, OpensOnTheListOfEveryCommandForm) {
    OpenFunctionsWindow(true);
    ASSERT_NE(gFunctionsWindowState.opened.window, nullptr);
    ASSERT_NE(gFunctionsWindowState.list, nullptr);
    std::vector<FunctionRow> rows;
    // The same rows are built independently of the window, so the expected count follows the
    // command tables and needs no change when a command is added.
    BuildFunctionRows(0, false, rows);
    EXPECT_EQ(gFunctionsWindowState.lineCount, SInt16(rows.size()));
    EXPECT_EQ(gFunctionsWindowState.placeCount, gFunctionsWindowState.lineCount);
    EXPECT_GE(RowOf("NewText [text] [textsource]"), 0);
    // Both start at -2, a value neither expected result uses, so an output left unwritten cannot
    // pass. OpenWindow is command 0 and its "number" form is the second, hence form 1.
    SInt16 command = -2, form = -2;
    GetLastSelectedNumbers(RowOf("OpenWindow number"), &command, &form);
    EXPECT_EQ(command, 0);
    EXPECT_EQ(form, 1);
    GetLastSelectedNumbers(-1, &command, &form);
    EXPECT_EQ(command, -1);
}

TEST_F(FunctionsWindow, TypingSearchesNamesAndReturnSearchesWholeLines) {
    // The group is chosen before opening because the window takes its search box and keyboard
    // focus from it as it opens.
    gFunctionsWindowState.listSelect = kFunctionsSearchGroup;
    OpenFunctionsWindow(true);
    ASSERT_NE(gFunctionsWindowState.searchField, nullptr);
    EXPECT_TRUE(gFunctionsWindowState.searchHasFocus);
    Type("textsource");
    EXPECT_EQ(FunctionsSearchText(), "textsource");
    // "textsource" is a parameter type and part of no command name, so typing alone matches
    // nothing. Return then looks through the whole line and finds NewText by its second parameter.
    EXPECT_EQ(gFunctionsWindowState.lineCount, 0);
    Type("\r");
    EXPECT_GT(gFunctionsWindowState.lineCount, 0);
    EXPECT_GE(RowOf("NewText [text] [textsource]"), 0);

    // Deleting back to a name narrows to that name's forms.
    for (int i = 0; i < 10; ++i)
        Type("\x08");
    // Ten backspaces match the ten letters of "textsource", so the box is empty here. One fewer
    // would leave a "t" in front of "Quit" and spoil the match.
    Type("Quit");
    const std::vector<std::string> named = Rows();
    EXPECT_NE(std::find(named.begin(), named.end(), "Quit"), named.end());
    // The command name is the row up to its first space. For a row without parameters find gives
    // npos, and substr then returns the whole row.
    for (const std::string& row : named)
        EXPECT_NE(row.substr(0, row.find(' ')).find("Quit"), std::string::npos) << row;
}

// Asked to open again while it is open, the window keeps what it shows; only a fresh opening asked to clear
// the search starts from an empty box, every command matching it.
TEST_F(FunctionsWindow, OnlyAFreshOpeningClearsTheSearch) {
    gFunctionsWindowState.listSelect = kFunctionsSearchGroup;
    OpenFunctionsWindow(true);
    Type("Quit");
    const WindowPtr window = gFunctionsWindowState.opened.window;
    const SInt16 matches = gFunctionsWindowState.lineCount;
    ASSERT_GT(matches, 0);

    OpenFunctionsWindow(true);
    EXPECT_EQ(gFunctionsWindowState.opened.window, window);
    EXPECT_EQ(FunctionsSearchText(), "Quit");
    EXPECT_EQ(gFunctionsWindowState.lineCount, matches);

    CloseFunctionsWindow(0);
    // False asks for the old search to be kept: the text outlives the closed window and is applied
    // again, giving the same number of matches.
    OpenFunctionsWindow(false);
    EXPECT_EQ(FunctionsSearchText(), "Quit");
    EXPECT_EQ(gFunctionsWindowState.lineCount, matches);

    CloseFunctionsWindow(0);
    OpenFunctionsWindow(true);
    EXPECT_EQ(FunctionsSearchText(), "");
    EXPECT_GT(gFunctionsWindowState.lineCount, matches);
}

// Return extends the search to what each command does, as the command information file says it: "speed"
// names no command's pace, yet finds the commands that pace the scroll.
TEST_F(FunctionsWindow, ReturnAlsoSearchesWhatEachCommandDoes) {
    // Uses the program's own command information from the resource sources, so the rows expected
    // below depend on the wording of that file as well as on the search.
    std::vector<UInt8> info;
    ASSERT_EQ(ReadWholeFile(std::string(ORVALIS_RESOURCE_SOURCES) + "/macros/Macro Commands.txt", info),
              noErr);
    WriteInfo("Macro Commands.txt", std::string(info.begin(), info.end()));
    gFunctionsWindowState.listSelect = kFunctionsSearchGroup;
    OpenFunctionsWindow(true);
    Type("speed");
    EXPECT_LT(RowOf("PixelsPerSecond [number]"), 0) << "typing searches the names alone";
    // "speed" finds SpeedUp by name while typing, which also shows that the search ignores case.
    EXPECT_GE(RowOf("SpeedUp [count]"), 0);
    Type("\r");
    for (const char* row : {"PixelsPerSecond [number]", "CharactersPerSecond [number]",
                            "LinesPerMinute [number]", "SyllablesPerMinute [number]", "SpeedUp [count]"})
        EXPECT_GE(RowOf(row), 0) << row;
    EXPECT_LT(RowOf("Quit"), 0);
}

// A new user's functions window opens 300 pixels high, its macro editor 350.
TEST_F(FunctionsWindow, TheWindowsFirstOpenAtTheirOwnHeights) {
    OpenFunctionsWindow(true);
    OpenMacroEditWindow();
    ASSERT_NE(gFunctionsWindowState.opened.window, nullptr);
    ASSERT_NE(gMacroEditorState.opened.window, nullptr);
    Rect functions{}, editor{};
    GetPortBounds(GetWindowPort(gFunctionsWindowState.opened.window), &functions);
    GetPortBounds(GetWindowPort(gMacroEditorState.opened.window), &editor);
    EXPECT_EQ(RectHeight(functions), 300);
    EXPECT_EQ(RectWidth(functions), 352);
    EXPECT_EQ(RectHeight(editor), 350);
    EXPECT_EQ(RectWidth(editor), 620);
}

TEST_F(FunctionsWindow, ACopiedLineGoesIntoANewMacroAndCountsAsUsed) {
    OpenFunctionsWindow(true);
    const SInt16 row = RowOf("NewText [text] [textsource]");
    ASSERT_GE(row, 0);
    LSetSelect(true, Cell{row, 0}, gFunctionsWindowState.list);
    CopySelectedFunctionsToMacroEditor();
    // The editor was closed, so the copy opens it with a new macro and puts the line between the
    // header and the end mark. Lines in the editor end in "\r", not "\n".
    EXPECT_EQ(EditorText(),
              "<Orvalis Macro>\r<M \"untitled.macro\">\r<D \"\">\r\rNewText [text] [textsource]\r<End>\r");
    EXPECT_EQ(gFunctionsWindowState.lastFunctionSelected, 1);
    EXPECT_EQ(CommandUseCount(1), 1u);
    EXPECT_TRUE(CommandFlags(1) & kUsageRecent);

    // With the command window open, the line goes there instead, its first parameter selected.
    OpenCommandWindow();
    // The row selected earlier is still selected, so the same command is copied again and its use
    // count goes from 1 to 2.
    CopySelectedFunctionsToMacroEditor();
    EXPECT_EQ(CommandWindowLine(), "NewText [text] [textsource]");
    EXPECT_EQ(CommandUseCount(1), 2u);
}

TEST_F(FunctionsWindow, TheInformationPageShowsTheEntriesOfTheCommandAndItsTypes) {
    // The files hold UTF-8, where the bullet is three bytes; the list shows it as the single Mac
    // Roman byte 0xA5. An entry runs from its bullet to the next blank line, so "  more" belongs
    // to OpenWindow, while the title and the last line appear on no page.
    WriteInfo("Macro Commands.txt",
              "Commands\n\n\xE2\x80\xA2 OpenWindow opens a window\n  more\n\n"
              "\xE2\x80\xA2 NewText makes a new text whose description is long enough to wrap "
              "round onto a second row of the page\n\nnot shown\n");
    WriteInfo("Macro Parameters.txt", "\xE2\x80\xA2 none\n\n\xE2\x80\xA2 switch\n\n\xE2\x80\xA2 character\n\n"
                                      "\xE2\x80\xA2 charvar\n\n\xE2\x80\xA2 window names a window\n\n");
    OpenFunctionsWindow(true);
    PutFunctionInfoInList(0, 0);
    const std::vector<std::string> rows = Rows();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "\xA5 OpenWindow opens a window");
    EXPECT_EQ(rows[1], "  more");
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(rows[3], "\xA5 window names a window");
    // An information page has no command places, so a row on it cannot be taken for a selected
    // command.
    EXPECT_EQ(gFunctionsWindowState.placeCount, 0);
    SInt16 command = 0, form = 0;
    EXPECT_FALSE(GetSelectedFunction(&command, &form));

    // Rows are cut at the list's width and continue under the entry's second word.
    PutFunctionInfoInList(1, 0);
    const std::vector<std::string> wrapped = Rows();
    ASSERT_GE(wrapped.size(), 2u);
    EXPECT_LE(wrapped[0].size(), size_t(RectWidth(gFunctionsWindowState.listRect) / 6));
    // The bullet and its space fill columns 0 and 1, so the second word starts at column 2 and
    // continued rows are indented by two spaces.
    EXPECT_EQ(wrapped[1].substr(0, 2), "  ");

    // A double click on a word puts it into the macro editor.
    OpenMacroEditWindow();
    PutFunctionInfoInList(0, 0);
    // Counting from 0, column 5 of "\xA5 OpenWindow" is the "n" of "Open", so the whole word is
    // taken. It goes in alone, without the macro header that a copied command line brings.
    CopyMacroInfoToMacroEditor(0, 5);
    EXPECT_EQ(EditorText(), "OpenWindow");
}

TEST_F(FunctionsWindow, WithoutInformationFilesTheSampleLineStandsInAndHelpIsEmpty) {
    OpenFunctionsWindow(true);
    PutFunctionInfoInList(1, 0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"NewText [text] [textsource]"});
    PutFunctionHelpInList();
    EXPECT_TRUE(Rows().empty());
    WriteInfo("Macro Help.txt", "Help first line\n\nsecond paragraph\n");
    CloseFunctionsWindow(0);
    OpenFunctionsWindow(true);
    gFunctionsWindowState.showInfo = gFunctionsWindowState.showHelpInstead = 1;
    PutFunctionHelpInList();
    const std::vector<std::string> rows = Rows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Help first line");
    // The blank line between the paragraphs keeps a row of its own, so the second paragraph is at
    // index 2.
    EXPECT_EQ(rows[2], "second paragraph");
}

TEST_F(FunctionsWindow, ANarrowWindowKeepsTheOpacityButtonClearOfHelp) {
    for (SInt16 right : {600, 352, 300, 250, 120}) {
        // Rect takes top, left, bottom, right, so this is a strip 17 high and as wide as the value
        // tried. 352 is the width the window first opens at.
        LayOutFunctionsButtons(Rect{300, 0, 317, right});
        EXPECT_TRUE(gFunctionsWindowState.opacityRect.right < gFunctionsWindowState.helpRect.left ||
                    gFunctionsWindowState.opacityRect.left > gFunctionsWindowState.helpRect.right)
            << right;
        // The copy button keeps its distance from the right edge at every width, even the
        // narrowest.
        EXPECT_EQ(gFunctionsWindowState.copyRect.right, right - 9);
        EXPECT_EQ(RectHeight(gFunctionsWindowState.copyRect), 13);
    }
}

TEST_F(FunctionsWindow, WordsAndWrappingFollowTheColumns) {
    // Columns count from 0. Column 10 of the first text is the space after "OpenWindow" and gives
    // no word; column 4 of "a [text2] b" is the "e", giving the word with its digit but without
    // brackets. Columns before the start or past the end give an empty string.
    const struct {
        const char* text;
        SInt32 column;
        const char* word;
    } words[] = {{"OpenWindow window", 3, "OpenWindow"},
                 {"OpenWindow window", 10, ""},
                 {"a [text2] b", 4, "text2"},
                 {"abc", 3, ""},
                 {"abc", -1, ""}};
    for (const auto& w : words)
        EXPECT_EQ(WordAtColumn(w.text, w.column), w.word) << w.text << " @" << w.column;

    // "one two" takes 7 of the 9 columns and "three" no longer fits. The second word starts at
    // column 4, so later rows get four spaces: "    three" fills exactly 9 columns and "four"
    // needs another row.
    EXPECT_EQ(WrapInfoText("one two three four", 9, true),
              (std::vector<std::string>{"one two", "    three", "    four"}));
    // Without the indent "three four" would still need 10 columns, one too many, so the rows break
    // at the same words.
    EXPECT_EQ(WrapInfoText("one two three four", 9, false),
              (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_EQ(WrapInfoText("a\r\rb", 9, false), (std::vector<std::string>{"a", "", "b"}));
    // An entry whose first word is 16 characters or more continues 11 characters in.
    EXPECT_EQ(WrapInfoText("abcdefghijklmnop rest of it here", 24, true)[1],
              std::string(11, ' ') + "it here");
}

TEST_F(FunctionsWindow, ParameterPopupsOfferEachTypeOnceAndLookPastOptionalOnes) {
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(9001, 0, &menu), noErr);
    // NewText [text] [textsource]: the first position may hold the second parameter as well.
    PutFunctionParamsInPopup(menu, 1, 0, false);
    std::vector<std::string> headings = Headings(menu);
    EXPECT_EQ(std::count(headings.begin(), headings.end(), "text"), 1);
    EXPECT_EQ(std::count(headings.begin(), headings.end(), "textsource"), 1);
    std::vector<std::string> items = MenuItems(menu);
    EXPECT_NE(std::find(items.begin(), items.end(), "script"), items.end());
    EXPECT_FALSE(IsMenuItemEnabled(menu, 1));

    // OpenWindow window / number: both forms' types, the window names among them.
    PutFunctionParamsInPopup(menu, 0, 0, false);
    // The exact comparison also shows that filling the pop-up again removes the headings left by
    // NewText.
    headings = Headings(menu);
    EXPECT_EQ(headings, (std::vector<std::string>{"window", "number"}));

    PutFunctionsInPopup(menu, "Scroll", true, false);
    items = MenuItems(menu);
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
    for (const std::string& item : items)
        EXPECT_NE(item.find("Scroll"), std::string::npos) << item;
    DisposeMenu(menu);

    // The link filter: number variables from the 19th on, string variables 19 to 30.
    EXPECT_FALSE(ValueOfferedForType(13, 18));
    // The pairs sit on the edges of the ranges: 18 is just below the first number variable offered
    // and 31 just past the last string variable. Type 6 is not limited this way, so its value 1 is
    // offered.
    EXPECT_TRUE(ValueOfferedForType(13, 19));
    EXPECT_FALSE(ValueOfferedForType(36, 31));
    EXPECT_TRUE(ValueOfferedForType(6, 1));
    EXPECT_EQ(TypeForLinks(15), 0);
}

// Sound and cue-picture parameters offer the names of the program's sounds and cue pictures; font and
// script parameters the items of the Font and Scripts menus; each in double quotes.
TEST_F(FunctionsWindow, ResourceAndMenuTypesOfferTheirNamesInQuotes) {
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(9001, 0, &menu), noErr);
    PutParamsInPopup(menu, 25, 0);
    std::vector<std::string> items = MenuItems(menu);
    EXPECT_NE(std::find(items.begin(), items.end(), "\"Chime\""), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "\"Bell\""), items.end());
    // Emptying the menu between calls makes sure that the names found next come from the call
    // being checked.
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    PutParamsInPopup(menu, 26, 0);
    items = MenuItems(menu);
    EXPECT_NE(std::find(items.begin(), items.end(), "\"Arrow\""), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "\"Dot\""), items.end());

    MenuRef scripts = nullptr;
    ASSERT_EQ(CreateNewMenu(9002, 0, &scripts), noErr);
    Str255 name;
    SetPString(name, "news.txt");
    AppendMenuItemText(scripts, name);
    // The Scripts slot is shared by the whole program, so its menu is kept and put back before the
    // test's own menu is disposed of; otherwise the slot would point to a menu that is gone. The
    // checks in between are EXPECTs, which let the test run on to the restoring line when they
    // fail.
    MenuRef const kept = myMenus[kScriptsMenuSlot];
    myMenus[kScriptsMenuSlot] = scripts;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    PutParamsInPopup(menu, 28, 0);
    items = MenuItems(menu);
    EXPECT_NE(std::find(items.begin(), items.end(), "\"news.txt\""), items.end());
    myMenus[kScriptsMenuSlot] = kept;
    DisposeMenu(scripts);
    DisposeMenu(menu);
}

} // namespace
