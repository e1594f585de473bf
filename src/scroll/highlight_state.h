// What the highlighters at the cue keep between calls: the ranges they coloured, the runs' own colours, and
// the changed text waiting to be drawn.
#pragma once

#include "scroll/highlight.h"

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/types.h"

#include <vector>

// A remembered coloured range; -1 when there is none.
struct HighlightedRange {
    SInt32 start = -1;
    SInt32 end = -1;
    SInt32 syllable = -1;
    SInt32 character = -1;
    // The speed reader's words shown in full within the faded range.
    SInt32 visibleStart = -1;
    SInt32 visibleEnd = -1;
    bool Held() const { return start >= 0; }
    // Gives the range's runs their own colours back and forgets it.
    void PutBack() {
        if (Held()) SaveRestoreRunColor(start, end, true);
        start = end = -1;
    }
};

// The word, the line and the speed reader's words coloured at the cue.
extern HighlightedRange gCueWordRange;
extern HighlightedRange gCueLineRange;
extern HighlightedRange gSpeedReaderRange;
// The speed reader hid the text and has not shown it again.
extern bool gSpeedReaderHid;

// A run's own colour.
struct SavedRun {
    SInt32 start;
    SInt32 end;
    RGBColor color;
};

// The word and line highlighters' runs, and the whole text's runs while the speed reader hides it. Both
// keep their capacity, so following the cue allocates nothing once they have grown.
extern std::vector<SavedRun> gHighlightSavedRuns;
extern std::vector<SavedRun> gHiddenTextRuns;
extern bool gHighlightTextHidden;

// The area the colour changes touched, not drawn yet.
extern Rect gColouredBand;
extern bool gColouredBandPending;

// Inside a batch the changed text waits to be drawn until the batch ends: the batches open, and the text
// waiting (start above end: none).
extern int gColourBatchDepth;
extern SInt32 gColourWaitingStart;
extern SInt32 gColourWaitingEnd;
