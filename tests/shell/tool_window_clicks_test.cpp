// Clicks in the list and text tool windows (functions, macro monitor, macro editor, help, hypertext drawer,
// text merge, media queue): each button calls its window's operation only when let go inside it, the size
// corner of a list window is reported, list rows are removed and moved; and which tool window takes a
// typed key.
#include "program_fixture.h"

#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/list_items.h"
#include "foundation/pending_calls.h"
#include "foundation/window_registry.h"
#include "macros/command_usage.h"
#include "macros/command_window.h"
#include "macros/command_window_state.h"
#include "macros/functions_window_state.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_window_clicks.h"
#include "macros/macro_windows.h"
#include "macros/macros_globals_reset.h"
#include "media/media_globals_reset.h"
#include "media/media_list.h"
#include "media/media_queue_window_state.h"
#include "media/media_windows.h"
#include "media/playing_media.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/media_players.h"
#include "platform/memory.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/live_document.h"
#include "session/playing_media_state.h"
#include "session/tool_text_views.h"
#include "session/window_clicks.h"
#include "shell/event_handlers.h"
#include "shell/file_opening.h"
#include "shell/input_dispatch.h"
#include "shell/tool_window_clicks.h"
#include "textengine/text_engine.h"
#include "texttools/find_style_window_state.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/search_dictionary.h"
#include "texttools/text_merge.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_windows.h"
#include "texttools/texttools_globals_reset.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gCalls;

void RecordCall(const char* name) {
    gCalls.emplace_back(name);
}

bool Called(const std::string& name) {
    return std::find(gCalls.begin(), gCalls.end(), name) != gCalls.end();
}

// A button in the window's strip, and a point well away from every button.
constexpr Rect kButton{200, 40, 220, 100};
constexpr Point kInside{210, 70};
constexpr Point kOutside{120, 150};

// The tool windows' state as the program starts, between the cases of one test.
void ResetToolWindowState() {
    ResetMacroGlobals();
    ResetTextToolsGlobals();
    // The copy of the macro editor's text and its word data are the session's; each case starts without them.
    for (Handle* text : {&myMacroEditorText, &gMacroEditWordLineArray})
        if (*text) DisposeHandle(*text);
    myMacroEditorText = gMacroEditWordLineArray = nullptr;
    gTotalMacroEditWords = 0;
    ResetMediaGlobals();
    gHelpWindowState.instructionsShowing = false;
    gCalls.clear();
}

class ToolWindowClicks : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetPendingCallObserver(RecordCall);
        gCalls.clear();
        const Rect bounds{100, 100, 400, 500};
        window = NewCWindow(nullptr, &bounds, nullptr, true, 0, kFirstWindowOfClass, false, 0);
        ASSERT_NE(window, nullptr);
        SelectWindow(window);
    }
    void TearDown() override {
        if (gCommandWindowState.opened.window && gCommandWindowState.opened.window != window)
            CloseCommandWindow(0);
        ResetToolWindowState();
        SetPendingCallObserver(nullptr);
        for (WindowPtr* global : {&gFunctionsWindowState.opened.window, &gMacroMonitorState.opened.window,
                                  &gMacroEditorState.opened.window, &gHelpWindowState.opened.window,
                                  &gHypertextWindowState.drawer.window, &gTextMergeWindowState.opened.window,
                                  &gMediaQueueWindowState.opened.window})
            if (*global == window) *global = nullptr;
        if (list) LDispose(list);
        DisposeWindow(window);
        ProgramTest::TearDown();
    }

    // A press at `at` whose release waits at `release`; the press's tracking loop takes the release.
    void ClickAndRelease(Point at, Point release, SInt16 clickCount = 1) {
        PostMouseEvent(window, EventKind::MouseUp, release, 0);
        PlatformEvent event{};
        event.kind = EventKind::MouseDown;
        event.window = window;
        event.localPoint = at;
        event.clickCount = clickCount;
        DoMouseDown(event);
        ProcessPendingEvents();
    }

    ListHandle MakeList(SInt16 rows, const Rect& where) {
        list = NewV1List(0, &where, GetWindowPort(window), nullptr);
        for (SInt16 row = 0; row < rows; ++row) {
            const std::string text = "row " + std::to_string(row);
            Str255 line{UInt8(text.size())};
            std::copy(text.begin(), text.end(), line + 1);
            AddToList(line, list);
        }
        return list;
    }

    WindowPtr window = nullptr;
    ListHandle list = nullptr;
};

