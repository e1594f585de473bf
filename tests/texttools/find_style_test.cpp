// Finding by style: the include record and style a mode's settings make and back, the size rules, every
// run of a style selected into the multiple selection by the modifier keys, and the window in the running
// program, finding in the script and picking the hypertext window's link styles.
#include "shell/program_fixture.h"

#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "platform/drawing.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/scroll_windows.h"
#include "session/commands.h"
#include "shell/mode_switching.h"
#include "support/prompter_text.h"
#include "textengine/engine_internal.h"
#include "textengine/text_engine.h"
#include "texttools/find_style.h"
#include "texttools/find_style_window_state.h"
#include "texttools/font_menus.h"
#include "texttools/fuzzy_search.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<SInt32, SInt32>>;

// The QuickDraw face bits. In a find mask the same bits stand two places higher, after font and
// size, so bold is 0x004 there.
constexpr UInt8 kBold = 1, kItalic = 2, kUnderline = 4;

TEST(FindStyleSettings, IncludeRecordsAndStylesRoundTripThroughEveryMode) {
    // Flag k of the include bytes becomes bit k of the mask: font and size give 0x003, the seven
    // faces 0x1FC and colour 0x200. Whether a style is plain depends on its face alone and not on
    // what is included, so "colour alone" is not plain, because its face has italic and underline.
    struct Case {
        const char* name;
        UInt8 include[10]; // font, size, bold ... extended, colour
        SInt16 font, size;
        UInt8 face;
        RGBColor color;
        bool plain;
        UInt16 mask;
    };
    const Case cases[] = {
        {"nothing included, plain", {}, 1, 12, 0, {0, 0, 0}, true, 0},
        {"font and size", {1, 1}, 22, 36, 0, {1, 2, 3}, true, 0x003},
        {"bold included and set", {0, 0, 1}, 3, 9, kBold, {0xFFFF, 0, 0}, false, 0x004},
        {"every face bit", {0, 0, 1, 1, 1, 1, 1, 1, 1}, 4, 18, 0x7F, {0, 0xFFFF, 0}, false, 0x1FC},
        {"colour alone",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         1,
         24,
         kItalic | kUnderline,
         {9, 8, 7},
         false,
         0x200},
        {"everything",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         5,
         32767,
         kBold,
         {0xFFFF, 0xFFFF, 0xFFFF},
         false,
         0x3FF},
    };
    for (SInt16 mode = 0; mode < kFindStyleModes; ++mode) {
        for (const Case& c : cases) {
            HypertextInclude include{};
            // The ten flags are copied in as raw bytes, which relies on the record beginning with
            // font, size, the seven faces and colour, one byte each. The comparison after the
            // round trip covers the same ten bytes and ignores whatever follows them.
            std::memcpy(&include, c.include, sizeof c.include);
            WETextStyle style{};
            style.font = c.font;
            style.size = c.size;
            style.face = c.face;
            style.color = c.color;
            StyleToFindStyleWindowValues(&include, &style, mode);
            EXPECT_EQ(gFindStyleWindowState.plainSetting[mode] != 0, c.plain) << c.name << " mode " << mode;
            // Both records start out zeroed, so a field that the way back forgot to fill would
            // show up as a mismatch wherever the case has a value other than zero.
            HypertextInclude back{};
            WETextStyle again{};
            FindStyleWindowValuesToStyle(&back, &again, mode);
            EXPECT_EQ(std::memcmp(&back, &include, 10), 0) << c.name << " mode " << mode;
            EXPECT_EQ(again.font, c.font) << c.name;
            EXPECT_EQ(again.size, c.size) << c.name;
            EXPECT_EQ(again.face, c.face) << c.name;
            EXPECT_EQ(again.color.red, c.color.red) << c.name;
            EXPECT_EQ(again.color.green, c.color.green) << c.name;
            EXPECT_EQ(again.color.blue, c.color.blue) << c.name;
            EXPECT_EQ(FindStyleMask(back), c.mask) << c.name;
        }
    }
    // Each mode keeps its own values; a mode outside the three changes none.
    WETextStyle style{};
    style.size = 50;
    // A null include record is allowed: the style's values are taken over by themselves. The calls
    // with modes 3 and -1 carry the same size 50, so a write that strayed into mode 0 or 2 would
    // be seen below.
    StyleToFindStyleWindowValues(nullptr, &style, 1);
    StyleToFindStyleWindowValues(nullptr, &style, 3);
    StyleToFindStyleWindowValues(nullptr, &style, -1);
    EXPECT_EQ(gFindStyleWindowState.sizeValue[1], 50);
    EXPECT_NE(gFindStyleWindowState.sizeValue[0], 50);
    EXPECT_NE(gFindStyleWindowState.sizeValue[2], 50);
}

