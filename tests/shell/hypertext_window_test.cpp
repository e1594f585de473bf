// The hypertext window over a running program: which parts of a link SelectHypertext takes, the save
// button's title by where the range lies, the sample's bounds, the refusal of a range that does not fit
// the script, the drawer deleting the rows selected in it and fading in and out, and the window's
// control-click menu.
#include "program_fixture.h"

#include "controls/control_drawing.h"
#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "platform/lists.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "shell/mode_switching.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kScript[] = "The quick brown fox jumps over the lazy dog.";

class HypertextWindow : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        gEditOn = 1;
        SelectWindow(ScrollWindow());
        WESetSelection(0, WEGetTextLength(ScrollWEHandle), 0, ScrollWEHandle);
        WEInsert(kScript, SInt32(std::strlen(kScript)), nullptr, nullptr, ScrollWEHandle, 0);
        WESetSelection(0, 0, 0, ScrollWEHandle);
    }
    void TearDown() override {
        CloseHypertextWindow(0);
        ProgramTest::TearDown();
    }
    // A link over [start, end] whose style is bold (face 1) in red.
    static SInt32 Link(SInt32 start, SInt32 end, UInt16 type = 12, UInt16 activation = 1,
                       const std::string& parameter = "#9") {
        const HypertextStyle styles[2] = {{0, 1, 0, 12, 0xFFFF, 0, 0}, {0, 1, 0, 12, 0xFFFF, 0, 0}};
        const HypertextInclude includes[2] = {{0, 0, {1}, 1, {}}, {0, 0, {1}, 1, {}}};
        Handle text = nullptr;
        PtrToHand(parameter.data(), &text, Size(parameter.size()));
        const SInt32 index = SetHypertext(type, activation, start, end, styles, includes, text, false);
        DisposeHandle(text);
        return index;
    }
    static std::string Title(SInt16 item) {
        const MyControlItem* record = ControlFromItemNum(gHypertextWindowState.opened.dialog, item);
        return record ? std::string(PStringView(record->title)) : std::string("(none)");
    }
    static void Press(SInt16 item) {
        EventRecord event{};
        MouseInHypertextWindow(event, gHypertextWindowState.opened.dialog, Point{}, item);
    }
    // The rows of the suggestion pop-up, headings and values.
    static std::vector<std::string> SuggestionItems() {
        std::vector<std::string> out;
        MenuRef menu = GetMyControlPopupMenu(
            kHypertextWindowReference,
            ControlFromItemNum(gHypertextWindowState.opened.dialog, kHypertextSuggestionPopup));
        for (UInt16 i = 1; menu && i <= CountMenuItems(menu); ++i) {
            Str255 text;
            GetMenuItemText(menu, i, text);
            out.emplace_back(PStringView(text));
        }
        return out;
    }
    static std::string DataText() {
        return gHypertextWindowState.data ? std::string(*gHypertextWindowState.data,
                                                        size_t(GetHandleSize(gHypertextWindowState.data)))
                                          : "";
    }
};

TEST_F(HypertextWindow, OpeningTakesThePrompterSelectionAsTheRange) {
    WESetSelection(10, 20, 0, ScrollWEHandle);
    OpenHypertextWindow();
    ASSERT_NE(gHypertextWindowState.opened.dialog, nullptr);
    EXPECT_EQ(gHypertextWindowState.startPos, 10);
    EXPECT_EQ(gHypertextWindowState.endPos, 19);
    SInt32 start = 0, end = 0;
    GetMyControlEditNum(kHypertextWindowReference, gHypertextWindowState.opened.dialog, kHypertextStartField,
                        0, 32767, &start);
    GetMyControlEditNum(kHypertextWindowReference, gHypertextWindowState.opened.dialog, kHypertextEndField, 0,
                        32767, &end);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 19);
    ASSERT_NE(gHypertextWindowState.sample, nullptr);
    EXPECT_EQ(std::string(*gHypertextWindowState.sample, size_t(GetHandleSize(gHypertextWindowState.sample))),
              "brown fox ");
}

