// Hiliting selected ranges: the region a range covers on screen, inverted while the text is active and
// outlined while it is inactive (when asked), both as exclusive-or drawing that a second pass removes.
#include "textengine/engine_internal.h"
#include "textengine/engine_state.h"
#include "textengine/view_clip.h"

#include <algorithm>

namespace {

// An offset's point for a hilite, which is cut to the view: an offset among a long text's provisional lines
// lies below the view (the lines through it and one view more are real), and its estimated place does, so
// that selecting the whole text lays out no more of it.
void HilitePoint(SInt32 offset, LongPoint* point, SInt16* height, WEReference we) {
    _WEEnsureViewLines(we);
    const WERec& r = RecordOf(we);
    const SInt32 line = _WEOffsetToLine(r, std::clamp(offset, SInt32(0), r.textLength));
    if (line < _WEFirstProvisionalLine(r)) {
        WEGetPoint(offset, 1, point, height, we);
        return;
    }
    point->v = r.destRect.top + LinesOf(r)[line].origin;
    point->h = r.destRect.left;
    *height = SInt16(std::min<SInt32>(LinesOf(r)[line + 1].origin - LinesOf(r)[line].origin, 0x7FFF));
}

// The rectangles a range covers on screen, one per band of lines (its first line, the whole lines between,
// its last line): none overlaps another. Answers how many there are, at most 3.
int HiliteRects(SInt32 start, SInt32 end, WEReference we, Rect rects[3]) {
    const WERec& r = RecordOf(we);
    _WEReorder(&start, &end);
    LongPoint p1, p2;
    SInt16 h1 = 0, h2 = 0;
    HilitePoint(start, &p1, &h1, we);
    HilitePoint(end, &p2, &h2, we);
    int count = 0;
    auto add = [&](SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
        if (left < right && top < bottom) rects[count++] = ToShortRect(LongRect{top, left, bottom, right});
    };
    if (p1.v == p2.v) {
        add(p1.h, p1.v, p2.h, p1.v + h2);
    } else {
        add(p1.h, p1.v, r.destRect.right, p1.v + h1);
        if (p1.v + h1 < p2.v) add(r.destRect.left, p1.v + h1, r.destRect.right, p2.v);
        add(r.destRect.left, p2.v, p2.h, p2.v + h2);
    }
    return count;
}

// Sets rgn to the region the range covers, cut to the view; scratch is used along the way.
void FillHiliteRgn(SInt32 start, SInt32 end, RgnHandle rgn, RgnHandle scratch, WEReference we) {
    const WERec& r = RecordOf(we);
    SetEmptyRgn(rgn);
    Rect rects[3];
    const int count = HiliteRects(start, end, we, rects);
    for (int i = 0; i < count; i++) {
        RectRgn(scratch, &rects[i]);
        UnionRgn(rgn, scratch, rgn);
    }
    if (r.viewRgn) SectRgn(rgn, r.viewRgn, rgn);
}

} // namespace

RgnHandle WEGetHiliteRgn(SInt32 start, SInt32 end, WEReference we) {
    RgnHandle rgn = NewRgn();
    if (!rgn) return nullptr;
    RgnHandle scratch = NewRgn();
    FillHiliteRgn(start, end, rgn, scratch, we);
    DisposeRgn(scratch);
    return rgn;
}

void _WEHiliteRange(SInt32 start, SInt32 end, WEReference we) {
    const WERec& r = RecordOf(we);
    if (start == end || !r.port) return;
    const bool active = r.stateBits & kWEStateActive;
    if (!active && !HasFeature(r, weFOutlineHilite)) return;
    ViewClip clip;
    if (EnterViewClip(r, nullptr, &clip)) {
        if (active) {
            // The bands never overlap, so inverting each inverts their union; the clip holds drawing to the
            // view. A selection drawn again with every redrawn line (a word coloured as the text scrolls)
            // then makes no region.
            Rect rects[3];
            const int count = HiliteRects(start, end, we, rects);
            for (int i = 0; i < count; i++)
                InvertRect(&rects[i]);
        } else {
            if (!gOutlineArea) gOutlineArea = NewRgn();
            if (!gOutlineScratch) gOutlineScratch = NewRgn();
            if (gOutlineArea && gOutlineScratch) {
                FillHiliteRgn(start, end, gOutlineArea, gOutlineScratch, we);
                PenNormal();
                PenMode(patXor);
                FrameRgn(gOutlineArea);
                PenNormal();
            }
        }
    }
    LeaveViewClip(&clip);
}

void _WEHiliteAllRanges(WEReference we) {
    const WERec& r = RecordOf(we);
    // Selection changes draw no hilites while recalculation or redraw is inhibited; nor does this.
    if (HasFeature(r, weFInhibitRecal) || HasFeature(r, weFInhibitRedraw)) return;
    const SInt32 count = std::max(r.selCount, SInt32(1));
    for (SInt32 i = 0; i < count; i++) {
        SInt32 start, end;
        WEGetSelection(&start, &end, i, we);
        _WEHiliteRange(start, end, we);
    }
}
