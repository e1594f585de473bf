// Dialog item helpers: numbers in edit items, radio groups, scroll bar stepping, pop-up boxes and lists.
#include "dialog_fixture.h"
#include "foundation/dialog_items.h"
#include "foundation/list_items.h"
#include "foundation/popup_items.h"
#include "foundation/scroll_items.h"
#include "platform/interface_font.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

namespace {

// Item numbers follow this order from 1: the edit field is 3, the radio buttons 4 to 6, the scroll
// bar 7 and the pop-up box 8. The scroll bar's text is the resource ID 0x0080, or 128, in two
// bytes; its length is given because the leading zero byte would otherwise end the string.
std::vector<FixtureItem> HelperItems() {
    return {
        {ctrlItem + btnCtrl, {200, 300, 220, 380}, "OK"},
        {ctrlItem + btnCtrl, {200, 200, 220, 280}, "Cancel"},
        {editText, {10, 10, 30, 120}, ""},
        {ctrlItem + radCtrl, {40, 10, 60, 120}, "One"},
        {ctrlItem + radCtrl, {60, 10, 80, 120}, "Two"},
        {ctrlItem + radCtrl, {80, 10, 100, 120}, "Three"},
        {ctrlItem + resCtrl, {10, 200, 120, 216}, std::string("\x00\x80", 2)}, // a scroll bar
        {userItem, {130, 10, 150, 160}, ""},                                   // a pop-up box
    };
}

struct ScrollCase {
    SInt16 value, maximum;
    SInt32 pageStep;
    SInt16 part, expected;
};

// An arrow moves by 2 and a page by pageStep, and the result is then held between 0 and the
// maximum: 10 - 30 gives 0, 90 + 30 gives 100, 99 + 2 gives 100. With a maximum of -20 the two
// limits conflict and 0 wins. The thumb and part 0 leave the value alone.
TEST(ScrollParts, StepByArrowAndPageWithinZeroAndTheMaximum) {
    const ScrollCase cases[] = {
        {10, 100, 30, kScrollUpPart, 8},
        {10, 100, 30, kScrollDownPart, 12},
        {10, 100, 30, kScrollPageUpPart, 0},
        {10, 100, 30, kScrollPageDownPart, 40},
        {90, 100, 30, kScrollPageDownPart, 100},
        {99, 100, 30, kScrollDownPart, 100},
        {1, 100, 30, kScrollUpPart, 0},
        {10, 100, 0, kScrollPageDownPart, 10},
        {10, 100, 0, kScrollPageUpPart, 10},
        {10, 100, 30, kScrollThumbPart, 10},
        {10, 100, 30, 0, 10},
        {5, -20, 30, kScrollDownPart, 0}, // never below 0
    };
    for (const ScrollCase& c : cases)
        EXPECT_EQ(ScrollPartValue(c.value, c.maximum, c.pageStep, c.part), c.expected)
            << "value " << c.value << " part " << c.part << " step " << c.pageStep;
}

class DialogItemHelpers : public DialogFixture {};

TEST_F(DialogItemHelpers, NumbersRadioGroupsAndTextLimits) {
    ASSERT_NE(OpenDialog(HelperItems()), nullptr);
    const SInt32 values[] = {0, 42, -32767, 2147483647, -2147483647};
    for (SInt32 v : values) {
        IntSetDlgEditValue(dialog, 3, v);
        SInt32 back = 0;
        IntGetDlgEditValue(dialog, 3, &back);
        EXPECT_EQ(back, v);
    }

    // The choice counts from 1 within the group: item 6 in a group that starts at item 4 gives 6 -
    // 4 + 1 = 3. Item 4 is switched on first so that its going off can be seen.
    SInt16 choice = 1;
    SetDialogItemValue(dialog, 4, 1);
    DoRadio(dialog, 4, 6, &choice);
    EXPECT_EQ(choice, 3);
    EXPECT_EQ(GetDialogItemValue(dialog, 4), 0);
    EXPECT_EQ(GetDialogItemValue(dialog, 6), 1);

    Str255 text;
    SetPString(text, "abcdefgh");
    SetDText(dialog, 3, text, false);
    LimitTELength(dialog, 3, 8); // not longer: unchanged
    GetDText(dialog, 3, text);
    EXPECT_EQ(PStringView(text), "abcdefgh");
    LimitTELength(dialog, 3, 5);
    GetDText(dialog, 3, text);
    EXPECT_EQ(PStringView(text), "abcde");
}

TEST_F(DialogItemHelpers, ScrollBarItemsKeepTheirPageStepAndGoInactiveWithoutARange) {
    ASSERT_NE(OpenDialog(HelperItems()), nullptr);
    // The arguments after the item are value, minimum, maximum and page step, so one page down
    // gives 10 + 25 = 35. Paging up then goes 35, 10, 0 and stays there for the remaining clicks,
    // since stepping stops at 0 whatever the minimum.
    SetScrollItem(dialog, 7, 10, -50, 100, 25);
    EXPECT_EQ(GetDialogItemHilite(dialog, 7), 0);
    DoScrollPart(dialog, 7, kScrollPageDownPart);
    EXPECT_EQ(GetControl(dialog, 7), 35);
    for (int i = 0; i < 5; ++i)
        DoScrollPart(dialog, 7, kScrollPageUpPart);
    EXPECT_EQ(GetControl(dialog, 7), 0) << "the negative minimum is not reached";
    SInt16 kept = -1;
    DoScrollItem(dialog, 7, &kept);
    EXPECT_EQ(kept, 0);
    // Minimum and maximum are equal here, which leaves nothing to scroll; a highlight of 255 marks
    // a control as inactive.
    SetScrollItem(dialog, 7, 0, 0, 0, 25);
    EXPECT_EQ(GetDialogItemHilite(dialog, 7), 255);
}

TEST_F(DialogItemHelpers, PopUpChoiceChangesOnlyForAnotherEnabledItem) {
    ASSERT_NE(OpenDialog(HelperItems()), nullptr);
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(300, 0, &menu), noErr);
    for (const char* name : {"Slow", "Medium", "Fast"}) {
        Str255 s;
        SetPString(s, name);
        AppendMenuItemText(menu, s);
    }
    DisableMenuItem(menu, 3);
    struct Case {
        MenuItemIndex answer;
        SInt16 expected;
    };
    // The choice carries over from case to case: 2 is taken, then the same 2 again, no choice (0),
    // the disabled item 3 and the absent item 9 leave it at 2, and 1 is taken at the end.
    const Case cases[] = {{2, 2}, {2, 2}, {0, 2}, {3, 2}, {9, 2}, {1, 1}};
    SInt16 choice = 1;
    for (const Case& c : cases) {
        AnswerNextPopUpMenu(c.answer);
        DoPopup(dialog, 8, 300, &choice, menu);
        EXPECT_EQ(choice, c.expected) << "answer " << c.answer;
        EXPECT_FALSE(GetItemMark(menu, 1) || GetItemMark(menu, 2)) << "the check mark goes after tracking";
    }
    EXPECT_FALSE(gDontInterruptPopup);
    AnswerNextPopUpMenu(2);
    const Rect box = GetDRect(dialog, 8);
    TrackPopup(dialog, &box, 300, &choice, nullptr);
    EXPECT_EQ(choice, 1) << "no menu: nothing";
    // Replaces the 2 queued for the call without a menu, which could otherwise answer a later
    // pop-up.
    AnswerNextPopUpMenu(0);
    DisposeMenu(menu);
}

