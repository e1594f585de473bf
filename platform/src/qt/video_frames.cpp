// Decoded video pictures into a world's pixels: colour conversion and nearest-pixel scaling in one pass,
// with the source column and row of each box pixel kept between frames, so a movie's frames of one size
// allocate nothing after the first.
#include "platform/media_players.h"

#include <algorithm>
#include <cstring>

namespace {

// Video-range BT.601 to 0xFFRRGGBB through tables: each plane's share of each colour, and the clamp to
// 0..255 of the sum.
struct YuvTables {
    // Shares are scaled by 256, and only luma carries the extra 128, so each sum is rounded just
    // once when it is shifted right by 8. White, y = 235 with neutral chroma of 128, gives 298 *
    // 219 + 128 = 65390, which shifts down to 255.
    SInt32 luma[256], redV[256], greenU[256], greenV[256], blueU[256];
    // Blue has the widest sums: from -277 (y = 0, u = 0) to 534 (y = 255, u = 255) after the
    // shift. The table covers -384..639, so no input byte can index outside it; larger
    // coefficients would need this checked again.
    UInt8 clamp[1024];
    YuvTables() {
        for (SInt32 i = 0; i < 256; ++i) {
            luma[i] = 298 * (i - 16) + 128;
            redV[i] = 409 * (i - 128);
            greenU[i] = -100 * (i - 128);
            greenV[i] = -208 * (i - 128);
            blueU[i] = 516 * (i - 128);
        }
        for (SInt32 i = 0; i < 1024; ++i)
            clamp[i] = UInt8(std::clamp(i - kClampOffset, 0, 255));
    }
    static constexpr SInt32 kClampOffset = 384;
    // The arguments index the tables unchecked and must be in 0..255, which holds for sample
    // bytes.
    UInt32 Pixel(SInt32 y, SInt32 u, SInt32 v) const {
        const SInt32 c = luma[y];
        const UInt8* k = clamp + kClampOffset;
        return 0xFF000000u | (UInt32(k[(c + redV[v]) >> 8]) << 16) |
               (UInt32(k[(c + greenU[u] + greenV[v]) >> 8]) << 8) | k[(c + blueU[u]) >> 8];
    }
};
// Filled by a constructor, so static initialisers in other files must not count on it being ready.
const YuvTables kYuv;

inline UInt32 YuvPixel(SInt32 y, SInt32 u, SInt32 v) {
    return kYuv.Pixel(y, u, v);
}

// A row at its own size, source columns from..to into out[0..to-from]: each pair of pixels shares its
// chroma, which is looked up once. Chroma samples are `step` bytes apart (1 planar, 2 interleaved).
void YuvRowUnscaled(const UInt8* ys, const UInt8* us, const UInt8* vs, SInt32 step, UInt32* out, SInt32 from,
                    SInt32 to) {
    // Points into the middle of the table so that negative sums are valid indices: k[-277] is
    // clamp[107], which holds 0.
    const UInt8* k = kYuv.clamp + YuvTables::kClampOffset;
    SInt32 x = from;
    // An odd first column is the second half of a chroma pair, so it is done alone to let the loop
    // start on an even one. For columns 3..8, column 3 uses chroma sample 1, then the pairs 4-5
    // and 6-7 follow.
    if (x & 1) {
        out[x - from] = YuvPixel(ys[x], us[(x >> 1) * step], vs[(x >> 1) * step]);
        ++x;
    }
    for (; x + 1 < to; x += 2) {
        const SInt32 u = us[(x >> 1) * step], v = vs[(x >> 1) * step];
        const SInt32 red = kYuv.redV[v], green = kYuv.greenU[u] + kYuv.greenV[v], blue = kYuv.blueU[u];
        for (SInt32 i = 0; i < 2; ++i) {
            const SInt32 c = kYuv.luma[ys[x + i]];
            out[x + i - from] = 0xFF000000u | (UInt32(k[(c + red) >> 8]) << 16) |
                                (UInt32(k[(c + green) >> 8]) << 8) | k[(c + blue) >> 8];
        }
    }
    // With an odd end one pixel is left that has no partner: for 0..5 the loop does 0-1 and 2-3,
    // and column 4 is done here.
    if (x < to) out[x - from] = YuvPixel(ys[x], us[(x >> 1) * step], vs[(x >> 1) * step]);
}

// The maps depend only on the two sizes, not on the layout or the box's position, so a moving box
// keeps them. One cache shared by boxes of different sizes would be refilled at every change
// between them.
void PrepareCache(const VideoFrameView& frame, SInt32 boxWidth, SInt32 boxHeight, VideoScaleCache* cache) {
    if (cache->width == frame.width && cache->height == frame.height && cache->boxWidth == boxWidth &&
        cache->boxHeight == boxHeight)
        return;
    cache->width = frame.width;
    cache->height = frame.height;
    cache->boxWidth = boxWidth;
    cache->boxHeight = boxHeight;
    cache->columns.resize(size_t(boxWidth));
    cache->rows.resize(size_t(boxHeight));
    // Adding half the frame's width samples at the middle of each box pixel: 8 columns into 4
    // gives 1, 3, 5, 7, and 4 into 8 gives 0, 0, 1, 1, 2, 2, 3, 3. Equal widths give x itself,
    // which the unscaled path relies on. The product is 64-bit so that it cannot overflow.
    for (SInt32 x = 0; x < boxWidth; ++x)
        cache->columns[size_t(x)] = SInt32((SInt64(x) * frame.width + frame.width / 2) / boxWidth);
    for (SInt32 y = 0; y < boxHeight; ++y)
        cache->rows[size_t(y)] = SInt32((SInt64(y) * frame.height + frame.height / 2) / boxHeight);
    // The conversion loops read the planes at these indices without a check, so both maps must
    // stay within 0..size - 1.
    for (auto& c : cache->columns)
        c = std::min(c, frame.width - 1);
    for (auto& r : cache->rows)
        r = std::min(r, frame.height - 1);
}

// Strides must be positive, so bottom-up pictures are refused. For the two YUV layouts the row
// length is the supplier's duty: a frame 5 wide needs 5 luma bytes and 3 samples of each chroma
// per row.
bool PlanesPresent(const VideoFrameView& frame) {
    if (frame.width <= 0 || frame.height <= 0 || !frame.planes[0] || frame.strides[0] <= 0) return false;
    switch (frame.layout) {
    case VideoPlaneLayout::kYuv420:
        return frame.planes[1] && frame.planes[2] && frame.strides[1] > 0 && frame.strides[2] > 0;
    case VideoPlaneLayout::kNv12:
        return frame.planes[1] && frame.strides[1] > 0;
    default:
        return frame.strides[0] >= frame.width * 4;
    }
}

} // namespace