TEST_F(HypertextWindow, SelectHypertextTakesOnlyThePartsOfItsMask) {
    ASSERT_EQ(Link(4, 8), 0);
    struct Case {
        SInt16 mask;
        bool range, styles, type, activation, parameter, selects;
    };
    const Case cases[] = {
        {kHyperPartRange, true, false, false, false, false, false},
        {kHyperPartStyles, false, true, false, false, false, false},
        {kHyperPartType, false, false, true, false, false, false},
        {kHyperPartActivation, false, false, false, true, false, false},
        {kHyperPartParameter, false, false, false, false, true, false},
        {kHyperPartSelect, false, false, false, false, false, true},
        {kHyperPartsAll, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mask " + std::to_string(c.mask));
        gHypertextWindowState.startPos = gHypertextWindowState.endPos = 30;
        gHypertextWindowState.style[0] = HypertextStyle{};
        gHypertextWindowState.linkType = 3;
        gHypertextWindowState.activation = 0;
        if (gHypertextWindowState.data) DisposeHandle(gHypertextWindowState.data);
        PtrToHand("x", &gHypertextWindowState.data, 1);
        WESetSelection(0, 0, 0, ScrollWEHandle);

        SelectHypertext(0, 0, c.mask);
        EXPECT_EQ(gHypertextWindowState.linkSelected, 0);
        EXPECT_EQ(gHypertextWindowState.startPos == 4 && gHypertextWindowState.endPos == 8, c.range);
        EXPECT_EQ(gHypertextWindowState.style[0].face == 1 && gHypertextWindowState.style[0].red == 0xFFFF,
                  c.styles);
        EXPECT_EQ(gHypertextWindowState.linkType == 12, c.type);
        EXPECT_EQ(gHypertextWindowState.activation == 1, c.activation);
        EXPECT_EQ(DataText() == "#9", c.parameter);
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        EXPECT_EQ(start == 4 && end == 9, c.selects);
    }
    // A link that does not exist leaves the window showing none.
    SelectHypertext(5, 0, kHyperPartsAll);
    EXPECT_EQ(gHypertextWindowState.linkSelected, -1);
}

TEST_F(HypertextWindow, TheSaveButtonNamesWhatSavingWillDo) {
    ASSERT_EQ(Link(4, 8), 0);
    ASSERT_EQ(Link(16, 20), 1);
    OpenHypertextWindow();
    ASSERT_NE(gHypertextWindowState.opened.dialog, nullptr);
    struct Case {
        SInt32 start, end;
        const char* title;
    } cases[] = {
        {30, 35, "Add Link"},         {10, 12, "Insert Link"},      {4, 8, "Update Link"},
        {6, 18, "Replace Links (2)"}, {0, 10, "Replace Links (1)"}, {30, 33, "Add Link"},
    };
    for (const Case& c : cases) {
        gHypertextWindowState.startPos = c.start;
        gHypertextWindowState.endPos = c.end;
        ConsistifyHypertextSaveButton();
        EXPECT_EQ(Title(kHypertextSaveLinkItem), c.title) << c.start << "-" << c.end;
    }
    // On a link, the button lights up once a value differs from that link's.
    gHypertextWindowState.startPos = 4;
    gHypertextWindowState.endPos = 8;
    SelectHypertext(0, 0, kHyperPartsAll);
    EXPECT_EQ(gHypertextWindowState.saveButtonColor, 0);
    gHypertextWindowState.linkType = 7;
    ConsistifyHypertextSaveButton();
    EXPECT_EQ(gHypertextWindowState.saveButtonColor, 5);
}

TEST_F(HypertextWindow, TheSampleStaysInsideTheScriptAndItsLimit) {
    struct Case {
        SInt32 start, end, length, from, to;
    } cases[] = {
        {10, 19, 100, 10, 20}, {-5, 3, 100, 0, 4}, {90, 200, 100, 90, 100},   {0, 400, 1000, 0, 255},
        {50, 40, 100, 50, 50}, {5, 5, 0, 0, 0},    {120, 130, 100, 100, 100},
    };
    for (const Case& c : cases) {
        SInt32 from = -1, to = -1;
        SampleSpan(c.start, c.end, c.length, &from, &to);
        EXPECT_EQ(from, c.from) << c.start << "-" << c.end << " of " << c.length;
        EXPECT_EQ(to, c.to) << c.start << "-" << c.end << " of " << c.length;
    }
    SetSampleToRange(40, 60);
    EXPECT_EQ(std::string(*gHypertextWindowState.sample, size_t(GetHandleSize(gHypertextWindowState.sample))),
              "dog.");
}

// A link is stored only over characters of the script, its start not after its end, and with a type: type
// 0 marks a link for removal.
TEST_F(HypertextWindow, SavingRefusesARangeThatDoesNotFitTheScriptOrNoType) {
    OpenHypertextWindow();
    ASSERT_NE(gHypertextWindowState.opened.dialog, nullptr);
    EXPECT_NE(gHypertextWindowState.linkType, 0);
    const SInt32 length = SInt32(std::strlen(kScript));
    struct Case {
        SInt32 start, end;
        UInt16 type;
        bool stored;
    } cases[] = {{12, 8, 12, false},
                 {40, length, 12, false},
                 {-1, 3, 12, false},
                 {0, 3, 0, false},
                 {0, length - 1, 12, true}};
    for (const Case& c : cases) {
        ClearRecordedErrorMessages();
        UnsetHypertext(-1);
        gHypertextWindowState.startPos = c.start;
        gHypertextWindowState.endPos = c.end;
        gHypertextWindowState.linkType = c.type;
        EXPECT_EQ(SaveHypertextFromWindow(), c.stored) << c.start << "-" << c.end;
        EXPECT_EQ(gNumHypertext, c.stored ? 1 : 0) << c.start << "-" << c.end;
        EXPECT_EQ(RecordedErrorMessages().size(), c.stored ? 0u : 1u) << c.start << "-" << c.end;
    }
}

TEST_F(HypertextWindow, DeletingRemovesExactlyTheRowsSelectedInTheDrawer) {
    for (SInt32 n = 0; n < 5; ++n)
        ASSERT_EQ(Link(n * 8, n * 8 + 3), n);
    OpenHypertextWindow();
    OpenHypertextDrawerWindow();
    ASSERT_NE(gHypertextWindowState.list, nullptr);
    Str255 title{};
    GetWTitle(gHypertextWindowState.drawer.window, title);
    EXPECT_EQ(PStringView(title), "Links");
    ASSERT_EQ(LCountRows(gHypertextWindowState.list), 5);
    Str255 row{};
    SInt16 length = 255;
    LGetCell(row + 1, &length, Cell{2, 0}, gHypertextWindowState.list);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(row + 1), size_t(length)), "fox ");

    LSetSelect(true, Cell{1, 0}, gHypertextWindowState.list);
    LSetSelect(true, Cell{3, 0}, gHypertextWindowState.list);
    gHypertextWindowState.linkSelected = -1;
    Press(kHypertextDeleteItem);
    ASSERT_EQ(gNumHypertext, 3);
    std::vector<SInt32> starts;
    for (SInt32 n = 0; n < gNumHypertext; ++n)
        starts.push_back(HypertextLinkAt(n)->start);
    EXPECT_EQ(starts, (std::vector<SInt32>{0, 16, 32}));
    EXPECT_EQ(LCountRows(gHypertextWindowState.list), 3);
}

