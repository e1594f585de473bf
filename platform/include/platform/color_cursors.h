// Colour cursors: pictures with an alpha channel and a hot spot, kept as 'crsr' resources and shown over
// all the program's windows.
//
// Stored form (big-endian): the hot spot as a point, v then h (16 bits each, pixels from the picture's top
// left), then a PNG picture of at most kMaxColorCursorSide pixels a side. The hot spot lies inside the
// picture.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

#include <span>

inline constexpr int kColorCursorHeaderSize = 4;
inline constexpr int kMaxColorCursorSide = 64;

struct OpaqueColorCursor;
using CCrsrHandle = OpaqueColorCursor*;

// A cursor from its stored bytes; null when they are cut short, not a picture, too large, or the hot spot
// falls outside the picture.
CCrsrHandle NewCCursorFromBytes(std::span<const UInt8> bytes);
// The 'crsr' resource with this ID as a cursor of its own (it outlives the resource file); null when there
// is none or it is damaged as above.
CCrsrHandle GetCCursor(SInt16 id);
// The picture's bounds, (0,0)-(height,width), and the hot spot; empty and (0,0) for null.
Rect* GetCCursorBounds(CCrsrHandle cursor, Rect* bounds);
Point GetCCursorHotSpot(CCrsrHandle cursor);
// Shows the cursor over the program's windows until another cursor is set; null shows the arrow.
void SetCCursor(CCrsrHandle cursor);
// A cursor being shown gives way to the arrow.
void DisposeCCursor(CCrsrHandle cursor);

// How many times a cursor was asked for (SetThemeCursor, InitCursor or SetCCursor) since start: lets a test
// see that nothing was asked of the platform.
UInt32 CountCursorRequests();
