// Looking at media files before they play (a sound written here, bytes that are no media, a missing
// file), decoded video pictures converted and scaled into a world, and a movie's frames reaching worlds.
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/media_players.h"
#include "support/temp_dir.h"
#include "support/wave_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Write(const TempDir& dir, const std::string& name, const std::vector<UInt8>& bytes) {
    const std::string path = dir.path() + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}

TEST(MediaFiles, ASoundProbesWithItsLengthAndOtherBytesDoNot) {
    TempDir dir;
    MediaFileInfo info;
    const std::vector<UInt8> wave = WaveBytes(1, 1, 8000, 16, 12000);
    ASSERT_EQ(ProbeMediaFile(Write(dir, "tone.wav", wave), &info), noErr);
    EXPECT_TRUE(info.hasAudio);
    EXPECT_FALSE(info.hasVideo);
    EXPECT_NEAR(double(info.durationMs), 1500.0, 20.0);
    EXPECT_EQ(ProbeMediaBytes(wave.data(), wave.size(), &info), noErr);

    const std::vector<UInt8> text = {'J', 'u', 's', 't', ' ', 's', 'o', 'm',
                                     'e', ' ', 't', 'e', 'x', 't', '\n'};
    std::vector<UInt8> cut(wave.begin(), wave.begin() + 30);
    const struct {
        const char* name;
        std::vector<UInt8> bytes;
    } refused[] = {{"text.wav", text}, {"cut.wav", cut}, {"empty.mov", {}}};
    for (const auto& c : refused) {
        MediaFileInfo untouched;
        untouched.durationMs = 77;
        EXPECT_EQ(ProbeMediaFile(Write(dir, c.name, c.bytes), &untouched), mediaUnplayableErr) << c.name;
        EXPECT_EQ(untouched.durationMs, 77) << c.name;
        EXPECT_NE(ProbeMediaBytes(c.bytes.data(), c.bytes.size(), nullptr), noErr) << c.name;
    }
    EXPECT_EQ(ProbeMediaFile(dir.path() + "/missing.wav", &info), fnfErr);
    EXPECT_EQ(ProbeMediaFile(dir.path(), &info), mediaUnplayableErr) << "a folder";
}

// With no sound device the toolkit's player neither keeps time nor ends for a sound alone (it reported one
// millisecond a second and never finished): such a sound keeps time on the program's clock, as if heard.
TEST(MediaFiles, ASoundWithNoDeviceKeepsTimeOnTheProgramsClock) {
    if (MediaSoundOutputAvailable()) GTEST_SKIP() << "this machine plays sound";
    TempDir dir;
    UseFakeClock(1000, 0);
    MediaPlayer player = NewMediaPlayer(Write(dir, "tone.wav", WaveBytes(1, 1, 8000, 16, 12000)));
    ASSERT_NE(player, nullptr);
    const SInt64 length = MediaPlayerDuration(player);
    EXPECT_NEAR(double(length), 1500.0, 20.0);
    UInt64 at = 0;
    EXPECT_EQ(MediaPlayerReportedPosition(player, &at), 0);
    EXPECT_FALSE(MediaPlayerIsRunning(player));
    MediaPlayerStart(player);
    AdvanceFakeClockMicroseconds(400000);
    EXPECT_EQ(MediaPlayerReportedPosition(player, &at), 400);
    EXPECT_EQ(at, MonotonicMicroseconds()) << "reported now, nothing to interpolate";
    MediaPlayerStop(player);
    AdvanceFakeClockMicroseconds(300000);
    EXPECT_EQ(MediaPlayerReportedPosition(player, nullptr), 400) << "stopped where it was";
    MediaPlayerSetPosition(player, 1000);
    MediaPlayerStart(player);
    AdvanceFakeClockMicroseconds(250000);
    EXPECT_EQ(MediaPlayerReportedPosition(player, nullptr), 1250);
    EXPECT_TRUE(MediaPlayerIsRunning(player));
    AdvanceFakeClockMicroseconds(600000);
    EXPECT_TRUE(MediaPlayerAtEnd(player)) << "it ends at its length";
    EXPECT_FALSE(MediaPlayerIsRunning(player));
    EXPECT_FALSE(MediaPlayerFailed(player));
    DisposeMediaPlayer(player);
    UseRealClock();
}

struct FrameCase {
    const char* name;
    VideoPlaneLayout layout;
    std::vector<UInt8> plane0, plane1, plane2;
    UInt32 expected;
};

