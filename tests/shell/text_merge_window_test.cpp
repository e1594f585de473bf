// The text merge window over a running program: its strip's buttons each answer for their own place at
// any width, its rows follow the entries, removing several rows removes exactly those entries, moving a
// row moves its entry, and asking for the merge values fills the replace-with texts.
#include "program_fixture.h"

#include "foundation/window_registry.h"
#include "macros/macro_dialog.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/lists.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/live_document.h"
#include "shell/input_dispatch.h"
#include "shell/mode_switching.h"
#include "support/dialog_player.h"
#include "support/prompter_text.h"
#include "texttools/text_merge.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_windows.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class TextMergeWindow : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        gEditOn = 1;
    }
    void TearDown() override {
        CloseTextMergeWindow(0);
        UseTextMergeData(nullptr, 0);
        ProgramTest::TearDown();
    }
    static void AddEntry(const std::string& keyword, const std::string& replaceWith = {},
                         const std::string& prompt = {}) {
        const SInt32 n = gLiveDocument.mergeEntries.entryCount;
        ASSERT_TRUE(AddTextMergeText());
        const std::string fields[] = {keyword, replaceWith, prompt};
        for (SInt16 field = 0; field < 3; ++field) {
            Str255 text;
            SetPString(text, fields[field]);
            ASSERT_TRUE(SetTextMergeText(n, field, text));
        }
    }
    static std::vector<std::string> Keywords() {
        std::vector<std::string> words;
        for (SInt32 n = 0; n < gLiveDocument.mergeEntries.entryCount; ++n) {
            Str255 keyword{};
            GetTextMergeText(SInt16(n), keyword, nullptr, nullptr);
            words.emplace_back(PStringView(keyword));
        }
        return words;
    }
    static std::string Cell(SInt16 row, SInt16 column) {
        char text[256];
        SInt16 length = 255;
        LGetCell(text, &length, ::Cell{row, column}, gTextMergeWindowState.list);
        return std::string(text, size_t(length));
    }
    static void Key(UInt8 character) {
        PlatformEvent key{};
        key.kind = EventKind::KeyDown;
        key.charCode = character;
        DoKeyDown(key);
    }
    // A press in the middle of a strip button, let go there.
    static void Click(const Rect& button) {
        const Point at{SInt16((button.top + button.bottom) / 2), SInt16((button.left + button.right) / 2)};
        PostMouseEvent(gTextMergeWindowState.opened.window, EventKind::MouseUp, at, 0);
        PlatformEvent event{};
        event.kind = EventKind::MouseDown;
        event.window = gTextMergeWindowState.opened.window;
        event.localPoint = at;
        event.clickCount = 1;
        DoMouseDown(event);
        ProcessPendingEvents();
    }
};