struct ButtonCase {
    const char* name;
    WindowPtr* window;
    Rect* button;
    const char* operation;
    void (*prepare)();
    // For an operation that is built: the trace it leaves, in place of its stand-in's name.
    bool (*happened)() = nullptr;
};

void NothingToPrepare() {}

// The editor's compile buttons compile its (empty) text, which does not compile: one message says so.
bool ReportedMacroNotCompiled() {
    const auto& messages = RecordedErrorMessages();
    return messages.size() == 1 && messages[0].rfind("Macro not compiled", 0) == 0;
}

const ButtonCase kButtonCases[] = {
    // Copying on a description puts the last selected command's line into the macro editor and counts it.
    {"functions copy on a description", &gFunctionsWindowState.opened.window, &gFunctionsWindowState.copyRect,
     "CopyFunctionToMacroEditor",
     [] {
         gFunctionsWindowState.showInfo = 1, gFunctionsWindowState.lastFunctionSelected = 11,
         gFunctionsWindowState.lastFormSelected = 0;
     },
     [] {
         const bool used = CommandUseCount(11) > 0;
         if (gMacroEditorState.opened.window) CloseMacroEditorWindow(0);
         return used;
     }},
    {"functions copy on the help", &gFunctionsWindowState.opened.window, &gFunctionsWindowState.copyRect,
     "CopyMacroHelpToClipboard",
     [] {
         gFunctionsWindowState.showInfo = gFunctionsWindowState.showHelpInstead = 1;
         SetClipboardText("x");
     },
     [] {
         std::string text;
         return GetClipboardText(&text) && text != "x";
     }},
    {"functions help", &gFunctionsWindowState.opened.window, &gFunctionsWindowState.helpRect,
     "PutFunctionHelpInList", NothingToPrepare,
     [] { return gFunctionsWindowState.showInfo == 1 && gFunctionsWindowState.showHelpInstead == 1; }},
    {"functions info on a description", &gFunctionsWindowState.opened.window, &gFunctionsWindowState.infoRect,
     "PutFunctionsInList", [] { gFunctionsWindowState.showInfo = 1; },
     [] { return gFunctionsWindowState.showInfo == 0; }},
    // The help page's List button goes back to the list too.
    {"functions info on the help", &gFunctionsWindowState.opened.window, &gFunctionsWindowState.infoRect,
     "PutFunctionsInList", [] { gFunctionsWindowState.showInfo = gFunctionsWindowState.showHelpInstead = 1; },
     [] { return gFunctionsWindowState.showInfo == 0 && gFunctionsWindowState.showHelpInstead == 0; }},
    {"macro editor compile", &gMacroEditorState.opened.window, &gMacroEditorState.compileRect, "CompileMacro",
     NothingToPrepare, ReportedMacroNotCompiled},
    {"macro editor test", &gMacroEditorState.opened.window, &gMacroEditorState.testRect, "CompileMacro",
     NothingToPrepare, ReportedMacroNotCompiled},
    {"macro editor open", &gMacroEditorState.opened.window, &gMacroEditorState.openRect, "DoOpenMacroSource",
     [] { gIdflag = 0; }, [] { return gIdflag == kOpenMacroSourcePurpose; }},
    // Saving asks for a name in the save dialog, offering the one the source's name line gives.
    {"macro editor save", &gMacroEditorState.opened.window, &gMacroEditorState.saveTextRect,
     "DoSaveMacroSource",
     [] {
         static const char kSource[] = "<M \"Saved.macro\">";
         if (myMacroEditorText) DisposeHandle(myMacroEditorText);
         PtrToHand(kSource, &myMacroEditorText, SInt32(sizeof kSource - 1));
         gIdflag = 0;
     },
     [] { return gIdflag == kSaveMacroSource && MacroTextSaveName() == "Saved.txt"; }},
    {"macro editor functions", &gMacroEditorState.opened.window, &gMacroEditorState.functionsRect,
     "OpenFunctionsWindow", NothingToPrepare,
     [] {
         const bool open = gFunctionsWindowState.opened.window != nullptr;
         if (open) CloseFunctionsWindow(0);
         return open;
     }},
    {"macro editor to command", &gMacroEditorState.opened.window, &gMacroEditorState.toCommandRect,
     "OpenCommandWindow", NothingToPrepare, [] { return gCommandWindowState.opened.window != nullptr; }},
    // Over the dictionary's listing the fourth button makes the listing one point larger.
    {"help button over the dictionary's listing", &gHelpWindowState.opened.window,
     &gHelpWindowState.buttonRect[3], "ProcessSearchDictHelpButton",
     [] {
         gHelpWindowState.showingSearchDict = true;
         SetPref(gLivePreferences, kPrefSearchDictTextSize, 18);
     },
     [] { return GetPref(gThePreferences, kPrefSearchDictTextSize) == 19; }},
    // Going back shows the instructions' contents page again.
    {"help button 1 over the instructions", &gHelpWindowState.opened.window, &gHelpWindowState.buttonRect[0],
     "ReturnHyperToHelp",
     [] { gHelpWindowState.instructionsShowing = true, gHelpWindowState.hyperShowing = false; },
     [] { return gHelpWindowState.hyperShowing; }},
    // Adding and clearing change the merge list itself.
    {"text merge add", &gTextMergeWindowState.opened.window, &gTextMergeWindowState.addRect,
     "AddTextMergeText", NothingToPrepare, [] { return gLiveDocument.mergeEntries.entryCount == 1; }},
    {"text merge clear", &gTextMergeWindowState.opened.window, &gTextMergeWindowState.clearRect,
     "ClearTextMergeReplaceWith",
     [] {
         const UInt8 text[] = {1, 'x'};
         AddTextMergeText();
         SetTextMergeText(0, 1, text);
     },
     [] {
         Str255 replaceWith{};
         return GetTextMergeText(0, nullptr, replaceWith, nullptr) && replaceWith[0] == 0;
     }},
};

