// Decoded video pictures into a world's pixels: colour conversion and nearest-pixel scaling in one pass,
// with the source column and row of each box pixel kept between frames, so a movie's frames of one size
// allocate nothing after the first.
#include "platform/media_players.h"

#include <algorithm>

namespace {

inline UInt32 Clamp255(SInt32 v) {
    return UInt32(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Video-range BT.601 to 0xFFRRGGBB.
inline UInt32 YuvPixel(SInt32 y, SInt32 u, SInt32 v) {
    const SInt32 c = 298 * (y - 16) + 128;
    const SInt32 d = u - 128;
    const SInt32 e = v - 128;
    return 0xFF000000u | (Clamp255((c + 409 * e) >> 8) << 16) |
           (Clamp255((c - 100 * d - 208 * e) >> 8) << 8) | Clamp255((c + 516 * d) >> 8);
}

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
    for (SInt32 x = 0; x < boxWidth; ++x)
        cache->columns[size_t(x)] = SInt32((SInt64(x) * frame.width + frame.width / 2) / boxWidth);
    for (SInt32 y = 0; y < boxHeight; ++y)
        cache->rows[size_t(y)] = SInt32((SInt64(y) * frame.height + frame.height / 2) / boxHeight);
    for (auto& c : cache->columns)
        c = std::min(c, frame.width - 1);
    for (auto& r : cache->rows)
        r = std::min(r, frame.height - 1);
}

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
    if (!world || !cache || !PlanesPresent(frame)) return;
    const SInt32 boxWidth = box.right - box.left;
    const SInt32 boxHeight = box.bottom - box.top;
    if (boxWidth <= 0 || boxHeight <= 0) return;
    Rect bounds;
    GetPortBounds(world, &bounds);
    UInt32* base = GetPixBaseAddr(world);
    const SInt32 rowBytes = GetPixRowBytes(world);
    if (!base || rowBytes <= 0) return;
    PrepareCache(frame, boxWidth, boxHeight, cache);
    const SInt32 top = std::max<SInt32>(box.top, bounds.top);
    const SInt32 bottom = std::min<SInt32>(box.bottom, bounds.bottom);
    const SInt32 left = std::max<SInt32>(box.left, bounds.left);
    const SInt32 right = std::min<SInt32>(box.right, bounds.right);
    const SInt32* columns = cache->columns.data();
    for (SInt32 y = top; y < bottom; ++y) {
        const SInt32 sy = cache->rows[size_t(y - box.top)];
        UInt32* out =
            reinterpret_cast<UInt32*>(reinterpret_cast<UInt8*>(base) + SInt64(y - bounds.top) * rowBytes);
        const UInt8* row0 = frame.planes[0] + SInt64(sy) * frame.strides[0];
        switch (frame.layout) {
        case VideoPlaneLayout::kYuv420: {
            const UInt8* us = frame.planes[1] + SInt64(sy / 2) * frame.strides[1];
            const UInt8* vs = frame.planes[2] + SInt64(sy / 2) * frame.strides[2];
            for (SInt32 x = left; x < right; ++x) {
                const SInt32 sx = columns[x - box.left];
                out[x - bounds.left] = YuvPixel(row0[sx], us[sx / 2], vs[sx / 2]);
            }
            break;
        }
        case VideoPlaneLayout::kNv12: {
            const UInt8* uv = frame.planes[1] + SInt64(sy / 2) * frame.strides[1];
            for (SInt32 x = left; x < right; ++x) {
                const SInt32 sx = columns[x - box.left];
                const SInt32 pair = (sx / 2) * 2;
                out[x - bounds.left] = YuvPixel(row0[sx], uv[pair], uv[pair + 1]);
            }
            break;
        }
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
