// Laying out a long text only as far as it is shown: provisional lines, one per paragraph, stand for the rest
// of the text until drawing, hit testing or the idle time asks for them and they are broken for real.
#include "textengine/engine_internal.h"
#include "textengine/engine_state.h"

#include "platform/clock.h"
#include "platform/memory.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Sets aside the provisional lines after line `last` (and the end record): line last + 1 stands as the end
// record meanwhile. Each new line of the paragraphs broken then goes at the end of a short array, where in
// the whole one it pushed every later paragraph's line along: the rest of a long text laid out a piece at a
// time took time growing with the square of its length. Answers the lines set aside (0: none).
SInt32 SetAsideLinesAfter(SInt32 last, WERec& r) {
    const SInt32 aside = last + 1;
    if (aside <= _WEFirstProvisionalLine(r) || aside >= r.lineCount) return 0;
    const SInt32 count = r.lineCount - aside;
    const WELineRec* lines = LinesOf(r);
    gLinesSetAside.assign(lines + aside + 1, lines + r.lineCount + 1);
    r.lineCount = aside;
    r.provisionalLineCount -= count;
    SetHandleSize(r.lines, (aside + 1) * Size(sizeof(WELineRec)));
    return count;
}

// Puts the lines set aside back after the end record's line, moved down by what the lines broken changed
// the end record's origin by.
OSErr PutBackLinesSetAside(SInt32 count, SInt32 oldOrigin, WERec& r) {
    const SInt32 delta = LinesOf(r)[r.lineCount].origin - oldOrigin;
    const SInt32 line = r.lineCount;
    SetHandleSize(r.lines, (line + 1 + count) * Size(sizeof(WELineRec)));
    if (MemError() != noErr) return MemError();
    WELineRec* lines = LinesOf(r);
    for (SInt32 i = 0; i < count; i++) {
        lines[line + 1 + i] = gLinesSetAside[size_t(i)];
        lines[line + 1 + i].origin += delta;
    }
    r.lineCount += count;
    r.provisionalLineCount += count;
    return noErr;
}

// Breaks lines first..last for real, as far as the reach asks; the estimated heights after them move by what
// the real ones changed.
void BreakForReal(SInt32 first, SInt32 last, WELineReach reach, WEReference we) {
    WERec& r = RecordOf(we);
    const SInt32 heightBefore = r.destRect.bottom - r.destRect.top;
    const bool heightChanged = (r.stateBits & kWEStateHeightChanged) != 0;
    const SInt32 asideOrigin = last + 1 < r.lineCount ? LinesOf(r)[last + 1].origin : 0;
    const SInt32 aside = SetAsideLinesAfter(last, r);
    SInt32 firstLine = first, lastLine = last;
    const OSErr err = _WERecalBreaks(&firstLine, &lastLine, we, reach);
    // A paragraph's lines end at its return, where the next paragraph's provisional line begins: the
    // breaking stops at the end record, and the lines set aside follow on.
    if (aside > 0) {
        if (PutBackLinesSetAside(aside, asideOrigin, r) != noErr) return;
        const SInt32 total = _WETextHeight(r);
        r.destRect.bottom = r.destRect.top + total;
        if (total == heightBefore && !heightChanged) r.stateBits &= ~kWEStateHeightChanged;
        if (total != heightBefore) r.stateBits |= kWEStateHeightChanged;
    }
    if (err != noErr) return;
    _WERecalSlops(firstLine, lastLine, we);
}

// The height a paragraph is estimated to take: its tallest style's line, as many times as its characters
// at half an em each fill the width.
SInt32 EstimatedHeight(SInt32 start, SInt32 end, SInt32 width, bool wraps, WELineRec* line, WEReference we) {
    const WERec& r = RecordOf(we);
    SInt16 ascent = 1, descent = 0;
    _WECalcHeights(start, std::max(end, start + 1), &ascent, &descent, we);
    line->ascent = ascent;
    const SInt32 lineHeight = SInt16((ascent + descent) * r.lineSpacing / 100);
    if (!wraps || width <= 0) return lineHeight;
    const WETextStyle& style = StylesOf(r)[RunsOf(r)[_WEOffsetToRun(r, start)].styleIndex].record.style;
    const SInt32 perLine = std::max<SInt32>(1, width / std::max<SInt32>(1, style.size / 2));
    return lineHeight * std::max<SInt32>(1, (end - start + perLine - 1) / perLine);
}

} // namespace

