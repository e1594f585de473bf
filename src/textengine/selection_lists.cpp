// Lists of selected ranges: adding, inverting and removing a range as set operations on sorted intervals,
// and the small operations that keep the two range arrays.
#include "textengine/engine_internal.h"

#include "platform/memory.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Keeps a selection in one of two forms: with a count of 0 the two offset fields hold a plain
// range or insertion point, and with a higher count two parallel handles hold the starts and ends.
// Set operations copy the current form into intervals, combine them with the new ranges, free the
// old handles and store the result again. The functions return the new count, which the caller has
// to keep, because it alone tells which form the fields are in.
struct Interval {
    SInt32 start;
    SInt32 end;
};

// The current selection as intervals: the list's ranges, or the plain range when it is not empty.
std::vector<Interval> CurrentIntervals(SInt32 count, const WESelectionField& starts,
                                       const WESelectionField& ends) {
    // A list may hold a single range, left when one of two is removed, so the count and not the
    // number of ranges decides where to read.
    std::vector<Interval> list;
    if (count > 0) {
        list.reserve(size_t(count));
        for (SInt32 i = 0; i < count; i++)
            list.push_back({RangesOf(starts.ranges)[i], RangesOf(ends.ranges)[i]});
    } else if (starts.offset < ends.offset) {
        list.push_back({starts.offset, ends.offset});
    }
    return list;
}

enum class Combine { kUnion, kExclusive, kDifference };

bool Member(Combine how, bool inOld, bool inNew) {
    switch (how) {
    case Combine::kUnion:
        return inOld || inNew;
    case Combine::kExclusive:
        return inOld != inNew;
    case Combine::kDifference:
        return inOld && !inNew;
    }
    return false;
}

// Ascending, with no two intervals overlapping or touching and none empty. Lists kept by the engine are
// already so and pass through in one linear check.
void Normalise(std::vector<Interval>& list) {
    // Empty ranges go first, as they would spoil the order check and give two equal boundaries in
    // the walk.
    std::erase_if(list, [](const Interval& i) { return i.start >= i.end; });
    bool ordered = true;
    // The comparison is strict, so touching ranges such as 0..5 and 5..9 count as out of order and
    // get merged below.
    for (size_t i = 1; i < list.size() && ordered; i++)
        ordered = list[i - 1].end < list[i].start;
    // An empty list also leaves here, so the merge below can rely on a first element.
    if (ordered) return;
    std::sort(list.begin(), list.end(),
              [](const Interval& a, const Interval& b) { return a.start < b.start; });
    size_t kept = 0;
    for (size_t i = 1; i < list.size(); i++) {
        if (list[i].start <= list[kept].end)
            list[kept].end = std::max(list[kept].end, list[i].end);
        else
            list[++kept] = list[i];
    }
    list.resize(kept + 1);
}

// Both lists walked together, boundary by boundary: each stretch between two boundaries belongs to the
// result or not as a whole, and touching stretches merge. Linear in the two lists' lengths, so that a
// list of thousands of ranges combined with thousands more stays quick.
std::vector<Interval> CombineIntervals(std::vector<Interval> old, std::vector<Interval> added, Combine how) {
    // The walk needs ascending, separate intervals. For example, 0..10 exclusive with 5..15 has
    // boundaries 0, 5, 10 and 15: 0..5 lies in the old list only and is kept, 5..10 lies in both
    // and is dropped, 10..15 lies in the new list only and is kept.
    Normalise(old);
    Normalise(added);
    std::vector<Interval> result;
    result.reserve(old.size() + added.size());
    size_t a = 0, b = 0;
    // Each interval gives two boundaries; position walks them in order.
    auto next = [](const std::vector<Interval>& list, size_t index, bool inside) {
        return inside ? list[index].end : list[index].start;
    };
    // A list that has run out offers this edge, so the other list's boundaries win the minimum.
    constexpr SInt32 kBeyond = std::numeric_limits<SInt32>::max();
    bool inOld = false, inNew = false;
    SInt32 from = 0;
    while (a < old.size() || b < added.size()) {
        const SInt32 oldEdge = a < old.size() ? next(old, a, inOld) : kBeyond;
        const SInt32 newEdge = b < added.size() ? next(added, b, inNew) : kBeyond;
        const SInt32 to = std::min(oldEdge, newEdge);
        if (to > from && Member(how, inOld, inNew)) {
            // In a union of the same two lists the stretches 0..5, 5..10 and 10..15 join here into
            // one range, 0..15.
            if (!result.empty() && result.back().end == from)
                result.back().end = to;
            else
                result.push_back({from, to});
        }
        // An index moves on only when its interval is left; entering one just flips the flag.
        // Where both lists have a boundary at the same place, both flags flip in one pass.
        if (oldEdge == to) {
            if (inOld) a++;
            inOld = !inOld;
        }
        if (newEdge == to) {
            if (inNew) b++;
            inNew = !inNew;
        }
        from = to;
    }
    return result;
}

