// Where a note finds room on a page beside the lines of its text.
#include "scroll/note_room.h"

#include <algorithm>

namespace {

// The lowest bottom edge at which a box between left and right stands clear of the lines, no lower than
// `bottom`; false when it would reach above the page. The lines lie top to bottom, so one sweep up them
// from the last finds it.
bool LowestClearBottom(std::span<const Rect> lines, SInt32 left, SInt32 right, SInt32 height,
                       SInt32 clearance, SInt32* bottom) {
    SInt32 at = *bottom;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->right + clearance <= left || line->left - clearance >= right) continue;
        if (line->top - clearance >= at) continue;
        if (line->bottom + clearance <= at - height) break;
        at = line->top - clearance;
        if (at - height < 0) return false;
    }
    if (at - height < 0) return false;
    *bottom = at;
    return true;
}

} // namespace

bool FindNoteRoom(std::span<const Rect> lines, SInt16 pageWidth, SInt16 pageHeight, SInt16 width,
                  SInt16 height, SInt16 margin, SInt16 clearance, Rect* box) {
    if (width <= 0 || height <= 0) return false;
    const SInt32 step = std::max(width / 4, 1);
    const SInt32 firstRight = std::max<SInt32>(pageWidth - margin, margin + width);
    for (SInt32 right = firstRight; right - width >= margin; right -= step) {
        SInt32 bottom = pageHeight - margin;
        if (!LowestClearBottom(lines, right - width, right, height, clearance, &bottom)) continue;
        *box = Rect{SInt16(bottom - height), SInt16(right - width), SInt16(bottom), SInt16(right)};
        return true;
    }
    return false;
}
