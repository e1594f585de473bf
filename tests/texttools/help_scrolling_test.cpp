// Scrolling the help window: the text stops at its start and end, a text that fits stays put, a tall text's
// bar stays within 16 bits, the wheel, the bar's arrows and track, a resize, a new size or face of the text
// with its top line kept, and the window's pop-up items.
#include "texttools/help_window.h"

#include "foundation/scroll_bar_parts.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "shell/context_popups.h"
#include "textengine/text_engine.h"
#include "texttools/help_window_state.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Line " + std::to_string(i) + "\r";
    return text;
}

class HelpScrolling : public ::testing::Test {
  protected:
    void SetUp() override {
        program = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        ASSERT_GT(program, 0);
        ASSERT_TRUE(OpenHelpWindow());
    }
    void TearDown() override {
        CloseHelpWindow(0);
        if (program > 0) CloseResFile(program);
    }
    // The bottom of the line holding the offset, in the window's coordinates.
    static SInt32 LineBottom(SInt32 offset) {
        LongPoint point;
        SInt16 height = 0;
        WEGetPoint(offset, 0, &point, &height, HelpWEHandle);
        return point.v + height;
    }
    ResFileRefNum program = -1;
};

TEST_F(HelpScrolling, TheTextStopsAtItsEndAndItsStart) {
    const std::string text = Lines(200);
    ASSERT_TRUE(AddHelpText(text, 3));
    ASSERT_GT(gHelpWindowState.extraHeight, 0);
    EXPECT_EQ(gHelpWindowState.currentPos, 0);

    HelpScrollThisMuch(-1000000);
    EXPECT_EQ(gHelpWindowState.currentPos, -gHelpWindowState.extraHeight);
    EXPECT_EQ(gHelpWindowState.vScroll.value, gHelpWindowState.vScroll.maximum);
    // The last line sits at the bottom of the text area, above the strip.
    EXPECT_LE(LineBottom(SInt32(text.size()) - 1), gHelpWindowState.textRect.bottom);
    EXPECT_GT(LineBottom(SInt32(text.size()) - 1),
              gHelpWindowState.textRect.bottom - gHelpWindowState.pixelSpace);

    HelpScrollThisMuch(1000000);
    EXPECT_EQ(gHelpWindowState.currentPos, 0);
    EXPECT_EQ(gHelpWindowState.vScroll.value, 0);
}

TEST_F(HelpScrolling, ATextThatFitsDoesNotMove) {
    ASSERT_TRUE(AddHelpText("Short\rtext", 3));
    EXPECT_LT(gHelpWindowState.extraHeight, 0);
    for (SInt32 pixels : {-50, 50}) {
        HelpScrollThisMuch(pixels);
        EXPECT_EQ(gHelpWindowState.currentPos, 0) << pixels;
    }
    EXPECT_EQ(gHelpWindowState.vScroll.maximum, 0);
}

TEST_F(HelpScrolling, ATallTextKeepsTheBarWithinSixteenBits) {
    ASSERT_TRUE(AddHelpText(Lines(5000), 3));
    ASSERT_GT(gHelpWindowState.extraHeight, 32767);
    EXPECT_GT(gHelpWindowState.vScroll.maximum, 0);
    EXPECT_LE(gHelpWindowState.vScroll.maximum, 32767);
    EXPECT_GT(gHelpWindowState.vScrollDivisor, 1.0);
    EXPECT_NEAR(gHelpWindowState.vScroll.maximum * gHelpWindowState.vScrollDivisor,
                gHelpWindowState.extraHeight, 1.0);
    // The thumb at the bottom of the bar shows the end of the text.
    VHelpScrollGlue(gHelpWindowState.vScroll.maximum, 0);
    GetCurrentHelpPos();
    EXPECT_NEAR(gHelpWindowState.currentPos, -gHelpWindowState.extraHeight, gHelpWindowState.vScrollDivisor);
}

TEST_F(HelpScrolling, TheWheelScrollsTheText) {
    ASSERT_TRUE(AddHelpText(Lines(200), 3));
    PostWheelEvent(gHelpWindowState.opened.window, Point{100, 100}, 0, -1, 0);
    ProcessPendingEvents();
    const SInt32 down = gHelpWindowState.currentPos;
    EXPECT_LT(down, 0);
    PostWheelEvent(gHelpWindowState.opened.window, Point{100, 100}, 0, 1, 0);
    ProcessPendingEvents();
    EXPECT_GT(gHelpWindowState.currentPos, down);
}

TEST_F(HelpScrolling, TheBarsArrowAndTrackStepTheText) {
    ASSERT_TRUE(AddHelpText(Lines(200), 3));
    const Rect bar = HelpScrollBarRect();
    const SInt16 h = SInt16(bar.left + 5);
    TrackHelpScrollBar(Point{SInt16(bar.bottom - 5), h}); // the down arrow
    const SInt32 arrow = gHelpWindowState.currentPos;
    EXPECT_LT(arrow, 0);
    EXPECT_GT(arrow, -gHelpWindowState.pageScrollSize);
    TrackHelpScrollBar(Point{SInt16(bar.bottom - kScrollBarWidth - 2), h}); // the track below the thumb
    EXPECT_LE(gHelpWindowState.currentPos,
              arrow - (gHelpWindowState.pageScrollSize - 2 * gHelpWindowState.vScrollDivisor));
    TrackHelpScrollBar(Point{SInt16(bar.top + 5), h}); // the up arrow
    EXPECT_GT(gHelpWindowState.currentPos, arrow - gHelpWindowState.pageScrollSize);
}