// Stores a list in the selection fields: no range is an insertion point at 0, one range a plain selection.
SInt32 StoreIntervals(const std::vector<Interval>& list, WESelectionField* starts, WESelectionField* ends) {
    // Built in fresh fields and then written over the caller's, so the old range handles must be
    // freed before this is called.
    WESelectionField newStarts, newEnds;
    SInt32 count = 0;
    for (const Interval& i : list)
        count = AddUniqueSequentialSelection(count, &newStarts, &newEnds, i.start, i.end);
    *starts = newStarts;
    *ends = newEnds;
    return count;
}

void FreeRanges(SInt32 count, WESelectionField* starts, WESelectionField* ends) {
    if (count <= 0) return;
    _WEForgetHandle(&starts->ranges);
    _WEForgetHandle(&ends->ranges);
}

SInt32 Sweep(Combine how, SInt32 count, WESelectionField* starts, WESelectionField* ends, SInt32 start,
             SInt32 end) {
    // An empty range leaves a list alone. Without a list, a difference keeps a plain range but
    // sends an insertion point to 0, and the other two operations put the insertion point at
    // start.
    if (start >= end) {
        if (count > 0) return count;
        if (how == Combine::kDifference) {
            if (starts->offset >= ends->offset) starts->offset = ends->offset = 0;
        } else {
            starts->offset = ends->offset = start;
        }
        return 0;
    }
    std::vector<Interval> result =
        CombineIntervals(CurrentIntervals(count, *starts, *ends), {{start, end}}, how);
    // The result is already a copy of its own, so the old handles can go before the new ones are
    // made.
    FreeRanges(count, starts, ends);
    return StoreIntervals(result, starts, ends);
}

Combine CombineOfMode(SInt16 mode) {
    switch (mode) {
    case kWESelectInvert:
        return Combine::kExclusive;
    case kWESelectRemove:
        return Combine::kDifference;
    // Setting a selection lands here too; the caller below passes no old ranges then, so the union
    // is just the new ones.
    default:
        return Combine::kUnion;
    }
}

} // namespace

// The incoming ranges may be unsorted, overlapping or empty, as they are normalised before the
// walk. The whole batch is combined in one pass instead of one pass for each range.
SInt32 CombineSelectionLists(SInt32 count, WESelectionField* starts, WESelectionField* ends,
                             const SInt32* rangeStarts, const SInt32* rangeEnds, SInt32 rangeCount,
                             SInt16 mode) {
    std::vector<Interval> added;
    added.reserve(size_t(std::max(rangeCount, SInt32(0))));
    for (SInt32 i = 0; i < rangeCount; i++)
        added.push_back({rangeStarts[i], rangeEnds[i]});
    std::vector<Interval> old;
    if (mode != kWESelectSet) old = CurrentIntervals(count, *starts, *ends);
    std::vector<Interval> result = CombineIntervals(std::move(old), std::move(added), CombineOfMode(mode));
    FreeRanges(count, starts, ends);
    return StoreIntervals(result, starts, ends);
}

// Appends without sorting or merging, so to keep a list in order the caller must add ranges in
// text order, each beyond the last one.
SInt32 AddUniqueSequentialSelection(SInt32 count, WESelectionField* starts, WESelectionField* ends,
                                    SInt32 start, SInt32 end) {
    if (count > 0) {
        if (start >= end) return count == 1 ? 0 : count;
        Size size = (count + 1) * Size(sizeof(SInt32));
        SetHandleSize(starts->ranges, size);
        if (MemError() != noErr) return count;
        SetHandleSize(ends->ranges, size);
        if (MemError() != noErr) {
            // Both arrays must hold the same number of entries, so the starts shrink back when the
            // ends cannot grow.
            SetHandleSize(starts->ranges, size - Size(sizeof(SInt32)));
            return count;
        }
        RangesOf(starts->ranges)[count] = start;
        RangesOf(ends->ranges)[count] = end;
        return count + 1;
    }
    // The second non-empty range turns the plain selection into a list: 2..4 followed by 8..9
    // gives starts 2, 8 and ends 4, 9. If either handle cannot be made, the plain range stays as
    // it was.
    if (start < end && starts->offset < ends->offset) {
        Handle s = NewHandle(2 * sizeof(SInt32));
        Handle e = s ? NewHandle(2 * sizeof(SInt32)) : nullptr;
        if (!e) {
            if (s) DisposeHandle(s);
            return 0;
        }
        RangesOf(s)[0] = starts->offset;
        RangesOf(s)[1] = start;
        RangesOf(e)[0] = ends->offset;
        RangesOf(e)[1] = end;
        starts->ranges = s;
        ends->ranges = e;
        return 2;
    }
    // An empty range replaces only an insertion point: with 3..8 selected, adding 5..5 changes
    // nothing.
    if (start < end || starts->offset >= ends->offset) {
        starts->offset = start;
        ends->offset = end;
    }
    return 0;
}