TEST_F(HypertextWindow, ALinkMadeFromThePrompterSelectionIsListedAndDeleted) {
    OpenHypertextWindow();
    OpenHypertextDrawerWindow();
    WESetSelection(4, 9, 0, ScrollWEHandle);
    Press(kHypertextTakeSelectionItem);
    EXPECT_EQ(gHypertextWindowState.startPos, 4);
    EXPECT_EQ(gHypertextWindowState.endPos, 8);
    Press(kHypertextSaveLinkItem);
    ASSERT_EQ(gNumHypertext, 1);
    EXPECT_EQ(gHypertextWindowState.linkSelected, 0);
    EXPECT_EQ(LCountRows(gHypertextWindowState.list), 1);
    EXPECT_EQ(Title(kHypertextSaveLinkItem), "Update Link");
    Press(kHypertextDeleteItem);
    EXPECT_EQ(gNumHypertext, 0);
    EXPECT_EQ(LCountRows(gHypertextWindowState.list), 0);
    EXPECT_EQ(gHypertextWindowState.linkSelected, -1);
}

// The drawer fades in and out over the timer's ticks, to half opacity when the windows are translucent, and
// a fade turns back from the opacity it has reached; only the end of a fade-out closes it.
TEST_F(HypertextWindow, TheDrawerFadesInAndOutWithTheTimer) {
    OpenHypertextWindow();
    const std::string showTitle = Title(kHypertextDrawerItem);
    const auto ticks = [](int n) {
        for (int i = 0; i < n; ++i)
            ExecuteHypertextFreeWheeling();
    };
    for (const bool translucent : {false, true}) {
        gHypertextWindowState.translucency.on = translucent;
        const float full = translucent ? 0.5f : 1.0f;
        Press(kHypertextDrawerItem);
        ASSERT_NE(gHypertextWindowState.drawer.window, nullptr);
        EXPECT_TRUE(HypertextDrawerShown());
        EXPECT_NE(Title(kHypertextDrawerItem), showTitle);
        EXPECT_FLOAT_EQ(GetWindowAlpha(gHypertextWindowState.drawer.window), 0.0f);
        ticks(5);
        EXPECT_NEAR(GetWindowAlpha(gHypertextWindowState.drawer.window), full / 4, 1e-4);
        ticks(kHypertextFadeTicks);
        EXPECT_NEAR(GetWindowAlpha(gHypertextWindowState.drawer.window), full, 1e-4);

        Press(kHypertextDrawerItem);
        EXPECT_FALSE(HypertextDrawerShown());
        EXPECT_EQ(Title(kHypertextDrawerItem), showTitle) << "the button offers to open it again at once";
        ticks(kHypertextFadeTicks / 2);
        EXPECT_NEAR(GetWindowAlpha(gHypertextWindowState.drawer.window), full / 2, 1e-4);
        Press(kHypertextDrawerItem); // back in from where it is
        EXPECT_TRUE(HypertextDrawerShown());
        ticks(1);
        EXPECT_NEAR(GetWindowAlpha(gHypertextWindowState.drawer.window), full * 11 / 20, 1e-4);
        Press(kHypertextDrawerItem);
        ticks(kHypertextFadeTicks - 10);
        ASSERT_NE(gHypertextWindowState.drawer.window, nullptr);
        ticks(1);
        EXPECT_EQ(gHypertextWindowState.drawer.window, nullptr);
        EXPECT_EQ(gHypertextWindowState.list, nullptr);
    }
}