// Each strip button answers for the middle of its own place, nothing else does, and no two buttons share a
// pixel; where the opacity button meets a button in a narrow window, the opacity button drawn over it wins.
TEST_F(TextMergeWindow, EachStripButtonAnswersForItsOwnPlaceAtAnyWidth) {
    Rect* const buttons[] = {&gTextMergeWindowState.addRect,    &gTextMergeWindowState.removeRect,
                             &gTextMergeWindowState.copyRect,   &gTextMergeWindowState.specialRect,
                             &gTextMergeWindowState.upRect,     &gTextMergeWindowState.downRect,
                             &gTextMergeWindowState.enableRect, &gTextMergeWindowState.importRect,
                             &gTextMergeWindowState.clearRect};
    for (const SInt16 width : {SInt16(380), SInt16(420), SInt16(640)}) {
        SCOPED_TRACE("width " + std::to_string(width));
        gTextMergeWindowState.listRect = Rect{0, 0, 137, width};
        GetTextMergeRects();
        EXPECT_EQ(gTextMergeWindowState.extraRect.right, width - 15);
        for (SInt16 n = 0; n < SInt16(std::size(buttons)); ++n) {
            const Rect& r = *buttons[n];
            EXPECT_LE(r.right, gTextMergeWindowState.extraRect.right) << n;
            const Point middle{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
            if (!PtInRect(middle, &gTextMergeWindowState.opacityRect)) {
                EXPECT_EQ(TextMergeButtonAt(middle), kMergeAddButton + n);
            }
            for (SInt16 m = 0; m < n; ++m) {
                Rect both;
                EXPECT_FALSE(SectRect(&r, buttons[m], &both)) << n << " meets " << m;
            }
        }
        const Point opacity{SInt16(gTextMergeWindowState.opacityRect.top + 6),
                            SInt16(gTextMergeWindowState.opacityRect.right - 2)};
        EXPECT_EQ(TextMergeButtonAt(opacity), kMergeOpacityButton);
        EXPECT_EQ(TextMergeButtonAt(Point{40, 40}), kMergeNoButton);
    }
    // The Remove button's title is not under the Add button any more: its whole place removes.
    gTextMergeWindowState.listRect = Rect{0, 0, 137, 380};
    GetTextMergeRects();
    const Point removeRight{SInt16(gTextMergeWindowState.removeRect.top + 6),
                            SInt16(gTextMergeWindowState.removeRect.right - 1)};
    EXPECT_EQ(TextMergeButtonAt(removeRight), kMergeRemoveButton);
}

// The window opens wide enough for every button's whole title beside the opacity button, also where a
// narrower window's place was kept; each title has room to spare at the strip's font.
TEST_F(TextMergeWindow, EveryButtonShowsItsWholeTitle) {
    SetWindowPlace(gPositionPreferences, kPlaceTextMerge, Rect{100, 40, 253, 420});
    OpenTextMergeWindow();
    ASSERT_NE(gTextMergeWindowState.opened.window, nullptr);
    Rect global{};
    GetWindowBounds(gTextMergeWindowState.opened.window, kWindowContentRgn, &global);
    EXPECT_GE(global.right - global.left, 460);
    const struct {
        const Rect* rect;
        const char* title;
    } buttons[] = {
        {&gTextMergeWindowState.addRect, "Add"},       {&gTextMergeWindowState.removeRect, "Remove"},
        {&gTextMergeWindowState.copyRect, "Copy"},     {&gTextMergeWindowState.specialRect, "Special"},
        {&gTextMergeWindowState.upRect, "Up"},         {&gTextMergeWindowState.downRect, "Down"},
        {&gTextMergeWindowState.importRect, "Import"}, {&gTextMergeWindowState.clearRect, "Clear"}};
    for (const auto& b : buttons) {
        EXPECT_GT(b.rect->left, gTextMergeWindowState.opacityRect.right) << b.title;
        // About 7 pixels a letter at the strip's size, and a few pixels of edge on each side.
        EXPECT_GE(b.rect->right - b.rect->left, SInt16(7 * std::strlen(b.title) + 8)) << b.title;
    }
}

TEST_F(TextMergeWindow, RowsShowTheEntriesAndResizingKeepsThirds) {
    AddEntry("NAME", "", "Who?");
    OpenTextMergeWindow();
    ASSERT_NE(gTextMergeWindowState.list, nullptr);
    ASSERT_EQ(LCountRows(gTextMergeWindowState.list), 1);
    EXPECT_EQ(Cell(0, 0), "NAME");
    EXPECT_EQ(Cell(0, 1), "(replace with)");
    EXPECT_EQ(Cell(0, 2), "Who?");
    SizeWindow(gTextMergeWindowState.opened.window, 315, 150, true);
    NewTextMergeWindowSize(315, 150);
    EXPECT_EQ(LGetCellSize(gTextMergeWindowState.list).h, 100);
}

TEST_F(TextMergeWindow, RemovingRowsOneAndThreeOfFiveRemovesExactlyThoseEntries) {
    for (const char* word : {"A", "B", "C", "D", "E"})
        AddEntry(word);
    OpenTextMergeWindow();
    ASSERT_EQ(LCountRows(gTextMergeWindowState.list), 5);
    LSetSelect(true, ::Cell{1, 0}, gTextMergeWindowState.list);
    LSetSelect(true, ::Cell{3, 0}, gTextMergeWindowState.list);
    Click(gTextMergeWindowState.removeRect);
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"A", "C", "E"}));
    EXPECT_EQ(LCountRows(gTextMergeWindowState.list), 3);
    EXPECT_EQ(Cell(1, 0), "C");

    // The entry moved up keeps the selection; up on the first row does nothing.
    Click(gTextMergeWindowState.upRect);
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"C", "A", "E"}));
    Click(gTextMergeWindowState.upRect);
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"C", "A", "E"}));
    Click(gTextMergeWindowState.addRect);
    EXPECT_EQ(gLiveDocument.mergeEntries.entryCount, 4);
    EXPECT_EQ(Cell(3, 0), "(keyword)");
}

