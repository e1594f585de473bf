// The compositor: turns, mirrors and flips against the documented pixel mapping, shapes, the mode rules,
// the blend ramp and the rainbow's phase, and rectangles or shapes that do not fit the worlds.
#include "foundation/error_dialog.h"
#include "foundation/offscreen_copy.h"
#include "platform/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {
// Owns one 32-bit GWorld whose bounds start at 0,0, so a pixel's coordinates are also its row and
// column in memory. The destructor disposes the port. Copying is deleted because two holders of
// one port would dispose it twice.
struct World {
    GWorldPtr port = nullptr;
    int width = 0, height = 0;
    World(int w, int h) : width(w), height(h) {
        // Rect takes top, left, bottom, right, so the height comes before the width here and in
        // the other Rect values below.
        const Rect bounds{0, 0, SInt16(h), SInt16(w)};
        EXPECT_EQ(NewGWorld(&port, 32, &bounds, nullptr, nullptr, 0), noErr);
    }
    ~World() { DisposeGWorld(port); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Steps in bytes through a char pointer, since a row may be longer in memory than width x 4. y
    // is not checked against the height.
    UInt32* Row(int y) const {
        return reinterpret_cast<UInt32*>(reinterpret_cast<char*>(GetPixBaseAddr(port)) +
                                         y * GetPixRowBytes(port));
    }
    // Drops the top byte, so expected colours are written as plain 0xRRGGBB values. Set puts 0xFF
    // into that byte, and only the tests that compare whole rows through Row see it.
    UInt32 At(int x, int y) const { return Row(y)[x] & 0xFFFFFF; }
    void Set(int x, int y, UInt32 color) { Row(y)[x] = 0xFF000000 | color; }
    void Fill(UInt32 color) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Set(x, y, color);
    }
    // Every pixel different, so a pixel in the wrong place shows.
    void Pattern() {
        // x takes the bits from 12 up and y the 12 bits below, so colours stay distinct while both
        // are under 4096. Pixel (3, 2) becomes 0x003002.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Set(x, y, UInt32(x << 12 | y));
    }
    Rect Bounds() const { return Rect{0, 0, SInt16(height), SInt16(width)}; }
};

// A plain copy of the whole worlds with the given turn, mirror and flip.
void CopyTransformed(const World& from, World& to, bool mirror, bool flip, SInt16 rotation) {
    // For a quarter turn the caller must pass a destination with width and height exchanged,
    // because both rectangles are simply the full bounds of their worlds.
    const Rect a = from.Bounds(), b = to.Bounds();
    // Source and destination mode are both 1 with no keys, which copies each pixel unchanged, so
    // only the placement can differ.
    CopyOffscreentoOffscreen(from.port, to.port, &a, &b, mirror, flip, rotation, 0, nullptr, 1, nullptr,
                             nullptr, 1, nullptr, nullptr, false, 0);
}

// Copies whole worlds upright, leaving only the mode rules to decide the result. The extras are
// untyped because their meaning follows the mode: mode 2 reads a colour there, mode 5 a SInt16
// percent.
void CopyWithModes(const World& from, World& to, SInt16 sourceMode, const void* sourceKey,
                   const void* sourceExtra, SInt16 destinationMode, const void* destinationKey,
                   const void* destinationExtra, SInt32 tolerance = 0, UInt16 shapeMode = 0) {
    const Rect a = from.Bounds(), b = to.Bounds();
    CopyOffscreentoOffscreen(from.port, to.port, &a, &b, false, false, 0, shapeMode, nullptr, sourceMode,
                             sourceKey, sourceExtra, destinationMode, destinationKey, destinationExtra, false,
                             tolerance);
}

// A made shape: spans and source rows for each destination row.
struct ShapeRowSpec {
    // The right end is exclusive: a span of 2 to 6 covers columns 2 to 5, and equal ends make an
    // empty row.
    SInt32 left, right;
    // May have a fraction, which is dropped when the row is picked: 2.7 reads source row 2.
    double sourceRow;
};
// Builds the shape as raw bytes: a row count, then one fixed-size entry per destination row. The
// fields go in by memcpy at their offsets, which needs no alignment of the byte buffer. The
// returned vector must outlive the copy that is given its data pointer.
std::vector<UInt8> MakeShape(const std::vector<ShapeRowSpec>& rows) {
    std::vector<UInt8> shape(size_t(kShapeFirstRowOffset + kShapeRowSize * rows.size()));
    const auto count = SInt32(rows.size());
    std::memcpy(shape.data() + kShapeRowCountOffset, &count, sizeof count);
    for (size_t r = 0; r < rows.size(); ++r) {
        UInt8* entry = shape.data() + kShapeFirstRowOffset + kShapeRowSize * r;
        std::memcpy(entry, &rows[r].left, 4);
        std::memcpy(entry + kShapeRowRightOffset, &rows[r].right, 4);
        std::memcpy(entry + kShapeRowSourceOffset, &rows[r].sourceRow, 8);
    }
    return shape;
}