TEST(PopUpBoxes, AMissingMenuStillDrawsTheFramedBoxAndShadow) {
    TestWorld world(40, 30);
    // Rect lists top, left, bottom, right, while At takes the horizontal position first. Right and
    // bottom lie just outside the box, so its last column is 34 and its last row 24, where the
    // shadow is looked for.
    const Rect box{5, 5, 25, 35};
    UpdatePopup(&box, 32000, 1, nullptr);     // no such menu
    EXPECT_EQ(world.At(5, 5), kBlackPixel);   // frame, top-left
    EXPECT_EQ(world.At(34, 10), kBlackPixel); // shadow at the right
    EXPECT_EQ(world.At(20, 24), kBlackPixel); // shadow at the bottom
    EXPECT_EQ(world.At(20, 15), kWhitePixel); // nothing inside
}

// A choice wider than its box stays on the box's one line, cut short, instead of wrapping out of it.
TEST(PopUpBoxes, AChoiceWiderThanTheBoxStaysOnItsLine) {
    TestWorld world(120, 60);
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(32001, 0, &menu), noErr);
    Str255 text;
    SetPString(text, "Prompter window with a much longer name");
    AppendMenuItemText(menu, text);
    const Rect box{5, 5, 45, 93}; // room for a second line, were the text wrapped
    UpdatePopup(&box, 32001, 1, menu);
    // The rows of the box that hold ink of the text (between the frame's sides).
    std::string rows;
    // Character i of the string stands for pixel row 6 + i. The ranges stay inside the frame and
    // shadow, whose ink would otherwise pass for text.
    for (SInt16 v = 6; v < 43; ++v) {
        bool ink = false;
        for (SInt16 h = 18; h < 90; ++h)
            ink = ink || world.At(h, v) != kWhitePixel;
        rows += ink ? '#' : '.';
    }
    FontInfo info;
    GetFontInfo(&info);
    const size_t line = size_t(info.ascent + info.descent + info.leading);
    EXPECT_NE(rows.find('#'), std::string::npos) << "the choice's text is drawn";
    // Searching from line + 1 allows the text one line's height and a row to spare; ink found
    // below that would be a wrapped second line.
    EXPECT_EQ(rows.find('#', line + 1), std::string::npos) << "one line of text only: " << rows;
    DisposeMenu(menu);
}

