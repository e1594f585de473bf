// Making a shape for a rectangle: each pixel row gets the span between the two outlines and the row of the
// unshaped picture it shows, chosen so that narrow rows move through the picture faster.
#include "platform/memory.h"
#include "prefs/host_order.h"
#include "prefs/shape_definitions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kFull = double(kShapeFullExtent);
// A narrow row may move through the picture at most this many times faster than the widest.
constexpr double kMostSpeedUp = 10.0;

double Coordinate(const UInt8* entry, size_t at, double extent) {
    return double(SInt32(LoadHost32(entry + at))) * extent / kFull;
}

SInt32 Truncated(double v) {
    if (!(v > -2147483648.0)) return v != v ? 0 : SInt32(-2147483647 - 1);
    if (v >= 2147483647.0) return 2147483647;
    return SInt32(v);
}

UInt8* Row(UInt8* made, SInt32 r) {
    return made + kShapeEntriesAt + kShapeEntrySize * size_t(r);
}

// Walks one outline down the rows: each segment runs from one point to the next, the first from row 0 and
// the last on to the bottom row; a segment of no height rewrites the row just written.
void WalkOutline(const UInt8* spec, SInt32 count, size_t xAt, size_t yAt, UInt8* made, SInt32 height,
                 SInt32 width, size_t outAt, size_t rowAt) {
    const UInt8* entries = spec + kShapeEntriesAt;
    double x = 0, x1 = 0, y0 = 0, y1 = 0, slope = 0;
    bool ready = false;
    SInt32 k = 0;
    for (SInt32 r = 0; r < height; ++r) {
        if (!ready) {
            if (k < count) {
                x = Coordinate(entries + kShapeEntrySize * size_t(k), xAt, width);
                y0 = Coordinate(entries + kShapeEntrySize * size_t(k), yAt, height);
            } else {
                y0 = height - 1;
            }
            if (k < count - 1) {
                y1 = Coordinate(entries + kShapeEntrySize * size_t(k + 1), yAt, height);
                x1 = Coordinate(entries + kShapeEntrySize * size_t(k + 1), xAt, width);
            } else {
                y1 = height - 1;
            }
            slope = y1 == y0 ? 0 : (x1 - x) / (y1 - y0);
            ready = true;
            if (y0 == y1) --r;
        }
        if (r >= 0) {
            StoreHost32(Row(made, r) + outAt, UInt32(Truncated(x)));
            StoreHost32(Row(made, r) + rowAt, UInt32(r));
        }
        if (r >= Truncated(y1)) {
            ++k;
            ready = false;
        } else {
            x += slope;
        }
    }
}

double RowWidth(UInt8* made, SInt32 r) {
    return double(SInt32(LoadHost32(Row(made, r) + kMadeRightAt))) -
           double(SInt32(LoadHost32(Row(made, r) + kMadeLeftAt)));
}

void StoreSource(UInt8* made, SInt32 r, double source) {
    std::memcpy(Row(made, r) + kMadeSourceAt, &source, sizeof source);
}

// Rows advance through the picture in proportion to how much narrower than the widest row they are.
void FillSourceRows(UInt8* made, SInt32 height) {
    double widest = 0, narrowest = 32000;
    for (SInt32 r = 0; r < height; ++r) {
        widest = std::max(widest, std::max(1.0, RowWidth(made, r)));
        narrowest = std::min(narrowest, std::max(1.0, RowWidth(made, r)));
    }
    const double k = kMostSpeedUp / (widest / narrowest);
    double sum = 0;
    for (SInt32 r = 0; r < height; ++r)
        sum += k * widest / std::max(1.0, k * RowWidth(made, r));
    if (sum == 0) sum = 1;
    const double scale = (height - 1) / sum;
    double acc = 0;
    for (SInt32 r = 0; r < height; ++r) {
        StoreSource(made, r, acc);
        if (Truncated(acc) >= height) acc = height - 1;
        acc += k * widest / std::max(1.0, k * RowWidth(made, r)) * scale;
    }
}

// Without a definition: a band centred in the width that widens evenly from the top row down.
void FillBand(UInt8* made, SInt32 height, SInt32 width) {
    const double half = width / 2;
    double left = Truncated(half - width / 50), right = Truncated(half + width / 50);
    const double widen = double(width - width / 25) / height / 2;
    const double denominator = double(width) * height - double(width / 25 + width) / 2 * height;
    double acc = 0;
    for (SInt32 r = 0; r < height; ++r) {
        StoreHost32(Row(made, r) + kMadeLeftAt, UInt32(Truncated(left)));
        StoreHost32(Row(made, r) + kMadeRightAt, UInt32(Truncated(right)));
        StoreSource(made, r, acc);
        if (Truncated(acc) >= height) acc = height - 1;
        const double band = Truncated(right) - Truncated(left);
        if (denominator != 0) acc += (width - band) * (height - 1) / denominator;
        left -= widen;
        right += widen;
    }
}

} // namespace

Handle MakeShapeFromSpec(const UInt8* shapeSpec, const Rect* rect) {
    if (!rect) return nullptr;
    const SInt32 height = SInt32(rect->bottom) - rect->top;
    const SInt32 width = SInt32(rect->right) - rect->left;
    if (height <= 0 || width <= 0) return nullptr;
    const SInt32 count = shapeSpec ? ShapeEntryCount(shapeSpec) : 0;
    if (shapeSpec && (count < kShapeMinEntries || count > kShapeMaxEntries)) return nullptr;
    Handle made = MakeNewShapeSpec(kMadeShapeKind, UInt32(width), UInt32(height));
    if (!made) return nullptr;
    UInt8* block = reinterpret_cast<UInt8*>(*made);
    std::memset(block + kShapeEntriesAt, 0, kShapeEntrySize * size_t(height));
    if (!shapeSpec) {
        FillBand(block, height, width);
        return made;
    }
    WalkOutline(shapeSpec, count, kShapeLeftXAt, kShapeLeftYAt, block, height, width, kMadeLeftAt,
                kMadeRowAt);
    WalkOutline(shapeSpec, count, kShapeRightXAt, kShapeRightYAt, block, height, width, kMadeRightAt,
                kMadeSecondRowAt);
    FillSourceRows(block, height);
    return made;
}
