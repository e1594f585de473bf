// The program's cursors: loaded once and shown by number, -1 being the arrow.
#pragma once

#include "platform/color_cursors.h"
#include "platform/types.h"

// Cursor n is 'crsr' kFirstCursorID + n.
inline constexpr SInt16 kCursorCount = 15;
// The numbers the program shows.
enum : SInt16 {
    kArrowCursor = 0,
    kPushCursor = 1,       // the shape editor pushing the outline
    kSelectCursor = 4,     // the shape editor selecting points
    kMoveObjectCursor = 5, // the shape editor moving points
    kTabMoveCursor = 10,   // over a stop in a tab ruler
    kTabKindCursor = 11,   // elsewhere in a tab ruler: 11 + the kind of stop a click adds
};

// The cursor number last set, -1 the arrow.
extern SInt16 cursorSet;

// Reads the cursors (one message names any that are missing or damaged), then shows the arrow.
void LoadCursors();
// Shows cursor n; -1 the arrow, always asked of the platform. Any other number is shown only when it is not
// the one last set; a number without a cursor shows the arrow.
void SetThisCursor(SInt16 n);

// The cursors, read once from the program's resources; a reload disposes of the previous ones first.
extern CCrsrHandle gLoadedCursors[kCursorCount];