// Records error messages so that tests can count and read them. Clearing in SetUp makes every test
// start from an empty list, whatever an earlier one left behind.
class OffscreenCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
    }
    void TearDown() override { SetErrorMessageRecording(false); }
};

// Colours in the form that At returns. kGround is what 0x8080 in all three components of an
// RGBColor comes to at eight bits, which later tests use as the key for a text's background.
constexpr UInt32 kWhite = 0xFFFFFF, kOther = 0x102030, kGround = 0x808080, kGreen = 0x00FF00;
} // namespace

// Unequal sides make exchanged axes show, and the distinct pixels of the pattern make each wrong
// placement show.
TEST_F(OffscreenCopyTest, TurnsMirrorsAndFlipsPlaceEachPixelAsDocumented) {
    constexpr int w = 7, h = 5;
    // Where source pixel (column c, row r) lands, for a w x h source.
    struct Case {
        const char* name;
        bool mirror, flip;
        SInt16 rotation;
        // Mirror and flip act on the source before the turn. Clockwise alone sends (c, r) to (h -
        // 1 - r, c); mirrored first, c becomes w - 1 - c, which gives (h - 1 - r, w - 1 - c).
        // Source pixel (0, 0) then lands at (4, 6).
        std::function<std::pair<int, int>(int c, int r)> place;
    };
    const Case cases[] = {
        {"copy", false, false, 0,
         [](int c, int r) {
             return std::pair{c, r};
         }},
        {"mirror", true, false, 0,
         [](int c, int r) {
             return std::pair{w - 1 - c, r};
         }},
        {"flip", false, true, 0,
         [](int c, int r) {
             return std::pair{c, h - 1 - r};
         }},
        {"half turn", true, true, 0,
         [](int c, int r) {
             return std::pair{w - 1 - c, h - 1 - r};
         }},
        {"clockwise", false, false, 1,
         [](int c, int r) {
             return std::pair{h - 1 - r, c};
         }},
        {"clockwise mirrored", true, false, 1,
         [](int c, int r) {
             return std::pair{h - 1 - r, w - 1 - c};
         }},
        {"clockwise flipped", false, true, 1,
         [](int c, int r) {
             return std::pair{r, c};
         }},
        {"counter-clockwise", false, false, -1,
         [](int c, int r) {
             return std::pair{r, w - 1 - c};
         }},
        {"counter-clockwise mirrored", true, false, -1,
         [](int c, int r) {
             return std::pair{r, c};
         }},
        {"counter-clockwise flipped", false, true, -1,
         [](int c, int r) {
             return std::pair{h - 1 - r, w - 1 - c};
         }},
    };
    World source(w, h);
    source.Pattern();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const bool turned = test.rotation != 0;
        // A quarter turn exchanges the sides, so the 7 x 5 source needs a destination 5 wide and 7
        // high.
        World destination(turned ? h : w, turned ? w : h);
        destination.Fill(0);
        CopyTransformed(source, destination, test.mirror, test.flip, test.rotation);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                const auto [x, y] = test.place(c, r);
                // Each mapping is one to one over all 35 pixels, so walking the source also checks
                // every destination pixel.
                ASSERT_EQ(destination.At(x, y), source.At(c, r)) << "source " << c << "," << r;
            }
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(OffscreenCopyTest, TurningOneWayThenTheOtherGivesThePictureBack) {
    // The middle world has its sides exchanged, and the sizes match exactly, so no pixel is cut
    // off on the way and the round trip can be compared in full.
    World source(64, 40), turned(40, 64), back(64, 40);
    source.Pattern();
    CopyTransformed(source, turned, false, false, 1);
    CopyTransformed(turned, back, false, false, -1);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(back.At(x, y), source.At(x, y)) << x << "," << y;
}

