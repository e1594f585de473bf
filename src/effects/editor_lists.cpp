// The height of the editors' record lists and the column laid out around it.
#include "effects/editor_lists.h"

#include <algorithm>

// Works on values alone: a record count becomes a height, and a copy of the column comes back
// shifted, or unchanged when the list item is out of range.
SInt16 EditorListHeight(size_t count) {
    constexpr size_t kRowHeight = 12, kMostRows = 10;
    // Three records give 37 pixels, none gives 13, ten or more give 121.
    return SInt16(kRowHeight * std::clamp<size_t>(count, 1, kMostRows) + 1);
}

std::vector<Rect> WithListHeight(std::vector<Rect> rects, SInt16 listItem, SInt16 height) {
    if (listItem < 1 || size_t(listItem) > rects.size()) return rects;
    Rect& list = rects[size_t(listItem - 1)];
    // Taken before the bottom changes, since the loop tells items below from items beside by the
    // old edge.
    const SInt16 below = list.bottom;
    const SInt16 grown = SInt16(list.top + height - list.bottom);
    list.bottom = SInt16(list.top + height);
    for (size_t i = 0; i < rects.size(); ++i) {
        if (i == size_t(listItem - 1) || rects[i].top < below) continue;
        rects[i].top = SInt16(rects[i].top + grown);
        rects[i].bottom = SInt16(rects[i].bottom + grown);
    }
    return rects;
}