TEST_F(HelpScrolling, ALineBroughtToTheTopStaysThereAfterAResize) {
    std::string text = Lines(4000);
    ASSERT_GT(text.size(), 32767u);
    ASSERT_TRUE(AddHelpText(text, 3));
    const SInt32 offset = SInt32(text.find("Line 3500\r"));
    HelpScrollToCharacter(offset);
    EXPECT_EQ(GetHelpZeroPositionCharacter(), offset);
    NewHelpWindowSize(530, 350);
    EXPECT_EQ(GetHelpZeroPositionCharacter(), offset);
    EXPECT_LT(gHelpWindowState.currentPos, 0);
}

// A macro aiming the size at the help text: the text takes it and the line at the top stays there.
TEST_F(HelpScrolling, TheTopLineStaysAtTheTopWhenTheTextsSizeChanges) {
    const std::string text = Lines(400);
    ASSERT_TRUE(AddHelpText(text, 3));
    const SInt32 offset = SInt32(text.find("Line 300\r"));
    const struct {
        SInt16 menu, item;
        SInt16 size; // the size after it, 0 for a face
        UInt8 face;
    } changes[] = {
        {kSizeMenuID, 6, 36, 0},            // 36 points
        {kSizeMenuID, kSmallerItem, 35, 0}, // one smaller
    };
    for (const auto& c : changes) {
        HelpScrollToCharacter(offset);
        ASSERT_EQ(GetHelpZeroPositionCharacter(), offset);
        gForceCommandFromMacro = kHelpWindowReference;
        EXPECT_EQ(DoCommand(MakeMenuCommand(c.menu, c.item)), 0) << c.menu << "/" << c.item;
        gForceCommandFromMacro = 0;
        WERunInfo run{};
        WEGetRunInfo(offset, &run, HelpWEHandle);
        if (c.size) {
            EXPECT_EQ(run.style.style.size, c.size);
        }
        EXPECT_EQ(run.style.style.face & 1, c.face) << c.menu << "/" << c.item;
        EXPECT_EQ(GetHelpZeroPositionCharacter(), offset) << c.menu << "/" << c.item;
        EXPECT_LT(gHelpWindowState.currentPos, 0);
    }
}

// The pair keeps one place at a time: a second save before the restore, or a restore without a save,
// changes nothing.
TEST_F(HelpScrolling, ThePlaceIsSavedOnceAndRestoredOnce) {
    const std::string text = Lines(400);
    ASSERT_TRUE(AddHelpText(text, 3));
    const SInt32 offset = SInt32(text.find("Line 200\r"));
    HelpScrollToCharacter(offset);
    SaveHelpPositionandReset();
    EXPECT_EQ(GetHelpZeroPositionCharacter(), 0);
    HelpScrollToCharacter(SInt32(text.find("Line 100\r")));
    SaveHelpPositionandReset();
    RestoreHelpPosition();
    EXPECT_EQ(GetHelpZeroPositionCharacter(), offset);
    HelpScrollToCharacter(0);
    RestoreHelpPosition();
    EXPECT_EQ(GetHelpZeroPositionCharacter(), 0);
}

std::string ItemText(MenuRef menu, MenuItemIndex item) {
    Str255 text;
    GetMenuItemText(menu, item, text);
    return std::string(PStringView(text));
}

TEST_F(HelpScrolling, ThePopUpOffersWhatTheListingAllows) {
    struct Case {
        SInt16 showing;
        const char* extra; // the item before the transfer items, "" none
        SInt16 code;
    };
    for (const Case& c : {Case{0, "", 0}, Case{4, "Remove from the List", kPopupRemoveFromDictionary}}) {
        gSearchDictWindowState.showWhat = c.showing;
        MenuRef menu = BuildTextPopup(Point{20, 20}, gHelpWindowState.opened.window);
        ASSERT_TRUE(menu);
        const MenuItemIndex count = CountMenuItems(menu);
        EXPECT_EQ(ItemText(menu, count - 1), "Insert into the Script");
        EXPECT_EQ(gInTextPopup[count - 1], kPopupTransferIntoScript);
        EXPECT_EQ(ItemText(menu, count), "Copy to the Macro Editor");
        EXPECT_EQ(gInTextPopup[count], kPopupTransferToMacroEditor);
        if (c.code) {
            EXPECT_EQ(ItemText(menu, count - 2), c.extra);
            EXPECT_EQ(gInTextPopup[count - 2], c.code);
        } else {
            EXPECT_EQ(count, kPopupTextOwnItems + 2);
        }
    }
    gSearchDictWindowState.showWhat = 1;
    MenuRef menu = BuildTextPopup(Point{20, 20}, gHelpWindowState.opened.window);
    ASSERT_TRUE(menu);
    EXPECT_EQ(ItemText(menu, kPopupPaste), "Paste into the Word List");
}

} // namespace
