// The tab stop list edits. The current list is gTabList; while the document has none of its own the
// defaults stand, and the first edit starts the document's own list from a copy of them.
#include "scroll/tab_stops.h"

#include "scroll/edit_window_state.h"
#include "scroll/tab_ruler.h"
#include "session/script_document.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cstring>

namespace {

// A stop's hit area runs from 6 pixels left of it to 5 right (exclusive), below the bar's top 5 rows.
constexpr SInt16 kHitLeft = 6, kHitRight = 5, kHitTopInset = 5;
constexpr SInt16 kMarkerPointDown = 8;

// The size test matters because ListIn treats the block as a whole TabList; a shorter block counts
// as no list.
bool HoldsList(Handle list) {
    return list && *list && GetHandleSize(list) >= Size(sizeof(TabList));
}

// The list must have passed HoldsList. The reference points into the handle's block and goes stale
// when that block moves or is disposed.
TabList& ListIn(Handle list) {
    return *reinterpret_cast<TabList*>(*list);
}

// The document's own list, started from the defaults when it has none; null when memory ran out.
TabList* EditableList() {
    if (!HoldsList(gTabList)) {
        if (gTabList) DisposeHandle(gTabList);
        gTabList = NewHandle(sizeof(TabList));
        if (!gTabList) return nullptr;
        std::memcpy(*gTabList, &gDefaultTabList, sizeof(TabList));
    }
    TabList& list = ListIn(gTabList);
    // The limit is written back into the document's list, so the edits that follow can trust count
    // as an array bound.
    list.count = std::clamp<SInt32>(list.count, 0, kMaxTabStops);
    return &list;
}

} // namespace

const TabList& CurrentTabList() {
    return HoldsList(gTabList) ? ListIn(gTabList) : gDefaultTabList;
}

// Where hit areas overlap, the lower index wins: with stops at 100 and 104 and the bar's left at
// 0, a point at 102 lies in both and gives the first. On a miss *where is left untouched.
SInt16 FindTabInBar(const Rect& bar, Point point, Point* where) {
    const TabList& list = CurrentTabList();
    const SInt32 count = std::clamp<SInt32>(list.count, 0, kMaxTabStops);
    for (SInt32 i = 0; i < count; ++i) {
        const SInt32 x = bar.left + SInt32(list.positions[i]);
        const bool inside = point.v >= bar.top + kHitTopInset && point.v < bar.bottom &&
                            point.h >= x - kHitLeft && point.h < x + kHitRight;
        if (!inside) continue;
        if (where) *where = Point{SInt16(bar.top + kMarkerPointDown), SInt16(x)};
        return SInt16(i);
    }
    return -1;
}

SInt16 FindScrollTab(Point point, Point* where) {
    return FindTabInBar(gTabBarRect, point, where);
}

SInt16 FindEditTab(Point point, Point* where) {
    return FindTabInBar(gEditWindowState.tabBarRect, point, where);
}

SInt16 InsertTab(Point point) {
    TabList* list = EditableList();
    // A full list is refused before the search for an equal position, so not even a kind changes
    // then.
    if (!list || list->count >= kMaxTabStops) return -1;
    // Stops stand at or right of the bar's left edge.
    const SInt32 x = std::clamp<SInt32>(point.h - gTabBarRect.left, 0, 0x7FFF);
    // Finds the first stop not left of x, the place that keeps positions ascending.
    SInt32 i = 0;
    while (i < list->count && x > list->positions[i])
        ++i;
    SetDocumentTabsCustom(true);
    if (i < list->count && x == list->positions[i]) {
        list->kinds[i] = gCurrentTabKind;
        return -1;
    }
    // The ranges overlap and shift upward, so they are moved from the back. Adding 150 to 100,
    // 200, 300 gives i = 1; 200 and 300 move up one place and count becomes 4.
    std::move_backward(list->kinds + i, list->kinds + list->count, list->kinds + list->count + 1);
    std::move_backward(list->positions + i, list->positions + list->count, list->positions + list->count + 1);
    list->kinds[i] = gCurrentTabKind;
    list->positions[i] = SInt16(x);
    ++list->count;
    return SInt16(i);
}

SInt32 InsertTabs(Handle list, Point point) {
    if (!HoldsList(list)) return 0;
    // Works on a copy, because InsertTab can allocate a handle and shifts the entries of the
    // current list.
    const TabList stops = ListIn(list);
    const SInt32 count = std::clamp<SInt32>(stops.count, 0, kMaxTabStops);
    const SInt16 savedKind = gCurrentTabKind;
    for (SInt32 i = 0; i < count; ++i) {
        // InsertTab takes the kind from this global, so it is lent to each stop in turn and
        // restored after the loop.
        gCurrentTabKind = stops.kinds[i];
        // Stops at 100, 150 and 250 dropped at 300 are inserted at points 300, 350 and 450;
        // InsertTab then subtracts the bar's left edge.
        InsertTab(Point{point.v, SInt16(point.h + stops.positions[i] - stops.positions[0])});
    }
    gCurrentTabKind = savedKind;
    return count;
}

SInt16 RemoveTab(SInt16 index) {
    TabList* list = EditableList();
    if (!list || index < 0 || index >= list->count) return -1;
    SetDocumentTabsCustom(true);
    if (gMovingTabsList) {
        // Lowering count is enough to cut the list: entries from index on stay in the arrays but
        // are no longer read.
        list->count = index;
        return index;
    }
    // Moving down is done from the front; for the last stop the ranges are empty and just the
    // count drops.
    std::move(list->kinds + index + 1, list->kinds + list->count, list->kinds + index);
    std::move(list->positions + index + 1, list->positions + list->count, list->positions + index);
    --list->count;
    return index;
}

// The caller owns the new handle. Positions are copied as they stand; InsertTabs makes them
// relative to the first.
Handle DuplicateTabList(Handle list, SInt32 from) {
    if (!HoldsList(list)) return nullptr;
    const SInt32 count = std::clamp<SInt32>(ListIn(list).count, 0, kMaxTabStops);
    if (from < 0 || from >= count) return nullptr;
    Handle copy = NewHandleClear(sizeof(TabList));
    if (!copy) return nullptr;
    // Both references are taken after the allocation, which may move the source block.
    TabList& out = ListIn(copy);
    const TabList& in = ListIn(list);
    out.firstValue = in.firstValue;
    out.count = count - from;
    std::copy(in.kinds + from, in.kinds + count, out.kinds);
    std::copy(in.positions + from, in.positions + count, out.positions);
    return copy;
}

bool TabListIsSound(const TabList& list) {
    // Count is checked first, as it bounds the loop over the arrays.
    if (list.count < 0 || list.count > kMaxTabStops) return false;
    for (SInt32 i = 0; i < list.count; ++i) {
        if (list.kinds[i] < 0 || list.kinds[i] >= kTabKindCount) return false;
        if (i > 0 && list.positions[i] <= list.positions[i - 1]) return false;
    }
    return true;
}
