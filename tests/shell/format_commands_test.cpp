// The format menus on the script: styled text changes only the selection (while it scrolls, an empty one
// the whole script); plain text with nothing selected changes the whole script and the stored format. Each
// change is undone as one step.
#include "program_fixture.h"
#include "session/live_document.h"
#include "session/macro_state.h"

#include "foundation/program_colors.h"
#include "platform/color_picker.h"
#include "platform/menus.h"
#include "prefs/live_preferences.h"
#include "scroll/scroll_position.h"
#include "session/commands.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "support/dialog_player.h"
#include "textengine/text_engine.h"
#include "texttools/find_style.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Sends menu commands to an opened script and compares the style of single characters before and
// after, along with the stored format, the changed mark and one undo. StartOn() chooses styled or
// plain text, starts the program and opens the script; Cases() then supplies a table of commands,
// each with a function that turns the old style into the expected one. The tests set the selection
// again before each command, since selection, styled setting and scroll mode together decide how
// much text changes. The script is a single line, in which 5 to 12 is the word "evening".
constexpr char kScript[] = "Good evening and welcome to the news at nine.";

// Gives the style of the run that holds the character at this offset. At a boundary that is the
// run starting there, so offset 12 describes the text behind a selection of 5 to 12.
WETextStyle StyleAt(SInt32 offset) {
    WERunInfo run;
    WEGetRunInfo(offset, &run, ScrollWEHandle);
    return run.style.style;
}

// Compares the four parts that the format menus change; other members of the style do not count.
bool SameStyle(const WETextStyle& a, const WETextStyle& b) {
    return a.font == b.font && a.face == b.face && a.size == b.size && a.color == b.color;
}

class FormatCommands : public ProgramTest {
  protected:
    // The styled setting is stored before Start(), so the program comes up with it. The changed
    // mark is cleared after the document is open, so that a mark found later comes from the
    // command being tested.
    void StartOn(bool styled, const std::string& script = kScript) {
        PrefsRecord prefs = gDefaultPreferences;
        SetPref(prefs, kPrefStyledText, styled ? 1 : 0);
        StorePreferences(prefs);
        Start();
        home.WriteFile("News.txt", script);
        ASSERT_EQ(OpenDocumentsEvent({home.path() + "/News.txt"}), noErr);
        ASSERT_NE(ScrollWEHandle, nullptr);
        gLiveDocument.changed = false;
        // The text engine keeps the steps to undo here, so that each command is seen to be one step.
        WEFeatureFlag(weFUndo, 1, ScrollWEHandle);
    }
    // Clears the mark left by the formatting before the base class takes the program down, so the
    // script no longer counts as changed at that point.
    void TearDown() override {
        gLiveDocument.changed = false;
        ProgramTest::TearDown();
    }
};

// A family of the font menu other than the one the text has, and its item.
SInt16 OtherFontItem(SInt16 font, SInt16* family) {
    MenuRef fonts = MenuResToMenuRef(kFontMenuID);
    // Menu items count from 1, which leaves 0 free to say that there is no other family. A missing
    // menu gives 0 too.
    for (MenuItemIndex item = 1; fonts && item <= CountMenuItems(fonts); ++item) {
        *family = GetFontFamilyFromMenuSelection(fonts, item);
        // Items without a family give a negative number and are passed over. The family of the
        // returned item is left in *family, which is of use only when the result is not 0.
        if (*family >= 0 && *family != font) return SInt16(item);
    }
    return 0;
}

struct FormatCase {
    const char* name;
    SInt16 menu;
    SInt16 item; // 0: the font menu's first other family
    // Changes a copy of the old style into the wanted one, so relative commands such as larger
    // work from whatever size the text has.
    std::function<void(WETextStyle&)> expect;
};

std::vector<FormatCase> Cases(SInt16 otherFamily) {
    RGBColor red{};
    // The colour is looked up by the same number, 3, as the item in the colour menu, so the
    // expected red follows the program's own table.
    GetOVColor(3, &red, 0);
    // Bold and underline are expected with an exclusive or, because the commands switch the face:
    // text that already has it would lose it.
    return {
        {"font", kFontMenuID, 0, [=](WETextStyle& s) { s.font = otherFamily; }},
        {"size 24", kSizeMenuID, 5, [](WETextStyle& s) { s.size = 24; }},
        {"larger", kSizeMenuID, kLargerItem, [](WETextStyle& s) { s.size = SInt16(s.size + 1); }},
        {"smaller", kSizeMenuID, kSmallerItem, [](WETextStyle& s) { s.size = SInt16(s.size - 1); }},
        {"bold", kStyleMenuID, kBoldItem, [](WETextStyle& s) { s.face ^= kFaceBold; }},
        {"underline", kStyleMenuID, kUnderlineItem, [](WETextStyle& s) { s.face ^= kFaceUnderline; }},
        {"red", kColorMenuID, 3, [=](WETextStyle& s) { s.color = red; }},
    };
}

