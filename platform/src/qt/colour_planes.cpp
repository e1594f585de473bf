// The colour planes of an exported frame, made in one pass over its pixels two rows at a time: eight pixels
// of each row give eight brightness samples apiece and four colour samples from their 2x2 blocks, in the
// compiler's portable vector types so that the pass runs near memory speed without -O3.
#include "qt/colour_planes.h"

#include <cstring>

namespace {

using Ints4 = SInt32 __attribute__((vector_size(16)));
using Bytes4 = UInt8 __attribute__((vector_size(4)));

// Studio-range coefficients of the standard-definition matrix, in 1/256.
constexpr SInt32 kYR = 66, kYG = 129, kYB = 25;
constexpr SInt32 kUR = -38, kUG = -74, kUB = 112;
constexpr SInt32 kVR = 112, kVG = -94, kVB = -18;
// The offsets with half a step for rounding: brightness from one pixel (1/256), colour from the sum of four
// (1/1024).
constexpr SInt32 kYOffset = (16 << 8) + 128;
constexpr SInt32 kCOffset = (128 << 10) + 512;

inline Ints4 Load4(const UInt32* p) {
    Ints4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline Ints4 Red(Ints4 p) {
    return (p >> 16) & 0xFF;
}
inline Ints4 Green(Ints4 p) {
    return (p >> 8) & 0xFF;
}
inline Ints4 Blue(Ints4 p) {
    return p & 0xFF;
}
inline void Store4(UInt8* to, Ints4 v) {
    const Bytes4 bytes = __builtin_convertvector(v, Bytes4);
    std::memcpy(to, &bytes, sizeof bytes);
}
inline void StoreLuma4(UInt8* to, Ints4 p) {
    Store4(to, (Red(p) * kYR + Green(p) * kYG + Blue(p) * kYB + kYOffset) >> 8);
}
// The sums of each 2x2 block of the two rows' four pixels: lanes 0 and 1 from a, 2 and 3 from b.
inline Ints4 BlockSums(Ints4 a, Ints4 b) {
    return __builtin_shufflevector(a, b, 0, 2, 4, 6) + __builtin_shufflevector(a, b, 1, 3, 5, 7);
}

UInt8 Luma(UInt32 p) {
    const SInt32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return UInt8((r * kYR + g * kYG + b * kYB + kYOffset) >> 8);
}

} // namespace

void ConvertToColourPlanes(const UInt32* pixels, SInt32 rowPixels, SInt32 width, SInt32 height,
                           const ColourPlanes& planes) {
    for (SInt32 y = 0; y + 1 < height; y += 2) {
        const UInt32* top = pixels + size_t(y) * size_t(rowPixels);
        const UInt32* bottom = top + rowPixels;
        UInt8* lumaTop = planes.luma + size_t(y) * size_t(planes.lumaRowBytes);
        UInt8* lumaBottom = lumaTop + planes.lumaRowBytes;
        UInt8* blue = planes.blue + size_t(y / 2) * size_t(planes.chromaRowBytes);
        UInt8* red = planes.red + size_t(y / 2) * size_t(planes.chromaRowBytes);
        SInt32 x = 0;
        for (; x + 8 <= width; x += 8) {
            const Ints4 a0 = Load4(top + x), a1 = Load4(top + x + 4);
            const Ints4 b0 = Load4(bottom + x), b1 = Load4(bottom + x + 4);
            StoreLuma4(lumaTop + x, a0);
            StoreLuma4(lumaTop + x + 4, a1);
            StoreLuma4(lumaBottom + x, b0);
            StoreLuma4(lumaBottom + x + 4, b1);
            const Ints4 r = BlockSums(Red(a0) + Red(b0), Red(a1) + Red(b1));
            const Ints4 g = BlockSums(Green(a0) + Green(b0), Green(a1) + Green(b1));
            const Ints4 b = BlockSums(Blue(a0) + Blue(b0), Blue(a1) + Blue(b1));
            Store4(blue + x / 2, (r * kUR + g * kUG + b * kUB + kCOffset) >> 10);
            Store4(red + x / 2, (r * kVR + g * kVG + b * kVB + kCOffset) >> 10);
        }
        for (; x + 1 < width; x += 2) {
            const UInt32 p[4] = {top[x], top[x + 1], bottom[x], bottom[x + 1]};
            SInt32 r = 0, g = 0, b = 0;
            for (const UInt32 q : p) {
                r += (q >> 16) & 0xFF;
                g += (q >> 8) & 0xFF;
                b += q & 0xFF;
            }
            lumaTop[x] = Luma(p[0]);
            lumaTop[x + 1] = Luma(p[1]);
            lumaBottom[x] = Luma(p[2]);
            lumaBottom[x + 1] = Luma(p[3]);
            blue[x / 2] = UInt8((r * kUR + g * kUG + b * kUB + kCOffset) >> 10);
            red[x / 2] = UInt8((r * kVR + g * kVG + b * kVB + kCOffset) >> 10);
        }
    }
}