OSErr _WELayOutLazily(WEReference we) {
    WERec& r = RecordOf(we);
    const UInt8* text = TextOf(r);
    SInt32 paragraphs = 0;
    for (const UInt8 *at = text, *end = text + r.textLength; at < end; paragraphs++) {
        const void* cr = std::memchr(at, 13, size_t(end - at));
        at = cr ? static_cast<const UInt8*>(cr) + 1 : end;
    }
    SetHandleSize(r.lines, (paragraphs + 1) * Size(sizeof(WELineRec)));
    if (MemError() != noErr) return MemError();
    text = TextOf(r);
    WELineRec* lines = LinesOf(r);
    const SInt32 width = r.destRect.right - r.destRect.left;
    const bool wraps = r.hooks[kWEHookLineBreak] != reinterpret_cast<WEHookProc>(&_WENoWrapLineBreak);
    SInt32 origin = 0, at = 0;
    for (SInt32 i = 0; i < paragraphs; i++) {
        const void* cr = std::memchr(text + at, 13, size_t(r.textLength - at));
        const SInt32 next = cr ? SInt32(static_cast<const UInt8*>(cr) - text) + 1 : r.textLength;
        WELineRec& line = lines[i];
        line = WELineRec{};
        line.start = at;
        line.origin = origin;
        origin += EstimatedHeight(at, next, width, wraps, &line, we);
        lines = LinesOf(r);
        at = next;
    }
    lines[paragraphs] = WELineRec{r.textLength, origin, 0, 0, 0};
    r.lineCount = paragraphs;
    r.provisionalLineCount = paragraphs;
    r.destRect.bottom = r.destRect.top + _WETextHeight(r);
    r.stateBits |= kWEStateHeightChanged;
    _WEEnsureViewLines(we);
    return noErr;
}

void _WEEnsureLines(SInt32 offset, SInt32 v, WEReference we) {
    WERec& r = RecordOf(we);
    const SInt32 first = _WEFirstProvisionalLine(r);
    if (first >= r.lineCount) return;
    const WELineRec& frontier = LinesOf(r)[first];
    SInt32 last = -1;
    if (offset >= frontier.start) last = _WEOffsetToLine(r, offset);
    if (v >= frontier.origin) last = std::max(last, _WELineAtHeight(r, v));
    if (last < first) return;
    BreakForReal(first, std::min(last, r.lineCount - 1), WELineReach{std::max(offset, 0), v}, we);
}

void _WEEnsureViewLines(WEReference we) {
    const WERec& r = RecordOf(we);
    if (r.provisionalLineCount == 0) return;
    _WEEnsureLines(-1, r.viewRect.bottom + (r.viewRect.bottom - r.viewRect.top) - r.destRect.top, we);
}

Boolean WEHasProvisionalLines(WEReference we) {
    return _WEFirstProvisionalLine(RecordOf(we)) < RecordOf(we).lineCount;
}

Boolean WEContinueLayout(SInt32 characters, WEReference we) {
    WERec& r = RecordOf(we);
    const SInt32 first = _WEFirstProvisionalLine(r);
    if (first >= r.lineCount) return false;
    const SInt32 through = LinesOf(r)[first].start + std::max<SInt32>(characters, 1);
    const SInt32 last = _WEOffsetToLine(r, through);
    BreakForReal(first, std::max(first, last), WELineReach{through, -1}, we);
    return true;
}

namespace {

// The provisional lines set aside for a share of layout, from `from` on, with the origins they had then;
// the line standing as the end record had `endOrigin` then.
struct ShareAside {
    size_t from = 0;
    SInt32 endOrigin = 0;

    size_t Left() const { return gLinesSetAside.size() - from; }

