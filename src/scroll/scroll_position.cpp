// The prompter's scroll position and text metrics: measuring the text, reading the position back from
// the text engine, and the leading edge the position is measured from.
#include "scroll/scroll_position.h"

#include "platform/clock.h"
#include "platform/unicode_layout.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/pacing.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_lines_ahead.h"
#include "session/prompter_calls.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/lines_ahead.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr SInt32 kTallestText = 0x3FFFFFFF;

bool PositionsFromCue() {
    return GetPref(gThePreferences, kPrefPositionsFromCue) != 0;
}

// Where the first line stands relative to the leading edge (or the cue).
double ReadFirstLinePosition() {
    LongPoint point;
    SInt16 lineHeight = 0;
    WEGetPoint(0, 0, &point, &lineHeight, ScrollWEHandle);
    SInt32 p = point.v - GetScrollLeadingEdge();
    if (PositionsFromCue()) p -= GetCueScrollRectPosition();
    return double(p);
}

// A line holding nothing but blanks and line breaks shows nothing to read.
bool LineHasText(SInt32 line) {
    SInt32 start = 0, end = 0;
    WEGetLineRange(line, &start, &end, ScrollWEHandle);
    for (SInt32 i = start; i < end; ++i)
        if (WEGetChar(i, ScrollWEHandle) > ' ') return true;
    return false;
}

// How far the text scrolls before its end is reached (TravelToScriptEnd). The line breaks and blank lines
// after the last line with text show nothing to read: measured from the cue they would carry it off the
// top, leaving the window empty at the end. The blank lines of looping text are there to scroll it fully
// in and out, so they count.
SInt32 TravelToTheEnd() {
    ScriptEndMeasures m{gScrollTextHeight,          gScrollTextRectHeight, 0, 0,
                        GetCueScrollRectPosition(), PositionsFromCue()};
    if (gNumBlankLinesNeeded > 0) return m.toCue ? m.textHeight : m.textHeight - m.frameLength;
    // A queue's script that goes on to the next, long or short, is over only once its last line has come up
    // to the cue and been read there, however positions count.
    const bool readToCue = !m.toCue && QueueGoesOnFromScriptOnAir();
    // A text longer than the frame and measured from the top ends as its end comes in: its last line is
    // not needed, nor laid out yet while a long script is laid out piece by piece.
    if (!m.toCue && !readToCue && m.textHeight > m.frameLength) return TravelToScriptEnd(m);
    SInt32 line = WECountLines(ScrollWEHandle) - 1;
    while (line > 0 && !LineHasText(line))
        --line;
    LongPoint first{}, last{};
    SInt16 firstHeight = 0, lastHeight = 0;
    WEGetPoint(0, 0, &first, &firstHeight, ScrollWEHandle);
    WEGetPoint(WELineToOffset(std::max<SInt32>(line, 0), ScrollWEHandle), 0, &last, &lastHeight,
               ScrollWEHandle);
    m.lastLineTop = last.v - first.v;
    m.lastLineHeight = lastHeight;
    // Counted from the top, the first line's top starts at the frame's edge rather than at the cue.
    if (readToCue)
        return std::max<SInt32>(m.lastLineTop - LineTopAtCue(m.cue, m.lastLineHeight, m.frameLength), 0);
    return TravelToScriptEnd(m);
}

} // namespace

// The text engine lays the prompter text out in gScrollDestinationRect, which is the text rectangle
// turned into the text world's frame while rotated output scrolls; its top is therefore the leading edge
// for every rotation, and the text world and the position agree on it.
SInt32 GetScrollLeadingEdge() {
    return gScrollDestinationRect.top;
}

void PrompterSide::GetCurrentScrollPos() {
    if (!ScrollWEHandle) {
        gScrollCurrentPos = 0;
        return;
    }
    double p = ReadFirstLinePosition();
    gScrollCurrentPos = p;
    // Text deleted while editing can leave the rest past its end; bring it back so that it ends at the
    // leading edge.
    if (!gShow.mode && p != 0 && -p > gScrollExtraHeight) {
        ScrollScrollThisMuch(SInt32(-p - gScrollExtraHeight), 1);
        gScrollCurrentPos = ReadFirstLinePosition();
    }
    SetScrollWindowScrolls();
}