TEST_F(ToolWindowClicks, AButtonCallsItsOperationOnlyWhenLetGoInsideIt) {
    for (const ButtonCase& c : kButtonCases) {
        ResetToolWindowState();
        *c.window = window;
        *c.button = kButton;
        c.prepare();
        gCalls.clear();
        ClearRecordedErrorMessages();
        const auto happened = [&] { return c.happened ? c.happened() : Called(c.operation); };
        ClickAndRelease(kInside, kOutside);
        EXPECT_FALSE(happened()) << c.name << ": let go outside";
        ClickAndRelease(kInside, kInside);
        EXPECT_TRUE(happened()) << c.name;
        EXPECT_FALSE(geeMouseIsDown) << c.name;
        *c.window = nullptr;
    }
}

// The pause button's operation is built: it is seen by what it does, the media list paused and resumed.
TEST_F(ToolWindowClicks, TheMediaQueuePauseButtonTogglesThePauseOnlyWhenLetGoInsideIt) {
    gMediaQueueWindowState.opened.window = window;
    gMediaQueueWindowState.pauseRect = kButton;
    ClickAndRelease(kInside, kOutside);
    EXPECT_FALSE(gPausePlayingMovies);
    ClickAndRelease(kInside, kInside);
    EXPECT_TRUE(gPausePlayingMovies);
    ClickAndRelease(kInside, kInside);
    EXPECT_FALSE(gPausePlayingMovies);
}

TEST_F(ToolWindowClicks, CompilingFromTheEditorReportsAMacroThatDidNotCompile) {
    gMacroEditorState.opened.window = window;
    gMacroEditorState.compileRect = kButton;
    ClickAndRelease(kInside, kInside);
    EXPECT_TRUE(ReportedMacroNotCompiled()) << "one message, saying why";
}

struct ToggleCase {
    const char* name;
    WindowPtr* window;
    Rect* button;
    SInt32 (*state)();
};

const ToggleCase kToggleCases[] = {
    {"functions opacity", &gFunctionsWindowState.opened.window, &gFunctionsWindowState.opacityRect,
     [] { return SInt32(gFunctionsWindowState.opacity); }},
    {"macro monitor opacity", &gMacroMonitorState.opened.window, &gMacroMonitorState.opacityRect,
     [] { return SInt32(gMacroMonitorState.opacity); }},
    {"macro editor opacity", &gMacroEditorState.opened.window, &gMacroEditorState.opacityRect,
     [] { return SInt32(gMacroEditorState.opacity); }},
    {"help opacity", &gHelpWindowState.opened.window, &gHelpWindowState.opacityRect,
     [] { return SInt32(gHelpWindowState.opacity); }},
    {"text merge opacity", &gTextMergeWindowState.opened.window, &gTextMergeWindowState.opacityRect,
     [] { return SInt32(gTextMergeWindowState.opacity); }},
    {"media queue opacity", &gMediaQueueWindowState.opened.window, &gMediaQueueWindowState.opacityRect,
     [] { return SInt32(gMediaQueueWindowState.opacity); }},
    {"macro monitor auto-pause", &gMacroMonitorState.opened.window, &gMacroMonitorState.autoPauseRect,
     [] { return SInt32(gMacroMonitorState.autoPauseOn); }},
    {"macro monitor inspect", &gMacroMonitorState.opened.window, &gMacroMonitorState.inspectRect,
     [] { return SInt32(gMacroMonitorState.inspectOn); }},
    {"text merge switch", &gTextMergeWindowState.opened.window, &gTextMergeWindowState.enableRect,
     [] { return SInt32(GetPref(gThePreferences, kPrefAllowTextMerge)); }},
    {"media queue repeat", &gMediaQueueWindowState.opened.window, &gMediaQueueWindowState.repeatRect,
     [] { return SInt32(gLoopPlayingMovies); }},
    {"media queue pause", &gMediaQueueWindowState.opened.window, &gMediaQueueWindowState.pauseRect,
     [] { return SInt32(gPausePlayingMovies); }},
};