TEST(ListItems, RowsChoicesAndRemoval) {
    TestWorld world(200, 120);
    const Rect r{10, 10, 110, 190};
    ListHandle list = NewV1List(0, &r, world.get(), nullptr);
    ASSERT_NE(list, nullptr);
    // The scroll bar takes 15 from the right: 190 - 15 = 175.
    EXPECT_EQ(LGetView(list).right, 175) << "room for the scroll bar";
    // Rows count from 0, so -1 stands for no choice; starting at 7 shows that the call writes it.
    SInt16 row = 7;
    EXPECT_FALSE(GetListChoice(&row, list));
    EXPECT_EQ(row, -1);
    for (const char* name : {"alpha", "beta", "gamma"}) {
        Str255 s;
        SetPString(s, name);
        AddToList(s, list);
    }
    Str255 cell;
    GetListRow(cell, 2, list);
    EXPECT_EQ(PStringView(cell), "gamma");
    GetListRow(cell, 9, list);
    EXPECT_EQ(cell[0], 0) << "no such row reads empty";
    SetListChoice(1, list);
    EXPECT_TRUE(GetListChoice(&row, list));
    EXPECT_EQ(row, 1);
    RemoveFromList(0, list);
    EXPECT_EQ(LCountRows(list), 2);
    EXPECT_TRUE(GetListChoice(&row, list));
    EXPECT_EQ(row, 0) << "the chosen row moves up with its text";
    GetListRow(cell, row, list);
    EXPECT_EQ(PStringView(cell), "beta");
    LDispose(list);
}

// A row wider than its list is shortened after a whole word, with an ellipsis, and stays clear of the
// list's right edge, instead of running on to the edge and being cut off there mid-word.
TEST(ListItems, ARowWiderThanTheListEndsAfterAWholeWord) {
    TestWorld world(200, 60);
    const Rect r{10, 10, 40, 130};
    ListHandle list = NewV1List(0, &r, world.get(), nullptr);
    ASSERT_NE(list, nullptr);
    Str255 s;
    SetPString(s, "mmmm mmmm mmmm mmmm mmmm mmmm mmmm mmmm mmmm mmmm");
    AddToList(s, list);
    DrawList(list, nullptr);
    const Rect view = LGetView(list);
    FontInfo info;
    GetFontInfo(&info);
    const SInt16 top = view.top, bottom = SInt16(view.top + info.ascent + info.descent);
    // Left is included and right is not, so the last check below looks at the view's last three
    // columns.
    auto inked = [&](SInt16 left, SInt16 right) {
        for (SInt16 v = top; v < bottom; ++v)
            for (SInt16 h = left; h < right; ++h)
                if (world.At(h, v) != kWhitePixel) return true;
        return false;
    };
    EXPECT_TRUE(inked(view.left, SInt16(view.left + 40))) << "the row's first words are drawn";
    EXPECT_FALSE(inked(SInt16(view.right - 3), view.right)) << "nothing drawn up to the list's edge";
    LDispose(list);
}

// Calls are counted and the outermost one saves the port's text state. The inner style's font 0 is
// therefore ignored and 20 stays; the first restore takes the depth from 2 to 1 and keeps size 10,
// the second reaches 0 and brings back 21, 14 and 1.
TEST(ListItems, NestedFontCallsSaveAndRestoreTheTextStateOnce) {
    TestWorld world(20, 20);
    TextFont(21);
    TextSize(14);
    TextFace(1);
    const TextStyle outer{20, 2, 10, {}};
    const TextStyle inner{0, 4, 12, {}};
    SetListFont(world.get(), &outer);
    SetListFont(world.get(), &inner); // nested: changes nothing
    EXPECT_EQ(ListFontDepth(), 2);
    EXPECT_EQ(GetPortTextFont(world.get()), 20);
    RestoreFont();
    EXPECT_EQ(GetPortTextSize(world.get()), 10) << "the inner restore keeps the outer style";
    RestoreFont();
    EXPECT_EQ(ListFontDepth(), 0);
    EXPECT_EQ(GetPortTextFont(world.get()), 21);
    EXPECT_EQ(GetPortTextSize(world.get()), 14);
    EXPECT_EQ(GetPortTextFace(world.get()), 1);
    SetListFont(world.get(), nullptr); // no style: the interface font, as the tool windows' items
    EXPECT_EQ(GetPortTextFont(world.get()), kInterfaceFont);
    EXPECT_EQ(GetPortTextSize(world.get()), kInterfaceTextSize);
    // Pairs with the call above, so the depth ends at 0 again; a call left open would make the
    // next SetListFont a nested one that changes nothing.
    RestoreFont();
}

} // namespace