TEST(FindStyleSettings, StartUpValuesArePlainTwelvePointWithTheModesColours) {
    for (SInt16 mode = 0; mode < kFindStyleModes; ++mode) {
        HypertextInclude include{};
        WETextStyle style{};
        FindStyleWindowValuesToStyle(&include, &style, mode);
        // With no flag included the mask is 0, which means that no attribute is compared. The
        // font, size and face still have values, ready for when a flag is switched on.
        EXPECT_EQ(FindStyleMask(include), 0);
        EXPECT_EQ(style.face, 0);
        EXPECT_EQ(style.size, 12);
        EXPECT_EQ(style.font, 1);
        EXPECT_TRUE(gFindStyleWindowState.plainSetting[mode]);
    }
    EXPECT_EQ(gFindStyleWindowState.colorValue[0].blue, 0);
    EXPECT_EQ(gFindStyleWindowState.colorValue[0].red, 0xFFFF);
    EXPECT_EQ(gFindStyleWindowState.colorValue[1].blue, 0xFFFF);
    EXPECT_EQ(gFindStyleWindowState.colorValue[2].red, 0xFFFF);
    EXPECT_EQ(gFindStyleWindowState.colorValue[2].green, 0);
}

TEST(FindStyleSettings, TheSizePopupStopsAtTheLimitsAndTheFieldHoldsSizesWithinThem) {
    // Choices 1 to 10 are fixed sizes, from 9 up to 74. Choice 12 adds one point and 13 takes one
    // off, stopping at 32767 and at 1. Choice 0 stands for no choice and gives the fallback,
    // raised to at least 1, so -5 becomes 1. The remaining numbers, such as 11, 14 and 99, leave
    // the size as it is.
    const struct {
        SInt16 choice, size, fallback, expected;
    } choices[] = {
        {1, 40, 12, 9},         {3, 40, 12, 12},  {10, 40, 12, 74}, {12, 40, 12, 41},
        {12, 32767, 12, 32767}, {13, 40, 12, 39}, {13, 1, 12, 1},   {0, 40, 20, 20},
        {0, 40, -5, 1},         {11, 40, 12, 40}, {14, 40, 12, 40}, {99, 40, 12, 40},
    };
    for (const auto& c : choices)
        EXPECT_EQ(FindStyleSizeOfChoice(c.choice, c.size, c.fallback), c.expected)
            << "choice " << c.choice << " on " << c.size;
    // The reverse lookup, from a size to the popup item that shows it: 18 is item 4, and a size
    // that is not on the menu gives 0.
    EXPECT_EQ(FindStyleSizeItem(18), 4);
    EXPECT_EQ(FindStyleSizeItem(19), 0);

    // Leading spaces are skipped and reading stops at the first character that is not a digit, so
    // " 7pt" gives 7. An answer of 0 means that the field holds no usable size, which covers "",
    // "abc" and "-3". Larger numbers are held at 32767, so even 99999999 does not overflow the
    // 16-bit size.
    const struct {
        const char* text;
        SInt16 size;
    } fields[] = {
        {"12", 12},       {" 7pt", 7},         {"0", 0},     {"", 0}, {"abc", 0}, {"-3", 0}, {"32767", 32767},
        {"32768", 32767}, {"99999999", 32767}, {"00001", 1},
    };
    for (const auto& f : fields)
        EXPECT_EQ(FindStyleSizeFromText(f.text, SInt32(std::strlen(f.text))), f.size) << f.text;
    // A null pointer answers 0 even when the length says there are four characters to read.
    EXPECT_EQ(FindStyleSizeFromText(nullptr, 4), 0);
}

