// The record lists of the mandala and overlay editors grow with their records, and what stands below a list
// moves with it.
#pragma once

#include "platform/geometry.h"

#include <cstddef>
#include <vector>

// 12 pixels a row and one for the frame: at least one row high, at most ten.
SInt16 EditorListHeight(size_t count);
// The column of item rectangles (item n at n - 1) with the list item made that high: every item that
// stands below the list moves by as much as the list grows.
std::vector<Rect> WithListHeight(std::vector<Rect> rects, SInt16 listItem, SInt16 height);
