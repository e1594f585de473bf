// The writer of exported frames: a real movie read back by the media probe (size, frame count, time base
// and rate), real pictures read back by an outside reader, and the bounded queue of the fakes.
#include "platform/drawing.h"
#include "platform/media_players.h"
#include "platform/movie_writer.h"
#include "platform/state_reset.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A world of one colour (0xAARRGGBB).
GWorldPtr SolidWorld(SInt16 width, SInt16 height, UInt32 color) {
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, height, width};
    EXPECT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    UInt32* pixels = GetPixBaseAddr(world);
    const SInt32 row = GetPixRowBytes(world) / 4;
    for (SInt32 y = 0; y < height; ++y)
        for (SInt32 x = 0; x < width; ++x)
            pixels[y * row + x] = color;
    return world;
}

MovieWriterSettings Movie(const std::string& path, SInt32 width, SInt32 height, SInt32 frameUnits) {
    MovieWriterSettings s;
    s.path = path;
    s.width = width;
    s.height = height;
    s.frameUnits = frameUnits;
    return s;
}

// What ImageMagick's identify reads of a picture: "width height format", empty when it cannot.
std::string Identify(const std::string& path) {
    const std::string command = "identify -format '%w %h %m' '" + path + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    return read ? std::string(line) : std::string();
}

TEST(MovieWriter, MovieReadsBackWithItsSizeFramesAndExactTimeBase) {
    TempDir dir;
    const std::string path = dir.path() + "/scroll.mov";
    // Seven ticks a frame: 70 units of 1/600 second, a rate of 60/7.
    OSErr err = paramErr;
    MovieWriter writer = OpenMovieWriter(Movie(path, 64, 48, 70), &err);
    ASSERT_EQ(err, noErr);
    ASSERT_NE(writer, nullptr);
    GWorldPtr world = SolidWorld(64, 48, 0xFF2040C0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(HandFrameToWriter(writer, world, nullptr, true), noErr);
    EXPECT_EQ(CloseMovieWriter(writer), noErr);
    DisposeGWorld(world);
    EXPECT_FALSE(std::filesystem::exists(path + ".writing"));

    MediaFileInfo info;
    ASSERT_EQ(ProbeMediaFile(path, &info), noErr);
    EXPECT_TRUE(info.hasVideo);
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 48);
    EXPECT_EQ(info.frameCount, 5);
    EXPECT_EQ(info.timeBaseNum, 1);
    EXPECT_EQ(info.timeBaseDen, 600);
    EXPECT_EQ(info.frameRateNum * 7, info.frameRateDen * 60);
    // Five frames of 7/60 second.
    EXPECT_NEAR(double(info.durationMs), 5 * 7000.0 / 60, 2);
}

// The pixels (0xRRGGBB) of a movie's first frame as an outside decoder reads them, row by row; empty when
// it cannot.
std::vector<UInt32> FirstFrameRead(const std::string& path, SInt32 width, SInt32 height) {
    const std::string command =
        "ffmpeg -v error -i '" + path + "' -frames:v 1 -f rawvideo -pix_fmt rgb24 - 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::vector<UInt8> bytes(size_t(width) * size_t(height) * 3);
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), pipe);
    pclose(pipe);
    if (read != bytes.size()) return {};
    std::vector<UInt32> pixels(size_t(width) * size_t(height));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = UInt32(bytes[3 * i]) << 16 | UInt32(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
    return pixels;
}

