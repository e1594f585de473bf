// Shape definitions for tests, built point by point in host order as the program keeps them.
#pragma once

#include "effects/shapes.h"
#include "prefs/host_order.h"

#include <cstring>
#include <initializer_list>
#include <vector>

// One shape entry: a point on the left edge and its partner on the right.
struct PointPair {
    double leftX, leftY, rightX, rightY; // percent
};

// The block has the largest size a shape may have and starts zeroed, so entries past the count
// read as zero. The number of pairs is not checked against that size.
inline std::vector<UInt8> SpecOf(std::initializer_list<PointPair> pairs) {
    std::vector<UInt8> spec(kShapeRecordMaxSize, 0);
    StoreHost32(spec.data() + kShapeMagicAt, kShapeMagic);
    StoreHost32(spec.data() + kShapeVersionAt, kShapeVersion);
    StoreHost32(spec.data() + kShapeWidthAt, 100);
    StoreHost32(spec.data() + kShapeCountAt, UInt32(pairs.size()));
    UInt8* entry = spec.data() + kShapeEntriesAt;
    for (const PointPair& p : pairs) {
        // Percentages are kept in fixed point with 16 fraction bits: 40.5 becomes 40.5 * 65536 =
        // 2654208. Going through SInt32 first keeps negative values well defined.
        StoreHost32(entry + kShapeLeftXAt, UInt32(SInt32(p.leftX * 65536)));
        StoreHost32(entry + kShapeLeftYAt, UInt32(SInt32(p.leftY * 65536)));
        StoreHost32(entry + kShapeRightXAt, UInt32(SInt32(p.rightX * 65536)));
        StoreHost32(entry + kShapeRightYAt, UInt32(SInt32(p.rightY * 65536)));
        entry += kShapeEntrySize;
    }
    return spec;
}

// A made shape's row: its span and the source row it shows.
struct MadeRow {
    SInt32 left, right, row, secondRow;
    double source;
};

// The caller must keep r within the made rows, as nothing here checks it. The source is a double
// inside a byte block, so it is copied out rather than read through a cast pointer.
inline MadeRow RowOf(Handle made, SInt32 r) {
    const UInt8* e = reinterpret_cast<const UInt8*>(*made) + kShapeEntriesAt + kShapeEntrySize * size_t(r);
    MadeRow row{SInt32(LoadHost32(e + kMadeLeftAt)), SInt32(LoadHost32(e + kMadeRightAt)),
                SInt32(LoadHost32(e + kMadeRowAt)), SInt32(LoadHost32(e + kMadeSecondRowAt)), 0};
    std::memcpy(&row.source, e + kMadeSourceAt, sizeof row.source);
    return row;
}