TEST_F(OffscreenCopyTest, PlainCopyMovesExactlyTheRectangleBetweenPlaces) {
    World source(20, 10), destination(30, 12);
    source.Pattern();
    destination.Fill(kGround);
    // Both rectangles are 8 wide and 5 high. They start at (3, 2) and (15, 5), so a destination
    // pixel comes from 12 columns further left and 3 rows further up.
    const Rect from{2, 3, 7, 11}, to{5, 15, 10, 23};
    CopyOffscreentoOffscreen(source.port, destination.port, &from, &to, false, false, 0, 0, nullptr, 1,
                             nullptr, nullptr, 1, nullptr, nullptr, false, 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 30; ++x) {
            // Right and bottom edges are exclusive. The pixels just past them must keep the ground
            // colour, which catches a copy that is one column or row too large.
            const bool inside = x >= 15 && x < 23 && y >= 5 && y < 10;
            ASSERT_EQ(destination.At(x, y), inside ? source.At(x - 12, y - 3) : kGround) << x << "," << y;
        }
}

TEST_F(OffscreenCopyTest, UnequalOrOversizedRectanglesAreReportedAndCutToBothWorlds) {
    World source(16, 8), destination(10, 6);
    source.Pattern();
    destination.Fill(kGround);
    // Wider and taller than the destination world, and unequal: only what both worlds hold is copied.
    const Rect from{0, 0, 8, 16}, to{2, 4, 20, 40};
    CopyOffscreentoOffscreen(source.port, destination.port, &from, &to, true, true, 0, 0, nullptr, 1, nullptr,
                             nullptr, 1, nullptr, nullptr, false, 0);
    // An assertion that stops the test, because the next line reads the first message and would be
    // out of range on an empty list.
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(RecordedErrorMessages()[0], "Unequal rectangles in CopyOffscreentoOffscreen");
    // These two pixels lie outside the target, above it and directly left of its last row, and
    // must stay untouched.
    EXPECT_EQ(destination.At(0, 0), kGround);
    EXPECT_EQ(destination.At(3, 5), kGround);
    // The 6 x 4 common area, mirrored and flipped within itself.
    EXPECT_EQ(destination.At(4, 2), source.At(5, 3));
    // The mirror works within the cut area, not the original 16 x 8 rectangle: the last corner (9,
    // 5) takes source (0, 0), and the first corner takes (5, 3), the far corner of the 6 x 4 area.
    EXPECT_EQ(destination.At(9, 5), source.At(0, 0));

    // A turned copy whose source is larger than the destination can take.
    ClearRecordedErrorMessages();
    // Turned, the 16 x 8 source would need 8 columns and 16 rows, while the destination has 10 and
    // 6. Only the single report is checked for this copy.
    const Rect all{0, 0, 8, 16}, small{0, 0, 6, 10};
    CopyOffscreentoOffscreen(source.port, destination.port, &all, &small, false, false, -1, 0, nullptr, 1,
                             nullptr, nullptr, 1, nullptr, nullptr, false, 0);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

TEST_F(OffscreenCopyTest, ShapeSqueezesEachSourceRowIntoItsSpanAndShowsTheBackColourOutside) {
    World source(8, 3), destination(8, 3);
    source.Pattern();
    destination.Fill(kGround);
    // Row 0 squeezed into columns 2-5 from source row 2; row 1 whole from source row 0; row 2 empty.
    const auto shape = MakeShape({{2, 6, 2.7}, {0, 8, 0.0}, {4, 4, 1.0}});
    const Rect all = source.Bounds();
    CopyOffscreentoOffscreen(source.port, destination.port, &all, &all, false, false, 0, 0, shape.data(), 1,
                             nullptr, nullptr, 1, nullptr, nullptr, false, 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
    // Pixels outside a span are written rather than left alone: they turn white although the world
    // was filled with the ground colour.
    const std::vector<UInt32> row0{kWhite,          kWhite,          source.At(0, 2), source.At(2, 2),
                                   source.At(4, 2), source.At(6, 2), kWhite,          kWhite};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(destination.At(x, 0), row0[size_t(x)]) << x;
        EXPECT_EQ(destination.At(x, 1), source.At(x, 0)) << x;
        EXPECT_EQ(destination.At(x, 2), kWhite) << x;
    }
}

TEST_F(OffscreenCopyTest, ShapesThatDoNotFitStayInsideTheRowsAndTheShape) {
    World source(8, 4), destination(8, 4);
    source.Pattern();
    destination.Fill(kGround);
    // Two rows for four destination rows, a source row past the last, a span wider than the row, and whole
    // rows with a narrow span (whose squeeze would run past the row's end).
    const auto shape = MakeShape({{-5, 50, 99.0}, {3, 5, 3.0}});
    const Rect all = source.Bounds();
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    // Source mode 3 drops the white key, but the pattern holds no white here, so every pixel
    // survives. The true near the end asks for whole rows, which lets the second row be written
    // outside its span.
    CopyOffscreentoOffscreen(source.port, destination.port, &all, &all, false, false, 0, 0, shape.data(), 3,
                             &white, nullptr, 1, nullptr, nullptr, true, 0);
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(RecordedErrorMessages()[0], "Shape spec has incorrect height");
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(destination.At(x, 0), source.At(x, 3)) << x;
        // Whole rows step on from column 0: columns 0 and 1 read source 0 and 4, and from column 2
        // on the position would be 8 or more, so it is held at column 7.
        EXPECT_EQ(destination.At(x, 1), source.At(std::min(4 * x, 7), 3)) << x;
        // The shape has no entries for rows 2 and 3, so they are left as they were, not painted
        // white.
        EXPECT_EQ(destination.At(x, 2), kGround) << x;
        EXPECT_EQ(destination.At(x, 3), kGround) << x;
    }
}

