// Changing a shape's points: moving them by pixels of the editing area, adding and removing point pairs,
// mirroring and aligning. The first and last entries stay at the top and bottom, and a definition never
// falls below two entries nor grows past the hundred its block holds.
#include "effects/shape_editing.h"
#include "effects/shapes.h"
#include "platform/events.h"
#include "prefs/host_order.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A stored count outside 0 to kShapeMaxEntries is cut to that range, so that the loops and index
// checks built on it stay within the block.
SInt32 Entries(const UInt8* spec) {
    return std::clamp<SInt32>(ShapeEntryCount(spec), 0, kShapeMaxEntries);
}
void SetEntries(UInt8* spec, SInt32 n) {
    StoreHost32(spec + kShapeCountAt, UInt32(n));
}
UInt8* EntryAt(UInt8* spec, SInt32 index) {
    return spec + kShapeEntriesAt + kShapeEntrySize * size_t(index);
}
// Byte places of the flags within an entry, indexed by side. This needs the side constants to be 0
// and 1, as does the 1 - side in MoveShapePoints.
constexpr size_t kFlagsAt[2] = {16, 20};

// The clamp comes before the cast, so that a large result of a move or an interpolation still fits
// SInt32. Fractions are cut off, not rounded.
SInt32 ClampUnits(double v) {
    return SInt32(std::clamp(v, 0.0, double(kShapeFullExtent)));
}

bool Counts(const UInt8* spec, SInt32 i, SInt16 side, SInt32 onlySelected) {
    return onlySelected == 0 || IsShapePointSelected(spec, i, side);
}
// One selected side is enough for the whole entry to count, because removal and vertical symmetry
// work on pairs and would otherwise split one.
bool EntryCounts(const UInt8* spec, SInt32 i, SInt32 onlySelected) {
    return Counts(spec, i, kShapeLeftSide, onlySelected) || Counts(spec, i, kShapeRightSide, onlySelected);
}

// Where a point of y goes on one side: before the first point from entry 1 on whose y is not smaller,
// and at most before the last entry.
SInt32 InsertionIndex(const UInt8* spec, SInt32 y, SInt16 side) {
    const SInt32 n = Entries(spec);
    SInt32 index = 1;
    while (index < n - 1 && GetShapeTopPosition(spec, index, side) < y)
        ++index;
    return index;
}

} // namespace

SInt32 MoveShapePoints(Ptr p, const Rect* rect, SInt16 dx, SInt16 dy, SInt32 onlySelected, SInt16 mirrored) {
    UInt8* spec = reinterpret_cast<UInt8*>(p);
    if (!spec || !rect) return 0;
    const SInt32 width = SInt32(rect->right) - rect->left, height = SInt32(rect->bottom) - rect->top;
    // An editing area without width or height has no pixels to move by.
    if (width <= 0 || height <= 0) return 0;
    // Pixels per unit, so dividing a pixel distance by it gives units: 10 pixels in an area 200
    // wide are 5% of the full extent.
    const double kx = double(width) / kShapeFullExtent, ky = double(height) / kShapeFullExtent;
    const SInt32 n = Entries(spec);
    SInt32 changed = 0;
    for (SInt32 i = 0; i < n; ++i) {
        for (SInt16 side : {kShapeLeftSide, kShapeRightSide}) {
            if (!Counts(spec, i, side, onlySelected)) continue;
            if (dx != 0) {
                const SInt32 x = GetShapeLeftPosition(spec, i, side);
                const SInt32 moved = ClampUnits(x + dx / kx);
                // A point already held at the edge by the clamp does not count as changed.
                if (moved != x) {
                    SetShapeLeftPosition(spec, i, side, moved);
                    ++changed;
                }
                // The partner in the same entry takes the mirrored x: a left point moved to 25%
                // puts the right one at 75%. Its y is left alone.
                if (mirrored) {
                    SetShapeLeftPosition(spec, i, SInt16(1 - side), kShapeFullExtent - moved);
                    ++changed;
                }
            }
            // The first and last entries may slide sideways but keep their y, which holds the
            // shape to the top and bottom.
            if (dy != 0 && i != 0 && i != n - 1) {
                const SInt32 y = GetShapeTopPosition(spec, i, side);
                const SInt32 moved = ClampUnits(y + dy / ky);
                if (moved != y) {
                    SetShapeTopPosition(spec, i, side, moved);
                    ++changed;
                }
            }
        }
    }
    gNumPointsSelected = CountSelectedShapePoints(spec);
    return changed;
}

