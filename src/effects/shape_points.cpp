// The points of a shape being edited: reading and setting them, their selection, finding the one under
// the mouse, putting a definition back in order after an edit, one level of undo, and the editor's texts.
#include "effects/shape_editing.h"
#include "effects/shapes.h"
#include "platform/pstring.h"
#include "prefs/host_order.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

UInt8* EntryAt(UInt8* spec, SInt32 index) {
    return spec + kShapeEntriesAt + kShapeEntrySize * size_t(index);
}
// No range check is made here: the index must lie within the block's kShapeMaxEntries entries. It
// may equal the current count, as AddPoint uses that slot before the count is raised.
const UInt8* EntryAt(const UInt8* spec, SInt32 index) {
    return spec + kShapeEntriesAt + kShapeEntrySize * size_t(index);
}
size_t XAt(SInt16 side) {
    return side == kShapeLeftSide ? kShapeLeftXAt : kShapeRightXAt;
}
size_t YAt(SInt16 side) {
    return side == kShapeLeftSide ? kShapeLeftYAt : kShapeRightYAt;
}
// Byte places of each side's flags within an entry. They must agree with kFlagsAt in
// shape_point_edits.cpp, which writes the same fields.
constexpr size_t kLeftFlagsAt = 16, kRightFlagsAt = 20;
size_t FlagsAt(SInt16 side) {
    return side == kShapeLeftSide ? kLeftFlagsAt : kRightFlagsAt;
}

// The entries a definition holds, kept within what the block has room for.
SInt32 Entries(const UInt8* spec) {
    return std::clamp<SInt32>(ShapeEntryCount(spec), 0, kShapeMaxEntries);
}

// Positions are percentages in 16.16 fixed point: 1638400 / 65536 gives "25.00".
std::string Percent(SInt32 v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(v) / 65536.0);
    return text;
}

// A point as it is carried through the sort. The flags travel with the coordinates, so that the
// selection stays on the same point when its entry changes.
struct SidePoint {
    SInt32 x, y;
    UInt32 flags;
};

// One side's points re-ordered by ascending y, the earliest of equal y first.
void SortSide(UInt8* spec, SInt16 side) {
    const SInt32 n = Entries(spec);
    std::vector<SidePoint> points;
    for (SInt32 i = 0; i < n; ++i)
        points.push_back({GetShapeLeftPosition(spec, i, side), GetShapeTopPosition(spec, i, side),
                          GetShapePointFlags(spec, i, side)});
    // Stable, so that points at the same height keep their order and a horizontal step in the
    // outline is not reversed.
    std::stable_sort(points.begin(), points.end(),
                     [](const SidePoint& a, const SidePoint& b) { return a.y < b.y; });
    for (SInt32 i = 0; i < n; ++i) {
        SetShapeLeftPosition(spec, i, side, points[size_t(i)].x);
        SetShapeTopPosition(spec, i, side, points[size_t(i)].y);
        StoreHost32(EntryAt(spec, i) + FlagsAt(side), points[size_t(i)].flags);
    }
}

} // namespace

SInt32 GetShapeLeftPosition(const UInt8* spec, SInt32 index, SInt16 side) {
    return SInt32(LoadHost32(EntryAt(spec, index) + XAt(side)));
}
SInt32 GetShapeTopPosition(const UInt8* spec, SInt32 index, SInt16 side) {
    return SInt32(LoadHost32(EntryAt(spec, index) + YAt(side)));
}
// Stores the value as given, with no clamping or sorting. Callers clamp first and run
// ShapeSanityCheck when the order may have changed.
void SetShapeLeftPosition(UInt8* spec, SInt32 index, SInt16 side, SInt32 value) {
    StoreHost32(EntryAt(spec, index) + XAt(side), UInt32(value));
}
void SetShapeTopPosition(UInt8* spec, SInt32 index, SInt16 side, SInt32 value) {
    StoreHost32(EntryAt(spec, index) + YAt(side), UInt32(value));
}
UInt32 GetShapePointFlags(const UInt8* spec, SInt32 index, SInt16 side) {
    return LoadHost32(EntryAt(spec, index) + FlagsAt(side));
}
// Selection is bit 0 and the other bits are kept. gNumPointsSelected is not touched, so a caller
// has to recount afterwards.
void SetShapePointFlagsSelected(UInt8* spec, SInt32 index, SInt16 side, bool on) {
    const UInt32 flags = GetShapePointFlags(spec, index, side);
    StoreHost32(EntryAt(spec, index) + FlagsAt(side), on ? (flags | 1u) : (flags & ~1u));
}
void ToggleShapePointFlagsSelected(UInt8* spec, SInt32 index, SInt16 side) {
    SetShapePointFlagsSelected(spec, index, side, !IsShapePointSelected(spec, index, side));
}
bool IsShapePointSelected(const UInt8* spec, SInt32 index, SInt16 side) {
    return (GetShapePointFlags(spec, index, side) & 1u) != 0;
}