// The ground is the same under both pixels, so different results can only come from the source
// pixel. The source mode acts on pixels that match its key, the destination mode on pixels that do
// not match its own.
TEST_F(OffscreenCopyTest, ModeRulesDecideEachPixelByTheKeys) {
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, green{0, 0xFFFF, 0};
    // Blend percents are passed by address and read as SInt16, so these must be variables of that
    // type.
    const SInt16 quarter = 25, threeQuarters = 75;
    struct Case {
        const char* name;
        SInt16 sourceMode;
        const void* sourceExtra;
        SInt16 destinationMode;
        const void* destinationExtra;
        UInt16 shapeMode;
        UInt32 keyPixel, otherPixel; // results where the source is white (the key) and where it is not
    };
    // Blending weighs the copied pixel by the percent and the ground by the rest. A quarter of
    // white over 0x80 is 63.75 + 96 = 159.75, cut to 0x9F. The red of kOther at a quarter is 4 +
    // 96 = 0x64, and at three quarters 12 + 32 = 0x2C. Inverting works on the ground: 255 - 128 =
    // 0x7F.
    const Case cases[] = {
        {"copy", 1, nullptr, 1, nullptr, 0, kWhite, kOther},
        {"replace key", 2, &green, 1, nullptr, 0, kGreen, kOther},
        {"drop key", 3, nullptr, 1, nullptr, 0, kGround, kOther},
        {"invert under key", 4, nullptr, 1, nullptr, 0, 0x7F7F7F, kOther},
        {"blend key a quarter", 5, &quarter, 1, nullptr, 0, 0x9F9F9F, kOther},
        {"keep only key", 7, nullptr, 1, nullptr, 0, kWhite, kGround},
        {"keep only key, row copy", 7, nullptr, 1, nullptr, 2, kGround, kGround},
        {"replace others", 1, nullptr, 2, &green, 0, kWhite, kGreen},
        {"others only where keyed", 1, nullptr, 3, nullptr, 0, kWhite, kGround},
        {"invert others", 1, nullptr, 4, nullptr, 0, kWhite, 0x7F7F7F},
        {"blend others a quarter", 1, nullptr, 5, &quarter, 0, kWhite, 0x64686C},
        // Both sides blending, each with its own percent.
        {"blend key a quarter, others three quarters", 5, &quarter, 5, &threeQuarters, 0, 0x9F9F9F, 0x2C3844},
        {"blend both, row copy", 5, &quarter, 5, &threeQuarters, 2, 0x9F9F9F, 0x2C3844},
        {"drop key, replace others", 3, nullptr, 2, &green, 0, kGround, kGreen},
    };
    World source(2, 1), destination(2, 1);
    source.Set(0, 0, kWhite);
    source.Set(1, 0, kOther);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Refilled for each case, because the modes that drop, invert or blend take what is
        // already there into the result.
        destination.Fill(kGround);
        CopyWithModes(source, destination, test.sourceMode, &white, test.sourceExtra, test.destinationMode,
                      &white, test.destinationExtra, 0, test.shapeMode);
        EXPECT_EQ(destination.At(0, 0), test.keyPixel);
        EXPECT_EQ(destination.At(1, 0), test.otherPixel);
    }
}