// Opens a gap on one side only and leaves the entry count alone. Until the caller has done the
// same on the other side and raised the count, the last point of this side lies beyond the counted
// entries.
SInt32 AddPoint(UInt8* spec, SInt32 index, SInt32 x, SInt32 y, SInt16 side) {
    const SInt32 n = Entries(spec);
    if (n >= kShapeMaxEntries || index < 0 || index > 99 || index > n) return 0;
    // Runs from the end down, so each point is read before it is overwritten. Slot n is free
    // because n is below the maximum.
    for (SInt32 i = n; i > index; --i) {
        SetShapeLeftPosition(spec, i, side, GetShapeLeftPosition(spec, i - 1, side));
        SetShapeTopPosition(spec, i, side, GetShapeTopPosition(spec, i - 1, side));
        StoreHost32(EntryAt(spec, i) + kFlagsAt[side], GetShapePointFlags(spec, i - 1, side));
    }
    SetShapeLeftPosition(spec, index, side, ClampUnits(x));
    SetShapeTopPosition(spec, index, side, ClampUnits(y));
    StoreHost32(EntryAt(spec, index) + kFlagsAt[side], 0);
    return 1;
}

// Finds x by linear interpolation between the points around the index: between (10, 0) and (30,
// 100), a y of 50 gives 20. At index 0 or n both neighbours are the same point, whose x is then
// taken.
SInt32 AddPointOnLine(UInt8* spec, SInt32 index, SInt32 y, SInt16 side) {
    const SInt32 n = Entries(spec);
    if (n < 1 || index < 0 || index > n) return 0;
    const SInt32 after = std::min(index, n - 1), before = std::max<SInt32>(0, index - 1);
    const SInt32 x0 = GetShapeLeftPosition(spec, before, side), y0 = GetShapeTopPosition(spec, before, side);
    const SInt32 x1 = GetShapeLeftPosition(spec, after, side), y1 = GetShapeTopPosition(spec, after, side);
    // Equal y values would divide by zero, so the later point's x is used. A y outside the two
    // neighbours extrapolates, and the result is clamped below.
    const double x = y1 == y0 ? x1 : x0 + double(x1 - x0) * (y - y0) / double(y1 - y0);
    return AddPoint(spec, index, ClampUnits(x), y, side);
}

// Adds one point to each side, each at its own place by y, so the two new points can land in
// different entries. An x of -1 asks for a point on the existing line. A full definition, or one
// below the minimum, beeps and stays as it was.
SInt32 AddShapePoint(UInt8* spec, SInt32 lx, SInt32 ly, SInt32 rx, SInt32 ry) {
    const SInt32 n = Entries(spec);
    if (n >= kShapeMaxEntries || n < kShapeMinEntries) {
        SysBeep(1);
        return 0;
    }
    const SInt32 left = InsertionIndex(spec, ly, kShapeLeftSide);
    const SInt32 right = InsertionIndex(spec, ry, kShapeRightSide);
    if (lx == -1)
        AddPointOnLine(spec, left, ly, kShapeLeftSide);
    else
        AddPoint(spec, left, lx, ly, kShapeLeftSide);
    if (rx == -1)
        AddPointOnLine(spec, right, ry, kShapeRightSide);
    else
        AddPoint(spec, right, rx, ry, kShapeRightSide);
    // Raised last, because both insertions must shift and check against the old count.
    SetEntries(spec, n + 1);
    gNumPointsSelected = CountSelectedShapePoints(spec);
    return 1;
}

SInt32 SubtractShapePoint(UInt8* spec, SInt32 index) {
    const SInt32 n = Entries(spec);
    if (n <= kShapeMinEntries || index <= 0 || index >= n - 1) return 0;
    // With five entries and index 2, entries 3 and 4 move to 2 and 3, and the vacated entry 4 is
    // zeroed. The ranges overlap, hence memmove.
    std::memmove(EntryAt(spec, index), EntryAt(spec, index + 1), kShapeEntrySize * size_t(n - 1 - index));
    std::memset(EntryAt(spec, n - 1), 0, kShapeEntrySize);
    SetEntries(spec, n - 1);
    gNumPointsSelected = CountSelectedShapePoints(spec);
    return 1;
}