TEST(MediaFiles, FramesOfEachLayoutBecomeTheWorldsColours) {
    // 2 x 2 frames of one colour each.
    const FrameCase cases[] = {
        {"planar white", VideoPlaneLayout::kYuv420, {235, 235, 235, 235}, {128}, {128}, 0xFFFFFFFF},
        {"planar black", VideoPlaneLayout::kYuv420, {16, 16, 16, 16}, {128}, {128}, 0xFF000000},
        {"planar red", VideoPlaneLayout::kYuv420, {81, 81, 81, 81}, {90}, {240}, 0xFFFF0000},
        {"interleaved red", VideoPlaneLayout::kNv12, {81, 81, 81, 81}, {90, 240}, {}, 0xFFFF0000},
        {"bytes B G R X",
         VideoPlaneLayout::kBgrx32,
         {3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0},
         {},
         {},
         0xFF010203},
        {"bytes R G B X",
         VideoPlaneLayout::kRgbx32,
         {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0},
         {},
         {},
         0xFF010203},
        {"bytes X R G B",
         VideoPlaneLayout::kXrgb32,
         {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3},
         {},
         {},
         0xFF010203},
    };
    const Rect bounds{0, 0, 4, 4};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    for (const FrameCase& c : cases) {
        VideoFrameView frame;
        frame.layout = c.layout;
        frame.width = 2;
        frame.height = 2;
        const bool packed = c.plane0.size() == 16;
        frame.planes[0] = c.plane0.data();
        frame.strides[0] = packed ? 8 : 2;
        frame.planes[1] = c.plane1.empty() ? nullptr : c.plane1.data();
        frame.strides[1] = SInt32(c.plane1.size());
        frame.planes[2] = c.plane2.empty() ? nullptr : c.plane2.data();
        frame.strides[2] = SInt32(c.plane2.size());
        VideoScaleCache cache;
        DrawVideoFrame(frame, world, bounds, &cache);
        const UInt32* pixels = GetPixBaseAddr(world);
        const SInt32 rowWords = GetPixRowBytes(world) / 4;
        for (SInt32 y = 0; y < 4; ++y)
            for (SInt32 x = 0; x < 4; ++x)
                EXPECT_EQ(pixels[y * rowWords + x], c.expected) << c.name << " at " << x << "," << y;
    }
    DisposeGWorld(world);
}

TEST(MediaFiles, AFrameIsScaledIntoItsBoxAndClippedToTheWorld) {
    // Four pixels of four colours, each becoming a 2 x 2 block of a 4 x 4 box that hangs over the
    // world's bottom-right corner.
    const std::vector<UInt8> pixels = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
    VideoFrameView frame;
    frame.layout = VideoPlaneLayout::kBgrx32;
    frame.width = 2;
    frame.height = 2;
    frame.planes[0] = pixels.data();
    frame.strides[0] = 8;
    const Rect bounds{0, 0, 5, 5};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    const UInt32* base = GetPixBaseAddr(world);
    const SInt32 rowWords = GetPixRowBytes(world) / 4;
    const UInt32 before = base[0];
    VideoScaleCache cache;
    DrawVideoFrame(frame, world, Rect{3, 3, 7, 7}, &cache);
    EXPECT_EQ(base[0], before) << "outside the box";
    EXPECT_EQ(base[3 * rowWords + 3], 0xFF000001u);
    EXPECT_EQ(base[3 * rowWords + 4], 0xFF000001u);
    EXPECT_EQ(base[4 * rowWords + 4], 0xFF000001u);
    DrawVideoFrame(frame, world, Rect{-2, -2, 2, 2}, &cache);
    EXPECT_EQ(base[0], 0xFF000004u) << "the last quarter of a box hanging over the top-left";
    EXPECT_EQ(base[1 * rowWords + 1], 0xFF000004u);
    DisposeGWorld(world);
}

TEST(MediaFiles, AFrameAtItsOwnSizeIsClippedOnBothSides) {
    // Columns black, white, black, white in both rows; grey chroma.
    const std::vector<UInt8> luma = {16, 235, 16, 235, 16, 235, 16, 235};
    const std::vector<UInt8> chroma = {128, 128};
    VideoFrameView frame;
    frame.layout = VideoPlaneLayout::kYuv420;
    frame.width = 4;
    frame.height = 2;
    frame.planes[0] = luma.data();
    frame.strides[0] = 4;
    frame.planes[1] = frame.planes[2] = chroma.data();
    frame.strides[1] = frame.strides[2] = 2;
    const Rect bounds{0, 0, 2, 5};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    const UInt32* base = GetPixBaseAddr(world);
    const UInt32 black = 0xFF000000, white = 0xFFFFFFFF;
    VideoScaleCache cache;
    DrawVideoFrame(frame, world, Rect{0, -1, 2, 3}, &cache);
    DrawVideoFrame(frame, world, Rect{0, 3, 2, 7}, &cache);
    const std::vector<UInt32> row(base, base + 5);
    EXPECT_EQ(row, (std::vector<UInt32>{white, black, white, black, white}));
    DisposeGWorld(world);
}

