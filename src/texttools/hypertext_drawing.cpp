// Drawing the links' styles into the prompter's working text when prompting starts or resumes; the
// document's own text and styles come back when it stops, so link styles never reach a saved document.
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "texttools/hypertext.h"

#include "session/undo_inhibit.h"
#include "textengine/text_engine.h"

#include <cstring>

namespace {

template <typename Record> const Record* PoolEntry(Handle pool, SInt32 index) {
    if (!pool || index < 0 || index >= SInt32(GetHandleSize(pool) / Size(sizeof(Record)))) return nullptr;
    return reinterpret_cast<const Record*>(*pool) + index;
}

} // namespace

void DrawAHypertext(SInt32 start, SInt32 end, const HypertextStyle* style, const HypertextInclude* include) {
    if (!ScrollWEHandle || !style || !include) return;
    const SInt32 length = WEGetTextLength(ScrollWEHandle);
    if (start < 0 || start >= length || end < start) return;
    end = std::min(end, length - 1);
    WESetSelection(0, 0, 0, ScrollWEHandle);
    const SInt16 recal = WEFeatureFlag(weFInhibitRecal, 1, ScrollWEHandle);
    const bool undo = gInhibitUndo;
    gInhibitUndo = true;
    WESetSelection(start, end + 1, 0, ScrollWEHandle);
    WERunInfo run;
    WEGetRunInfo(start, &run, ScrollWEHandle);
    WETextStyle applied = run.style.style;
    applied.extra = nullptr;
    if (include->font) applied.font = style->font;
    if (include->size) applied.size = style->size;
    for (int bit = 0; bit < 7; ++bit) {
        const UInt8 mask = UInt8(1 << bit);
        if (include->face[bit]) applied.face = UInt8((applied.face & ~mask) | (style->face & mask));
    }
    if (include->color) applied.color = RGBColor{style->red, style->green, style->blue};
    WESetStyle(weDoFont | weDoFace | weDoSize | weDoColor | weDoReplaceFace, &applied, ScrollWEHandle);
    WESetSelection(0, 0, 0, ScrollWEHandle);
    gInhibitUndo = undo;
    WEFeatureFlag(weFInhibitRecal, recal, ScrollWEHandle);
}

bool DisplayAllHypertextLinks(SInt16 which) {
    gHypertextDrawnCount = 0;
    if (!ScrollWEHandle || which < 0 || which > 1) return false;
    for (SInt32 i = 0; const HypertextLink* link = HypertextLinkAt(i); ++i) {
        // A link whose style or include is missing from the pools (a lookup that ran out of memory)
        // keeps the text's own look.
        const HypertextStyle* style = PoolEntry<HypertextStyle>(gHypertextStyles, link->style[which]);
        const HypertextInclude* include =
            PoolEntry<HypertextInclude>(gHypertextIncludes, link->include[which]);
        if (!style || !include) continue;
        const HypertextStyle styleCopy = *style;
        const HypertextInclude includeCopy = *include;
        DrawAHypertext(link->start, link->end, &styleCopy, &includeCopy);
        ++gHypertextDrawnCount;
    }
    if (gHypertextDrawnCount == 0) return false;
    WECalText(ScrollWEHandle);
    ScrollRecalText();
    SetScrollWindowScrolls();
    GetCurrentScrollPos();
    return true;
}