// Blocks of plain colours, each an odd number of pixels wide and starting at an odd column and row, so that
// colour blocks of the movie's planes straddle their edges: every block reads back as its colour, within
// what the compression and the colour planes' rounding change, in its own place.
TEST(MovieWriter, MovieColoursReadBackInTheirPlaces) {
    if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "ffmpeg is not installed";
    TempDir dir;
    const std::string path = dir.path() + "/colours.mov";
    constexpr SInt16 kWidth = 150, kHeight = 62;
    const UInt32 colours[] = {0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0xFF00FF00,
                              0xFF0000FF, 0xFFFFFF00, 0xFF808080};
    constexpr SInt32 kBlock = 21;
    GWorldPtr world = SolidWorld(kWidth, kHeight, 0xFF404040);
    UInt32* pixels = GetPixBaseAddr(world);
    const SInt32 row = GetPixRowBytes(world) / 4;
    for (size_t c = 0; c < std::size(colours); ++c)
        for (SInt32 y = 1; y < kHeight - 1; ++y)
            for (SInt32 x = 1 + SInt32(c) * kBlock; x < 1 + SInt32(c + 1) * kBlock; ++x)
                pixels[y * row + x] = colours[c];
    OSErr err = paramErr;
    MovieWriter writer = OpenMovieWriter(Movie(path, kWidth, kHeight, 10), &err);
    ASSERT_NE(writer, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(HandFrameToWriter(writer, world, nullptr, true), noErr);
    EXPECT_EQ(CloseMovieWriter(writer), noErr);
    DisposeGWorld(world);
    const std::vector<UInt32> read = FirstFrameRead(path, kWidth, kHeight);
    ASSERT_EQ(read.size(), size_t(kWidth) * kHeight) << "ffmpeg could not read the movie back";
    for (size_t c = 0; c < std::size(colours); ++c) {
        // The block's middle, clear of the edges that the colour planes blur.
        for (SInt32 y = 10; y < kHeight - 10; y += 7)
            for (SInt32 x = 5 + SInt32(c) * kBlock; x < SInt32(c + 1) * kBlock - 3; x += 4) {
                const UInt32 got = read[size_t(y) * kWidth + size_t(x)];
                for (int shift : {16, 8, 0}) {
                    const int want = int((colours[c] >> shift) & 0xFF), seen = int((got >> shift) & 0xFF);
                    ASSERT_NEAR(seen, want, 12) << "block " << c << " at " << x << "," << y << std::hex
                                                << ": wanted " << colours[c] << ", read " << got;
                }
            }
    }
}

TEST(MovieWriter, PicturesReadBackByAnOutsideReader) {
    TempDir dir;
    if (std::system("command -v identify >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    MovieWriterSettings s;
    s.kind = FrameFileKind::kPngSequence;
    s.width = 40;
    s.height = 30;
    OSErr err = paramErr;
    MovieWriter writer = OpenMovieWriter(s, &err);
    ASSERT_EQ(err, noErr);
    // A world larger than the frame gives its top-left corner.
    GWorldPtr world = SolidWorld(50, 35, 0xFFFF0000);
    const std::string names[] = {dir.path() + "/take000000.png", dir.path() + "/take000001.png"};
    for (const std::string& name : names)
        EXPECT_EQ(HandFrameToWriter(writer, world, name.c_str(), true), noErr);
    EXPECT_EQ(CloseMovieWriter(writer), noErr);
    DisposeGWorld(world);
    for (const std::string& name : names)
        EXPECT_EQ(Identify(name), "40 30 PNG") << name;
}

TEST(MovieWriter, UnwritableMovieFails) {
    OSErr err = noErr;
    EXPECT_EQ(OpenMovieWriter(Movie("/nonexistent-folder/x.mov", 64, 48, 10), &err), nullptr);
    EXPECT_NE(err, noErr);
    // Odd sizes cannot be encoded as a movie.
    EXPECT_EQ(OpenMovieWriter(Movie("/tmp/odd.mov", 63, 48, 10), &err), nullptr);
    EXPECT_EQ(err, paramErr);
}

// The fakes stay in use until the platform's state is reset.
class FakeMovieWriters : public ::testing::Test {
  protected:
    void SetUp() override { UseFakeMovieWriters(); }
    void TearDown() override { ResetPlatformState(); }
};

TEST_F(FakeMovieWriters, FullQueueRefusesUntilAFrameIsWrittenOrTheCallerWaits) {
    MovieWriterSettings s = Movie("/fake/a.mov", 8, 8, 10);
    s.queueLength = 2;
    const size_t index = FakeMovieWriterFiles().size();
    OSErr err = paramErr;
    MovieWriter writer = OpenMovieWriter(s, &err);
    ASSERT_NE(writer, nullptr);
    GWorldPtr red = SolidWorld(8, 8, 0xFFFF0000), blue = SolidWorld(8, 8, 0xFF0000FF);
    EXPECT_EQ(HandFrameToWriter(writer, red, nullptr, false), noErr);
    EXPECT_EQ(HandFrameToWriter(writer, blue, nullptr, false), noErr);
    EXPECT_EQ(HandFrameToWriter(writer, red, nullptr, false), movieWriterBehindErr);
    EXPECT_EQ(FakeMovieWriterFiles()[index].frames, 0);
    // Waiting writes the oldest frame first.
    EXPECT_EQ(HandFrameToWriter(writer, red, nullptr, true), noErr);
    EXPECT_EQ(FakeMovieWriterFiles()[index].frames, 1);
    DrainFakeMovieWriters();
    EXPECT_EQ(HandFrameToWriter(writer, blue, nullptr, false), noErr);
    EXPECT_EQ(CloseMovieWriter(writer), noErr);
    const FakeFrameFile& file = FakeMovieWriterFiles()[index];
    EXPECT_TRUE(file.closed);
    EXPECT_EQ(file.firstPixels, (std::vector<UInt32>{0xFFFF0000, 0xFF0000FF, 0xFFFF0000, 0xFF0000FF}));
    DisposeGWorld(red);
    DisposeGWorld(blue);
}

TEST_F(FakeMovieWriters, FramesKeepTheFirstSizeWhateverTheWorldsSize) {
    const size_t index = FakeMovieWriterFiles().size();
    OSErr err = paramErr;
    MovieWriter writer = OpenMovieWriter(Movie("/fake/b.mov", 8, 6, 10), &err);
    ASSERT_NE(writer, nullptr);
    // The window grew, then shrank: the frame takes the top-left corner, and black where the world ends.
    GWorldPtr larger = SolidWorld(12, 10, 0xFF00FF00), smaller = SolidWorld(4, 3, 0xFFFF0000);
    EXPECT_EQ(HandFrameToWriter(writer, larger, nullptr, true), noErr);
    EXPECT_EQ(HandFrameToWriter(writer, smaller, nullptr, true), noErr);
    EXPECT_EQ(CloseMovieWriter(writer), noErr);
    const FakeFrameFile& file = FakeMovieWriterFiles()[index];
    EXPECT_EQ(file.firstPixels, (std::vector<UInt32>{0xFF00FF00, 0xFFFF0000}));
    EXPECT_EQ(file.lastPixels, (std::vector<UInt32>{0xFF00FF00, 0xFF000000}));
    DisposeGWorld(larger);
    DisposeGWorld(smaller);
}

} // namespace
