// A shape's outline drawn into a rectangle: down the left side, up the right, closed across the top.
#include "effects/shape_blocks.h"
#include "prefs/shape_definitions.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

namespace {

TEST(ShapeOutline, TheFullWidthShapeFramesItsRectangleInBlue) {
    TestWorld world(40, 30);
    ASSERT_TRUE(world.get());
    const std::vector<UInt8> spec = SpecOf({{0, 0, 100, 0}, {0, 100, 100, 100}});
    const Rect rect{5, 10, 25, 30};
    DrawShape(spec.data(), &rect, 409);
    // The outline runs along the left edge, the bottom, the right edge and back across the top.
    EXPECT_EQ(world.At(10, 15), kBluePixel);
    EXPECT_EQ(world.At(20, 25), kBluePixel);
    EXPECT_EQ(world.At(30, 15), kBluePixel);
    EXPECT_EQ(world.At(20, 5), kBluePixel);
    EXPECT_EQ(world.At(20, 15), kWhitePixel);
    EXPECT_EQ(world.At(2, 2), kWhitePixel);
}

} // namespace
