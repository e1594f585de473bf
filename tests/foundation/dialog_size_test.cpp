// The size a dialog resource gives a tool window, and the fallback when the resource cannot give one.
#include "foundation/dialog_size.h"

#include "app_resources.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogSize, BoundsGiveTheSizeAndUnusableResourcesTheFallback) {
    TempDir dir;
    const Point missing{11, 22};
    // Bounds top 10, left 20, bottom 110, right 320: 100 high, 300 wide.
    const std::vector<UInt8> bounds{0, 10, 0, 20, 0, 110, 1, 64};
    const ResFileRefNum file = OpenResourceFileWith(
        dir.File("dialogs.res"), {{FourCC("DLOG"), 3001, bounds},
                                  {FourCC("DLOG"), 3002, {0, 10, 0, 20, 0, 110}},         // too short
                                  {FourCC("DLOG"), 3003, {0, 10, 0, 20, 0, 10, 1, 64}}}); // no height
    ASSERT_GT(file, 0);
    struct Case {
        ResID id;
        SInt16 height, width;
    } cases[] = {{3001, 100, 300}, {3002, 11, 22}, {3003, 11, 22}, {3004, 11, 22}};
    for (const Case& c : cases) {
        const Point size = DialogResourceSize(c.id, missing);
        EXPECT_EQ(size.v, c.height) << c.id;
        EXPECT_EQ(size.h, c.width) << c.id;
    }
    CloseResFile(file);
}

} // namespace