TEST_F(FormatCommands, StyledTextChangesTheSelectionOnlyAndUndoPutsItBack) {
    StartOn(true);
    const WETextStyle original = StyleAt(0);
    SInt16 family = 0;
    const SInt16 fontItem = OtherFontItem(original.font, &family);
    ASSERT_GT(fontItem, 0) << "the font menu lists no other family";
    // Read once before the loop, as formatting a selection of styled text must leave the
    // prompter's stored format alone in each case.
    const TextFormatBlock stored = GetPref(gThePreferences, kPrefPrompterFormat);
    for (const FormatCase& c : Cases(family)) {
        SCOPED_TRACE(c.name);
        // Offsets 5 and 11 are the first and last characters inside this selection; 0 and 12 lie
        // outside it and must keep their style.
        WESetSelection(5, 12, 0, ScrollWEHandle);
        ASSERT_EQ(DoCommand(MakeMenuCommand(c.menu, c.item ? c.item : fontItem)), 0);
        WETextStyle expected = original;
        c.expect(expected);
        EXPECT_TRUE(SameStyle(StyleAt(5), expected));
        EXPECT_TRUE(SameStyle(StyleAt(11), expected));
        EXPECT_TRUE(SameStyle(StyleAt(0), original)) << "before the selection";
        EXPECT_TRUE(SameStyle(StyleAt(12), original)) << "after the selection";
        EXPECT_TRUE(gLiveDocument.changed) << "the script is changed";
        const TextFormatBlock now = GetPref(gThePreferences, kPrefPrompterFormat);
        EXPECT_EQ(now.font, stored.font);
        EXPECT_EQ(now.size, stored.size);
        EXPECT_EQ(now.face, stored.face);
        // A single undo must be enough. It also puts the text back to the original style, from
        // which the next case works out what it expects.
        ASSERT_EQ(WEUndo(ScrollWEHandle), noErr);
        EXPECT_TRUE(SameStyle(StyleAt(5), original)) << "undone";
    }
}

// A format that changes no character (the caret's style for what is typed next, or the style the selection
// already has) leaves the script unchanged: nothing is asked about it later.
TEST_F(FormatCommands, StyledTextFormatThatChangesNoCharacterLeavesTheScriptUnchanged) {
    StartOn(true);
    const WETextStyle original = StyleAt(0);
    SInt16 family = 0;
    const SInt16 fontItem = OtherFontItem(original.font, &family);
    ASSERT_GT(fontItem, 0) << "the font menu lists no other family";
    for (const FormatCase& c : Cases(family)) {
        SCOPED_TRACE(c.name);
        // With an empty selection the command only sets the style for what is typed next. The
        // character at 5 keeps its style, and the changed mark must stay off.
        WESetSelection(5, 5, 0, ScrollWEHandle);
        ASSERT_EQ(DoCommand(MakeMenuCommand(c.menu, c.item ? c.item : fontItem)), 0);
        EXPECT_TRUE(SameStyle(StyleAt(5), original));
        EXPECT_FALSE(gLiveDocument.changed) << "a caret's style is no change of the script";
    }
    WESetSelection(5, 12, 0, ScrollWEHandle);
    // Item 0 of the size menu takes its size from gGlobalSize, here the size the text already has.
    // The macro global names the prompter's window as the place for the command and is cleared
    // right after it.
    gGlobalSize = original.size;
    gForceCommandFromMacro = kPrompterWindowReference;
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSizeMenuID, 0)), 0);
    gForceCommandFromMacro = 0;
    EXPECT_FALSE(gLiveDocument.changed) << "the size the text already has";
}