TEST_F(OffscreenCopyTest, KeyToleranceAndColourKeyBlocksChooseWhatIsDropped) {
    World source(3, 1), destination(3, 1);
    source.Set(0, 0, kWhite);
    source.Set(1, 0, 0xF4F4F4); // 11 below white in each component
    source.Set(2, 0, kOther);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};

    // The fields are copied one by one in the lambda below, since the byte offsets of the block
    // need not match how the compiler lays out this struct.
    struct Entry { // one colour key of an overlay's block
        SInt32 enabled, uses;
        RGBColor color;
        SInt16 percent;
    };
    // Builds a block of four entries. The tag stands only at the start of the first one, and
    // entries not given stay zero, which means disabled.
    auto block = [](std::vector<Entry> entries) {
        std::vector<UInt8> bytes(size_t(kColorKeyEntrySize * 4), 0);
        std::memcpy(bytes.data(), &kColorKeyBlockTag, 4);
        for (size_t i = 0; i < entries.size(); ++i) {
            UInt8* at = bytes.data() + kColorKeyEntrySize * i;
            std::memcpy(at + 4, &entries[i].enabled, 4);
            std::memcpy(at + 8, &entries[i].uses, 4);
            std::memcpy(at + 12, &entries[i].color, 6);
            std::memcpy(at + 18, &entries[i].percent, 2);
        }
        return bytes;
    };
    // These vectors must stay alive through the loop, as the cases hold only pointers into them.
    // The disabled entries carry a matching colour and a wide percent on purpose, so an ignored
    // enabled flag would drop the white pixel.
    const auto allDisabled =
        block({{0, 5, white, 50}, {1, 1, white, 50}, {0, 0, white, 0}, {0, 0, white, 0}});
    // The low bytes differ from the doubled form used elsewhere (0x1000, not 0x1010), but the high
    // bytes are those of kOther, and they are enough for an exact match.
    const auto secondKey = block({{0, 5, white, 0}, {1, 3, {0x1000, 0x2000, 0x3000}, 0}});
    const auto whiteWithin5 = block({{1, 2, white, 5}});
    struct Case {
        const char* name;
        const void* key;
        SInt32 tolerance;
        std::vector<UInt32> result;
    };
    // 0xF4 is 11 below white. Five percent of the component range is more than 12, so it matches;
    // four percent is a little over 10, so it does not. The last case passes tolerance 0, so its
    // match has to come from the entry's own 5 percent.
    const Case cases[] = {
        {"exact white", &white, 0, {kGround, 0xF4F4F4, kOther}},
        {"white within 5 percent", &white, 5, {kGround, kGround, kOther}},
        {"white within 4 percent", &white, 4, {kGround, 0xF4F4F4, kOther}},
        {"block with every entry off", allDisabled.data(), 100, {kWhite, 0xF4F4F4, kOther}},
        {"block with its second entry on", secondKey.data(), 0, {kWhite, 0xF4F4F4, kGround}},
        {"block with its own tolerance", whiteWithin5.data(), 0, {kGround, kGround, kOther}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        destination.Fill(kGround);
        CopyWithModes(source, destination, 3, test.key, nullptr, 1, nullptr, nullptr, test.tolerance);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(destination.At(x, 0), test.result[size_t(x)]) << x;
    }
}

// With no percent given, the blend rises 2 percent per row from the top and falls the same way to
// the bottom. The two ends differ: row 0 gets 0 percent, but the last row is one row from the end
// and gets 2.
TEST_F(OffscreenCopyTest, BlendWithoutPercentRampsInOverTheFirstAndLastFiftyRows) {
    World source(1, 200), destination(1, 200);
    // White over black makes each grey level a direct reading of the percent used.
    source.Fill(kWhite);
    destination.Fill(0);
    CopyWithModes(source, destination, 1, nullptr, nullptr, 5, nullptr, nullptr);
    // 255 x percent / 100 for percents 0, 50, 100, 100 and 2.
    const std::pair<int, UInt32> rows[] = {{0, 0}, {25, 127}, {100, 255}, {150, 255}, {199, 5}};
    for (const auto& [row, grey] : rows)
        EXPECT_EQ(destination.At(0, row), grey << 16 | grey << 8 | grey) << row;
}

