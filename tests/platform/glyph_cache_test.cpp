// The kept glyphs that lines are painted from: the pixels are the toolkit's own text drawing's at small and
// large sizes and in every face, known glyphs are copied rather than rasterised again, and the masks kept
// stay within their bound, the least recently drawn going first.
#include "platform/drawing.h"
#include "platform/glyph_cache.h"
#include "platform/text_drawing.h"
#include "platform/unicode_layout.h"
#include "support/port_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ParagraphDeleter {
    void operator()(UnicodeParagraph* p) const { DisposeUnicodeParagraph(p); }
};
using Paragraph = std::unique_ptr<UnicodeParagraph, ParagraphDeleter>;

// One run of text on one line; each paragraph laid out is painted afresh (kept lines are per layout).
Paragraph LaidOut(const std::string& text, SInt16 font, SInt16 size, SInt16 face, const RGBColor& color) {
    Paragraph p(NewUnicodeParagraph());
    const std::vector<UInt16> units(text.begin(), text.end());
    UnicodeRunStyle run;
    run.length = SInt32(units.size());
    run.font = font;
    run.size = size;
    run.face = face;
    run.color = color;
    run.shadowColor = kBlueRGB;
    run.shadowDx = 2;
    run.shadowDy = 2;
    LayOutUnicodeParagraph(p.get(), units.data(), SInt32(units.size()), &run, 1, UnicodeLayoutOptions{});
    return p;
}

std::vector<UInt32> Pixels(const TestWorld& world) {
    const Rect b = world.Bounds();
    std::vector<UInt32> out;
    for (int v = b.top; v < b.bottom; ++v)
        for (int h = b.left; h < b.right; ++h)
            out.push_back(world.At(h, v));
    return out;
}

// The line drawn in a white world of the size given, its baseline at three quarters of the height.
std::vector<UInt32> Drawn(const std::string& text, SInt16 font, SInt16 size, SInt16 face,
                          const RGBColor& color, int width, int height) {
    const Paragraph p = LaidOut(text, font, size, face, color);
    TestWorld world(width, height);
    DrawUnicodeLine(p.get(), 0, 7, height * 3 / 4);
    return Pixels(world);
}

// Lines kept as whole pixels, as the speed reader keeps them, while it lives.
struct KeptWhole {
    KeptWhole() { KeepRoomForCharacterColours(true); }
    ~KeptWhole() { KeepRoomForCharacterColours(false); }
};

// How many pixels of two drawings differ by more than a rounding (1 in any channel), and by how much at most.
struct Difference {
    int largest = 0, pixels = 0;
};
Difference Compare(const std::vector<UInt32>& a, const std::vector<UInt32>& b) {
    Difference d;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
        d.largest = std::max(d.largest, most);
        d.pixels += most > 1;
    }
    return d;
}

int Inked(const std::vector<UInt32>& pixels) {
    return int(pixels.size() - size_t(std::count(pixels.begin(), pixels.end(), kWhitePixel)));
}

class GlyphCache : public ::testing::Test {
  protected:
    void SetUp() override { EmptyGlyphCache(); }
    void TearDown() override {
        PaintTextThroughToolkit(false);
        SetGlyphCacheLimit(0);
        EmptyGlyphCache();
    }
};

TEST_F(GlyphCache, LinesLookAsTheToolkitDrawsThemAtEverySize) {
    const std::string text = "Quick brown jumps; AVAWTo fi gj 0123";
    struct Case {
        SInt16 font, size, face;
        RGBColor color;
    } cases[] = {
        {kFontTimes, 14, 0, kBlackRGB},
        {kFontHelvetica, 36, bold, kRedRGB},
        {kFontTimes, 48, italic, kBlackRGB},
        {kFontHelvetica, 72, 0, kBlackRGB},
        {kFontTimes, 72, bold | italic, kBlueRGB},
        {kFontHelvetica, 144, bold, kBlackRGB},
        {kFontTimes, 36, dropShadow, kBlackRGB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " face " << c.face);
        const int width = c.size * 24, height = c.size * 2;
        PaintTextThroughToolkit(true);
        const std::vector<UInt32> toolkit = Drawn(text, c.font, c.size, c.face, c.color, width, height);
        PaintTextThroughToolkit(false);
        const UInt64 before = GetGlyphCacheCounts().rasterised;
        const std::vector<UInt32> kept = Drawn(text, c.font, c.size, c.face, c.color, width, height);
        EXPECT_GT(GetGlyphCacheCounts().rasterised, before) << "the kept glyphs were not used";
        const int inked = Inked(toolkit);
        EXPECT_GT(inked, 0) << "nothing drawn";
        // The toolkit fills the outlines of large glyphs together, so where the antialiased edges of two
        // glyphs meet in one pixel it covers their union; kept glyphs are laid one over the other there.
        // Every other pixel is the same to a rounding.
        const Difference d = Compare(toolkit, kept);
        EXPECT_LE(d.pixels, inked / 1000)
            << d.pixels << " of " << inked << " inked pixels differ, by up to " << d.largest;
    }
}