// Counts points, not entries: a pair with both sides selected adds two.
SInt32 CountSelectedShapePoints(const UInt8* spec) {
    if (!spec) return 0;
    SInt32 selected = 0;
    for (SInt32 i = 0; i < Entries(spec); ++i)
        for (SInt16 side : {kShapeLeftSide, kShapeRightSide})
            if (IsShapePointSelected(spec, i, side)) ++selected;
    return selected;
}

void ClearShapeSelectionPoints(UInt8* spec) {
    for (SInt32 i = 0; i < Entries(spec); ++i)
        for (SInt16 side : {kShapeLeftSide, kShapeRightSide})
            SetShapePointFlagsSelected(spec, i, side, false);
    gNumPointsSelected = 0;
}

namespace {
// Gives the index, not the y, of the topmost point among the first n entries, or -1 when there is
// none. A y of -1 is skipped and the earliest of equals wins: for 40, -1, 10, 10 the answer is 2.
SInt32 Smallest(const UInt8* spec, SInt32 n, SInt16 side) {
    SInt32 best = -1;
    for (SInt32 i = 0; i < std::min(n, Entries(spec)); ++i) {
        const SInt32 y = GetShapeTopPosition(spec, i, side);
        if (y == -1) continue;
        if (best == -1 || y < GetShapeTopPosition(spec, best, side)) best = i;
    }
    return best;
}
} // namespace

SInt32 SmallestLeft(const UInt8* spec, SInt32 n) {
    return Smallest(spec, n, kShapeLeftSide);
}
SInt32 SmallestRight(const UInt8* spec, SInt32 n) {
    return Smallest(spec, n, kShapeRightSide);
}

void SelectNextShapePoints(Ptr p) {
    UInt8* spec = reinterpret_cast<UInt8*>(p);
    if (!spec) return;
    // The points in the order left 0, right 0, left 1, ...: each takes the selection of the one before.
    for (SInt32 k = 2 * Entries(spec) - 1; k >= 0; --k) {
        // Position k stands for entry k / 2 and side k % 2, so 5 is the right point of entry 2.
        // Running downwards reads each predecessor before it is overwritten. Left 0 ends up
        // unselected, and a selection on the last point drops off instead of wrapping round.
        const bool on = k > 0 && IsShapePointSelected(spec, (k - 1) / 2, SInt16((k - 1) % 2));
        SetShapePointFlagsSelected(spec, k / 2, SInt16(k % 2), on);
    }
    gNumPointsSelected = CountSelectedShapePoints(spec);
}

void SelectPreviousShapePoints(Ptr p) {
    UInt8* spec = reinterpret_cast<UInt8*>(p);
    if (!spec) return;
    const SInt32 last = 2 * Entries(spec) - 1;
    // The same numbering as in SelectNextShapePoints, run upwards because each point now takes the
    // selection of its successor. The last point ends up unselected.
    for (SInt32 k = 0; k <= last; ++k) {
        const bool on = k < last && IsShapePointSelected(spec, (k + 1) / 2, SInt16((k + 1) % 2));
        SetShapePointFlagsSelected(spec, k / 2, SInt16(k % 2), on);
    }
    gNumPointsSelected = CountSelectedShapePoints(spec);
}

// Compares in pixels of the editing area, not in shape units, so that nearness matches what is
// seen even when width and height scale differently. Either output pointer may be null; rect may
// not.
SInt32 FindClosestPoint(const UInt8* spec, const Rect* rect, Point where, SInt32* distance, SInt16* side) {
    // Also the search limit: when no point is nearer than this, the answer is -1.
    SInt32 best = 32767, found = -1;
    SInt16 foundSide = kShapeLeftSide;
    const double kx = double(SInt32(rect->right) - rect->left) / kShapeFullExtent;
    const double ky = double(SInt32(rect->bottom) - rect->top) / kShapeFullExtent;
    for (SInt32 i = 0; i < Entries(spec); ++i) {
        for (SInt16 s : {kShapeLeftSide, kShapeRightSide}) {
            const double h = rect->left + std::trunc(GetShapeLeftPosition(spec, i, s) * kx);
            const double v = rect->top + std::trunc(GetShapeTopPosition(spec, i, s) * ky);
            // Distances are cut to whole pixels and compared strictly, so among equals the first
            // met stays: lower entries before higher, left before right.
            const SInt32 d = SInt32(std::hypot(h - where.h, v - where.v));
            if (d < best) {
                best = d;
                found = i;
                foundSide = s;
            }
        }
    }
    if (distance) *distance = best;
    if (side) *side = foundSide;
    return found;
}