SInt32 AddThisSelection(SInt32 count, WESelectionField* starts, WESelectionField* ends, SInt32 start,
                        SInt32 end) {
    return Sweep(Combine::kUnion, count, starts, ends, start, end);
}

SInt32 InvertThisSelection(SInt32 count, WESelectionField* starts, WESelectionField* ends, SInt32 start,
                           SInt32 end) {
    return Sweep(Combine::kExclusive, count, starts, ends, start, end);
}

SInt32 NotThisSelection(SInt32 count, WESelectionField* starts, WESelectionField* ends, SInt32 start,
                        SInt32 end) {
    return Sweep(Combine::kDifference, count, starts, ends, start, end);
}

// With a count of 0 the index is ignored and the plain range is replaced. In a list the new range
// is neither sorted nor merged with its neighbours.
void ChangeThisSelection(SInt32 count, SInt32 index, WESelectionField* starts, WESelectionField* ends,
                         SInt32 start, SInt32 end) {
    if (count == 0) {
        starts->offset = start;
        ends->offset = end;
        return;
    }
    // An index outside the list would write past the arrays.
    if (index < 0 || index >= count) return;
    RangesOf(starts->ranges)[index] = start;
    RangesOf(ends->ranges)[index] = end;
}

// Removing the last range disposes of both handles, but they come in by value, so the caller must
// clear its own fields, as WEDeleteSelections does.
SInt32 RemoveThisSelection(SInt32 count, SInt32 index, Handle starts, Handle ends) {
    if (count == 0) return 0;
    if (count < 2) {
        DisposeHandle(starts);
        DisposeHandle(ends);
        return 0;
    }
    if (index < 0 || index >= count) return count;
    SInt32* s = RangesOf(starts);
    SInt32* e = RangesOf(ends);
    // Later entries move down one place: taking index 1 out of 4 moves entries 2 and 3 to 1 and 2.
    // This comes before the resizing, which may move the blocks and leave both pointers stale.
    std::copy(s + index + 1, s + count, s + index);
    std::copy(e + index + 1, e + count, e + index);
    SetHandleSize(starts, (count - 1) * Size(sizeof(SInt32)));
    SetHandleSize(ends, (count - 1) * Size(sizeof(SInt32)));
    return count - 1;
}

void ResetSelStartEnd(WERec* record, SInt32 start, SInt32 end) {
    // This needs the old count to know whether there are handles to free, so it runs before the
    // count is cleared.
    FreeRanges(record->selCount, &record->selStart, &record->selEnd);
    record->selCount = 0;
    // Zero keeps WESetSelection from appending in place until a set operation has put a list in
    // order again.
    record->selOrderedCount = 0;
    record->selStart = WESelectionField{start, nullptr};
    record->selEnd = WESelectionField{end, nullptr};
}

// With a count of 0 the source handle itself comes back, not a copy. Otherwise the caller owns the
// result, which is null when memory runs out, and the old handle is gone even then. It must not be
// the source, which is read after the disposal.
Handle CopyMultipleSelectionRanges(Boolean disposeOld, Handle old, SInt32 count, Handle source) {
    if (disposeOld && old) DisposeHandle(old);
    if (count == 0) return source;
    Handle copy = NewHandle(count * Size(sizeof(SInt32)));
    if (copy) std::copy(RangesOf(source), RangesOf(source) + count, RangesOf(copy));
    return copy;
}

// The count comes from the caller and must not exceed the record's own, since that many entries
// are read from the chosen array.
Handle ExternalCopyMultipleSelectionRanges(Boolean disposeOld, Handle old, SInt32 count, WEReference we,
                                           SInt16 which) {
    const WERec& r = RecordOf(we);
    return CopyMultipleSelectionRanges(disposeOld, old, count,
                                       which == 0 ? r.selStart.ranges : r.selEnd.ranges);
}
