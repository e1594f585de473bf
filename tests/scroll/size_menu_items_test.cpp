// The Size menu item of a size.
#include "foundation/size_menu_items.h"

#include <gtest/gtest.h>

namespace {

// Checks that each listed size gives the number of its place, from 9 as item 1 to 74 as item 10,
// and unlisted sizes give 0.
TEST(SizeMenuChoice, TheMenuSizesGiveTheirItemsAndOthersNone) {
    const SInt16 listed[] = {9, 10, 12, 18, 24, 36, 48, 50, 62, 74};
    for (SInt16 item = 1; item <= 10; ++item)
        EXPECT_EQ(TextSizetoSizeMenuChoice(listed[item - 1]), item) << listed[item - 1];
    for (SInt16 size : {0, 1, 11, 13, 72, 75, 32767, -12})
        EXPECT_EQ(TextSizetoSizeMenuChoice(size), 0) << size;
}

} // namespace
