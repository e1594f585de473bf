// 'crsr' bodies: the hot spot and the picture are stored together, and a hot spot off its picture or a
// picture too big for a cursor fails the build.
#include "rc_test_support.h"

#include "platform/bytes.h"
#include "platform/crc32.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

// A structurally sound PNG of the given size (its image data is not needed by the compiler).
std::vector<UInt8> PngOfSize(UInt32 width, UInt32 height) {
    // The signature must be the first 8 bytes, so the chunks below are appended after it.
    std::vector<UInt8> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Builds one chunk as length, type, data and checksum. The length counts the data alone, so
    // the empty IEND still takes 12 bytes.
    const auto chunk = [&](const char* type, const std::vector<UInt8>& data) {
        ByteWriter w;
        w.u32(UInt32(data.size()));
        w.bytes(type, 4);
        w.bytes(data.data(), data.size());
        std::vector<UInt8> bytes = w.take();
        UInt8 crc[4];
        // The checksum covers type and data but not the length, so the first 4 bytes are skipped.
        WriteBE32(crc, Crc32(std::span<const UInt8>(bytes).subspan(4)));
        png.insert(png.end(), bytes.begin(), bytes.end());
        png.insert(png.end(), crc, crc + 4);
    };
    ByteWriter header;
    header.u32(width);
    header.u32(height);
    // Bit depth 8 and colour type 6, then zeros for compression, filter and interlace, bring IHDR
    // to its 13 bytes.
    for (UInt8 b : {8, 6, 0, 0, 0})
        header.u8(b);
    chunk("IHDR", header.take());
    chunk("IDAT", {0x78, 0x9C, 0x03, 0x00});
    chunk("IEND", {});
    return png;
}

// Every source compiled here finds the same three pictures beside it under c/, so a case picks its
// fault just by the path it names.
CompiledResources CompileWithPictures(const TempDir& dir, const std::string& source) {
    dir.Write("c/small.png", PngOfSize(16, 12));
    // One pixel over the 64 limit in width alone, so the size is the only thing wrong with it.
    dir.Write("c/big.png", PngOfSize(65, 8));
    dir.Write("c/text.png", std::string_view("not a picture"));
    CompiledResources compiled;
    CompileResourceFiles({dir.Write("cursors.rdef", source)}, compiled);
    return compiled;
}

TEST(CursorBody, StoresTheHotSpotDownThenAcrossFollowedByThePicture) {
    TempDir dir;
    const CompiledResources compiled = CompileWithPictures(
        dir, "resource 'crsr' 128 \"Arrow\" { hotspot x 15 y 3 picture \"c/small.png\" }");
    ASSERT_EQ(compiled.errors, std::vector<std::string>{});
    const ResourceEntry* entry = FindEntry(compiled.contents, FourCC("crsr"), 128);
    ASSERT_NE(entry, nullptr);
    // Two 16-bit numbers, y before x, although the source gives x first: y 3 is 0, 3 and x 15 is
    // 0, 15.
    std::vector<UInt8> expected = {0, 3, 0, 15};
    const std::vector<UInt8> png = PngOfSize(16, 12);
    expected.insert(expected.end(), png.begin(), png.end());
    EXPECT_EQ(ToHex(entry->data), ToHex(expected));
}

TEST(CursorBody, FaultsStopTheBuildWithTheReason) {
    // Positions count from 0, so on a 16 x 12 picture x 16 and y 12 are the first ones off it; the
    // test above accepts x 15.
    const struct {
        const char* body;
        const char* reason;
    } faults[] = {
        {"hotspot x 16 y 0 picture \"c/small.png\"", "the hot spot 16, 0 is off the 16 x 12 picture"},
        {"hotspot x 0 y 12 picture \"c/small.png\"", "the hot spot 0, 12 is off the 16 x 12 picture"},
        {"hotspot x 0 y 0 picture \"c/big.png\"", "is 65 x 8; a cursor is at most 64 pixels a side"},
        {"hotspot x 0 y 0 picture \"c/text.png\"", "\"c/text.png\" is not a usable PNG picture"},
        {"hotspot x 0 y 0 picture \"c/none.png\"", "cannot read \"c/none.png\""},
        {"hotspot x -1 y 0 picture \"c/small.png\"", "out of range"},
        {"picture \"c/small.png\"", "expected hotspot"},
        {"hotspot 1 1 picture \"c/small.png\"", "expected x"},
        {"hotspot x 1 y 1", "expected picture"},
    };
    for (const auto& fault : faults) {
        TempDir dir;
        const CompiledResources compiled =
            CompileWithPictures(dir, std::string("resource 'crsr' 128 { ") + fault.body + " }");
        // Stops before errors[0] is read if there is none, and holds each fault to a single
        // message.
        ASSERT_EQ(compiled.errors.size(), 1u) << fault.body;
        EXPECT_THAT(compiled.errors[0], HasSubstr(fault.reason)) << fault.body;
    }
}

} // namespace
