// The program's colour cursors: the table read from 'crsr' 128 onwards at start-up, and showing one by
// number with no call to the platform when it already shows.
#include "foundation/cursors.h"

#include "foundation/error_dialog.h"
#include "platform/color_cursors.h"
#include "platform/events.h"
#include "resource_names.h"

#include <string>

namespace {} // namespace

void LoadCursors() {
    std::string missing;
    for (SInt16 n = 0; n < kCursorCount; ++n) {
        if (gLoadedCursors[n]) DisposeCCursor(gLoadedCursors[n]);
        gLoadedCursors[n] = GetCCursor(SInt16(kFirstCursorID + n));
        if (!gLoadedCursors[n]) missing += (missing.empty() ? "" : ", ") + std::to_string(kFirstCursorID + n);
    }
    // One message for all of them: the arrow stands in for each cursor that could not be read.
    if (!missing.empty())
        DoErrorMessageText("The program's cursors " + missing +
                           " are missing or damaged in its resource file; the arrow is shown instead.");
    SetThisCursor(-1);
}

void SetThisCursor(SInt16 n) {
    if (n == -1) {
        // The theme's arrow, leaving any hiding of the cursor as it is.
        SetThemeCursor(kThemeArrowCursor);
        cursorSet = -1;
        return;
    }
    if (n == cursorSet) return;
    const CCrsrHandle cursor = n >= 0 && n < kCursorCount ? gLoadedCursors[n] : nullptr;
    if (cursor)
        SetCCursor(cursor);
    else
        SetThemeCursor(kThemeArrowCursor);
    cursorSet = n;
}
