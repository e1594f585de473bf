// The mandala editor's column: which items each section holds, which path rows a path type shows, and
// where every item stands for the section that is open and the path types of the current mandala.
#pragma once

#include "effects/mandala_editor.h"

#include <vector>

// The first and last member of a section (0 for an item that is no section).
SInt16 SpiroSectionFirst(SInt16 section);
SInt16 SpiroSectionLast(SInt16 section);
bool SpiroIsSection(SInt16 item);
// Row 0-14 of a path section is shown for the path type (1-6).
bool SpiroPathRowShown(SInt16 row, SInt16 pathType);

struct SpiroLayout {
    std::vector<Rect> rects; // item n at n - 1; a section's rect is its header, or all of it when open
    std::vector<bool> hidden;
    SInt16 height = 0; // the bottom of the last item: the height the window needs
};
// The places for the items' rects as the item lists give them (every section open), with the section
// `expanded` open (0: none) and the path types of slots 0-2.
SpiroLayout LayOutSpirographItems(const std::vector<Rect>& original, SInt16 expanded,
                                  const SInt16 pathTypes[3]);