// A drawer fading out when the window closes is not reopened with it.
TEST_F(HypertextWindow, ADrawerFadingOutStaysClosedAtTheNextOpening) {
    OpenHypertextWindow();
    Press(kHypertextDrawerItem);
    Press(kHypertextDrawerItem);
    CloseHypertextWindow(0);
    EXPECT_EQ(gHypertextWindowState.drawer.window, nullptr);
    OpenHypertextWindow();
    EXPECT_EQ(gHypertextWindowState.drawer.window, nullptr);
}

// A drawer open when the window closes comes back with the window.
TEST_F(HypertextWindow, AnOpenDrawerReopensWithTheWindow) {
    OpenHypertextWindow();
    Press(kHypertextDrawerItem);
    CloseHypertextWindow(0);
    EXPECT_EQ(gHypertextWindowState.drawer.window, nullptr);
    OpenHypertextWindow();
    EXPECT_TRUE(HypertextDrawerShown());
}

// A second click on Translucent while its countdown runs hides the window and its drawer; opening the
// window again shows both, and the window comes forward.
TEST_F(HypertextWindow, OpeningAHiddenWindowShowsItWithItsDrawer) {
    OpenHypertextWindow();
    Press(kHypertextDrawerItem);
    Press(kHypertextTranslucentItem);
    Press(kHypertextTranslucentItem);
    ASSERT_TRUE(gHypertextWindowState.translucency.hidden);
    EXPECT_FALSE(IsWindowVisible(gHypertextWindowState.opened.window));
    EXPECT_FALSE(IsWindowVisible(gHypertextWindowState.drawer.window));
    SelectWindow(ScrollWindow());
    OpenHypertextWindow();
    EXPECT_FALSE(gHypertextWindowState.translucency.hidden);
    EXPECT_TRUE(IsWindowVisible(gHypertextWindowState.opened.window));
    EXPECT_TRUE(IsWindowVisible(gHypertextWindowState.drawer.window));
    EXPECT_EQ(FrontWindow(), gHypertextWindowState.opened.window);
}

