// The made shape the scrolled text flows in (specialshapeinfo), made from the current shape (gRecentShape)
// for the prompter's rectangle.
#pragma once

#include "platform/geometry.h"

// Remakes specialshapeinfo from gRecentShape when it was made for a rectangle of another height.
void CheckShapeInfoSize(const Rect* rect);
// Makes specialshapeinfo afresh from gRecentShape for the rectangle.
void RemakeScrollShape(const Rect* rect);