    // Moves the next `count` lines set aside back after the end record, moved by what the lines broken
    // meanwhile moved the end record by; the last of them stands as the end record now.
    OSErr BringBack(size_t count, WERec& r) {
        count = std::min(count, Left());
        if (count == 0) return noErr;
        const SInt32 end = r.lineCount;
        const SInt32 shift = LinesOf(r)[end].origin - endOrigin;
        SetHandleSize(r.lines, (end + 1 + SInt32(count)) * Size(sizeof(WELineRec)));
        if (MemError() != noErr) return MemError();
        WELineRec* lines = LinesOf(r);
        for (size_t i = 0; i < count; i++) {
            lines[end + 1 + SInt32(i)] = gLinesSetAside[from + i];
            lines[end + 1 + SInt32(i)].origin += shift;
        }
        endOrigin = gLinesSetAside[from + count - 1].origin;
        from += count;
        r.lineCount += SInt32(count);
        r.provisionalLineCount += SInt32(count);
        return noErr;
    }
};

} // namespace

Boolean WEContinueLayoutFor(SInt32 characters, UInt64 microseconds, SInt32 mostPieces, WEReference we) {
    WERec& r = RecordOf(we);
    SInt32 first = _WEFirstProvisionalLine(r);
    if (first >= r.lineCount) return false;
    const UInt64 start = MonotonicMicroseconds();
    const SInt32 heightBefore = r.destRect.bottom - r.destRect.top;
    const bool heightChanged = (r.stateBits & kWEStateHeightChanged) != 0;
    // The lines after the first provisional one are set aside once for the whole share and brought back a
    // piece's worth at a time: setting them aside and back for every piece went through all the lines to
    // the end of the text each time.
    ShareAside aside;
    const SInt32 firstAside = first + 1 < r.lineCount ? LinesOf(r)[first + 1].origin : 0;
    const bool setSomeAside = SetAsideLinesAfter(first, r) > 0;
    aside.endOrigin = firstAside;
    if (!setSomeAside) aside.from = gLinesSetAside.size();
    OSErr err = noErr;
    for (SInt32 piece = 0; piece < std::max<SInt32>(mostPieces, 1); ++piece) {
        // Lines broken up to the end record: the paragraph it stands for comes back.
        if (_WEFirstProvisionalLine(r) >= r.lineCount &&
            (aside.Left() == 0 || (err = aside.BringBack(1, r)) != noErr))
            break;
        first = _WEFirstProvisionalLine(r);
        const SInt32 through = LinesOf(r)[first].start + std::max<SInt32>(characters, 1);
        // The paragraph holding `through` and the one after it, as the end record, come back.
        const auto past =
            std::upper_bound(gLinesSetAside.begin() + SInt64(aside.from), gLinesSetAside.end(), through,
                             [](SInt32 offset, const WELineRec& line) { return offset < line.start; });
        if (LinesOf(r)[r.lineCount].start <= through &&
            (err = aside.BringBack(size_t(past - gLinesSetAside.begin()) - aside.from + 1, r)) != noErr)
            break;
        const SInt32 last = std::min(_WEOffsetToLine(r, through), r.lineCount - 1);
        SInt32 firstLine = first, lastLine = std::max(first, last);
        if ((err = _WERecalBreaks(&firstLine, &lastLine, we, WELineReach{through, -1})) != noErr) break;
        _WERecalSlops(firstLine, lastLine, we);
        if (MonotonicMicroseconds() - start >= microseconds) break;
    }
    if (setSomeAside) {
        if (aside.BringBack(aside.Left(), r) != noErr) return true;
        const SInt32 total = _WETextHeight(r);
        r.destRect.bottom = r.destRect.top + total;
        if (total == heightBefore && !heightChanged) r.stateBits &= ~kWEStateHeightChanged;
        if (total != heightBefore) r.stateBits |= kWEStateHeightChanged;
    }
    return true;
}

void _WEMakeLinesProvisional(SInt32 firstLine, WEReference we) {
    WERec& r = RecordOf(we);
    if (firstLine <= 0 || firstLine >= r.lineCount) return;
    WELineRec* lines = LinesOf(r);
    const SInt32 width = r.destRect.right - r.destRect.left;
    const bool wraps = r.hooks[kWEHookLineBreak] != reinterpret_cast<WEHookProc>(&_WENoWrapLineBreak);
    const SInt32 start = lines[firstLine].start, end = lines[firstLine + 1].start;
    const SInt32 height = EstimatedHeight(start, end, width, wraps, &lines[firstLine], we);
    lines = LinesOf(r);
    _WEBumpOrigin(firstLine + 1, lines[firstLine].origin + height - lines[firstLine + 1].origin, we);
    r.provisionalLineCount = r.lineCount - firstLine;
}