// A control-click shows the menu instead of pressing the item under it; its first item runs the hypertext
// standard macro, and a missing macro file is reported once (a refused one by the macro loader alone).
TEST_F(HypertextWindow, TheControlClickMenuRunsTheHypertextMacro) {
    gOVPaths[kMacroFolderSlot] = home.MakeFolder("Macros");
    ASSERT_GE(Link(0, 3), 0);
    OpenHypertextWindow();
    SelectHypertext(0, 1, kHyperPartsAll);
    const MyControlItem* remove =
        ControlFromItemNum(gHypertextWindowState.opened.dialog, kHypertextDeleteItem);
    ASSERT_NE(remove, nullptr);
    const Rect hit = MyControlHitRect(gHypertextWindowState.opened.dialog, remove);
    const Point onDelete{SInt16(hit.top + 2), SInt16(hit.left + 2)};
    EventRecord click{};
    click.modifiers = controlKey;
    struct Case {
        MenuItemIndex answer;
        bool fileThere;
        size_t errors;
    } cases[] = {{0, false, 0}, {1, false, 1}, {1, true, 1}};
    for (const Case& c : cases) {
        ClearRecordedErrorMessages();
        if (c.fileThere) home.WriteFile("Macros/Hypertext Macro", "not a macro at all");
        AnswerNextPopUpMenu(c.answer);
        EXPECT_TRUE(MouseInHypertextWindow(click, gHypertextWindowState.opened.dialog, onDelete, 0));
        EXPECT_EQ(gNumHypertext, 1) << "the click did not press Delete";
        const std::vector<std::string>& errors = RecordedErrorMessages();
        ASSERT_EQ(errors.size(), c.errors) << c.answer << c.fileThere;
        if (c.errors && !c.fileThere) {
            EXPECT_NE(errors[0].find("\"Hypertext Macro\""), std::string::npos);
        }
    }
}