class FindStyle : public ProgramTest {
  protected:
    // The program has to be running before the script's window exists to be selected. Bringing
    // that window to the front makes it the one that the finding commands work on.
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        gEditOn = 1;
        SelectWindow(ScrollWindow());
    }
    // Both windows are closed while the program is still up, ahead of the base class's tear-down.
    // The calls are made after every test, including those that opened neither window.
    void TearDown() override {
        CloseFindStyleWindow(0);
        CloseHypertextWindow(0);
        ProgramTest::TearDown();
    }
    // The script with the words given in bold (every occurrence of each).
    static void UseStyledScript(const std::string& script, const std::vector<std::string>& boldWords) {
        // Builds the text first, clears every face, and only then sets the bold words, so the runs
        // of bold are exactly the words asked for. The caret ends up at the start, from where a
        // forward search sees all of them.
        UseScript(script);
        // Plain first: the prompter's own style may be bold already.
        WETextStyle plain{};
        ASSERT_EQ(
            _WESetStyleRange(0, SInt32(script.size()), weDoFace | weDoReplaceFace, &plain, ScrollWEHandle),
            noErr);
        for (const std::string& word : boldWords)
            for (size_t at = script.find(word); at != std::string::npos; at = script.find(word, at + 1))
                Embolden(SInt32(at), SInt32(at + word.size()));
        WESetSelection(0, 0, kWESelectSet, ScrollWEHandle);
    }
    // Works on character offsets, with the end not included. weDoReplaceFace sets the face
    // outright instead of combining it with the one already there.
    static void Embolden(SInt32 start, SInt32 end) {
        WETextStyle bold{};
        bold.face = kBold;
        ASSERT_EQ(_WESetStyleRange(start, end, weDoFace | weDoReplaceFace, &bold, ScrollWEHandle), noErr);
    }
    // Reads every range of the multiple selection as start and end pairs. At least one range is
    // read even when the count is zero, so a bare caret comes back as a pair with equal ends and
    // the answer is never empty.
    static Ranges Selection() {
        Ranges out;
        for (SInt32 i = 0; i < std::max(WEGetNumberSelections(ScrollWEHandle), SInt32(1)); ++i) {
            SInt32 start = 0, end = 0;
            WEGetSelection(&start, &end, i, ScrollWEHandle);
            out.emplace_back(start, end);
        }
        return out;
    }
    static WETextStyle BoldStyle() {
        WETextStyle style{};
        style.face = kBold;
        return style;
    }
    static constexpr UInt16 kBoldOnly = 0x004;

    // Goes through the menu command and not through the opening function, so the command's
    // dispatch is covered too. A failed assertion here returns only from this helper; the calling
    // test goes on.
    static void Open() {
        DoCommand(MakeMenuCommand(kFindToolsMenuID, kFindByStyleItem));
        ASSERT_NE(gFindStyleWindowState.opened.window, nullptr);
        ASSERT_NE(gFindStyleWindowState.opened.dialog, nullptr);
    }
    // Hands a click straight to the window's handler. The item number says which control was hit,
    // so the point can stay zero. For the Find button the answer tells whether a run was found.
    static bool Press(SInt16 item, UInt16 modifiers = 0) {
        EventRecord event{};
        event.modifiers = modifiers;
        return MouseInFindStyleWindow(event, gFindStyleWindowState.opened.dialog, Point{}, item);
    }
    // An item that does not exist reads as unchecked, so an EXPECT_FALSE on a wrong item number
    // would pass without saying anything.
    static bool Checked(SInt16 item) {
        const MyControlItem* record = ControlFromItemNum(gFindStyleWindowState.opened.dialog, item);
        return record && (record->flags & kMyFlagChecked);
    }
    static std::string Title(SInt16 item) {
        const MyControlItem* record = ControlFromItemNum(gFindStyleWindowState.opened.dialog, item);
        return record ? std::string(PStringView(record->title)) : std::string("(none)");
    }
    static std::string SizeField() {
        // The length goes in as the room available and comes back as the number of characters
        // read. Fifteen of the sixteen bytes are offered, so the text stays zero-terminated.
        char text[16] = {};
        SInt32 length = 15, total = 0;
        GetMyControlEditText(kFindStyleWindowReference, gFindStyleWindowState.opened.dialog,
                             kFindStyleSizeField, 0, 15, text, &length, &total);
        return std::string(text, size_t(length));
    }
    // The handler takes the character and modifiers from the platform event; the older event
    // record is passed along empty.
    static void Key(UInt8 character, UInt16 modifiers = 0) {
        PlatformEvent key{};
        key.charCode = character;
        key.modifiers = modifiers;
        EventRecord event{};
        KeyInFindStyleWindow(event, kFindStyleWindowReference, gFindStyleWindowState.opened.dialog, key);
    }
    // Runs the size popup as though its item had been chosen.
    static void ChooseSize(SInt16 item) {
        // The handler reads the chosen item from the control's maximum field, so setting that
        // field before the press takes the place of tracking the menu.
        MyControlItem* record = ControlFromItemNum(gFindStyleWindowState.opened.dialog, kFindStyleSizePopup);
        ASSERT_NE(record, nullptr);
        record->maximum = item;
        Press(kFindStyleSizePopup);
    }
};

