// The window pop-ups, a window's own list, the damage bar, the shared button pictures and the dial's
// sample style.
#include "controls/custom_controls.h"

#include "platform/pstring.h"
#include "platform/resources.h"
#include "session/session_globals.h"
#include "support/port_pixels.h"
#include "textengine/text_effect_globals.h"

#include <gtest/gtest.h>

namespace {

// Checks the pop-up, list, damage bar and dial style helpers by what they return and what they
// leave in variables, pixels or globals. The fixture makes a window and a three-item menu with ID
// 3400 for the pop-up and list tests, while the drawing and style tests work in a TestWorld of
// their own. No menu waits for a hand: AnswerNextPopUpMenu sets the item that the next pop-up
// returns, so it has to come before each tracking call.
class CustomPopups : public ::testing::Test {
  protected:
    void SetUp() override {
        const Rect bounds{100, 100, 300, 400};
        window = NewCWindow(nullptr, &bounds, nullptr, true, 0, kFirstWindowOfClass, false, 0);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(CreateNewMenu(3400, 0, &menu), noErr);
        for (const char* name : {"Left", "Centre", "Right"}) {
            Str255 text;
            SetPString(text, name);
            AppendMenuItemText(menu, text);
        }
    }
    void TearDown() override {
        DisposeMenu(menu);
        DisposeWindow(window);
    }
    WindowPtr window = nullptr;
    MenuRef menu = nullptr;
};

TEST_F(CustomPopups, AWindowPopupStoresANewChoiceAndAnswersItsMenu) {
    const Rect box{10, 10, 30, 120};
    SInt16 item = 1;
    struct Case {
        MenuItemIndex answer;
        SInt16 result, item;
    } cases[] = {{3, 3400, 3}, {3, 3400, 3}, {0, 0, 3}, {2, 3400, 2}};
    // The cases share item and run in order. Choosing 3 a second time still answers 3400, and an
    // answer of 0, no choice, returns 0 and leaves item at 3.
    for (const Case& c : cases) {
        AnswerNextPopUpMenu(c.answer);
        EXPECT_EQ(TrackWindowPopup(window, &box, 3400, &item, menu), c.result) << c.answer;
        EXPECT_EQ(item, c.item);
    }
    EXPECT_EQ(GetItemMark(menu, 2), 0) << "the mark shows only while the menu is up";
    SInt16 chosenMenu = 0;
    AnswerNextPopUpMenu(1);
    EXPECT_EQ(TrackWindowPopupWithSub(window, &box, 3400, 3401, &item, &chosenMenu, menu, nullptr), 3400);
    EXPECT_EQ(item, 1);
    EXPECT_EQ(chosenMenu, 3400);
    EXPECT_EQ(GetMenuHandle(3401), nullptr) << "no submenu left behind";
}

TEST_F(CustomPopups, AWindowsOwnListHasOneColumnAndRoomForItsBar) {
    const Rect view{20, 20, 120, 220};
    ListHandle list = NewWinList(&view, window);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(LCountRows(list), 0);
    EXPECT_EQ(LCountColumns(list), 1);
    // The view is 200 pixels wide, from 20 to 220. The bar takes 15 of them, which leaves a right
    // edge of 205 and a cell 185 wide.
    EXPECT_EQ(LGetView(list).right, 205);
    EXPECT_EQ(LGetCellSize(list).h, 185);
    LDispose(list);
    EXPECT_EQ(NewWinList(&view, nullptr), nullptr);
}

TEST_F(CustomPopups, TheDamageBarIsLitFromAboveOverItsLength) {
    TestWorld world(40, 10);
    const Rect r{0, 0, 10, 24};
    // The bar covers 10 of the rectangle's 24 columns, so column 2 samples its bands, column 15
    // the background and column 30 the untouched world.
    DrawDamageRect(&r, 10, 0);
    EXPECT_EQ((world.At(2, 0) >> 16) & 0xFF, 0xD3u) << "red direct light";
    const UInt32 direct = world.At(2, 0), ambient = world.At(2, 3), shade = world.At(2, 5);
    EXPECT_NE(direct, ambient);
    EXPECT_NE(ambient, shade);
    EXPECT_EQ((ambient >> 16) & 0xFF, 0xB4u) << "red ambient";
    EXPECT_EQ((world.At(15, 2) >> 16) & 0xFF, 0x2Cu) << "past the bar: the dark background";
    EXPECT_EQ((world.At(2, 8) >> 16) & 0xFF, 0x2Cu) << "below the bar too";
    EXPECT_EQ(world.At(30, 2), kWhitePixel) << "outside the rect nothing";
    // The second colour is green, so the check reads bits 8 to 15 of the pixel instead of the red
    // in bits 16 to 23.
    DrawDamageRect(&r, 24, 1);
    EXPECT_EQ((world.At(2, 3) >> 8) & 0xFF, 0x74u) << "green ambient";
}

TEST_F(CustomPopups, TheDialsSampleStyleIsPutBackAsItWas) {
    const float blur = gDropBlur;
    const Fixed width = gDropWidth, height = gDropHeight;
    // The blur must not be 0 here, or neither the change to 0 nor the way back to 3 would show.
    gDropBlur = 3;
    TestWorld world(10, 10);
    SetRestoreStyleForRadial(0x00050000, -0x00020000, true);
    EXPECT_EQ(gDropBlur, 0);
    EXPECT_EQ(gDropWidth, 0x00050000);
    EXPECT_EQ(gDropHeight, -0x00020000);
    SetRestoreStyleForRadial(0, 0, false);
    EXPECT_EQ(gDropBlur, 3);
    // These globals outlive the test, so their earlier values go back for whatever runs next.
    gDropBlur = blur;
    gDropWidth = width;
    gDropHeight = height;
}

} // namespace