void DrawVideoFrame(const VideoFrameView& frame, GWorldPtr world, const Rect& box, VideoScaleCache* cache) {
    if (!world) return;
    Rect bounds;
    GetPortBounds(world, &bounds);
    ConvertVideoFrame(frame, GetPixBaseAddr(world), GetPixRowBytes(world), bounds, box, cache);
}

// The base address is the pixel at the top-left of bounds, and rowBytes is in bytes. Scaling is
// worked out for the whole box and only then clipped, so a box partly outside shows the matching
// part of the picture: with box.left 20 left of bounds, the first pixel written uses columns[20].
void ConvertVideoFrame(const VideoFrameView& frame, UInt32* base, SInt32 rowBytes, const Rect& bounds,
                       const Rect& box, VideoScaleCache* cache) {
    if (!cache || !PlanesPresent(frame)) return;
    const SInt32 boxWidth = box.right - box.left;
    const SInt32 boxHeight = box.bottom - box.top;
    // An empty box must be turned away before PrepareCache, which divides by both sizes.
    if (boxWidth <= 0 || boxHeight <= 0) return;
    if (!base || rowBytes <= 0) return;
    PrepareCache(frame, boxWidth, boxHeight, cache);
    const SInt32 top = std::max<SInt32>(box.top, bounds.top);
    const SInt32 bottom = std::min<SInt32>(box.bottom, bounds.bottom);
    const SInt32 left = std::max<SInt32>(box.left, bounds.left);
    const SInt32 right = std::min<SInt32>(box.right, bounds.right);
    const SInt32* columns = cache->columns.data();
    // Only the width matters here, since the row is always looked up in the map: a frame stretched
    // just vertically still takes the faster row path.
    const bool unscaled = boxWidth == frame.width;
    for (SInt32 y = top; y < bottom; ++y) {
        const SInt32 sy = cache->rows[size_t(y - box.top)];
        UInt32* out =
            reinterpret_cast<UInt32*>(reinterpret_cast<UInt8*>(base) + SInt64(y - bounds.top) * rowBytes);
        // A frame scaled up repeats its rows: a row made from the same row of the frame as the one above
        // it is a copy of that one.
        if (y > top && cache->rows[size_t(y - 1 - box.top)] == sy) {
            // The first visible row is always converted, as the row above it is outside the clip
            // and was not made here. Only the clipped span is copied, leaving pixels beside the
            // box alone.
            std::memcpy(out + (left - bounds.left),
                        reinterpret_cast<const UInt8*>(out + (left - bounds.left)) - rowBytes,
                        size_t(right - left) * sizeof(UInt32));
            continue;
        }
        const UInt8* row0 = frame.planes[0] + SInt64(sy) * frame.strides[0];
        switch (frame.layout) {
        case VideoPlaneLayout::kYuv420: {
            // One chroma row serves two luma rows: rows 6 and 7 both use chroma row 3.
            const UInt8* us = frame.planes[1] + SInt64(sy / 2) * frame.strides[1];
            const UInt8* vs = frame.planes[2] + SInt64(sy / 2) * frame.strides[2];
            if (unscaled) {
                YuvRowUnscaled(row0, us, vs, 1, out + (left - bounds.left), left - box.left,
                               right - box.left);
                break;
            }
            for (SInt32 x = left; x < right; ++x) {
                const SInt32 sx = columns[x - box.left];
                out[x - bounds.left] = YuvPixel(row0[sx], us[sx / 2], vs[sx / 2]);
            }
            break;
        }
        case VideoPlaneLayout::kNv12: {
            const UInt8* uv = frame.planes[1] + SInt64(sy / 2) * frame.strides[1];
            if (unscaled) {
                YuvRowUnscaled(row0, uv, uv + 1, 2, out + (left - bounds.left), left - box.left,
                               right - box.left);
                break;
            }
            for (SInt32 x = left; x < right; ++x) {
                const SInt32 sx = columns[x - box.left];
                // Rounds down to the U byte of the pair, with V right after it: columns 4 and 5
                // both read bytes 4 and 5.
                const SInt32 pair = (sx / 2) * 2;
                out[x - bounds.left] = YuvPixel(row0[sx], uv[pair], uv[pair + 1]);
            }
            break;
        }
        // The three packed layouts differ only in which byte holds which colour. The fourth byte
        // is ignored and the result made opaque.
        case VideoPlaneLayout::kBgrx32:
            for (SInt32 x = left; x < right; ++x) {
                const UInt8* p = row0 + columns[x - box.left] * 4;
                out[x - bounds.left] = 0xFF000000u | (UInt32(p[2]) << 16) | (UInt32(p[1]) << 8) | p[0];
            }
            break;
        case VideoPlaneLayout::kRgbx32:
            for (SInt32 x = left; x < right; ++x) {
                const UInt8* p = row0 + columns[x - box.left] * 4;
                out[x - bounds.left] = 0xFF000000u | (UInt32(p[0]) << 16) | (UInt32(p[1]) << 8) | p[2];
            }
            break;
        case VideoPlaneLayout::kXrgb32:
            for (SInt32 x = left; x < right; ++x) {
                const UInt8* p = row0 + columns[x - box.left] * 4;
                out[x - bounds.left] = 0xFF000000u | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | p[3];
            }
            break;
        }
    }
}