// The runs of bold in "a BB c DD e FF" are selected as the modifier keys say, over an earlier multiple
// selection; the search never reaches back, so a run at the very end ends the walk.
TEST_F(FindStyle, FindAllSelectsEveryRunAddingRemovingOrInvertingByTheModifierKeys) {
    const std::string script = "aa BB cc DD ee FF";
    UseStyledScript(script, {"BB", "DD", "FF"});
    // The offsets of BB, DD and FF in the script. The first earlier range, 0 to 4, is made to
    // overlap BB by one character, so that adding, removing and inverting each give a different
    // answer there.
    const Ranges runs{{3, 5}, {9, 11}, {15, 17}};
    const Ranges earlier{{0, 4}, {6, 8}};
    struct Case {
        const char* name;
        UInt16 modifiers;
        Ranges expected;
    };
    // At BB, adding joins 0-4 and 3-5 into 0-5, removing cuts 0-4 back to 0-3, and inverting drops
    // the shared character 3-4 and selects 4-5. The range 6-8 touches no run and survives in every
    // case but the one that replaces the selection.
    const Case cases[] = {
        {"neither: the runs replace the selection", 0, runs},
        {"shift: added", shiftKey, {{0, 5}, {6, 8}, {9, 11}, {15, 17}}},
        {"shift and command: removed", shiftKey | cmdKey, {{0, 3}, {6, 8}}},
        {"command: inverted", cmdKey, {{0, 3}, {4, 5}, {6, 8}, {9, 11}, {15, 17}}},
    };
    for (const Case& c : cases) {
        // The earlier selection is built again for each case, because the case before has changed
        // it.
        WESetSelection(earlier[0].first, earlier[0].second, kWESelectSet, ScrollWEHandle);
        WESetSelection(earlier[1].first, earlier[1].second, kWESelectAdd, ScrollWEHandle);
        // The answer counts the runs found and not the ranges left selected, so it is 3 even when
        // the runs are taken out of the selection.
        EXPECT_EQ(SelectAllStyleRuns(kSourceScript, ScrollWEHandle, BoldStyle(), kBoldOnly, c.modifiers), 3)
            << c.name;
        EXPECT_EQ(Selection(), c.expected) << c.name;
    }
}