TEST_F(OffscreenCopyTest, NullKeysTakeNothingAndNullWorldsWriteNothing) {
    World source(2, 1), destination(2, 1);
    source.Set(0, 0, kWhite);
    source.Set(1, 0, kOther);
    const RGBColor green{0, 0xFFFF, 0};
    // A missing source key matches no pixel, so all of these modes copy plainly. That holds even
    // for mode 7, which otherwise keeps only the keyed pixels.
    for (SInt16 mode : {2, 3, 4, 5, 7}) {
        destination.Fill(kGround);
        CopyWithModes(source, destination, mode, nullptr, &green, 1, nullptr, nullptr);
        EXPECT_EQ(destination.At(0, 0), kWhite) << mode;
        EXPECT_EQ(destination.At(1, 0), kOther) << mode;
    }
    destination.Fill(kGround);
    const Rect all = destination.Bounds();
    // The call without a destination has nothing to compare and only has to return; the one
    // without a source must leave the ground in place.
    CopyOffscreentoOffscreen(source.port, nullptr, &all, &all, false, false, 0, 0, nullptr, 1, nullptr,
                             nullptr, 1, nullptr, nullptr, false, 0);
    CopyOffscreentoOffscreen(nullptr, destination.port, &all, &all, false, false, 0, 0, nullptr, 1, nullptr,
                             nullptr, 1, nullptr, nullptr, false, 0);
    EXPECT_EQ(destination.At(0, 0), kGround);
}

namespace {
// Lays out each colour with its highest byte first, independent of the machine's byte order:
// 0xFF000001 becomes FF, 00, 00, 01.
std::vector<UInt8> RainbowBytes(const std::vector<UInt32>& colors) {
    std::vector<UInt8> bytes;
    for (UInt32 c : colors)
        for (int shift : {24, 16, 8, 0})
            bytes.push_back(UInt8(c >> shift));
    return bytes;
}
} // namespace

TEST_F(OffscreenCopyTest, RainbowStripesMoveOneEntryPerCallEvenWithoutADestination) {
    const std::vector<UInt32> colors{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
    const auto bytes = RainbowBytes(colors);
    Handle table = NewHandle(Size(bytes.size()));
    std::memcpy(*table, bytes.data(), bytes.size());
    SetRainbowColors(table);
    // Disposed before any copy runs, so the results below depend on SetRainbowColors having taken
    // its own copy of the colours.
    DisposeHandle(table);

    World source(3, 4), destination(3, 4);
    source.Fill(kOther);
    // Every pixel is painted by the destination rule; the stripe moves on after each row of 3 pixels.
    auto firstColumn = [&] {
        CopyWithModes(source, destination, 1, nullptr, nullptr, 6, nullptr, nullptr);
        std::vector<UInt32> column;
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(destination.At(2, y), destination.At(0, y));
            column.push_back(destination.At(0, y));
        }
        return column;
    };
    // The phase moves before painting, so the first call starts at the second colour. Each later
    // call starts one further on and wraps after the fourth.
    EXPECT_EQ(firstColumn(), (std::vector<UInt32>{2, 3, 4, 1}));
    EXPECT_EQ(firstColumn(), (std::vector<UInt32>{3, 4, 1, 2}));
    const Rect all = source.Bounds();
    // Skipped by eye but not by the counter: this call would have started at colour 4, so the next
    // one starts at 1.
    CopyOffscreentoOffscreen(source.port, nullptr, &all, &all, false, false, 0, 0, nullptr, 1, nullptr,
                             nullptr, 6, nullptr, nullptr, false, 0);
    EXPECT_EQ(firstColumn(), (std::vector<UInt32>{1, 2, 3, 4}));

    // The source rainbow runs the other way: phase 2 of 4 starts it at entry 4 - 2.
    const RGBColor key{0x1010, 0x2020, 0x3030};
    // Four calls have gone round the four colours, so the count is back at 0. The two copies below
    // bring it to 2, and entry 4 - 2, counted from 0, is colour 3.
    EXPECT_EQ(GetRainbowState().callCount, 0);
    // The key equals the fill of the source at eight bits, so the source rule paints every pixel.
    CopyWithModes(source, destination, 6, &key, nullptr, 1, nullptr, nullptr);
    CopyWithModes(source, destination, 6, &key, nullptr, 1, nullptr, nullptr);
    EXPECT_EQ(destination.At(0, 0), 3u);

    // Without colours, rainbow modes copy plainly.
    SetRainbowColors(nullptr);
    destination.Fill(kGround);
    CopyWithModes(source, destination, 6, &key, nullptr, 6, nullptr, nullptr);
    EXPECT_EQ(destination.At(1, 1), kOther);
}

