// The falling characters: the grid for a picture's size, frames at the speed's pace, the valid characters
// from their table, and the field running: columns rain and fade, the flicker list stays bounded.
#include "effects/effects.h"
#include "effects/falling_characters.h"
#include "foundation/small_math.h"
#include "platform/memory.h"
#include "session/prompter_background.h"
#include "session/prompter_state.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the sizing, pacing and character table as separate functions, then runs the whole field
// in an offscreen world. The running tests share the global gFallingField, gPictureRect and
// gMatrixPort, which the fixture sets before InitializeMatrix lays out the grid. Frames are then
// driven by MatrixTimerAction or directly by NewBall, and the tests read back pixels, column
// states and stored letters.
TEST(FallingCharacters, GridColumnsAndRowsStayWithinTheArrays) {
    const struct {
        SInt16 width, height, columns, rows;
    } cases[] = {
        {1000, 3000, 55, 99}, {1920, 1080, 99, 61}, {400, 300, 22, 17}, {17, 17, 0, 1}, {0, 0, 0, 1}};
    // The expected values fit cells of 18 pixels: 400 / 18 gives 22 columns, and 300 / 18 gives
    // 16, plus one, 17 rows. Both stop at 99, as 1920 / 18 = 106 shows.
    for (const auto& c : cases) {
        SInt16 columns = -1, rows = -1;
        FallingGridSize(c.width, c.height, &columns, &rows);
        EXPECT_EQ(columns, c.columns) << c.width;
        EXPECT_EQ(rows, c.rows) << c.height;
    }
}

TEST(FallingCharacters, FramesFollowTheSpeedAtMostOnePerTick) {
    // Speeds 15 and 30 give that many frames in 60 ticks and 120 is held to one per tick, but 1, 0
    // and -5 also run on every tick.
    const struct {
        SInt32 speed;
        int framesIn60Ticks;
        bool secondTickOnly;
    } cases[] = {{30, 30, true}, {60, 60, false}, {120, 60, false}, {1, 60, false},
                 {0, 60, false}, {-5, 60, false}, {15, 15, false}};
    for (const auto& c : cases) {
        // Carries the pace from call to call, so each case starts it at zero.
        double accumulator = 0;
        int frames = 0;
        bool everySecond = true;
        for (int tick = 1; tick <= 60; ++tick) {
            const bool due = FallingFrameDue(accumulator, c.speed);
            frames += due;
            // Stays true only when frames fall on exactly the even ticks, so 30 frames in a row
            // would not pass for speed 30.
            if (due != (tick % 2 == 0)) everySecond = false;
        }
        EXPECT_EQ(frames, c.framesIn60Ticks) << c.speed;
        if (c.secondTickOnly) {
            EXPECT_TRUE(everySecond) << c.speed;
        }
    }
}

// The handle is exactly as long as the string, with no terminator. The caller disposes of it.
Handle TableOf(const std::string& bytes) {
    Handle h = NewHandle(Size(bytes.size()));
    std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

TEST(FallingCharacters, ValidCharactersComeFromTheTableElseAllCodes) {
    std::string two(256, '0');
    two['A'] = two['Z'] = '1';
    const struct {
        std::string table;
        bool present;
        std::vector<UInt8> first;
        SInt16 count;
    } cases[] = {
        {two, true, {'A', 'Z'}, 2}, {std::string(256, '0'), true, {0, 1, 2}, 256},
        {"", true, {0, 1}, 256},    {"0001", true, {3}, 1}, // a short table names only the codes it holds
        {"", false, {0, 1}, 256},
    };
    for (const auto& c : cases) {
        // No handle and an empty one are separate cases, and both must fall back to all 256 codes,
        // as a table without any '1' does.
        Handle h = c.present ? TableOf(c.table) : nullptr;
        EXPECT_EQ(SetFallingCharacters(h), c.count) << c.table.size();
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(gFallingField.chars[i], c.first[i]);
        if (h) DisposeHandle(h);
    }
}

class FallingFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes the random rain the same on every run.
        SetRandomSeed(11);
        gPictureRect = world_.Bounds();
        gMatrixPort = world_.get();
        InitializeMatrix();
    }
    void TearDown() override {
        // Runs while the port is still set. The port is then cleared because world_ is destroyed
        // after this.
        finishmatrix();
        gMatrixPort = nullptr;
    }
    TestWorld world_{360, 180};
};

