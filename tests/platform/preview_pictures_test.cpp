// Preview pictures of real files: a movie written here gives its first frame and a picture its pixels,
// both fitted into the preview's size; missing and unreadable files give no picture; the worker thread
// hands back the same results without the caller waiting on it.
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/movie_writer.h"
#include "platform/preview_pictures.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

// Makes a 32-bit world filled with one pixel value, alpha in the top byte. The caller disposes it.
GWorldPtr SolidWorld(SInt16 width, SInt16 height, UInt32 color) {
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, height, width};
    EXPECT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    UInt32* pixels = GetPixBaseAddr(world);
    // Row bytes may include padding beyond the width, so rows are stepped by this count of 4-byte
    // pixels and not by width.
    const SInt32 row = GetPixRowBytes(world) / 4;
    for (SInt32 y = 0; y < height; ++y)
        for (SInt32 x = 0; x < width; ++x)
            pixels[y * row + x] = color;
    return world;
}

// Writes three identical 64x48 frames, so the expected colour does not depend on which frame a
// preview picks. The file lives in dir, which must outlast every use of the returned path.
std::string WriteMovie(const TempDir& dir, UInt32 color) {
    MovieWriterSettings s;
    s.path = dir.File("solid.mov");
    s.width = 64;
    s.height = 48;
    OSErr err = paramErr;
    MovieWriter writer = OpenMovieWriter(s, &err);
    EXPECT_EQ(err, noErr);
    GWorldPtr world = SolidWorld(64, 48, color);
    for (int i = 0; i < 3; ++i)
        HandFrameToWriter(writer, world, nullptr, true);
    // Closing comes before the path is returned, so readers open a finished movie, and before the
    // world is disposed, so its pixels outlive the writer.
    CloseMovieWriter(writer);
    DisposeGWorld(world);
    return s.path;
}

std::string WritePicture(const TempDir& dir, UInt32 color) {
    GWorldPtr world = SolidWorld(100, 50, color);
    const Rect r{0, 0, 50, 100};
    const std::string path = dir.File("solid.png");
    EXPECT_EQ(WritePortToPNG(world, &r, path.c_str()), noErr);
    DisposeGWorld(world);
    return path;
}

struct Look {
    SInt16 width = 0, height = 0;
    UInt32 centre = 0;
};

// Draws the picture at its own size into a black world and samples the middle. The picture stays
// the caller's, and a null one gives all zeros.
Look LookAt(PicHandle picture) {
    Look look;
    if (!picture) return look;
    Rect bounds{};
    QDGetPictureBounds(picture, &bounds);
    look.width = SInt16(bounds.right - bounds.left);
    look.height = SInt16(bounds.bottom - bounds.top);
    GWorldPtr world = SolidWorld(look.width, look.height, 0);
    CGrafPtr saved = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&saved, &device);
    SetGWorld(world, nullptr);
    DrawPicture(picture, &bounds);
    // The earlier port is put back before the world goes, or the current port would be left
    // pointing at a disposed one.
    SetGWorld(saved, device);
    // The mask drops the alpha byte, so expected colours are written as plain 0xRRGGBB.
    look.centre = GetPortPixel(world, SInt16(look.width / 2), SInt16(look.height / 2)) & 0xFFFFFF;
    DisposeGWorld(world);
    return look;
}

// Compares red, green and blue separately, leaving room for small shifts from encoding and
// scaling: 0x20 against 0x2C differs by 12 and passes, 0x2D fails.
bool Near(UInt32 a, UInt32 b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 12) return false;
    return true;
}

TEST(PreviewPictures, MoviesAndPicturesAreFittedIntoThePreviewWithTheirColours) {
    TempDir dir;
    // The smaller ratio sets the scale: 64x48 into 32x32 is halved to 32x24, and 100x50 into 40x40
    // becomes 40x20. A size of 0 x 0 keeps the picture's own size. The third row reads the file
    // that the second row writes, which works because initializers run in order.
    const struct {
        std::string path;
        PreviewSource source;
        SInt16 width, height;
        Look expected;
    } cases[] = {
        {WriteMovie(dir, 0xFF20A040), PreviewSource::kMovie, 32, 32, {32, 24, 0x20A040}},
        {WritePicture(dir, 0xFFC03020), PreviewSource::kPicture, 40, 40, {40, 20, 0xC03020}},
        {dir.File("solid.png"), PreviewSource::kPicture, 0, 0, {100, 50, 0xC03020}},
    };
    for (const auto& c : cases) {
        PicHandle picture = nullptr;
        ASSERT_EQ(MakePreviewPicture(c.path, c.source, c.width, c.height, &picture), noErr) << c.path;
        const Look look = LookAt(picture);
        EXPECT_EQ(look.width, c.expected.width) << c.path;
        EXPECT_EQ(look.height, c.expected.height) << c.path;
        EXPECT_TRUE(Near(look.centre, c.expected.centre)) << c.path << std::hex << " " << look.centre;
        DisposeHandle(picture);
    }
}