SInt32 SetShapePointByClickPosition(UInt8* spec, const Rect* rect, Point where, bool toggle) {
    SInt32 distance = 0;
    SInt16 side = 0;
    const SInt32 index = FindClosestPoint(spec, rect, where, &distance, &side);
    SInt32 changed = 0;
    // The distance is already cut to whole pixels, so a point 7.9 pixels away still counts as hit.
    if (index >= 0 && distance < 8) {
        if (toggle)
            ToggleShapePointFlagsSelected(spec, index, side);
        else
            SetShapePointFlagsSelected(spec, index, side, true);
        changed = 1;
    }
    gNumPointsSelected = CountSelectedShapePoints(spec);
    return changed;
}

void ShapeSanityCheck(UInt8* spec) {
    const SInt32 n = Entries(spec);
    if (n < 1) return;
    // The sides are sorted independently, so an entry may afterwards pair points that were in
    // different entries. Sorting must precede the last step, which pins whichever points come
    // first and last: heights of 5, 40 and 90% become 0, 40 and 100%.
    SortSide(spec, kShapeLeftSide);
    SortSide(spec, kShapeRightSide);
    for (SInt32 i = 0; i < n; ++i) {
        const SInt32 left = GetShapeLeftPosition(spec, i, kShapeLeftSide);
        const SInt32 right = GetShapeLeftPosition(spec, i, kShapeRightSide);
        // Only the x values change places; each side keeps its own y and flags.
        if (left > right) {
            SetShapeLeftPosition(spec, i, kShapeLeftSide, right);
            SetShapeLeftPosition(spec, i, kShapeRightSide, left);
        }
    }
    for (SInt16 side : {kShapeLeftSide, kShapeRightSide}) {
        SetShapeTopPosition(spec, 0, side, 0);
        SetShapeTopPosition(spec, n - 1, side, kShapeFullExtent);
    }
    gNumPointsSelected = CountSelectedShapePoints(spec);
}

// Keeps a single level: each save overwrites the one before. Without a current definition nothing
// is saved and an earlier snapshot stays valid.
void SaveShapeUndoInfo() {
    const UInt8* spec = reinterpret_cast<const UInt8*>(gsaveshapespec);
    if (!spec) return;
    // Copies the part before the entries and the entries in use, so the length follows the count.
    std::memcpy(gundosaveshapespec, spec, kShapeEntriesAt + kShapeEntrySize * size_t(Entries(spec)));
    gUndoNumPointsSelected = gNumPointsSelected;
    CopyPString(gnewname, gundonewname);
    gShapeUndoValid = true;
}

bool RestoreShapeUndoInfo() {
    UInt8* spec = reinterpret_cast<UInt8*>(gsaveshapespec);
    if (!spec || !gShapeUndoValid) return false;
    // The length comes from the saved definition's count, since the edit may have added or removed
    // entries.
    std::memcpy(spec, gundosaveshapespec,
                kShapeEntriesAt + kShapeEntrySize * size_t(Entries(gundosaveshapespec)));
    gNumPointsSelected = CountSelectedShapePoints(spec);
    CopyPString(gundonewname, gnewname);
    // A snapshot can be restored once; a second call returns false until something is saved again.
    gShapeUndoValid = false;
    return true;
}

// Point 3 at x 25 x 65536 and y 50 x 65536 reads "3-25.00%,50.00%".
void GetPointNameString(SInt32 number, SInt32 x, SInt32 y, StringPtr buffer) {
    SetPString(buffer, std::to_string(number) + "-" + Percent(x) + "%," + Percent(y) + "%");
}

void GetClickPosString(const Rect* rect, Point where, StringPtr buffer) {
    // An area without width or height would divide by zero, so the text is left empty. A click
    // outside the area gives values below 0 or above 100.
    const SInt32 width = SInt32(rect->right) - rect->left, height = SInt32(rect->bottom) - rect->top;
    if (width <= 0 || height <= 0) {
        buffer[0] = 0;
        return;
    }
    const double x = double(where.h - rect->left) * 100.0 / width;
    const double y = double(where.v - rect->top) * 100.0 / height;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%%,%.2f%%", x, y);
    SetPString(buffer, text);
}

bool ShapesBarThumb(SInt32 first, SInt32 count, SInt32 width, SInt32* left, SInt32* thumbWidth) {
    if (count <= 8 || width <= 1) return false;
    // The number of places a window of eight can start: 12 shapes give 5, with first running from
    // 0 to 4. In a bar 101 wide, first 2 puts the thumb at 2 x 100 / 5 + 1 = 41 with a width of
    // 20. The outputs are not set when the result is false.
    const SInt32 steps = count - 7;
    *left = SInt32(SInt64(first) * (width - 1) / steps) + 1;
    *thumbWidth = std::max<SInt32>(4, (width - 1) / steps);
    return true;
}
