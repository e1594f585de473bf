// Reading a screen pixel where the display cannot be grabbed (the offscreen test platform) or off the
// screen says so and writes nothing.
#include "platform/screen_pixel.h"

#include <gtest/gtest.h>

TEST(ScreenPixel, ARefusedOrOffScreenReadWritesNothing) {
    for (const auto& [h, v] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{100000, 5}, std::pair{0, 0}}) {
        UInt16 red = 7, green = 7, blue = 7;
        const bool read = ReadScreenPixelColor(h, v, &red, &green, &blue);
        if (read) {
            // A display that can be grabbed answers only for the point on it.
            EXPECT_TRUE(h == 0 && v == 0);
            continue;
        }
        EXPECT_EQ(red, 7);
        EXPECT_EQ(green, 7);
        EXPECT_EQ(blue, 7);
    }
}