// A copy big enough to be split across the cores gives the pixels of laying the layer and copying after,
// upright, mirrored and turned both ways, keyed and blended.
TEST_F(OffscreenCopyTest, CopyOverLayerSplitAcrossCoresGivesTheSamePixels) {
    constexpr int kLong = 2200, kShort = 1900;
    World text(kLong, kShort), turnedText(kShort, kLong), layer(kLong, kShort);
    for (int y = 0; y < kShort; ++y)
        for (int x = 0; x < kLong; ++x) {
            // Makes letter blocks 3 wide and 5 high. Letter colours stay below 0x8080, far from
            // the key 0x808080, so only the ground between them is dropped or blended.
            const bool letter = (x / 3 + y / 5) % 4 == 0;
            text.Set(x, y, letter ? UInt32(x * 7 + y) : kGround);
            // The same letter shapes with the axes exchanged, as the turned cases need a source
            // 1900 wide and 2200 high to fill the same destination.
            turnedText.Set(y, x, letter ? UInt32(x + y * 5) : kGround);
            layer.Set(x, y, UInt32(x << 12 | y));
        }
    const RGBColor key{0x8080, 0x8080, 0x8080}, fill{0x1010, 0x2020, 0x3030};
    const SInt16 percent = 30;
    const Rect all{0, 0, kShort, kLong};
    // The layer covers the whole destination, so the fill colour does not show in this test.
    const UnderLayer under{layer.port, all, all, fill};
    struct Case {
        bool mirror, flip;
        SInt16 rotation, source;
        const void* sourceExtra;
    };
    const Case cases[] = {{false, false, 0, 3, nullptr}, {true, true, 0, 3, nullptr},
                          {false, true, 1, 3, nullptr},  {true, false, -1, 3, nullptr},
                          {true, false, 0, 5, &percent}, {false, false, 1, 5, &percent}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mirror " << c.mirror << " flip " << c.flip << " rotation "
                                        << c.rotation << " source mode " << c.source);
        const World& source = c.rotation ? turnedText : text;
        const Rect from = c.rotation ? Rect{0, 0, kLong, kShort} : all;
        // Neither world is filled first: the layer covers all of both, so no earlier pixel can
        // take part in the comparison.
        World laidFirst(kLong, kShort), inOnePass(kLong, kShort);
        CopyBitsUnchanged(layer.port, laidFirst.port, &all, &all);
        CopyOffscreentoOffscreen(source.port, laidFirst.port, &from, &all, c.mirror, c.flip, c.rotation, 0,
                                 nullptr, c.source, &key, c.sourceExtra, 1, nullptr, nullptr, false, 0);
        CopyOverLayer(under, source.port, inOnePass.port, &from, &all, c.mirror, c.flip, c.rotation, c.source,
                      &key, c.sourceExtra, 1, nullptr, nullptr);
        int wrong = 0;
        // Compares all four bytes of each pixel, the top one included, and counts rows so that a
        // failure gives one number instead of millions of messages.
        for (int y = 0; y < kShort; ++y)
            wrong += std::memcmp(laidFirst.Row(y), inOnePass.Row(y), kLong * sizeof(UInt32)) != 0;
        EXPECT_EQ(wrong, 0) << "rows that differ";
    }
}