TEST_F(FormatCommands, PlainTextWithNothingSelectedChangesTheWholeScriptAndTheStoredFormat) {
    StartOn(false);
    const WETextStyle original = StyleAt(0);
    SInt16 family = 0;
    const SInt16 fontItem = OtherFontItem(original.font, &family);
    ASSERT_GT(fontItem, 0);
    // Offsets count from 0, so the last character is at length minus 1. Checking it together with
    // the first one stands for the whole script.
    const SInt32 last = WEGetTextLength(ScrollWEHandle) - 1;
    for (const FormatCase& c : Cases(family)) {
        SCOPED_TRACE(c.name);
        WESetSelection(3, 3, 0, ScrollWEHandle);
        // Cleared in each round, so that the mark checked below must come from this command and
        // not from the case before.
        gPrefsChanged = false;
        ASSERT_EQ(DoCommand(MakeMenuCommand(c.menu, c.item ? c.item : fontItem)), 0);
        WETextStyle expected = original;
        c.expect(expected);
        EXPECT_TRUE(SameStyle(StyleAt(0), expected));
        EXPECT_TRUE(SameStyle(StyleAt(last), expected));
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        EXPECT_EQ(start, 3) << "the caret goes back where it was";
        EXPECT_EQ(end, 3);
        const TextFormatBlock now = GetPref(gThePreferences, kPrefPrompterFormat);
        EXPECT_EQ(now.font, expected.font);
        EXPECT_EQ(now.size, expected.size);
        EXPECT_EQ(now.face, expected.face);
        EXPECT_TRUE(now.textColor == expected.color);
        EXPECT_TRUE(gPrefsChanged);
        EXPECT_FALSE(gLiveDocument.changed) << "a plain script keeps no format of its own: nothing to save";
        ASSERT_EQ(WEUndo(ScrollWEHandle), noErr);
        EXPECT_TRUE(SameStyle(StyleAt(0), original)) << "undone";
        EXPECT_TRUE(SameStyle(StyleAt(last), original)) << "undone";
        // The stored format follows the text again for the next case.
        TextFormatBlock back = now;
        // The undo has restored the text but not the stored format, and this copy was read after
        // the command. Only the four members the menus change are put back; the others, such as
        // the justification, stay as they are.
        back.font = original.font;
        back.size = original.size;
        back.face = original.face;
        back.textColor = original.color;
        SetPref(gLivePreferences, kPrefPrompterFormat, back);
    }
}

// While the script scrolls its selection is out of sight: the font, size, style and colour menus then
// change the whole styled script, its caret kept, and the show goes on; in edit mode only the selection
// changes.
TEST_F(FormatCommands, WhileTheScriptScrollsTheFormatMenusChangeTheWholeStyledScript) {
    StartOn(true);
    const SInt32 last = WEGetTextLength(ScrollWEHandle) - 1;
    SInt16 family = 0;
    const SInt16 fontItem = OtherFontItem(StyleAt(0).font, &family);
    ASSERT_GT(fontItem, 0) << "the font menu lists no other family";
    // The scroll must be running before the loop, because the mode decides how far a command
    // reaches: with the same caret at 3, edit mode would not touch the script's characters.
    StartScroll(kScrollOn);
    ASSERT_EQ(gShow.mode, kScrollOn);
    for (const FormatCase& c : Cases(family)) {
        SCOPED_TRACE(c.name);
        WESetSelection(3, 3, 0, ScrollWEHandle);
        // Read anew in each round, since nothing is undone here and the changes add up: after the
        // size 24 the larger case expects 25, and the smaller case expects 24 again.
        const WETextStyle before = StyleAt(0);
        ASSERT_EQ(DoCommand(MakeMenuCommand(c.menu, c.item ? c.item : fontItem)), 0);
        EXPECT_EQ(gShow.mode, kScrollOn) << "the scroll goes on";
        WETextStyle expected = before;
        c.expect(expected);
        EXPECT_TRUE(SameStyle(StyleAt(0), expected));
        EXPECT_TRUE(SameStyle(StyleAt(last), expected));
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        EXPECT_EQ(start, 3);
        EXPECT_EQ(end, 3);
    }
    StopScroll();
    WESetSelection(3, 3, 0, ScrollWEHandle);
    const WETextStyle before = StyleAt(0);
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSizeMenuID, 5)), 0);
    EXPECT_TRUE(SameStyle(StyleAt(0), before)) << "in edit mode the empty selection alone takes the size";
}