TEST_F(FindStyle, FindAllEndsAtTheLastRunWhereverItLies) {
    // With a mask of 0 the bold in the style is not compared, so plain and bold text match alike
    // and the whole script is a single run. The search must also stop once a run reaches the end
    // of the text, instead of reporting that run again.
    const struct {
        const char* name;
        std::string script;
        std::vector<std::string> bold;
        UInt16 mask;
        Ranges expected;
    } cases[] = {
        {"the whole text one run", "BOLD", {"BOLD"}, kBoldOnly, {{0, 4}}},
        {"nothing compared: the whole text matches once", "aa BB", {"BB"}, 0, {{0, 5}}},
        {"a run at the end", "aa BB", {"BB"}, kBoldOnly, {{3, 5}}},
        {"a run at the start", "BB aa", {"BB"}, kBoldOnly, {{0, 2}}},
        {"no run at all", "plain", {}, kBoldOnly, {}},
    };
    for (const auto& c : cases) {
        UseStyledScript(c.script, c.bold);
        std::vector<StyleRange> runs = FindAllStyleRuns(kSourceScript, BoldStyle(), c.mask, 0);
        Ranges got;
        for (const StyleRange& run : runs)
            got.emplace_back(run.start, run.end);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

// Thousands of runs come back as one multiple selection, in one pass.
TEST_F(FindStyle, ThousandsOfRunsBecomeOneMultipleSelection) {
    // Each "ab " gives one bold character followed by two plain ones. The plain ones keep the bold
    // runs apart; without them neighbouring runs would merge into one.
    std::string script;
    for (int i = 0; i < 2000; ++i)
        script += "ab ";
    UseScript(script);
    WETextStyle plain{};
    ASSERT_EQ(_WESetStyleRange(0, SInt32(script.size()), weDoFace | weDoReplaceFace, &plain, ScrollWEHandle),
              noErr);
    WETextStyle bold{};
    bold.face = kBold;
    // Every "a" bold: 2000 runs.
    for (SInt32 i = 0; i < 2000; ++i)
        ASSERT_EQ(_WESetStyleRange(i * 3, i * 3 + 1, weDoFace | weDoReplaceFace, &bold, ScrollWEHandle),
                  noErr);
    EXPECT_EQ(SelectAllStyleRuns(kSourceScript, ScrollWEHandle, BoldStyle(), kBoldOnly, 0), 2000);
    ASSERT_EQ(WEGetNumberSelections(ScrollWEHandle), 2000);
    SInt32 start = 0, end = 0;
    // Ranges are numbered from 0 in text order, so number 1999 is the last and covers the "a" at
    // 5997.
    WEGetSelection(&start, &end, 1999, ScrollWEHandle);
    EXPECT_EQ(start, 1999 * 3);
    EXPECT_EQ(end, 1999 * 3 + 1);
    // Removing them all again leaves nothing selected.
    SelectAllStyleRuns(kSourceScript, ScrollWEHandle, BoldStyle(), kBoldOnly, shiftKey | cmdKey);
    EXPECT_EQ(WEGetRealNumberSelections(ScrollWEHandle), 0);
}

TEST_F(FindStyle, WithoutTheWindowOneRunOrEveryRunFromTheSelection) {
    UseStyledScript("aa BB cc DD", {"BB", "DD"});
    HypertextInclude include{};
    // The first face flag is bold, so only boldness is compared.
    include.face[0] = 1;
    const WETextStyle style = BoldStyle();
    // The answer is the start of the run found, or -1. Each call goes on from the selection the
    // last one left: from the caret at 0 to 3, then to 9, then to nothing, since the search does
    // not wrap round. The failed call leaves the selection on DD, so the backward search that
    // follows finds BB at 3 again.
    EXPECT_EQ(FindStyleWithoutDialog(0, false, ScrollWindow(), &include, &style), 3);
    EXPECT_EQ(Selection(), (Ranges{{3, 5}}));
    EXPECT_EQ(FindStyleWithoutDialog(0, false, ScrollWindow(), &include, &style), 9);
    EXPECT_EQ(FindStyleWithoutDialog(0, false, ScrollWindow(), &include, &style), -1);
    EXPECT_EQ(FindStyleWithoutDialog(0, true, ScrollWindow(), &include, &style), 3);
    WESetSelection(0, 0, kWESelectSet, ScrollWEHandle);
    // A first argument of 2 asks for every run at once. The answer is then the start of the first
    // one, while the selection covers them all.
    EXPECT_EQ(FindStyleWithoutDialog(2, false, ScrollWindow(), &include, &style), 3);
    EXPECT_EQ(Selection(), (Ranges{{3, 5}, {9, 11}}));
    // A window holding no searchable text, and no style at all.
    EXPECT_EQ(FindStyleWithoutDialog(0, false, gFindStyleWindowState.opened.window, &include, &style), -1);
    EXPECT_EQ(FindStyleWithoutDialog(0, false, ScrollWindow(), nullptr, &style), -1);
}

TEST_F(FindStyle, TheWindowOpensFromTheMenuWithTheStyleAtTheSelection) {
    UseStyledScript("aa BB", {"BB"});
    // A bare caret at the start of BB is enough: the window takes its style from the text there,
    // with nothing selected.
    WESetSelection(3, 3, kWESelectSet, ScrollWEHandle);
    Open();
    EXPECT_EQ(gFindStyleWindowState.isForHypertext, 0);
    EXPECT_TRUE(Checked(kFindStyleBoldItem));         // bold, from the run at the selection
    EXPECT_FALSE(Checked(kFindStylePlainItem));       // so not plain
    EXPECT_FALSE(Checked(kFindStyleIncludeFontItem)); // the include flags are not touched
    EXPECT_EQ(SizeField(), std::to_string(gFindStyleWindowState.sizeValue[0]));
    // The font menu lives only as long as the window, so code that keeps hold of it past closing
    // would be left with a stale menu.
    EXPECT_NE(GetFindStyleFontMenu(), nullptr);
    CloseFindStyleWindow(0);
    EXPECT_EQ(GetFindStyleFontMenu(), nullptr);
    EXPECT_EQ(gFindStyleWindowState.opened.dialog, nullptr);
}

// The sample shows whole words: a size whose words or two lines would not fit its box is drawn smaller,
// the largest that fits; a size that fits is kept.
TEST_F(FindStyle, TheSampleIsDrawnAtASizeItsWordsFitIn) {
    Open();
    ASSERT_NE(gFindStyleWindowState.opened.window, nullptr);
    // TextWidth and GetFontInfo measure in the current port, so the window's port has to be set
    // before any of the measuring below.
    SetPort(GetWindowPort(gFindStyleWindowState.opened.window));
    // The order is top, left, bottom, right, so the box is 138 high and 122 wide.
    const Rect box{0, 0, 138, 122};
    Str255 text;
    SetPString(text, "The quick brown fox jumps over the lazy dog.");
    // Measures at whatever size the port has at that moment. It relies on FindStyleSampleSize
    // leaving the port at the size it answers, so the two must be called in this order.
    const auto widest = [&] {
        SInt16 most = 0;
        for (const char* word : {"The", "quick", "brown", "jumps", "lazy", "dog."})
            most = std::max(most, TextWidth(word, 0, SInt16(std::strlen(word))));
        return most;
    };
    for (const SInt16 size : {SInt16(12), SInt16(36), SInt16(62), SInt16(74), SInt16(300)}) {
        SCOPED_TRACE(size);
        const SInt16 shown = FindStyleSampleSize(text, size, box);
        EXPECT_LE(shown, size);
        EXPECT_LE(widest(), 122) << "at " << shown;
        if (shown < size) {
            // Shows that the answer is the largest size that fits: one point more must make a word
            // wider than 122 or two lines higher than 138. This is asked only when the size was
            // reduced, since a size that was kept may have room to spare.
            TextSize(SInt16(shown + 1));
            FontInfo info{};
            GetFontInfo(&info);
            EXPECT_TRUE(widest() > 122 || 2 * (info.ascent + info.descent + info.leading) > 138)
                << "one size larger would have fitted too";
        }
    }
    EXPECT_EQ(FindStyleSampleSize(text, 12, box), 12) << "a small size is kept";
}

TEST_F(FindStyle, PlainAndTheFacesExcludeEachOther) {
    Open();
    Press(kFindStylePlainItem); // plain off, then on again below
    // The window takes over the style at the caret, which may be bold or plain, so the test first
    // brings plain to a known state.
    if (!gFindStyleWindowState.plainSetting[0]) Press(kFindStylePlainItem);
    ASSERT_TRUE(Checked(kFindStylePlainItem));
    Press(kFindStyleBoldItem);
    Press(kFindStyleUnderlineItem);
    EXPECT_TRUE(Checked(kFindStyleBoldItem));
    EXPECT_TRUE(Checked(kFindStyleUnderlineItem));
    EXPECT_FALSE(Checked(kFindStylePlainItem));
    EXPECT_FALSE(gFindStyleWindowState.plainSetting[0]);
    // Choosing plain clears every face at once. Items 21 to 27 are the seven face check boxes, and
    // the settings behind them have to go to 0 together with the marks.
    Press(kFindStylePlainItem);
    EXPECT_TRUE(Checked(kFindStylePlainItem));
    for (SInt16 item = 21; item <= 27; ++item)
        EXPECT_FALSE(Checked(item)) << item;
    EXPECT_EQ(gFindStyleWindowState.boldSetting[0] + gFindStyleWindowState.underlineSetting[0], 0);
    // The include check boxes toggle their flags alone.
    Press(kFindStyleIncludeBoldItem);
    EXPECT_TRUE(gFindStyleWindowState.boldChecked[0]);
    EXPECT_TRUE(Checked(kFindStyleIncludeBoldItem));
    EXPECT_TRUE(Checked(kFindStylePlainItem));
}

TEST_F(FindStyle, TheSizeFollowsThePopupAndEachKeyStroke) {
    Open();
    // Item 5 is 24 points. The popup changes the stored size and the text of the field together,
    // so both are looked at.
    ChooseSize(5);
    EXPECT_EQ(gFindStyleWindowState.sizeValue[0], 24);
    EXPECT_EQ(SizeField(), "24");
    // Setting the limit by hand leaves the field showing the old size; the Larger item must hold
    // the size at 32767 and bring the field up to date.
    gFindStyleWindowState.sizeValue[0] = 32767;
    ChooseSize(kFindStyleLargerItem);
    EXPECT_EQ(gFindStyleWindowState.sizeValue[0], 32767);
    EXPECT_EQ(SizeField(), "32767");
    ChooseSize(kFindStyleSmallerItem);
    EXPECT_EQ(gFindStyleWindowState.sizeValue[0], 32766);
    // Typing replaces the selected text of the field: the size follows each key.
    SetMyControlEditText(kFindStyleWindowReference, gFindStyleWindowState.opened.dialog, kFindStyleSizeField,
                         "", 0, kMyEditText);
    // After "4" the size is already 4, and "8" makes it 48: a half-typed number takes effect at
    // once, without waiting for a button.
    Key('4');
    EXPECT_EQ(gFindStyleWindowState.sizeValue[0], 4);
    Key('8');
    EXPECT_EQ(gFindStyleWindowState.sizeValue[0], 48);
    // A field that holds no size leaves it.
    SetMyControlEditText(kFindStyleWindowReference, gFindStyleWindowState.opened.dialog, kFindStyleSizeField,
                         "0", 1, kMyEditText);
    // Putting text into the field by program does not set the size; the Find button reads the
    // field again. A "0" is no size and leaves 48 in place, while 99999 is held at 32767.
    Press(kFindStyleFindItem);
    EXPECT_EQ(gFindStyleWindowState.sizeValue[0], 48);
    SetMyControlEditText(kFindStyleWindowReference, gFindStyleWindowState.opened.dialog, kFindStyleSizeField,
                         "99999", 5, kMyEditText);
    Press(kFindStyleFindItem);
    EXPECT_EQ(gFindStyleWindowState.sizeValue[0], 32767);
}

TEST_F(FindStyle, TheButtonsFindInTheScriptAndReturnAlwaysCloses) {
    UseStyledScript("aa BB cc DD", {"BB", "DD"});
    Open();
    // The window opened with the style at the caret, which is plain, so the bold setting and its
    // include flag are switched on by hand and plain is switched off to match.
    gFindStyleWindowState.boldChecked[0] = 1;
    gFindStyleWindowState.boldSetting[0] = 1;
    gFindStyleWindowState.plainSetting[0] = 0;
    // Opening the window brought it to the front. The script's window is selected again so that
    // the buttons search in it.
    SelectWindow(ScrollWindow());
    WESetSelection(0, 0, kWESelectSet, ScrollWEHandle);
    // Each press starts from the current selection: BB, then DD, then nothing, because the search
    // does not go round to the start. Shift searches backwards and returns to BB.
    EXPECT_TRUE(Press(kFindStyleFindItem));
    EXPECT_EQ(Selection(), (Ranges{{3, 5}}));
    EXPECT_TRUE(Press(kFindStyleFindItem));
    EXPECT_EQ(Selection(), (Ranges{{9, 11}}));
    EXPECT_FALSE(Press(kFindStyleFindItem));
    EXPECT_TRUE(Press(kFindStyleFindItem, shiftKey));
    EXPECT_EQ(Selection(), (Ranges{{3, 5}}));
    WESetSelection(0, 2, kWESelectSet, ScrollWEHandle);
    // With shift the runs join the selected "aa"; the press without modifiers that follows
    // replaces the selection, so "aa" drops out.
    Press(kFindStyleAllItem, shiftKey);
    EXPECT_EQ(Selection(), (Ranges{{0, 2}, {3, 5}, {9, 11}}));
    Press(kFindStyleAllItem);
    EXPECT_EQ(Selection(), (Ranges{{3, 5}, {9, 11}}));
    // Return after the last run: nothing found, and the window closes all the same.
    WESetSelection(9, 11, kWESelectSet, ScrollWEHandle);
    Key(13);
    EXPECT_EQ(gFindStyleWindowState.opened.window, nullptr);
    // The selection is still on DD, so reopening takes bold from there, and the include flag has
    // kept its value since the window closed. The search on Return is therefore for bold again,
    // this time with a run ahead of the caret.
    Open();
    WESetSelection(0, 0, kWESelectSet, ScrollWEHandle);
    Key(13);
    EXPECT_EQ(gFindStyleWindowState.opened.window, nullptr);
    EXPECT_EQ(Selection(), (Ranges{{3, 5}}));
}

TEST_F(FindStyle, TheLabelsFollowTheModeAndTheModifierKeys) {
    Open();
    // Shift alone decides whether the first button searches backwards. The second button depends
    // on both keys, which give its four titles in the same pairing that SelectAllStyleRuns uses
    // for the selection.
    const struct {
        UInt16 modifiers;
        const char* find;
        const char* all;
    } cases[] = {
        {0, "Find", "Select All"},
        {shiftKey, "Find Previous", "Add All"},
        {cmdKey, "Find", "Invert All"},
        {shiftKey | cmdKey, "Find Previous", "Remove All"},
    };
    for (const auto& c : cases) {
        RetitleFindStyleButtons(c.modifiers);
        EXPECT_EQ(Title(kFindStyleFindItem), c.find) << c.modifiers;
        EXPECT_EQ(Title(kFindStyleAllItem), c.all) << c.modifiers;
        EXPECT_EQ(Title(kFindStyleLabelItem), "Look for text in this style:");
    }
    // In the link modes the buttons have other jobs and the modifier keys no longer change their
    // titles, which is why shift is passed here. The label above them changes too.
    SetFindStyleWindowForHypertext(2);
    RetitleFindStyleButtons(shiftKey);
    EXPECT_EQ(Title(kFindStyleFindItem), "Set Link Style");
    EXPECT_EQ(Title(kFindStyleAllItem), "Link's Own Style");
    EXPECT_EQ(Title(kFindStyleLabelItem), "The style that marks links:");
}

TEST_F(FindStyle, TheHypertextWindowsStylesArePickedInTheLinkModes) {
    OpenHypertextWindow();
    ASSERT_NE(gHypertextWindowState.opened.window, nullptr);
    // The first link slot is given values that differ from the window's start-up ones, italic at
    // 20 points with only italic included, so it is plain to see that they were carried over.
    gHypertextWindowState.style[0].face = kItalic;
    gHypertextWindowState.style[0].size = 20;
    gHypertextWindowState.includes[0] = HypertextInclude{};
    gHypertextWindowState.includes[0].face[1] = 1;
    ToggleFindStyleForHypertext();
    ASSERT_NE(gFindStyleWindowState.opened.window, nullptr);
    EXPECT_EQ(gFindStyleWindowState.isForHypertext, 1);
    EXPECT_TRUE(Checked(kFindStyleItalicItem));
    EXPECT_TRUE(Checked(kFindStyleIncludeItalicItem));
    EXPECT_EQ(SizeField(), "20");
    // The first slot takes bold at 30 points.
    Press(kFindStyleItalicItem);
    // A press on a face toggles only that face, so italic has to be taken off separately, or the
    // link style would end up with both.
    Press(kFindStyleBoldItem);
    SetMyControlEditText(kFindStyleWindowReference, gFindStyleWindowState.opened.dialog, kFindStyleSizeField,
                         "30", 2, kMyEditText);
    // In a link mode the Find button searches nothing; it writes the window's settings back to the
    // hypertext window's slot. The italic include flag was never touched, so it comes back as it
    // was although the face is now bold.
    Press(kFindStyleFindItem);
    EXPECT_EQ(gHypertextWindowState.style[0].face, kBold);
    EXPECT_EQ(gHypertextWindowState.style[0].size, 30);
    EXPECT_EQ(gHypertextWindowState.includes[0].face[1], 1);
    // Item 2 goes over to the second slot, and back.
    Press(kFindStyleAllItem);
    EXPECT_EQ(gFindStyleWindowState.isForHypertext, 2);
    Press(kFindStyleAllItem);
    EXPECT_EQ(gFindStyleWindowState.isForHypertext, 1);
    // Opening from the menu while open keeps the mode; the hypertext button's second press closes it.
    OpenFindStyleWindow(0);
    EXPECT_EQ(gFindStyleWindowState.isForHypertext, 1);
    // Closing sets the mode back to 0, so the next opening from the menu finds in text again and
    // does not write to a link slot.
    ToggleFindStyleForHypertext();
    EXPECT_EQ(gFindStyleWindowState.opened.window, nullptr);
    EXPECT_EQ(gFindStyleWindowState.isForHypertext, 0);
    // Closing the hypertext window closes the picker with it, but not the window finding in text.
    ToggleFindStyleForHypertext();
    ASSERT_NE(gFindStyleWindowState.opened.window, nullptr);
    CloseHypertextWindow(0);
    EXPECT_EQ(gFindStyleWindowState.opened.window, nullptr);
    // Opened from the menu, the window is in mode 0 and does not belong to the hypertext window,
    // so opening and closing that one must leave it open.
    Open();
    OpenHypertextWindow();
    CloseHypertextWindow(0);
    EXPECT_NE(gFindStyleWindowState.opened.window, nullptr);
}

} // namespace