void PrompterSide::ScrollRecalText() {
    if (!ScrollWEHandle) return;
    const SInt32 lines = WECountLines(ScrollWEHandle);
    gScrollTextHeight = WEGetHeight(0, lines, ScrollWEHandle);
    gScrollPixelSpace = gScrollSingleSpace = SInt16(WEGetHeight(0, 1, ScrollWEHandle));
    // The extent of the frame the text is laid out in: the rectangle's height upright, its width while
    // the output is turned.
    gScrollTextRectHeight = RectHeight(gScrollDestinationRect);
    gScrollExtraHeight = TravelToTheEnd();
    if (gScrollTextHeight > kTallestText) DoAbout(kTextTooTallNotice);
    CalculateScrollDistance();
}

bool ContinueScrollTextLayout() {
    // Pieces of about a millisecond, for at most 4 ms a timer step standing and 1 ms while the text
    // scrolls, so that the window stays quick to answer and ticks stay on time while the rest is laid out.
    constexpr SInt32 kMostPieces = 16;
    if (gShow.mode == kScrollOff) return ContinueScrollTextLayoutFor(4000, kMostPieces);
    return ContinueScrollTextLayoutFor(1000, 2);
}

bool ContinueScrollTextLayoutFor(UInt64 microseconds, int mostPieces) {
    constexpr SInt32 kPiece = 4096;
    if (!ScrollWEHandle) return false;
    // Once every line is known the script is counted, in shares of the same size. Lines laid out whole by
    // other means (a jump to the end) leave the measures waiting to this step.
    if (!WEHasProvisionalLines(ScrollWEHandle)) {
        MeasureWaitingScriptTextInShares();
        return ContinueMeasuringScriptText(microseconds, mostPieces);
    }
    WEContinueLayoutFor(kPiece, microseconds, mostPieces, ScrollWEHandle);
    if (WEHasProvisionalLines(ScrollWEHandle)) return true;
    // The words' line numbers, the text's height and the bar were worked out from the estimates; the
    // distance a tick follows the new counts once they are whole.
    if (myTextResource) MeasureScriptTextInShares();
    ScrollRecalText();
    SetScrollWindowScrolls();
    return ScriptCountInSharesRuns();
}

void PaintScrollLinesAhead() {
    // The time a timer step gives to painting lines ahead: a line painted from kept glyphs takes a fraction
    // of it, and the step with the frame's copy stays well inside a frame even at 3840 x 2160.
    constexpr UInt64 kBudgetMicroseconds = 1000;
    if (!ScrollWEHandle || gShow.mode == kScrollOff) return;
    const UInt64 deadline = MonotonicMicroseconds() + kBudgetMicroseconds;
    LongRect view;
    WEGetViewRect(&view, ScrollWEHandle);
    const SInt32 height = std::max<SInt32>(view.bottom - view.top, 0);
    const SInt32 width = std::max<SInt32>(view.right - view.left, 0);
    // A second of motion at the current pace, at least 256 rows and at most half the view: the lines coming
    // are painted many steps before they come into view, even at the fastest pace.
    const double second = std::min(std::abs(gScrollDistance) * 60.0, double(height / 2));
    const SInt32 ahead = std::max(SInt32(256), SInt32(second));
    // Room for the lines in the view and ahead of it both ways, with the margins they are painted with (half
    // their height again at most): the lines kept stay in proportion to the window.
    SetPaintedLinesRoom(UInt64(width) * UInt64(height + 2 * ahead) * 3 / 2);
    // The side the text moves towards first, nearest lines first; then the other, as it may be scrolled back.
    if (GetPref(gThePreferences, kPrefScrollDirection) >= 0) {
        if (WEPaintLinesAhead(view.top, view.bottom + ahead, false, deadline, ScrollWEHandle))
            WEPaintLinesAhead(view.top - ahead, view.top, true, deadline, ScrollWEHandle);
    } else if (WEPaintLinesAhead(view.top - ahead, view.bottom, true, deadline, ScrollWEHandle)) {
        WEPaintLinesAhead(view.bottom, view.bottom + ahead, false, deadline, ScrollWEHandle);
    }
}

bool PrompterSide::IsPrintable(UInt8 byte) {
    return byte > 31;
}

bool ThisScrollAgainstNeedsMatrixPort(SInt16 kind) {
    return kind == 2 || kind == 3 || kind == 4 || kind == 6;
}

double ApplyMomentum(double value) {
    if (value == gMomentumPrevious) return value;
    gMomentumPrevious = (gMomentumPrevious + value) / 2;
    return gMomentumPrevious;
}