// A long script scrolled to its end and made smaller as a whole (Select All, a smaller size) shows its last
// lines: it is not left scrolled past its new end with nothing in the window.
TEST_F(FormatCommands, ASmallerSizeKeepsTheEndOfAScriptScrolledThereInSight) {
    std::string script;
    for (int line = 1; line <= 80; ++line)
        script += "Line " + std::to_string(line) + " of the news\n";
    StartOn(true, script);
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSizeMenuID, 10)), 0) << "74";
    // The order matters: the script is first made large so that 80 lines reach far beyond the
    // window, and then scrolled to its end. GetCurrentScrollPos refreshes gScrollCurrentPos, which
    // grows more negative further down.
    ScrollScrollToEnd(0);
    GetCurrentScrollPos();
    ASSERT_LT(gScrollCurrentPos, -1000) << "scrolled well down";
    WESetSelection(0, WEGetTextLength(ScrollWEHandle), 0, ScrollWEHandle);
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSizeMenuID, 1)), 0) << "9";
    EXPECT_EQ(StyleAt(0).size, 9);
    SInt32 first = 0, last = 0, firstOffset = 0, lastOffset = 0;
    ASSERT_EQ(WEFindVisibleLines(ScrollWEHandle, &first, &last, &firstOffset, &lastOffset), noErr);
    // Lines count from 0, and 2 is taken off the count because the script ends with a line break.
    // The first visible line must lie before that point and the last at or behind it, so the
    // window shows text up to the end.
    EXPECT_LT(first, WECountLines(ScrollWEHandle) - 2) << "lines in sight, not the bare end";
    EXPECT_GE(last, WECountLines(ScrollWEHandle) - 2) << "its last lines in sight";
}

TEST_F(FormatCommands, PlainClearsTheFourFacesAndSizesStopAtTheirLimits) {
    StartOn(true);
    WESetSelection(0, 10, 0, ScrollWEHandle);
    // Starting from plain gives a known state in the four lowest face bits, whatever the default
    // style was, so the four commands after it only switch faces on.
    ASSERT_EQ(DoCommand(MakeMenuCommand(kStyleMenuID, kPlainTextItem)), 0);
    ASSERT_EQ(StyleAt(0).face & 15, 0);
    for (SInt16 item : {kBoldItem, kItalicItem, kUnderlineItem, kCondensedItem})
        ASSERT_EQ(DoCommand(MakeMenuCommand(kStyleMenuID, item)), 0);
    EXPECT_EQ(StyleAt(0).face, kFaceBold | kFaceItalic | kFaceUnderline | kFaceCondensed);
    ASSERT_EQ(DoCommand(MakeMenuCommand(kStyleMenuID, kPlainTextItem)), 0);
    // The mask 15 covers bold, italic and underline but not condensed, so of the four faces just
    // set only condensed remains.
    EXPECT_EQ(StyleAt(0).face, kFaceCondensed) << "plain leaves the faces beyond strike-out";

    // Item 0 sets the size from gGlobalSize, which brings the text to 2 directly. The smaller
    // command would then give 1, but must leave it at 2.
    gGlobalSize = 2;
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSizeMenuID, 0)), 0);
    EXPECT_EQ(StyleAt(0).size, 2);
    ASSERT_EQ(DoCommand(MakeMenuCommand(kSizeMenuID, kSmallerItem)), 0);
    EXPECT_EQ(StyleAt(0).size, 2) << "never below 2 points";
}

TEST_F(FormatCommands, JustificationIsStoredAndTheColourListCyclesBack) {
    StartOn(false);
    const struct {
        SInt16 item;
        SInt16 justification;
    } cases[] = {{kCentreJustificationItem, kJustifyCentre}, {0, kJustifyCentre},
                 {kRightJustificationItem, kJustifyRight},   {kFullJustificationItem, kJustifyFull},
                 {kLeftJustificationItem, kJustifyLeft},     {kDefaultJustificationItem, kJustifyDefault}};
    for (const auto& c : cases) {
        ASSERT_EQ(DoCommand(MakeMenuCommand(kJustificationMenuID, c.item)), 0);
        EXPECT_EQ(GetPref(gThePreferences, kPrefPrompterFormat).justification, c.justification) << c.item;
        EXPECT_EQ(WEGetAlignment(ScrollWEHandle), c.justification) << c.item;
    }

    MenuRef colors = MenuResToMenuRef(kColorMenuID);
    const UInt16 items = CountMenuItems(colors);
    const SInt32 list = GetPref(gThePreferences, kPrefColorListLength);
    // Repeating the command three times comes back to where it began, so both the stored list
    // length and the number of menu items must equal those read before.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(DoCommand(MakeMenuCommand(kColorMenuID, kColorListItem)), 0);
    EXPECT_EQ(GetPref(gThePreferences, kPrefColorListLength), list);
    EXPECT_EQ(CountMenuItems(colors), items);
}