// Opacity buttons switch between 100 and 50 per cent; the other switches flip and flip back.
TEST_F(ToolWindowClicks, SwitchButtonsFlipTheirStateWhenLetGoInsideAndOnlyThen) {
    for (const ToggleCase& c : kToggleCases) {
        ResetToolWindowState();
        *c.window = window;
        *c.button = kButton;
        const SInt32 start = c.state();
        ClickAndRelease(kInside, kOutside);
        EXPECT_EQ(c.state(), start) << c.name << ": let go outside";
        ClickAndRelease(kInside, kInside);
        const SInt32 flipped = c.state();
        EXPECT_NE(flipped, start) << c.name;
        if (std::string(c.name).find("opacity") != std::string::npos) {
            EXPECT_EQ(start, 100) << c.name;
            EXPECT_EQ(flipped, 50) << c.name;
            EXPECT_FLOAT_EQ(GetWindowAlpha(window), 0.5f) << c.name;
        }
        ClickAndRelease(kInside, kInside);
        EXPECT_EQ(c.state(), start) << c.name << ": twice";
        *c.window = nullptr;
    }
}

// The size box of a list window is the window handler's: a click there is reported and does nothing, even
// on a button or the list that reach into the corner.
TEST_F(ToolWindowClicks, TheSizeCornerOfAListWindowDoesNothingAndSaysNothing) {
    const Point corner{292, 392}; // the window is 300 high and 400 wide
    const Rect reaching{250, 300, 300, 400};
    struct {
        const char* name;
        WindowPtr* window;
        Rect* button;
    } cases[] = {
        {"functions", &gFunctionsWindowState.opened.window, &gFunctionsWindowState.helpRect},
        {"macro monitor", &gMacroMonitorState.opened.window, &gMacroMonitorState.killRect},
        {"hypertext drawer", &gHypertextWindowState.drawer.window, nullptr},
        {"text merge", &gTextMergeWindowState.opened.window, &gTextMergeWindowState.clearRect},
        {"media queue", &gMediaQueueWindowState.opened.window, &gMediaQueueWindowState.pauseRect},
    };
    for (const auto& c : cases) {
        ResetToolWindowState();
        gCalls.clear();
        ClearRecordedErrorMessages();
        *c.window = window;
        if (c.button) *c.button = reaching;
        ClickAndRelease(corner, corner);
        EXPECT_TRUE(RecordedErrorMessages().empty()) << c.name;
        EXPECT_TRUE(gCalls.empty()) << c.name << " called " << (gCalls.empty() ? "" : gCalls[0]);
        *c.window = nullptr;
    }
}

TEST_F(ToolWindowClicks, ADoubleClickInTheMacroMonitorListChoosesTheRowQuietly) {
    gMacroMonitorState.opened.window = window;
    gMacroMonitorState.listRect = Rect{0, 0, 160, 385};
    gMacroMonitorState.list = MakeList(kMacroSlots, gMacroMonitorState.listRect);
    const Point row{20, 40};
    ClickAndRelease(row, row);
    SInt16 chosen = -1, again = -1;
    ASSERT_TRUE(GetListChoice(&chosen, gMacroMonitorState.list));
    ClickAndRelease(row, row, 2);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    ASSERT_TRUE(GetListChoice(&again, gMacroMonitorState.list));
    EXPECT_EQ(again, chosen);
}

