// The Bookmarks menu keeps one item per bookmark slot: the slot's name or the text at it, an empty slot's
// label, the digit keys on the first ten, and the option and control titles for removing and naming.
#include "program_fixture.h"
#include "support/menu_texts.h"

#include "platform/menus.h"
#include "platform/pstring.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> ItemTexts() {
    return MenuItemTexts(GetMenuHandle(kBookmarksMenuID));
}

TEST_F(ProgramTest, TheBookmarksMenuHasAnItemPerSlot) {
    Start();
    UseScript("Alpha beta gamma delta epsilon zeta eta theta iota kappa lambda");
    CleanUpBookmarkList(1);
    EXPECT_TRUE(ItemTexts().empty()) << "no slots, no items";

    // The text at a slot ends after a whole word, with an ellipsis, where the script goes on.
    SetBookmark(2, 6, 0);
    EXPECT_EQ(ItemTexts(),
              (std::vector<std::string>{"(empty slot)", "(empty slot)", "beta gamma delta\xC9"}));
    Str255 name;
    SetPString(name, "Middle");
    SetBookmarkName(2, name);
    SetBookmarkMenuItem(6, 3, 0);
    EXPECT_EQ(ItemTexts().back(), "Middle");

    // Held modifiers retitle the item for what choosing it will do, and never grow the menu.
    SetBookmarkMenuItem(6, 3, optionKey);
    EXPECT_EQ(ItemTexts().back(), "Remove Middle");
    SetBookmarkMenuItem(6, 3, controlKey);
    EXPECT_EQ(ItemTexts().back(), "Name from Selection: Middle");
    SetBookmarkMenuItem(6, 5, optionKey);
    EXPECT_EQ(ItemTexts().size(), 3u);

    // Emptying the last slot drops the empty slots before it too.
    UnsetBookmark(2);
    EXPECT_TRUE(ItemTexts().empty());

    for (SInt32 i = 0; i < 12; ++i)
        SetBookmark(-1, i * 4, 0);
    MenuRef menu = GetMenuHandle(kBookmarksMenuID);
    ASSERT_EQ(CountMenuItems(menu), 12);
    const std::string keys = "1234567890";
    for (UInt16 item = 1; item <= 10; ++item)
        EXPECT_EQ(GetItemCmd(menu, item), UInt8(keys[item - 1])) << "item " << item;
    EXPECT_EQ(GetItemCmd(menu, 11), 0);

    // Cleaning up removes the empty slots' items and gives the keys to the items that are left.
    UnsetBookmark(0);
    UnsetBookmark(5);
    CleanUpBookmarkList(0);
    ASSERT_EQ(CountMenuItems(menu), 10);
    EXPECT_EQ(ItemTexts()[0], "a beta gamma delta\xC9");
    EXPECT_EQ(GetItemCmd(menu, 10), UInt8('0'));
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