// The suggestions follow the link type: a command link offers the command names at its command word and
// the values of the parameter under the caret after it; a speech link the values of its four types.
TEST_F(HypertextWindow, SuggestionsOfferCommandsAndTheValuesOfTheParameterAtTheCaret) {
    OpenHypertextWindow();
    ASSERT_NE(gHypertextWindowState.opened.dialog, nullptr);
    const auto items = [] { return SuggestionItems(); };
    const auto has = [](const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    const auto typeLine = [](const std::string& line, SInt32 caret) {
        SetMyControlEditText(kHypertextWindowReference, gHypertextWindowState.opened.dialog,
                             kHypertextParameterField, line.data(), SInt32(line.size()), kMyEditText);
        SetMyControlEditSetPosition(kHypertextWindowReference, gHypertextWindowState.opened.dialog,
                                    kHypertextParameterField, caret, caret);
        ConsistifyHypertextParameterPopup(0);
    };
    gHypertextWindowState.linkType = kHyperMacroCommand;
    ConsistifyHypertextParameterPopup(1);
    typeLine("ScrollMode ", 0);
    EXPECT_TRUE(has(items(), "ScrollMode"));
    typeLine("ScrollMode ", 11);
    std::vector<std::string> values = items();
    EXPECT_TRUE(has(values, "switch"));
    EXPECT_TRUE(has(values, "on"));
    EXPECT_FALSE(has(values, "ScrollMode"));

    // A link of several types lists their values one group after another, apart by a line.
    gHypertextWindowState.linkType = 9;
    ConsistifyHypertextParameterPopup(1);
    values = items();
    EXPECT_TRUE(has(values, "250"));
    EXPECT_TRUE(has(values, "-"));
}

// Each link type suggests values its command takes: a text style link the styles, a pause link on, off and
// toggle; no link type offers the merge list's or the nonverbal window's words, which no link command reads.
TEST_F(HypertextWindow, EachLinkTypeSuggestsWhatItsCommandTakes) {
    OpenHypertextWindow();
    ASSERT_NE(gHypertextWindowState.opened.dialog, nullptr);
    const auto has = [](const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    struct Case {
        UInt16 type;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {22, {"Plain Text", "Bold", "Italic", "Underline", "Strike-out", "Shadow", "Condensed", "Extended"}},
        {24, {"scrolling", "editing"}},
        {25, {"toggle", "on", "off"}},
        {26, {"reverse", "forward", "backward"}},
        {18, {"caret", "everything"}},
    };
    for (const Case& c : cases) {
        gHypertextWindowState.linkType = c.type;
        ConsistifyHypertextParameterPopup(1);
        const std::vector<std::string> values = SuggestionItems();
        for (const std::string& value : c.offered)
            EXPECT_TRUE(has(values, value)) << "link type " << c.type << " offers " << value;
    }
    for (UInt16 type = 1; type <= kHyperLastType; ++type) {
        if (type == kHyperMacroCommand) continue;
        gHypertextWindowState.linkType = type;
        ConsistifyHypertextParameterPopup(1);
        const std::vector<std::string> values = SuggestionItems();
        for (const char* internal : {"mergeaction", "nonverbalaction", "mergepart", "moment", "charcode"})
            EXPECT_FALSE(has(values, internal)) << "link type " << type << " offers " << internal;
        // The macro language's names of its parameter types are no words of a link's list.
        for (const char* internal :
             {"styleitem", "plaintext", "anytext", "selectmode", "scrollmode", "switch", "fontname",
              "macroname", "soundname", "direction", "number", "colour", "voice", "rate", "pitch", "text"})
            EXPECT_FALSE(has(values, internal)) << "link type " << type << " offers " << internal;
    }
}

// A parameter belongs to its kind: choosing another kind in the pop-up empties the field (each kind's
// default), choosing the same kind again keeps what was typed.
TEST_F(HypertextWindow, ChoosingAnotherKindEmptiesTheParameter) {
    OpenHypertextWindow();
    ASSERT_NE(gHypertextWindowState.opened.dialog, nullptr);
    const auto field = [] {
        char text[256];
        SInt32 got = sizeof text, total = 0;
        GetMyControlEditText(kHypertextWindowReference, gHypertextWindowState.opened.dialog,
                             kHypertextParameterField, 0, got, text, &got, &total);
        return std::string(text, size_t(got));
    };
    const auto choose = [](SInt16 kind) {
        MyControlItem* popup = ControlFromItemNum(gHypertextWindowState.opened.dialog, kHypertextTypePopup);
        ASSERT_NE(popup, nullptr);
        popup->maximum = kind;
        Press(kHypertextTypePopup);
    };
    choose(29); // Window Size
    ASSERT_TRUE(AddHypertextText("800 600", 7, 0));
    choose(29);
    EXPECT_EQ(field(), "800 600");
    EXPECT_EQ(DataText(), "800 600");
    choose(kHyperTextStyle);
    EXPECT_EQ(gHypertextWindowState.linkType, kHyperTextStyle);
    EXPECT_EQ(field(), "");
    EXPECT_EQ(DataText(), "");
}

} // namespace