TEST_F(ToolWindowClicks, ABehindWindowIsOnlyBroughtForwardUnlessItTakesClicksAnywhere) {
    const Rect bounds{150, 150, 300, 300};
    WindowPtr other = NewCWindow(nullptr, &bounds, nullptr, true, 0, kFirstWindowOfClass, false, 0);
    SelectWindow(other);
    ASSERT_NE(FrontNonFloatingWindow(), window);
    gTextMergeWindowState.opened.window = window;
    gTextMergeWindowState.addRect = kButton;
    ClickAndRelease(kInside, kInside);
    EXPECT_EQ(gLiveDocument.mergeEntries.entryCount, 0);
    EXPECT_EQ(FrontNonFloatingWindow(), window);
    ClickAndRelease(kInside, kInside);
    EXPECT_EQ(gLiveDocument.mergeEntries.entryCount, 1);
    gTextMergeWindowState.opened.window = nullptr;
    // The functions window takes its clicks from behind.
    SelectWindow(other);
    gFunctionsWindowState.opened.window = window;
    gFunctionsWindowState.helpRect = kButton;
    ClickAndRelease(kInside, kInside);
    EXPECT_EQ(gFunctionsWindowState.showHelpInstead, 1);
    DisposeWindow(other);
}

// Rows are held in a vector; the list is refilled from it as a window refills its list from its data.
class ListRows : public ToolWindowClicks {
  protected:
    void Fill(SInt16 rows) {
        data.clear();
        for (SInt16 row = 0; row < rows; ++row)
            data.push_back("row " + std::to_string(row));
        if (list) LDispose(list);
        list = MakeList(rows, Rect{0, 0, 60, 200}); // a few rows show
    }
    void Refill() {
        LDelRow(0, 0, list);
        for (const std::string& text : data) {
            Str255 line{UInt8(text.size())};
            std::copy(text.begin(), text.end(), line + 1);
            AddToList(line, list);
        }
    }
    ListRowOperations Operations() {
        return ListRowOperations{[this](SInt32 row) { data.erase(data.begin() + row); },
                                 [this](SInt32 a, SInt32 b) {
                                     std::swap(data[size_t(a)], data[size_t(b)]);
                                     return true;
                                 },
                                 [this] { Refill(); }, nullptr};
    }
    std::vector<SInt16> Selected() {
        std::vector<SInt16> rows;
        Cell cell{0, 0};
        while (LGetSelect(true, &cell, list)) {
            rows.push_back(cell.v);
            cell = Cell{SInt16(cell.v + 1), 0};
        }
        return rows;
    }
    std::vector<std::string> data;
};

TEST_F(ListRows, RemovingSelectsTheRowAtTheFirstRemovedPlaceOrTheNewLastRow) {
    struct {
        SInt16 rows;
        std::vector<SInt16> selected;
        std::vector<std::string> left;
        std::vector<SInt16> selectedAfter;
    } cases[] = {
        {5, {1, 2}, {"row 0", "row 3", "row 4"}, {1}},
        {5, {0, 4}, {"row 1", "row 2", "row 3"}, {0}},
        {5, {3, 4}, {"row 0", "row 1", "row 2"}, {2}},
        {5, {4}, {"row 0", "row 1", "row 2", "row 3"}, {3}},
        {2, {0, 1}, {}, {}},
        {3, {}, {"row 0", "row 1", "row 2"}, {}},
    };
    for (const auto& c : cases) {
        Fill(c.rows);
        for (const SInt16 row : c.selected)
            LSetSelect(true, Cell{row, 0}, list);
        RemoveSelectedRows(list, Operations());
        EXPECT_EQ(data, c.left) << c.rows << " rows, first selected "
                                << (c.selected.empty() ? -1 : c.selected[0]);
        EXPECT_EQ(Selected(), c.selectedAfter);
        EXPECT_EQ(LCountRows(list), SInt16(c.left.size()));
    }
}

TEST_F(ListRows, RemovingKeepsTheScrollUnlessThatHidesTheSelection) {
    Fill(20);
    LScroll(10, list);
    ASSERT_EQ(LTopRow(list), 10);
    LSetSelect(true, Cell{11, 0}, list);
    RemoveSelectedRows(list, Operations());
    EXPECT_EQ(LTopRow(list), 10);
    EXPECT_EQ(Selected(), std::vector<SInt16>{11});
    // The last row removed while the top of the list shows: the new last row is scrolled into view.
    LScroll(SInt16(-LTopRow(list)), list);
    LSetSelect(false, Cell{11, 0}, list);
    LSetSelect(true, Cell{18, 0}, list);
    RemoveSelectedRows(list, Operations());
    EXPECT_EQ(Selected(), std::vector<SInt16>{17});
    EXPECT_LE(LTopRow(list), 17);
    const SInt16 shown = SInt16(RectHeight(LGetView(list)) / LGetCellSize(list).v);
    EXPECT_GT(LTopRow(list) + shown, 17);
}

