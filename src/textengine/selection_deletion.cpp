// Deleting every range of a selection list at once, the last first, leaving the plain selection where the
// first range began.
#include "textengine/engine_internal.h"

#include <algorithm>

OSErr WEDeleteSelections(WEReference we, SInt32* lowestStart, SInt32* highestEnd) {
    WERec& r = RecordOf(we);
    if (HasFeature(r, weFReadOnly)) return weReadOnlyErr;
    *lowestStart = 0x7FFFFFFF;
    *highestEnd = 0;
    // From the last range down, so that the offsets of the ranges still to delete stay valid.
    for (SInt32 index = std::max(r.selCount, SInt32(1)) - 1; index >= 0; index--) {
        SInt32 start, end;
        WEGetSelection(&start, &end, index, we);
        *lowestStart = std::min(*lowestStart, start);
        *highestEnd = std::max(*highestEnd, end);
        OSErr err = _WEDeleteRange(start, end, we);
        if (err != noErr) return err;
        if (r.selCount > 0) {
            r.selOrderedCount = std::min(r.selOrderedCount, index);
            r.selCount = RemoveThisSelection(r.selCount, index, r.selStart.ranges, r.selEnd.ranges);
            if (r.selCount == 0) r.selStart.ranges = r.selEnd.ranges = nullptr;
        }
        if (index == 0) ResetSelStartEnd(&r, start, start);
    }
    return noErr;
}