// After Add the keys belong to the new row's keyword: the keys typed land in the cell itself, shown as
// they come with a bar where the next lands, no dialog in between, and the prompter's script is not
// touched. Empty fields show their placeholders lighter than real texts.
TEST_F(TextMergeWindow, AfterAddTheTypedKeysGoToTheNewRowsKeyword) {
    UseScript("The script");
    AddEntry("A", "Ann", "Who?");
    OpenTextMergeWindow();
    // A cell of another column was selected before.
    LSetSelect(true, ::Cell{0, 2}, gTextMergeWindowState.list);
    Click(gTextMergeWindowState.addRect);
    ASSERT_EQ(LCountRows(gTextMergeWindowState.list), 2);
    ::Cell selected{0, 0};
    ASSERT_TRUE(LGetSelect(true, &selected, gTextMergeWindowState.list));
    EXPECT_EQ(selected.v, 1);
    EXPECT_EQ(selected.h, 0);
    ++selected.h;
    EXPECT_FALSE(LGetSelect(true, &selected, gTextMergeWindowState.list)) << "the keyword cell alone";
    for (SInt16 column = 0; column < 3; ++column) {
        EXPECT_FALSE(LGetCellDimmed(::Cell{0, column}, gTextMergeWindowState.list));
        EXPECT_TRUE(LGetCellDimmed(::Cell{1, column}, gTextMergeWindowState.list));
    }

    // The keys go into the cell; no dialog comes up for them.
    Key('N');
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"A", "N"})) << "the first key is stored at once";
    Key('A');
    Key('M');
    Key('E');
    EXPECT_EQ(Cell(1, 0), "NAME|");
    EXPECT_FALSE(LGetCellDimmed(::Cell{1, 0}, gTextMergeWindowState.list));
    Key(kReturnCharCode);
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"A", "NAME"}));
    EXPECT_EQ(Cell(1, 0), "NAME");
    EXPECT_EQ(PrompterText(), "The script");

    // The arrows move between cells; a click elsewhere gives the keys back to the program.
    Key(kUpArrowCharCode);
    selected = ::Cell{0, 0};
    ASSERT_TRUE(LGetSelect(true, &selected, gTextMergeWindowState.list));
    EXPECT_EQ(selected.v, 0);
    CloseTextMergeWindow(0);
    EXPECT_FALSE(gTextMergeWindowState.hasKeys);
}