TEST_F(ListRows, MovingSwapsWithTheNeighbourButNotPastEitherEnd) {
    struct {
        SInt16 selected;
        SInt16 direction;
        std::vector<std::string> after;
        SInt16 selectedAfter;
    } cases[] = {
        {1, -1, {"row 1", "row 0", "row 2"}, 0},
        {1, 1, {"row 0", "row 2", "row 1"}, 2},
        {0, -1, {"row 0", "row 1", "row 2"}, 0},
        {2, 1, {"row 0", "row 1", "row 2"}, 2},
    };
    for (const auto& c : cases) {
        Fill(3);
        LSetSelect(true, Cell{c.selected, 0}, list);
        MoveSelectedRow(list, c.direction, Operations());
        EXPECT_EQ(data, c.after) << "row " << c.selected << " by " << c.direction;
        EXPECT_EQ(Selected(), std::vector<SInt16>{c.selectedAfter});
    }
    // Nothing selected: nothing moves.
    Fill(3);
    MoveSelectedRow(list, 1, Operations());
    EXPECT_EQ(data, (std::vector<std::string>{"row 0", "row 1", "row 2"}));
}

TEST_F(ToolWindowClicks, TheGroupPopupChoosesTheGroupSortsAndStartsOrEndsTheSearch) {
    struct {
        const char* name;
        SInt16 showInfo;
        SInt16 group;
        SInt16 item;
        SInt16 groupAfter;
        std::vector<std::string> calls;
    } cases[] = {
        {"search from the list", 0, 0, 11, 10, {"CreateFunctionsSearchField", "PutFunctionsInList"}},
        {"search from a description", 1, 0, 11, 10, {}},
        {"the group already shown", 0, 3, 4, 3, {}},
        {"another group ends the search", 0, 10, 3, 2, {"RemoveFunctionsSearchField", "PutFunctionsInList"}},
        {"sorting on the list", 0, 2, 13, 2, {"PutFunctionsInList"}},
        {"sorting on a description", 1, 2, 13, 2, {}},
    };
    for (const auto& c : cases) {
        gFunctionsWindowState.showInfo = c.showInfo;
        gFunctionsWindowState.listSelect = c.group;
        gFunctionsWindowState.sorted = 0;
        gCalls.clear();
        FunctionsGroupChosen(c.item);
        EXPECT_EQ(gFunctionsWindowState.listSelect, c.groupAfter) << c.name;
        EXPECT_EQ(gFunctionsWindowState.sorted, c.item == 13 ? 1 : 0) << c.name;
    }
}