SInt32 ShapeRemovePoints(UInt8* spec, SInt32 onlySelected) {
    // The snapshot is taken of the definition in gsaveshapespec, whichever spec is passed, and
    // must come before the first change.
    SaveShapeUndoInfo();
    SInt32 removed = 0;
    // Going upwards from the last inner entry means a removal shifts only entries already looked
    // at.
    for (SInt32 i = Entries(spec) - 2; i >= 1; --i)
        if (EntryCounts(spec, i, onlySelected)) removed += SubtractShapePoint(spec, i);
    if (removed) ShapeSanityCheck(spec);
    gNumPointsSelected = CountSelectedShapePoints(spec);
    return removed;
}

SInt32 ShapeVerticalSymmetry(UInt8* spec, SInt32 onlySelected) {
    SaveShapeUndoInfo();
    // AddShapePoint inserts into spec during the loop, so the entries are read from a copy;
    // otherwise new points would be mirrored again. The copy takes kShapeRecordMaxSize bytes,
    // which spec must have.
    const std::vector<UInt8> copy(spec, spec + kShapeRecordMaxSize);
    SInt32 added = 0;
    for (SInt32 i = 0; i < Entries(copy.data()); ++i) {
        if (!EntryCounts(copy.data(), i, onlySelected)) continue;
        const SInt32 lx = GetShapeLeftPosition(copy.data(), i, kShapeLeftSide);
        const SInt32 ly = GetShapeTopPosition(copy.data(), i, kShapeLeftSide);
        const SInt32 rx = GetShapeLeftPosition(copy.data(), i, kShapeRightSide);
        const SInt32 ry = GetShapeTopPosition(copy.data(), i, kShapeRightSide);
        // A point at 20% gains a twin at 80%. Once the block is full the loop ends, keeping the
        // pairs added so far.
        if (!AddShapePoint(spec, lx, kShapeFullExtent - ly, rx, kShapeFullExtent - ry)) break;
        ++added;
    }
    if (added) ShapeSanityCheck(spec);
    return added;
}

SInt32 ShapeHorizontalSymmetry(UInt8* spec, SInt32 onlySelected) {
    SaveShapeUndoInfo();
    SInt32 changed = 0;
    auto take = [&](SInt32 i, SInt16 to, SInt16 from) {
        const SInt32 x = kShapeFullExtent - GetShapeLeftPosition(spec, i, from);
        const SInt32 y = GetShapeTopPosition(spec, i, from);
        if (x == GetShapeLeftPosition(spec, i, to) && y == GetShapeTopPosition(spec, i, to)) return;
        SetShapeLeftPosition(spec, i, to, x);
        SetShapeTopPosition(spec, i, to, y);
        ++changed;
    };
    // When both points of an entry qualify the right one prevails: the left becomes its mirror
    // first, and the second call then finds nothing to change.
    for (SInt32 i = 0; i < Entries(spec); ++i) {
        if (onlySelected == 0 || IsShapePointSelected(spec, i, kShapeRightSide))
            take(i, kShapeLeftSide, kShapeRightSide);
        if (IsShapePointSelected(spec, i, kShapeLeftSide)) take(i, kShapeRightSide, kShapeLeftSide);
    }
    if (changed) ShapeSanityCheck(spec);
    return changed;
}

SInt32 ShapeAlignVertically(UInt8* spec, SInt32 onlySelected) {
    SaveShapeUndoInfo();
    SInt32 changed = 0;
    for (SInt16 side : {kShapeLeftSide, kShapeRightSide}) {
        // The topmost counted point of each side sets the x for the rest of that side; -1 means
        // none has been met yet.
        SInt32 x = -1;
        for (SInt32 i = 0; i < Entries(spec); ++i) {
            if (!Counts(spec, i, side, onlySelected)) continue;
            if (x == -1) {
                x = GetShapeLeftPosition(spec, i, side);
            } else if (GetShapeLeftPosition(spec, i, side) != x) {
                SetShapeLeftPosition(spec, i, side, x);
                ++changed;
            }
        }
    }
    // Aligning can carry a left point past its right partner, which the check puts back in order.
    if (changed) ShapeSanityCheck(spec);
    return changed;
}