TEST_F(FallingFieldTest, ColumnsFallAndDrawOnBlackWithinTheGrid) {
    ASSERT_TRUE(gMatrixReady);
    EXPECT_EQ(gFallingField.columns, 20);
    EXPECT_EQ(gFallingField.rows, 11);
    for (int i = 0; i < 600; ++i)
        MatrixTimerAction();
    int green = 0, other = 0, busy = 0;
    for (int v = 0; v < 180; ++v)
        for (int h = 0; h < 360; ++h) {
            const UInt32 p = world_.At(h, v);
            const UInt32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Green shades have equal red and blue below the green, such as 0x20FF20. Greys and
            // white count as neither; any other tint is an error.
            if (g > 0 && r == b && r < g)
                ++green;
            else if (p != kBlackPixel && !(r == g && g == b))
                ++other;
        }
    for (SInt16 c = 0; c < gFallingField.columns; ++c)
        busy += gFallingField.column[c].status != kColumnIdle;
    EXPECT_GT(green, 0);
    EXPECT_EQ(other, 0);
    EXPECT_GT(busy, 0);
    EXPECT_LE(gFallingField.numChanging, 100);
    // Nothing beyond the grid's columns was ever stored.
    for (int i = gFallingField.columns * 100; i < 100 * 100; ++i)
        ASSERT_EQ(gFallingField.letters[i], 0) << i;
}

TEST_F(FallingFieldTest, ANewWorldOfAnotherSizeRegridsTheRunningField) {
    for (int i = 0; i < 50; ++i)
        NewBall();
    TestWorld smaller{100, 40};
    gMatrixPort = smaller.get();
    FixTrixBounds();
    EXPECT_TRUE(gMatrixReady);
    EXPECT_EQ(gFallingField.columns, 5);
    EXPECT_EQ(gFallingField.rows, 3);
    for (int i = 0; i < 200; ++i)
        MatrixTimerAction();
    // Heads reached in the old grid of 11 rows must not survive; a head may equal the row count.
    for (SInt16 c = 0; c < 5; ++c)
        EXPECT_LE(gFallingField.column[c].head, 3) << c;
    // The smaller world is destroyed before TearDown runs, so the port must point at world_ again.
    gMatrixPort = world_.get();
}

TEST_F(FallingFieldTest, ARainingColumnLeavesItsTrailStandingUntilItFades) {
    FallingColumn& col = gFallingField.column[0];
    col = {kColumnRain, 0, 0, 0, false};
    for (SInt16 c = 1; c < 100; ++c)
        gFallingField.column[c] = {};
    gFallingField.columns = 1;
    // No flicker, which would change the stored characters behind the head.
    for (FlickerCell& cell : gFallingField.changing)
        cell = {};
    // A count at its limit of 100, over blank cells, leaves no room for new flicker.
    gFallingField.numChanging = 100;
    int frames = 0;
    // The frame limit keeps a column that never ends its rain from hanging the test; the status
    // check then fails.
    while (col.status == kColumnRain && frames++ < 1000)
        NewBall();
    EXPECT_EQ(col.status, kColumnTrail);
    // Row numbers run up to and including rows, so 11 rows mean the 12 characters compared below.
    for (SInt16 r = 0; r <= gFallingField.rows; ++r)
        EXPECT_NE(gFallingField.letters[r], 0) << r;
    // Its next rain as a special column shows the very characters stored.
    const std::string stored(reinterpret_cast<const char*>(gFallingField.letters), 12);
    col = {kColumnRain, 0, 0, 0, true};
    frames = 0;
    while (col.status == kColumnRain && frames++ < 1000)
        NewBall();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gFallingField.letters), 12), stored);
}

} // namespace
