// Replacing many ranges of a record's text at once (replace all): the text, its style runs and its UTF-16
// copy are each made again in one pass, where replacing the ranges one at a time moved all the text after
// every one of them.
#include "textengine/engine_internal.h"

#include "foundation/window_references.h"
#include "platform/memory.h"

#include <algorithm>
#include <vector>

namespace {

// Whether the replacements can be made in one pass exactly as one at a time would make them: the record
// keeps no undo of its own, adds no blanks around what it takes in and holds no objects (whose data a
// replacement would free), the ranges lie in order within the text, and some text is left.
bool CanReplaceInOnePass(const WERec& r, const WEReplacement* replacements, SInt32 count) {
    if (HasFeature(r, weFUndo) || HasFeature(r, weFIntCutAndPaste)) return false;
    const WEStyleEntry* styles = StylesOf(r);
    for (SInt32 i = 0; i < r.styleCount; i++)
        if (styles[i].refCount > 0 && styles[i].record.style.extra) return false;
    SInt64 length = r.textLength;
    SInt32 previousEnd = 0;
    for (SInt32 i = 0; i < count; i++) {
        const WEReplacement& k = replacements[i];
        if (k.start < previousEnd || k.end < k.start || k.end > r.textLength || k.length < 0 || k.offset < 0)
            return false;
        length += k.length - (k.end - k.start);
        previousEnd = k.end;
    }
    return length > 0 && length <= 0x7FFFFFFF;
}

// Adds a run at start in style, joining the run before it when alike; a run that would hold nothing gives
// way to the one after it.
void AddRun(std::vector<WERunRec>& runs, SInt32 start, SInt32 style) {
    if (!runs.empty() && runs.back().start == start) {
        runs.pop_back();
        if (!runs.empty() && runs.back().styleIndex == style) return;
        runs.push_back({start, style});
        return;
    }
    if (!runs.empty() && runs.back().styleIndex == style) return;
    runs.push_back({start, style});
}

// Copies the runs over old..oldEnd of the text to the new runs, where old lies at to.
void CopyRuns(const WERec& r, SInt32 old, SInt32 oldEnd, SInt32 to, std::vector<WERunRec>& runs) {
    if (old >= oldEnd) return;
    const WERunRec* source = RunsOf(r);
    for (SInt32 run = _WEOffsetToRun(r, old); run < r.runCount && source[run].start < oldEnd; run++)
        AddRun(runs, to + std::max(source[run].start, old) - old, source[run].styleIndex);
}

// The paragraph layouts follow the edits; they lay out the new text from the record when next asked for.
void TellUnicodeLayout(const WEReplacement* replacements, SInt32 count, WEReference we) {
    WERec& r = RecordOf(we);
    if (r.atsuInfo) ATSUTextReplaced((*r.atsuInfo)->layout, replacements, count);
}

} // namespace

OSErr WEReplaceRanges(const WEReplacement* replacements, SInt32 count, const UInt8* texts, WEReference we) {
    WERec& r = RecordOf(we);
    if (HasFeature(r, weFReadOnly)) return weReadOnlyErr;
    if (count <= 0) return noErr;
    if (!replacements || !texts || !CanReplaceInOnePass(r, replacements, count)) return weCantUndoErr;
    WEStopInlineSession(we);
    _WEHideCaret(we);
    _WEForgetUndoOutsideBlock(we);

    // The new text and its runs, side by side: every replacement in the style of the first character it
    // replaces, as a deletion leaves that style for the text typed in its place.
    std::vector<UInt8> text;
    std::vector<WERunRec> runs;
    text.reserve(size_t(r.textLength));
    runs.reserve(size_t(r.runCount) + size_t(count));
    const UInt8* old = TextOf(r);
    SInt32 at = 0;
    WEStyleRecord typing = r.typingStyle;
    for (SInt32 i = 0; i < count; i++) {
        const WEReplacement& k = replacements[i];
        CopyRuns(r, at, k.start, SInt32(text.size()), runs);
        text.insert(text.end(), old + at, old + k.start);
        const SInt32 style = RunsOf(r)[_WEOffsetToRun(r, k.start)].styleIndex;
        if (k.end > k.start) typing = StylesOf(r)[style].record;
        if (k.length > 0) AddRun(runs, SInt32(text.size()), style);
        text.insert(text.end(), texts + k.offset, texts + k.offset + k.length);
        at = k.end;
    }
    CopyRuns(r, at, r.textLength, SInt32(text.size()), runs);
    text.insert(text.end(), old + at, old + r.textLength);
    const SInt32 length = SInt32(text.size());

    SetHandleSize(r.text, length);
    if (MemError() != noErr) return MemError();
    SetHandleSize(r.runs, Size(runs.size() + 1) * Size(sizeof(WERunRec)));
    if (MemError() != noErr) return MemError();
    std::copy(text.begin(), text.end(), TextOf(r));
    std::copy(runs.begin(), runs.end(), RunsOf(r));
    RunsOf(r)[runs.size()] = WERunRec{length + 1, -1};
    r.runCount = SInt32(runs.size());
    WEStyleEntry* styles = StylesOf(r);
    for (SInt32 i = 0; i < r.styleCount; i++)
        styles[i].refCount = 0;
    for (const WERunRec& run : runs)
        styles[run.styleIndex].refCount++;
    r.textLength = length;
    r.modCount += UInt32(count);
    r.clickCount = 0;
    r.typingStyle = typing;
    r.typingStyle.style.extra = nullptr;
    r.stateBits &= ~kWEStateTypingStyle;

    // One line until the text is laid out again, as a new text has.
    SetHandleSize(r.lines, 2 * sizeof(WELineRec));
    if (MemError() != noErr) return MemError();
    LinesOf(r)[0] = WELineRec{};
    LinesOf(r)[1] = WELineRec{length, 0, 0, 0, 0};
    r.lineCount = 1;
    r.provisionalLineCount = 0;

    TellUnicodeLayout(replacements, count, we);
    ClearATSUNullStyle(we);

    // Whatever follows the edits (pictures' rooms and filler in the text) moves with them, one at a time.
    SInt32 caret = 0, moved = 0;
    for (SInt32 i = 0; i < count; i++) {
        const WEReplacement& k = replacements[i];
        const SInt32 start = k.start + moved;
        if (k.end > k.start) _WEShiftRooms(r, start, k.start - k.end);
        if (k.length > 0) _WEShiftRooms(r, start, k.length);
        if (auto flux = reinterpret_cast<WEFluxProc>(r.hooks[kWEHookFlux])) {
            if (k.end > k.start) flux(start, k.start - k.end, we);
            if (k.length > 0) flux(start, k.length, we);
        }
        moved += k.length - (k.end - k.start);
        caret = start + k.length;
    }
    ResetSelStartEnd(&r, caret, caret);

    if (HasFeature(r, weFInhibitRecal)) return noErr;
    OSErr err = WECalText(we);
    if (err != noErr || HasFeature(r, weFInhibitRedraw) || !r.port) return err;
    const WindowReference saved = GetPortReference();
    SetPort(r.port);
    const SInt32 top = std::max<SInt32>(r.viewRect.top - r.destRect.top, 0);
    const SInt32 bottom = std::max<SInt32>(r.viewRect.bottom - r.destRect.top, 0);
    _WERedrawLines(_WELineAtHeight(r, top), _WELineAtHeight(r, bottom), r.viewRect.bottom, we);
    SetPortByReference(saved);
    return WESelView(we);
}