// Typing into a cell that holds a text: a character starts it afresh, Backspace takes the last character,
// Escape puts back what the cell held, Return types on at its end, and Tab or an arrow ends the typing
// where it is; a cell holds no more than 255 characters.
TEST_F(TextMergeWindow, ACellIsTypedIntoInPlace) {
    AddEntry("CITY", "Oslo", "Where?");
    OpenTextMergeWindow();
    SelectTextMergeCell(::Cell{0, 1});
    // As a click in the window gives them.
    GiveKeysTo(kTextMergeWindowReference);
    gTextMergeWindowState.hasKeys = true;
    const auto replaceWith = [] {
        Str255 text{};
        GetTextMergeText(0, nullptr, text, nullptr);
        return std::string(PStringView(text));
    };
    Key('R');
    Key('o');
    Key('m');
    Key('x');
    Key(kBackspaceCharCode);
    EXPECT_EQ(replaceWith(), "Rom");
    Key(kEscapeCharCode);
    EXPECT_EQ(replaceWith(), "Oslo") << "Escape puts back the text before the typing";
    EXPECT_EQ(Cell(0, 1), "Oslo");
    Key(kReturnCharCode);
    Key('!');
    EXPECT_EQ(replaceWith(), "Oslo!") << "Return types on at the end of the text";
    Key(kTabCharCode);
    EXPECT_EQ(Cell(0, 1), "Oslo!");
    Key(kBackspaceCharCode);
    Str255 prompt{};
    GetTextMergeText(0, nullptr, nullptr, prompt);
    EXPECT_EQ(std::string(PStringView(prompt)), "") << "Tab went on to the prompt, which Backspace empties";
    Key(kLeftArrowCharCode);
    for (int n = 0; n < 300; ++n)
        Key('a');
    EXPECT_EQ(replaceWith(), std::string(255, 'a'));
}

// Asking for the merge values: each entry's prompt is shown, and its answer becomes the replace-with
// text; a cancel stops the asking, keeping the answers given before it.
TEST_F(TextMergeWindow, AskingForMergeValuesFillsTheReplaceWithTexts) {
    AddEntry("NAME", "", "Who is it for?");
    AddEntry("CITY", "", "Where?");
    // The player's later steps wait for the clock, which the fixture holds still.
    UseRealClock();
    std::vector<std::string> prompts;
    const auto type = [&prompts](const std::string& text) -> DialogPlayer::Step {
        return [&prompts, text](DialogPtr d) {
            prompts.push_back(ItemTextOf(d, kMacroDialogMessageItem));
            TypeInto(d, kMacroDialogTextItem, text);
            return true;
        };
    };
    const auto press = [](SInt16 item) -> DialogPlayer::Step {
        return [item](DialogPtr d) {
            PressDialogItem(d, item);
            return true;
        };
    };
    {
        const DialogPlayer player(
            {type("Ann"), press(kMacroDialogOKItem), type("Oslo"), press(kMacroDialogOKItem)});
        EXPECT_EQ(
            PerformMergeFunction(gLiveDocument.mergeEntries.entries, gLiveDocument.mergeEntries.entryCount),
            1);
        EXPECT_TRUE(player.Finished());
    }
    EXPECT_EQ(prompts, (std::vector<std::string>{"Who is it for?", "Where?"}));
    Str255 first{}, second{};
    GetTextMergeText(0, nullptr, first, nullptr);
    GetTextMergeText(1, nullptr, second, nullptr);
    EXPECT_EQ(std::string(PStringView(first)), "Ann");
    EXPECT_EQ(std::string(PStringView(second)), "Oslo");

    {
        const DialogPlayer player(
            {type("Bo"), press(kMacroDialogOKItem), type("Rome"), press(kMacroDialogCancelItem)});
        EXPECT_EQ(
            PerformMergeFunction(gLiveDocument.mergeEntries.entries, gLiveDocument.mergeEntries.entryCount),
            0);
    }
    GetTextMergeText(0, nullptr, first, nullptr);
    GetTextMergeText(1, nullptr, second, nullptr);
    EXPECT_EQ(std::string(PStringView(first)), "Bo");
    EXPECT_EQ(std::string(PStringView(second)), "Oslo");
    // A list that is not the document's is not asked about.
    EXPECT_EQ(PerformMergeFunction(nullptr, 2), 0);
}

} // namespace