TEST_F(FormatCommands, OtherSizeAndOtherColourAskAndChangeTheSelectionAsOneStep) {
    StartOn(true);
    const WETextStyle original = StyleAt(0);
    const RGBColor teal{0, 0x8000, 0x8000};
    const struct {
        const char* name;
        SInt16 menu, item;
        // This member also picks the kind of dialog: with a text the size dialog is played, and
        // with null the colour picker's answer is prepared.
        const char* typedSize; // the size dialog's answer (null: the colour picker's)
        SInt16 button;
        bool changes;
        std::function<void(WETextStyle&)> expect;
    } cases[] = {
        {"size 30", kSizeMenuID, kOtherSizeItem, "30", 1, true, [](WETextStyle& s) { s.size = 30; }},
        {"size cancelled", kSizeMenuID, kOtherSizeItem, "30", 2, false, nullptr},
        {"size 0", kSizeMenuID, kOtherSizeItem, "0", 1, false, nullptr},
        {"teal", kColorMenuID, kOtherColorItem, nullptr, 1, true, [=](WETextStyle& s) { s.color = teal; }},
        {"colour cancelled", kColorMenuID, kOtherColorItem, nullptr, 2, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WESetSelection(5, 12, 0, ScrollWEHandle);
        // Stays empty for the colour cases, whose answer is left with AnswerNextColorPicker
        // instead; a null colour there means cancel. The step holds c by reference, which is good
        // for this round of the loop, the only time it is played.
        std::vector<DialogPlayer::Step> steps;
        if (c.typedSize)
            steps.push_back([&c](DialogPtr d) {
                TypeInto(d, 4, c.typedSize);
                PressDialogItem(d, c.button);
                return true;
            });
        else
            AnswerNextColorPicker(c.button == 1 ? &teal : nullptr);
        // The player has to exist before the command, because DoCommand opens the dialog and does
        // not return until it has been answered.
        DialogPlayer player(steps);
        ASSERT_EQ(DoCommand(MakeMenuCommand(c.menu, c.item)), 0);
        WETextStyle expected = original;
        // Cases that change nothing have no function, so the expected style stays the original.
        // That covers cancelling, and also a size of 0 confirmed with the first button.
        if (c.expect) c.expect(expected);
        EXPECT_TRUE(SameStyle(StyleAt(5), expected));
        EXPECT_TRUE(SameStyle(StyleAt(11), expected));
        EXPECT_TRUE(SameStyle(StyleAt(12), original)) << "after the selection";
        // Nothing was done in these cases, so an undo here would have no step of this command to
        // take back.
        if (!c.changes) continue;
        ASSERT_EQ(WEUndo(ScrollWEHandle), noErr);
        EXPECT_TRUE(SameStyle(StyleAt(5), original)) << "undone";
    }
}

// A macro's find-style markers in place of a window: the font menu's family goes to the search's style,
// the item itself to the include flags, and the script keeps its font.
TEST_F(FormatCommands, TheFindStyleMarkersTakeTheFontInsteadOfTheScript) {
    StartOn(false);
    const WETextStyle before = StyleAt(0);
    SInt16 family = -1;
    const SInt16 item = OtherFontItem(before.font, &family);
    ASSERT_GT(item, 0);
    // Both parts of the search's style are emptied first, so the values found at the end can only
    // come from the two commands.
    gFindSpec = WETextStyle{};
    std::fill(std::begin(gIncludeSpec), std::end(gIncludeSpec), UInt8(0));
    // The same menu item is sent twice. Marker 5 puts its family into gFindSpec.font, and marker 6
    // sets the first include flag. The results are checked with EXPECT, so the marker is set back
    // to 0 even after a failure.
    gForceCommandFromMacro = 5;
    EXPECT_EQ(DoCommand(MakeMenuCommand(kFontMenuID, item)), 0);
    gForceCommandFromMacro = 6;
    EXPECT_EQ(DoCommand(MakeMenuCommand(kFontMenuID, item)), 0);
    gForceCommandFromMacro = 0;
    EXPECT_EQ(gFindSpec.font, family);
    EXPECT_EQ(gIncludeSpec[0], 1);
    EXPECT_TRUE(SameStyle(StyleAt(0), before));
    EXPECT_FALSE(gLiveDocument.changed);
}

} // namespace