TEST_F(GlyphCache, AKnownGlyphIsCopiedNotRasterisedAgain) {
    const GlyphCacheCounts start = GetGlyphCacheCounts();
    const std::vector<UInt32> first = Drawn("bookkeeper", kFontHelvetica, 96, 0, kBlackRGB, 700, 160);
    const GlyphCacheCounts once = GetGlyphCacheCounts();
    // At most a mask for each letter at each fraction of a pixel its pen fell on.
    EXPECT_GT(once.rasterised, start.rasterised);
    EXPECT_LE(once.rasterised - start.rasterised, 10u);
    const std::vector<UInt32> again = Drawn("bookkeeper", kFontHelvetica, 96, 0, kBlackRGB, 700, 160);
    const GlyphCacheCounts twice = GetGlyphCacheCounts();
    EXPECT_EQ(twice.rasterised, once.rasterised);
    EXPECT_EQ(twice.hits - once.hits, 10u);
    EXPECT_EQ(again, first);
    // Another colour is the same coverage.
    Drawn("bookkeeper", kFontHelvetica, 96, 0, kRedRGB, 700, 160);
    EXPECT_EQ(GetGlyphCacheCounts().rasterised, once.rasterised);
}

TEST_F(GlyphCache, KeptGlyphsStayWithinTheirBoundAndTheOldestGo) {
    constexpr size_t kLimit = 200 * 1024;
    SetGlyphCacheLimit(kLimit);
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SetGlyphCacheLimit(0);
    const std::vector<UInt32> unbounded = Drawn(text, kFontTimes, 144, 0, kBlackRGB, 4200, 260);
    EmptyGlyphCache();
    SetGlyphCacheLimit(kLimit);
    const std::vector<UInt32> kept = Drawn(text, kFontTimes, 144, 0, kBlackRGB, 4200, 260);
    const GlyphCacheCounts counts = GetGlyphCacheCounts();
    EXPECT_LE(counts.bytes, kLimit);
    EXPECT_EQ(counts.limit, kLimit);
    EXPECT_GT(counts.dropped, 0u) << "the alphabet at 144 pixels should not fit in the bound";
    EXPECT_EQ(kept, unbounded) << "dropping masks changed what was drawn";

    // The glyphs drawn last are kept: drawing them again rasterises nothing.
    Drawn("xyz", kFontTimes, 144, 0, kBlackRGB, 600, 260);
    const UInt64 rasterised = GetGlyphCacheCounts().rasterised;
    Drawn("xyz", kFontTimes, 144, 0, kBlackRGB, 600, 260);
    EXPECT_EQ(GetGlyphCacheCounts().rasterised, rasterised);
    // A smaller bound lets go at once.
    SetGlyphCacheLimit(kLimit / 4);
    EXPECT_LE(GetGlyphCacheCounts().bytes, kLimit / 4);
}

// Lines kept painted hold no more pixels than their room, however many are drawn; the last drawn stay.
TEST_F(GlyphCache, LinesKeptPaintedStayWithinTheirRoom) {
    constexpr UInt64 kLeastRoom = UInt64(1920) * 1080 * 2;
    // Lines in one colour keep a quarter of their pixels; kept whole, these fill the room.
    const KeptWhole whole;
    SetPaintedLinesRoom(0);
    std::vector<Paragraph> lines;
    TestWorld world(400, 300);
    for (int i = 0; i < 24; i++) {
        lines.push_back(LaidOut("Line " + std::to_string(i) + " of big type", kFontTimes, 144, 0, kBlackRGB));
        DrawUnicodeLine(lines.back().get(), 0, 0, 200);
        EXPECT_LE(PaintedLinesPixels(), kLeastRoom) << "after line " << i;
    }
    const UInt64 painted = UnicodeLinesPainted();
    DrawUnicodeLine(lines.back().get(), 0, 0, 200);
    DrawUnicodeLine(lines[lines.size() - 2].get(), 0, 0, 200);
    EXPECT_EQ(UnicodeLinesPainted(), painted);
    // More room keeps more; the room never falls below its least.
    SetPaintedLinesRoom(kLeastRoom * 2);
    for (int i = 0; i < 4; i++)
        DrawUnicodeLine(lines[size_t(i)].get(), 0, 0, 200);
    EXPECT_GT(PaintedLinesPixels(), kLeastRoom / 2);
    SetPaintedLinesRoom(1);
    EXPECT_LE(PaintedLinesPixels(), kLeastRoom);
}

// A prompter turned on a 3840 x 2160 screen shows a column 3840 rows tall: more lines than a fixed count
// of kept lines held, so every frame painted the whole column again. With the room the scroll gives such
// a view (its width by its height and the rows painted ahead both ways, half again for the margins), the
// column drawn a second time paints nothing.
TEST_F(GlyphCache, ATurned4KColumnOfLinesStaysPaintedBetweenFrames) {
    constexpr UInt64 kViewWidth = 2160, kViewHeight = 3840, kAhead = 256;
    const KeptWhole whole; // as the speed reader keeps them: the room counted in whole pixels
    SetPaintedLinesRoom(kViewWidth * (kViewHeight + 2 * kAhead) * 3 / 2);
    TestWorld world(400, 300);
    std::vector<Paragraph> lines;
    // Lines of 72-pixel type down a column 3840 rows tall and the rows ahead of it.
    for (int i = 0; i < 56; i++)
        lines.push_back(LaidOut("Line " + std::to_string(i) + ": the quick brown fox reads the news.",
                                kFontTimes, 72, 0, kBlackRGB));
    for (const Paragraph& line : lines)
        DrawUnicodeLine(line.get(), 0, 0, 200);
    const UInt64 painted = UnicodeLinesPainted();
    for (const Paragraph& line : lines)
        DrawUnicodeLine(line.get(), 0, 0, 200);
    EXPECT_EQ(UnicodeLinesPainted(), painted) << "lines of the column were painted again";
    EXPECT_GT(PaintedLinesPixels(), UInt64(1920) * 1080 * 2)
        << "the column should need more than the least room";
    SetPaintedLinesRoom(0);
}

} // namespace