TEST_F(OffscreenCopyTest, CopyOverLayerGivesThePixelsOfTheLayerThenTheCopy) {
    // Taller than a band of rows, with key-coloured pixels through the text so that keys decide pixels.
    World text(80, 80), layer(40, 50);
    text.Pattern();
    layer.Pattern();
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if ((x + 2 * y) % 3 == 0) text.Set(x, y, kGround);
    // Puts one key-coloured pixel in each row of the layer. The keys are meant to be tested on the
    // text, so a pass that tested the layer's pixels instead could give a different result here.
    for (int y = 0; y < 50; ++y)
        layer.Set(y % 40, y, kGround);
    const RGBColor key{0x8080, 0x8080, 0x8080}, fill{0x1010, 0x2020, 0x3030};
    const SInt16 percent = 40;
    struct Modes {
        const char* name;
        SInt16 source;
        const void* sourceKey;
        const void* sourceExtra;
        SInt16 destination;
        const void* destinationKey;
        const void* destinationExtra;
    };
    // The text's back left out (kept only the text), blended over the layer, blended with the ramp, and
    // faded text over its own back colour.
    const Modes modes[] = {
        {"plain", 1, nullptr, nullptr, 1, nullptr, nullptr},
        {"back dropped", 3, &key, nullptr, 1, nullptr, nullptr},
        {"back blended", 5, &key, &percent, 1, nullptr, nullptr},
        {"back ramped", 5, &key, nullptr, 1, nullptr, nullptr},
        {"text faded", 3, &key, nullptr, 5, &key, &percent},
    };
    struct Turn {
        bool mirror, flip;
        SInt16 rotation;
    };
    const Turn turns[] = {{false, false, 0}, {true, false, 0}, {false, true, 0},  {true, true, 0},
                          {false, false, 1}, {true, false, 1}, {false, true, -1}, {true, true, -1}};
    // The layer lies over part of the destination rectangle only, where the fill shows around it, or over
    // all of it from a world of another width, where the copy reads the layer as it writes.
    World wide(50, 80);
    wide.Pattern();
    for (int y = 0; y < 80; ++y)
        wide.Set((y * 7) % 50, y, kGround);
    // The first layer lies wholly inside the destination rectangle, so fill shows on all four
    // sides. The second reaches past every edge and has to be cut.
    const UnderLayer layers[] = {{layer.port, Rect{0, 0, 50, 40}, Rect{10, 8, 60, 48}, fill},
                                 {wide.port, Rect{0, 0, 80, 50}, Rect{3, 2, 83, 52}, fill}};
    const Rect to{6, 5, 76, 50};
    for (const UnderLayer& under : layers) {
        for (const Modes& m : modes) {
            for (const Turn& t : turns) {
                SCOPED_TRACE(testing::Message() << m.name << " mirror " << t.mirror << " flip " << t.flip
                                                << " rotation " << t.rotation << " layer "
                                                << (under.world == wide.port ? "under all" : "under part"));
                // The destination is 45 wide and 70 high. A turned copy therefore reads 70 x 45
                // from the text, an upright one 45 x 70.
                const Rect from = t.rotation ? Rect{3, 2, 48, 72} : Rect{2, 3, 72, 48};
                World laidFirst(60, 90), inOnePass(60, 90);
                laidFirst.Fill(kOther);
                inOnePass.Fill(kOther);
                // Builds the expected picture in separate steps: fill, then layer, then copy.
                // 0x102030 is the fill colour at eight bits per component.
                for (int y = to.top; y < to.bottom; ++y)
                    for (int x = to.left; x < to.right; ++x)
                        laidFirst.Set(x, y, 0x102030);
                // The layer within the destination rectangle.
                Rect shown{}, shownFrom{};
                ASSERT_TRUE(SectRect(&under.to, &to, &shown));
                shownFrom = shown;
                // Moves the visible part back into the layer's own coordinates. For the wide layer
                // the shift is -2 across and -3 down, so the part at (5, 6) is read from (3, 3).
                OffsetRect(&shownFrom, SInt16(under.from.left - under.to.left),
                           SInt16(under.from.top - under.to.top));
                CopyBitsUnchanged(under.world, laidFirst.port, &shownFrom, &shown);
                CopyOffscreentoOffscreen(text.port, laidFirst.port, &from, &to, t.mirror, t.flip, t.rotation,
                                         0, nullptr, m.source, m.sourceKey, m.sourceExtra, m.destination,
                                         m.destinationKey, m.destinationExtra, false, 0);
                CopyOverLayer(under, text.port, inOnePass.port, &from, &to, t.mirror, t.flip, t.rotation,
                              m.source, m.sourceKey, m.sourceExtra, m.destination, m.destinationKey,
                              m.destinationExtra);
                int wrong = 0;
                for (int y = 0; y < 90; ++y)
                    for (int x = 0; x < 60; ++x)
                        wrong += laidFirst.Row(y)[x] != inOnePass.Row(y)[x];
                EXPECT_EQ(wrong, 0);
            }
        }
    }
    // Without a layer world the fill covers the whole rectangle under the copy.
    World bare(60, 90);
    bare.Fill(kOther);
    const Rect from{2, 3, 72, 48};
    CopyOverLayer(UnderLayer{nullptr, {}, {}, fill}, text.port, bare.port, &from, &to, false, false, 0, 3,
                  &key, nullptr, 1, nullptr, nullptr);
    // Destination (5, 6) takes text (3, 2), where 3 + 2 x 2 = 7 is not a multiple of 3, so it is
    // no key pixel.
    EXPECT_EQ(bare.At(5, 6), text.At(3, 2)) << "the text";
    // This pixel takes text (4, 4), and 4 + 2 x 4 = 12 is a multiple of 3, so it has the key
    // colour and is dropped.
    EXPECT_EQ(bare.At(6, 8), 0x102030u) << "the fill where the text's back was left out";
    EXPECT_EQ(bare.At(4, 6), kOther) << "outside the rectangle";
    EXPECT_TRUE(RecordedErrorMessages().empty());
}