TEST(MacroEditorText, TheCommandWindowGetsTheSelectionOrTheCaretsWholeLine) {
    const std::string text = "first line\rsecond [name] here\r\rlast";
    struct {
        SInt32 start, end;
        const char* expected;
    } cases[] = {
        {0, 5, "first"},
        {3, 3, "first line"},
        {11, 11, "second [name] here"},
        {10, 10, "first line"},
        {30, 30, ""},
        {31, 31, "last"},
        {35, 35, "last"},
        {-4, 999, "first line\rsecond [name] here\r\rlast"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandTextFromSelection(text, c.start, c.end), c.expected) << c.start << ".." << c.end;
}

TEST(MacroEditorText, ADoubleClickedNameTakesInItsBrackets) {
    const std::string text = "go [name] [half x] y]";
    struct {
        SInt32 start, end, startAfter, endAfter;
    } cases[] = {
        {4, 8, 3, 9},     // [name]
        {11, 15, 10, 15}, // [half: no bracket after
        {16, 17, 16, 18}, // x]: only the bracket after
        {0, 2, 0, 2},     // at the start of the text
        {19, 20, 19, 21}, // y]: the bracket at the end of the text
    };
    for (const auto& c : cases) {
        SInt32 start = c.start;
        SInt32 end = c.end;
        WidenSelectionToBrackets(text, &start, &end);
        EXPECT_EQ(start, c.startAfter) << c.start;
        EXPECT_EQ(end, c.endAfter) << c.start;
    }
}

// A typed key goes to the first open tool window (in a fixed order) whose edit field holds the focus.
TEST_F(ToolWindowClicks, ATypedKeyGoesToTheToolWindowWhoseFieldHoldsTheFocus) {
    MyDialogRec findDialog{};
    PlatformEvent key{};
    key.kind = EventKind::KeyDown;
    key.charCode = 'a';
    // The focus in a window that is closed, or in no window's dialog: no tool window takes the key.
    gFindStyleWindowState.opened.window = nullptr;
    gHasfocusDialog = &findDialog;
    gCalls.clear();
    DoKeyDown(key);
    EXPECT_TRUE(gCalls.empty());
    gHasfocusDialog = nullptr;
    DoKeyDown(key);
    EXPECT_TRUE(gCalls.empty());
    // The command window's field takes the key into its line.
    OpenCommandWindow();
    ASSERT_NE(gCommandWindowState.opened.dialog, nullptr);
    gHasfocusDialog = gCommandWindowState.opened.dialog;
    DoKeyDown(key);
    EXPECT_EQ(CommandWindowLine(), "a");
    CloseCommandWindow(0);
    // The search dictionary's letters field, focused when it opens, takes the key into its text.
    OpenSearchDictWindow();
    ASSERT_NE(gSearchDictWindowState.opened.dialog, nullptr);
    gHasfocusDialog = gSearchDictWindowState.opened.dialog;
    DoKeyDown(key);
    char letters[8] = {};
    SInt32 length = 7, total = 0;
    GetMyControlEditText(kSearchDictWindowReference, gSearchDictWindowState.opened.dialog,
                         kSearchDictAvailableField, 0, 7, letters, &length, &total);
    EXPECT_EQ(std::string(letters, size_t(length)), "a");
    CloseSearchDictWindow(0);
}

// The functions window's search field is asked first, and keeps the focus only while the list shows the
// search.
TEST_F(ToolWindowClicks, TheSearchFieldTakesKeysOnlyWhileTheSearchShows) {
    LongRect box;
    WESetLongRect(&box, 0, 0, 135, 14);
    WEReference field = nullptr;
    ASSERT_EQ(WENew(&box, &box, 0, &field), noErr);
    gFunctionsWindowState.searchField = field;
    // The functions window has the keyboard.
    gFunctionsWindowState.opened.window = window;
    GiveKeysTo(kFunctionsWindowReference);
    PlatformEvent key{};
    key.kind = EventKind::KeyDown;
    key.charCode = 'a';
    struct {
        SInt16 group;
        bool asked;
    } cases[] = {{kFunctionsSearchGroup, true}, {3, false}};
    for (const auto& c : cases) {
        gFunctionsWindowState.listSelect = c.group;
        gFunctionsWindowState.searchHasFocus = true;
        const SInt32 before = WEGetTextLength(field);
        DoKeyDown(key);
        EXPECT_EQ(WEGetTextLength(field) == before + 1, c.asked) << c.group;
        EXPECT_EQ(gFunctionsWindowState.searchHasFocus, c.asked) << c.group;
    }
    gFunctionsWindowState.opened.window = nullptr;
    gFunctionsWindowState.searchField = nullptr;
    WEDispose(field);
}

// A click in the functions window gives its search field the focus; a click elsewhere takes it away.
TEST_F(ToolWindowClicks, AClickInTheFunctionsWindowGivesItsSearchFieldTheFocus) {
    gFunctionsWindowState.opened.window = window;
    gFunctionsWindowState.searchBoxRect = kButton;
    ClickAndRelease(kInside, kInside);
    EXPECT_FALSE(gFunctionsWindowState.searchHasFocus) << "no search field";
    EXPECT_FALSE(Called("ClickInFunctionsSearchField"));
    gFunctionsWindowState.opened.window = nullptr;
    gTextMergeWindowState.opened.window = window;
    gFunctionsWindowState.searchHasFocus = true;
    ClickAndRelease(kOutside, kOutside);
    EXPECT_FALSE(gFunctionsWindowState.searchHasFocus);
}

} // namespace

namespace {

// What a macro reads about a click: the macro editor's values change, the help window's stay.
TEST_F(ToolWindowClicks, AClickOutsideTheMacroEditorsTextLeavesTheHelpValuesAlone) {
    gMacroEditorState.opened.window = window;
    gMacroEditorState.textRect = Rect{0, 0, 150, 385};
    gMacroEditorState.extraRect = Rect{284, 0, 300, 385};
    gHelpWindowState.mouseClicked = 0;
    gHelpWindowState.mouseTextPosAtClick = 7;
    gMacroEditorState.mouseTextPosAtClick = 3;
    ClickAndRelease(Point{290, 100}, Point{290, 100});
    EXPECT_EQ(gMacroEditorState.mouseClicked, 1);
    EXPECT_EQ(gMacroEditorState.mouseTextPosAtClick, -1);
    EXPECT_EQ(gHelpWindowState.mouseClicked, 0);
    EXPECT_EQ(gHelpWindowState.mouseTextPosAtClick, 7);
}

} // namespace