// The colour of a world's pixel, as its red, green and blue bytes.
struct Colour {
    int red, green, blue;
};
Colour PixelAt(GWorldPtr world, SInt16 v, SInt16 h) {
    const UInt32 pixel = GetPixBaseAddr(world)[v * (GetPixRowBytes(world) / 4) + h];
    return Colour{int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
}
bool Reddish(Colour c) {
    return c.red > 150 && c.green < 90 && c.blue < 90;
}
bool Bluish(Colour c) {
    return c.blue > 150 && c.red < 90 && c.green < 110;
}

// Draws the player's frames into box of the world, letting the player's reports in, until the world
// shows what is wanted; false after ten seconds.
bool DrawUntil(MediaPlayer player, GWorldPtr world, const Rect& box, const std::function<bool()>& shown) {
    const UInt64 until = MonotonicMicroseconds() + 10'000'000;
    while (MonotonicMicroseconds() < until) {
        ProcessPendingEvents(10);
        MediaPlayerDrawFrame(player, world, box);
        if (shown()) return true;
    }
    return false;
}

// A movie of one second of red and one of blue, played: its frames, converted off the program's thread at
// the size of the box they are drawn in, are copied into a box inside a larger world, and fill a world of
// the box's size whole (taking the place of its pixels). The frames keep coming into the world they
// fill, and one drawn over there is drawn again.
TEST(MediaFiles, AMoviesFramesReachABoxInsideAWorldAndAWorldTheyFill) {
    TempDir dir;
    const std::string path = dir.File("red-blue.mp4");
    // The blue part runs long, so that the movie is still playing when a loaded machine reaches the redraw.
    const std::string make = "ffmpeg -loglevel error -y -f lavfi -i color=c=0xD02020:s=64x48:r=30:d=1 "
                             "-f lavfi -i color=c=0x2040D0:s=64x48:r=30:d=4 -filter_complex "
                             "'[0][1]concat=n=2:v=1' -c:v mpeg4 -q:v 2 -pix_fmt yuv420p '" +
                             path + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "FFmpeg is not here to make the movie";
    MediaPlayer player = NewMediaPlayer(path);
    ASSERT_NE(player, nullptr);
    MediaPlayerSetVolume(player, 0, true);
    MediaPlayerStart(player);

    const Rect largeBounds{0, 0, 40, 50}, fillBounds{0, 0, 24, 32};
    GWorldPtr large = nullptr, filled = nullptr;
    ASSERT_EQ(NewGWorld(&large, 32, &largeBounds, nullptr, nullptr, 0), noErr);
    ASSERT_EQ(NewGWorld(&filled, 32, &fillBounds, nullptr, nullptr, 0), noErr);
    const Rect inside{8, 10, 32, 42};
    EXPECT_TRUE(DrawUntil(player, large, inside, [&] { return Reddish(PixelAt(large, 20, 26)); }))
        << "a red frame in the box inside the larger world";
    const Colour outside = PixelAt(large, 4, 4);
    EXPECT_EQ(outside.red + outside.green + outside.blue, 3 * 255) << "the world outside the box left white";

    const auto filledBlue = [&] {
        return Bluish(PixelAt(filled, 0, 0)) && Bluish(PixelAt(filled, 12, 16)) &&
               Bluish(PixelAt(filled, 23, 31));
    };
    EXPECT_TRUE(DrawUntil(player, filled, fillBounds, filledBlue))
        << "the blue second reaches the world it fills";
    EXPECT_EQ(GetPixRowBytes(filled), 32 * 4);

    // Drawn over, the world gets the newest frame again.
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(filled, nullptr);
    RGBForeColor(&white);
    PaintRect(&fillBounds);
    SetGWorld(savedPort, savedDevice);
    ASSERT_FALSE(filledBlue());
    MediaPlayerFrameCovered(player);
    EXPECT_TRUE(MediaPlayerDrawFrame(player, filled, fillBounds));
    EXPECT_TRUE(filledBlue()) << "the frame drawn again over the white";

    DisposeMediaPlayer(player);
    DisposeGWorld(large);
    DisposeGWorld(filled);
}

} // namespace
