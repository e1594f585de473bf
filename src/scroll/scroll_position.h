// The prompter's scroll position: moving the text by pixels or to a character, and keeping the scroll
// bar and the text metrics up to date.
#pragma once

#include "foundation/syllable_arrays.h" // gNumBlankLinesNeeded
#include "platform/drawing.h"
#include "platform/types.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "textengine/text_engine_types.h"

#include <span>

// Blank lines added before and after the text while it loops: gNumBlankLinesNeeded, which the syllable
// records count from (foundation/syllable_arrays.h).
// While set, moving the text does not drive the highlight at the cue.
extern bool gInhibitHightlight;

// A pending SaveScrollPositionandReset (0 or 1), the position it saved and the clip it replaced.
extern SInt32 gSaveScrollPositionCount;
extern double gScrollOffset;
extern RgnHandle gScrollClipRgn;

// The pixels the text can move of those asked, at the current position and extra height.
SInt32 ClampScrollPixels(SInt32 pixels);
// Where the top of a line brought to the cue stands, in pixels from the leading edge of a frame that
// long: across the cue and centred on it as far as the whole line still shows in the frame, so that the
// marker points at the line's words and a line at the top or bottom cue is not cut in half.
SInt32 LineTopAtCue(SInt32 cue, SInt32 lineHeight, SInt32 frameLength);
// Signed pixels to scroll to bring the line holding offset to the cue (LineTopAtCue), however positions are
// measured: bookmark and line jumps and the stops at bookmarks bring their line there.
SInt32 DistanceToLineAtCue(SInt32 offset);
// Scrolls by that distance (mode as ScrollScrollThisMuch) and reads the position back.
void ScrollLineToCue(SInt32 offset, SInt16 mode);
// How far text measured from the cue scrolls: until its last line with text (lastLineTop below the first
// line's top, lastLineHeight high) stands at the cue as LineTopAtCue places it.
SInt32 TravelToLastLineAtCue(SInt32 lastLineTop, SInt32 lastLineHeight, SInt32 cue, SInt32 frameLength);
// The measures a script's end is found from: the whole text's height, the frame's length along the scroll,
// the top of its last line with text below the first line's top and that line's height, the cue's place
// in the frame, and whether the last line scrolls up to the cue.
struct ScriptEndMeasures {
    SInt32 textHeight = 0;
    SInt32 frameLength = 0;
    SInt32 lastLineTop = 0;
    SInt32 lastLineHeight = 0;
    SInt32 cue = 0;
    bool toCue = false;
};
// How far a script scrolls before its end is reached. Up to the cue, until its last line with text stands
// at the cue. Otherwise until its end comes into the frame; a script whose end is in the frame from the
// start (shorter than the frame or just as long) scrolls until its last line with text reaches the top
// instead, so that it is read line by line as a longer one is and its end is not reached unread.
SInt32 TravelToScriptEnd(const ScriptEndMeasures& m);
SInt32 ScrollScrollToEnd(SInt16 mode);
// The steps of that move, signed, into steps; returns how many. kMostJumpSteps holds any 32-bit move.
constexpr size_t kMostJumpSteps = 128;
SInt32 PlanJumpScroll(SInt32 pixels, std::span<SInt32> steps);
// A long script is laid out as far as it is shown when it opens; the timer lays out the rest a piece at a
// time (smaller pieces while it scrolls) and, once every line is known, measures the text again, in pieces
// too. True while lines are still to be laid out or counted.
bool ContinueScrollTextLayout();
// One share of that layout, or of the count after it: pieces of about a millisecond for up to
// `microseconds` (and `mostPieces`); true while lines are still to be laid out or the script counted.
bool ContinueScrollTextLayoutFor(UInt64 microseconds, int mostPieces);
// Moves the text by a change of the prompter bar's value.
void VScrollScrollGlue(SInt16 newValue, SInt16 oldValue);
// The prompter's bar: the 15-pixel column at the window's right edge above the size box.
Rect GetPrompterScrollBarRect();
// Draws the prompter's bar from the scroll position while scrolling; unless always, only when its thumb
// moved.
void DrawPrompterScrollBar(bool always);
// ScrollLiveScroll on the prompter's bar, in its port.
void PrompterLiveScroll(SInt16 startV);
// Dragging the text with the mouse pressed at start: it follows every movement along the scroll axis
// until the button is let go, and returns 1. With tracking it first waits up to a second for the pointer
// to move, and returns 0 when it was let go or held still.
SInt16 DragScrollRect(Point start, bool tracking);
// The pixels a pointer moved from one point to another moves the text: along the scroll axis as the
// output shows it while scrolling (turned, flipped), straight down in edit mode.
SInt32 DragAlongScrollAxis(Point from, Point to);

// Where the scroll axis starts in the prompter text's drawing frame: the text rectangle's top, or the
// edge it turns to while the output is rotated.
SInt32 GetScrollLeadingEdge();
// The character dy pixels from the leading edge, and the first character shown.
SInt32 GetScrollMiddleofScreenCharacter(SInt32 dy);
SInt32 GetScrollZeroPositionCharacter();
// How far the view's top lies into the line of offset, in line heights.
double GetScrollZeroPositionInLine(SInt32 offset);
// Signed pixels to scroll to bring the offset's line to the leading edge (or the cue); 0x7FFFFFFF for a
// negative offset.
SInt32 GetScrollDistanceToCharacter(SInt32 offset);

// The background kinds drawn through the shared background world gMatrixPort.
bool ThisScrollAgainstNeedsMatrixPort(SInt16 kind);
// Smoothing: the midpoint of the previous result and value.
double ApplyMomentum(double value);

// The value ApplyMomentum answered last.
extern double gMomentumPrevious;
