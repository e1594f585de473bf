// Where a note finds room on a page beside the lines of its text: the place the paused note takes, sought on
// the upright page from its bottom right corner up the right side and then across it.
#pragma once

#include "platform/geometry.h"

#include <span>

// A box of width by height on a page of pageWidth by pageHeight (its top left at 0,0), `margin` in from the
// page's right and bottom edges and `clearance` clear of every one of `lines` (the rectangles the words of
// the page take, top to bottom): the lowest such place at the page's right side, else the lowest with the
// box moved left a quarter of its width at a time. A page narrower than the box has it at its left margin.
// False when no place is clear.
bool FindNoteRoom(std::span<const Rect> lines, SInt16 pageWidth, SInt16 pageHeight, SInt16 width,
                  SInt16 height, SInt16 margin, SInt16 clearance, Rect* box);