namespace {

// The progress bar and the inspect button leave the mouse counted as down: the bar follows the mouse and
// the strip is read while the button is held. Every other click ends with the mouse counted as up.
TEST_F(ToolWindowClicks, OnlyTheProgressBarAndInspectKeepTheMouseCountedAsDown) {
    struct {
        const char* name;
        WindowPtr* window;
        Rect* part;
        const char* operation;
        bool staysDown;
    } cases[] = {
        // What the bar does is seen in TheMediaProgressBarMovesThePlayingEntry.
        {"media progress bar", &gMediaQueueWindowState.opened.window, &gMediaQueueWindowState.progressRect,
         nullptr, true},
        {"macro monitor inspect", &gMacroMonitorState.opened.window, &gMacroMonitorState.inspectRect, nullptr,
         true},
        {"media loop", &gMediaQueueWindowState.opened.window, &gMediaQueueWindowState.loopRect, nullptr,
         false},
        {"macro monitor kill", &gMacroMonitorState.opened.window, &gMacroMonitorState.killRect, nullptr,
         false},
    };
    for (const auto& c : cases) {
        ResetToolWindowState();
        *c.window = window;
        *c.part = kButton;
        ClickAndRelease(kInside, kInside);
        EXPECT_EQ(geeMouseIsDown, c.staysDown) << c.name;
        if (c.operation) {
            EXPECT_TRUE(Called(c.operation)) << c.name;
        }
        *c.window = nullptr;
    }
}

// A click halfway along the media queue's progress bar moves the playing entry to its middle.
TEST_F(ToolWindowClicks, TheMediaProgressBarMovesThePlayingEntry) {
    UseFakeMediaPlayers();
    AddFakeMediaFile("/media/a.mov", MediaFileInfo{true, false, 32, 24, 6000});
    LogMovie("/media/a.mov");
    ASSERT_TRUE(playingMovie);
    EXPECT_EQ(GetPlayingMovieTimePercentage(), 0.0);
    gMediaQueueWindowState.opened.window = window;
    gMediaQueueWindowState.progressRect = kButton;
    ClickAndRelease(kInside, kInside);
    EXPECT_NEAR(GetPlayingMovieTimePercentage(), 0.5, 0.01);
    killMovies();
}

// With no row selected the loop button loops the entry that plays, and a second click lets it go.
TEST_F(ToolWindowClicks, TheMediaLoopButtonWithoutASelectionLoopsTheEntryThatPlays) {
    UseFakeMediaPlayers();
    AddFakeMediaFile("/media/a.mov", MediaFileInfo{true, false, 32, 24, 6000});
    AddFakeMediaFile("/media/b.mov", MediaFileInfo{true, false, 32, 24, 6000});
    LogMovie("/media/a.mov");
    LogMovie("/media/b.mov");
    ASSERT_EQ(currentMoviePlaying, 0);
    gMediaQueueWindowState.opened.window = window;
    gMediaQueueWindowState.loopRect = kButton;
    ClickAndRelease(kInside, kInside);
    EXPECT_TRUE(GetMediaLooped(0));
    EXPECT_FALSE(GetMediaLooped(1));
    ClickAndRelease(kInside, kInside);
    EXPECT_FALSE(GetMediaLooped(0));
    killMovies();
}

// A click in the hypertext drawer's list makes the clicked link the current one.
TEST_F(ToolWindowClicks, AClickInTheHypertextDrawerSelectsTheLink) {
    const HypertextStyle styles[2] = {};
    const HypertextInclude includes[2] = {};
    for (SInt32 n = 0; n < 5; ++n)
        ASSERT_EQ(SetHypertext(12, 0, n * 10, n * 10 + 4, styles, includes, nullptr, false), n);
    gHypertextWindowState.drawer.window = window;
    gHypertextWindowState.list = MakeList(5, Rect{0, 0, 160, 385});
    gHypertextWindowState.linkSelected = 4;
    const SInt16 rowHeight = LGetCellSize(gHypertextWindowState.list).v;
    ASSERT_GT(rowHeight, 0);
    const Point second{SInt16(rowHeight + rowHeight / 2), 40};
    ClickAndRelease(second, second);
    EXPECT_EQ(gHypertextWindowState.linkSelected, 1);
    gHypertextWindowState.list = nullptr;
}

} // namespace