TEST(PreviewPictures, FilesThatGiveNoPictureSaySoAndGiveNone) {
    TempDir dir;
    const std::string movie = WriteMovie(dir, 0xFF808080);
    // Holds the whole movie; its first 200 bytes become a file that begins like a real movie but
    // cannot be played.
    std::string cut;
    {
        std::ifstream in(movie, std::ios::binary);
        cut.assign(std::istreambuf_iterator<char>(in), {});
    }
    const struct {
        std::string path;
        PreviewSource source;
        OSErr expected;
    } cases[] = {
        {dir.File("missing.jpg"), PreviewSource::kPicture, fnfErr},
        {dir.Write("text.jpg", "just some text\n"), PreviewSource::kPicture, ioErr},
        {dir.Write("text.mov", "just some text\n"), PreviewSource::kMovie, mediaUnplayableErr},
        {dir.Write("cut.mov", cut.substr(0, 200)), PreviewSource::kMovie, mediaUnplayableErr},
        {"", PreviewSource::kMovie, fnfErr},
    };
    for (const auto& c : cases) {
        // A non-null marker, never dereferenced, shows that a failing call sets the result to null
        // itself.
        PicHandle picture = reinterpret_cast<PicHandle>(1);
        EXPECT_EQ(MakePreviewPicture(c.path, c.source, 32, 32, &picture), c.expected) << c.path;
        EXPECT_EQ(picture, nullptr) << c.path;
    }
}

TEST(PreviewPictures, TheWorkerHandsBackWhatWasAskedWithoutTheCallerWaiting) {
    TempDir dir;
    const std::string movie = WriteMovie(dir, 0xFF2040C0);
    const PreviewTicket good = QueuePreviewPicture(movie, PreviewSource::kMovie, 16, 16);
    const PreviewTicket bad = QueuePreviewPicture(dir.Write("x.mov", "no"), PreviewSource::kMovie, 16, 16);
    const PreviewTicket dropped = QueuePreviewPicture(movie, PreviewSource::kMovie, 16, 16);
    EXPECT_NE(good, 0u);
    // The worker may or may not have begun this job by now; either way the ticket must yield
    // nothing afterwards.
    CancelPreviewPicture(dropped);
    PicHandle picture = nullptr;
    // Both start with the opposite of what is expected, so the checks pass only if the results
    // were really written.
    OSErr result = paramErr, badResult = noErr;
    PicHandle none = nullptr;
    bool goodDone = false, badDone = false;
    WaitUntil(
        [&] {
            // The flag stops a second take: a spent ticket also answers true, but with paramErr
            // and no picture, which would overwrite the good result and lose the handle.
            if (!goodDone) goodDone = TakeFinishedPreview(good, &picture, &result);
            if (!badDone) badDone = TakeFinishedPreview(bad, &none, &badResult);
            return goodDone && badDone;
        },
        20000);
    ASSERT_TRUE(goodDone && badDone);
    EXPECT_EQ(result, noErr);
    EXPECT_TRUE(Near(LookAt(picture).centre, 0x2040C0));
    // 64x48 fitted into 16x16 gives 16x12, so the width fills the preview.
    EXPECT_EQ(LookAt(picture).width, 16);
    EXPECT_EQ(badResult, mediaUnplayableErr);
    EXPECT_EQ(none, nullptr);
    // A spent, cancelled or unknown ticket answers at once, with nothing.
    for (PreviewTicket ticket : {good, dropped, PreviewTicket(999999)}) {
        PicHandle again = nullptr;
        OSErr answer = noErr;
        EXPECT_TRUE(TakeFinishedPreview(ticket, &again, &answer));
        EXPECT_EQ(answer, paramErr);
        EXPECT_EQ(again, nullptr);
    }
    // A taken preview belongs to the taker, who disposes it once.
    DisposeHandle(picture);
}

} // namespace
