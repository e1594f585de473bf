// The document's list of hypertext links: adding a link over a range (replacing, never splitting, the links
// it touches), removing links, finding a range, following edits of the script and the shared style pools.
#include "texttools/hypertext.h"

#include "session/script_document.h"
#include "session/session_globals.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstring>

namespace {

// Keeps the links as one resizable block of records, gHypertextList, counted by gNumHypertext and
// ordered by start without overlaps. A record refers to its parameter text by a slot number in
// gHypertextParameters, and to its two styles and two includes by indices into pools the links
// share. SetHypertext adds through Classify, ReplaceLinks and OpenHole, UnsetHypertext removes
// through ShortenHypertextList, and AdjustHypertext moves the ranges after an edit. Resizing can
// move the block, so a pointer into it must be fetched again after the list changes.
HypertextLink* Links() {
    return gHypertextList ? reinterpret_cast<HypertextLink*>(*gHypertextList) : nullptr;
}

// The count the list can really hold, whatever gNumHypertext says.
SInt32 Count() {
    if (!gHypertextList || gNumHypertext <= 0) return 0;
    return SInt32(std::min<Size>(gNumHypertext, GetHandleSize(gHypertextList) / Size(sizeof(HypertextLink))));
}

enum class Where { kGap, kInside, kAfter };
// For a gap, index is the link that follows it; after every link, it is the count. With links
// 10-19 and 30-39, offset 25 gives {1, kGap}, 39 gives {1, kInside} because ends are inclusive,
// and 40 gives {2, kAfter}.
struct Place {
    SInt32 index;
    Where where;
};

// Where an offset lies: in the gap before link i, inside link i, or after every link.
Place Classify(SInt32 offset) {
    const HypertextLink* links = Links();
    const SInt32 count = Count();
    // The first match is the right one only because the links are in order and do not overlap.
    for (SInt32 i = 0; i < count; ++i) {
        if (offset < links[i].start) return {i, Where::kGap};
        if (offset <= links[i].end) return {i, Where::kInside};
    }
    return {count, Where::kAfter};
}

// A link that goes lets go of its text, but the text stays in its slot until the list is cleared: undo and
// the copies kept while prompting put back link records that still name their slots, and a slot is never
// given to another link.
void FreeParameter(HypertextLink& link) {
    link.parameter = 0;
}

// Keeps a copy of the text in a new slot; 0 (no parameter) for an empty text or when memory fails.
UInt32 StoreParameter(Handle text) {
    if (!text || GetHandleSize(text) <= 0) return 0;
    Handle copy = text;
    // HandToHand puts a new handle in copy, so the caller keeps its own text.
    if (HandToHand(&copy) != noErr) return 0;
    try {
        gHypertextParameters.push_back(copy);
    } catch (const std::bad_alloc&) {
        DisposeHandle(copy);
        return 0;
    }
    // The size after the push is the slot number, counted from 1, which leaves 0 free to mean no
    // parameter.
    return UInt32(gHypertextParameters.size());
}

// Pool indices held by links mean nothing after this, so it is called only when no links are left.
// FindInPool starts a new pool when one is next needed.
void FreePools() {
    for (Handle* pool : {&gHypertextStyles, &gHypertextIncludes}) {
        if (*pool) DisposeHandle(*pool);
        *pool = nullptr;
    }
}

void FreeAllParameters() {
    for (Handle& text : gHypertextParameters)
        if (text) DisposeHandle(text);
    gHypertextParameters.clear();
}

// Replaces links first to last by one record at first (the later ones' parameter texts go with them).
void ReplaceLinks(SInt32 first, SInt32 last) {
    HypertextLink* links = Links();
    for (SInt32 i = first; i <= last; ++i)
        FreeParameter(links[i]);
    const SInt32 count = Count();
    // With five links, first 1 and last 3, link 4 moves to index 2 and the count becomes 3. The
    // record at first keeps its old fields until the caller fills it.
    std::memmove(links + first + 1, links + last + 1, size_t(count - last - 1) * sizeof(HypertextLink));
    gNumHypertext = count - (last - first);
    SetHandleSize(gHypertextList, Size(gNumHypertext) * Size(sizeof(HypertextLink)));
}

// Opens a hole of one record at index; false (the list unchanged) when memory fails.
bool OpenHole(SInt32 index) {
    const SInt32 count = Count();
    const Size newSize = Size(count + 1) * Size(sizeof(HypertextLink));
    if (!gHypertextList) {
        gHypertextList = NewHandleClear(newSize);
        if (!gHypertextList) return false;
    } else {
        // The block grows before any record moves or the count changes, which is what leaves the
        // list intact on failure. MemError reports on the latest memory call, so it has to be read
        // straight after.
        SetHandleSize(gHypertextList, newSize);
        if (MemError() != noErr) return false;
    }
    HypertextLink* links = Links();
    std::memmove(links + index + 1, links + index, size_t(count - index) * sizeof(HypertextLink));
    std::memset(links + index, 0, sizeof(HypertextLink));
    gNumHypertext = count + 1;
    return true;
}

template <typename Record> bool SameRecord(const Record& a, const Record& b);

template <> bool SameRecord(const HypertextStyle& a, const HypertextStyle& b) {
    return a.font == b.font && a.face == b.face && a.size == b.size && a.red == b.red && a.green == b.green &&
           a.blue == b.blue;
}

template <> bool SameRecord(const HypertextInclude& a, const HypertextInclude& b) {
    // The bytes must match exactly: two flags that are both nonzero but hold different values
    // count as different.
    return std::memcmp(&a, &b, 10) == 0;
}

// Returns the index of an equal record, adding the record at the end when there is none, so even a
// lookup can grow the pool. The result is -1 for a null record or when memory fails.
template <typename Record> SInt32 FindInPool(Handle* pool, const Record* record) {
    if (!record) return -1;
    const SInt32 count = *pool ? SInt32(GetHandleSize(*pool) / Size(sizeof(Record))) : 0;
    for (SInt32 i = 0; i < count; ++i) {
        Record entry;
        std::memcpy(&entry, **pool + size_t(i) * sizeof(Record), sizeof(Record));
        if (SameRecord(entry, *record)) return i;
    }
    if (!*pool) return PtrToHand(record, pool, sizeof(Record)) == noErr ? 0 : -1;
    return PtrAndHand(record, *pool, sizeof(Record)) == noErr ? count : -1;
}

// Cuts the pool entries no link field refers to, renumbering the larger indices of every link.
template <typename Record> void ConsolidatePool(Handle pool, SInt32 (HypertextLink::*field)[2]) {
    if (!pool) return;
    const SInt32 entries = SInt32(GetHandleSize(pool) / Size(sizeof(Record)));
    std::vector<SInt32> users(size_t(std::max(entries, 0)), 0);
    HypertextLink* links = Links();
    const SInt32 count = Count();
    for (SInt32 i = 0; i < count; ++i)
        for (SInt32 which = 0; which < 2; ++which) {
            const SInt32 index = (links[i].*field)[which];
            if (index >= 0 && index < entries) ++users[size_t(index)];
        }
    // Going from the back keeps the lower entries, and their counts in users, in place while later
    // ones are cut. With entries 1 and 2 of four unused, cutting 2 turns index 3 into 2, and
    // cutting 1 then turns it into 1.
    for (SInt32 entry = entries - 1; entry >= 0; --entry) {
        if (users[size_t(entry)] > 0) continue;
        SpliceHandle(pool, Size(entry) * Size(sizeof(Record)), sizeof(Record), nullptr, 0);
        links = Links();
        for (SInt32 i = 0; i < count; ++i)
            for (SInt32 which = 0; which < 2; ++which) {
                SInt32& index = (links[i].*field)[which];
                if (index > entry) --index;
            }
    }
}

} // namespace

HypertextLink* HypertextLinkAt(SInt32 index) {
    return index >= 0 && index < Count() ? Links() + index : nullptr;
}

// The handle still belongs to its slot, so callers must not dispose of it. Null means no
// parameter, or a slot number past the end.
Handle HypertextParameter(const HypertextLink& link) {
    if (link.parameter == 0 || link.parameter > gHypertextParameters.size()) return nullptr;
    return gHypertextParameters[link.parameter - 1];
}

// Returns the new link's index, or -1 for a bad range, missing styles or includes, or failed
// memory. The parameter is copied; if that copy fails, the link is still made, without a
// parameter.
SInt32 SetHypertext(UInt16 type, UInt16 activation, SInt32 start, SInt32 end, const HypertextStyle* styles,
                    const HypertextInclude* includes, Handle parameter, bool markChanged) {
    if (start < 0 || end < start || !styles || !includes) return -1;
    const Place from = Classify(start);
    const Place to = Classify(end);
    const SInt32 count = Count();
    SInt32 index = 0;
    bool grows = false;
    if (count == 0 || from.where == Where::kAfter) {
        index = count;
        grows = true;
    } else if (from.where == Where::kGap && to.where == Where::kGap && to.index == from.index) {
        index = from.index;
        grows = true;
    } else {
        // The links touched: up to the one holding the end, or the one before the gap it lies in.
        const SInt32 last = to.where == Where::kAfter ? count - 1
                            : to.where == Where::kGap ? to.index - 1
                                                      : to.index;
        index = from.index;
        // With links 10-19, 30-39 and 50-59, a new link 15-45 starts inside link 0 and ends in the
        // gap before link 2, so links 0 and 1 become one record and 50-59 stays.
        ReplaceLinks(from.index, last);
    }
    if (grows && !OpenHole(index)) {
        UpdateHypertextDrawer();
        return -1;
    }
    HypertextLink& link = Links()[index];
    FreeParameter(link);
    link.type = type;
    link.activation = activation;
    link.start = start;
    link.end = end;
    for (SInt32 which = 0; which < 2; ++which) {
        link.style[which] = FindStyleInArray(styles + which);
        link.include[which] = FindIncludeInArray(includes + which);
    }
    Links()[index].parameter = StoreParameter(parameter);
    if (markChanged) MarkDocumentChanged();
    UpdateHypertextDrawer();
    return index;
}

SInt32 ShortenHypertextList() {
    SInt32 count = Count();
    for (SInt32 i = count - 1; i >= 0; --i) {
        HypertextLink* links = Links();
        // Type 0 marks a link for removal. The backward walk moves only records that have already
        // been looked at.
        if (links[i].type != 0) continue;
        FreeParameter(links[i]);
        std::memmove(links + i, links + i + 1, size_t(count - i - 1) * sizeof(HypertextLink));
        --count;
    }
    if (count == 0) {
        if (gHypertextList) DisposeHandle(gHypertextList);
        gHypertextList = nullptr;
    } else {
        SetHandleSize(gHypertextList, Size(count) * Size(sizeof(HypertextLink)));
    }
    gNumHypertext = count;
    return count;
}

// Unlike UnsetHypertext, this does not mark the document as changed.
void ClearHypertextList() {
    if (gHypertextList) DisposeHandle(gHypertextList);
    gHypertextList = nullptr;
    gNumHypertext = 0;
    FreeAllParameters();
    FreePools();
    gHypertextWindowState.linkSelected = -1;
}

// Removes one link, or all of them for a negative index. Returns the index unchanged when there
// was nothing to remove, -1 when the list became empty by it, and otherwise the link to go to
// next.
SInt32 UnsetHypertext(SInt32 index) {
    const SInt32 count = Count();
    if (count == 0) {
        // Pools left from a list emptied some other way go too.
        if (index == -1) ClearHypertextList();
        return index;
    }
    SInt32 next = -1;
    if (index >= 0) {
        if (index >= count) return index;
        Links()[index].type = 0;
        FreeParameter(Links()[index]);
        if (count > 1) {
            next = index;
            // Removing the last link while it is selected steps back: with three links and link 2
            // selected, removing 2 returns 1.
            if (index >= gHypertextWindowState.linkSelected &&
                gHypertextWindowState.linkSelected == count - 1)
                --next;
        }
        gNumHypertext = ShortenHypertextList();
    } else {
        DisposeHandle(gHypertextList);
        gHypertextList = nullptr;
        gNumHypertext = 0;
        FreeAllParameters();
    }
    if (gNumHypertext == 0) {
        FreePools();
        gHypertextWindowState.linkSelected = -1;
    } else if (gHypertextWindowState.linkSelected >= gNumHypertext) {
        gHypertextWindowState.linkSelected = gNumHypertext - 1;
    }
    MarkDocumentChanged();
    return next;
}

// Returns 1 when the range lies wholly in the gap before link first, 2 when it matches a link
// exactly, and 3 when it touches links first to last. With links 10-19 and 30-39, 20-25 gives 1,
// 10-19 gives 2 and 15-35 gives 3.
SInt16 FindHypertext(SInt32 start, SInt32 end, SInt32* first, SInt32* last) {
    const SInt32 count = Count();
    if (count == 0) {
        *first = *last = 0;
        return 0;
    }
    const Place from = Classify(start);
    const Place to = Classify(end);
    // first and last are not set here, so they are to be read only when the result is not 0.
    if (from.where == Where::kAfter) return 0;
    if (from.where == Where::kGap && to.where == Where::kGap && to.index == from.index) {
        *first = *last = from.index;
        return 1;
    }
    const HypertextLink& link = Links()[from.index];
    if (from.where == Where::kInside && link.start == start && link.end == end) {
        *first = *last = from.index;
        return 2;
    }
    *first = from.index;
    *last = to.where == Where::kAfter ? count - 1 : to.where == Where::kGap ? to.index - 1 : to.index;
    return 3;
}

void AdjustHypertext(SInt32 offset, SInt32 inserted, SInt32 replaced) {
    const SInt32 count = Count();
    if (count == 0) return;
    // A negative count means text deleted before offset: offset 20 with -3 inserted becomes offset
    // 17 with 3 replaced and none inserted.
    if (inserted < 0) {
        offset += inserted;
        replaced -= inserted;
        inserted = 0;
    }
    const SInt32 delta = inserted - replaced;
    const SInt32 runEnd = offset + replaced; // just past the replaced run
    HypertextLink* links = Links();
    for (SInt32 i = 0; i < count; ++i) {
        SInt32& s = links[i].start;
        SInt32& e = links[i].end;
        // Text inserted just after a link's last character does not join the link.
        if (s == -1 || e < offset) continue;
        if (offset > s) {
            // A run wholly inside the link resizes it: replacing 2 characters at 12 by 5 turns
            // 10-19 into 10-22. A run that goes past the end cuts the link off before the edit:
            // replacing 5 at 17 leaves 10-16.
            e = e >= runEnd - 1 ? e + delta : offset - 1;
        } else if (offset == s) {
            // Text inserted at the link's first character joins it. When the run is longer than
            // the link, only the new text stays linked: replacing 12 characters at 10 by 4 turns
            // 10-19 into 10-13. With no new text, the end falls before the start and the link
            // goes.
            e = replaced > e - s + 1 ? offset - 1 + inserted : e + delta;
            if (e < s) s = -1;
        } else if (s >= runEnd) {
            s += delta;
            e += delta;
        } else if (e >= runEnd) {
            // The run covers the link's front, so the link takes in the new text and keeps its
            // tail: replacing 5 characters at 8 by 3 turns 10-19 into 8-17.
            e = offset + inserted + (e - offset - replaced);
            s = offset;
        } else {
            s = -1;
        }
    }
    // Removal waits until all ranges are adjusted, because UnsetHypertext shifts records and may
    // free the list. Going backward keeps the remaining indices valid.
    for (SInt32 i = count - 1; i >= 0; --i)
        if (Links()[i].start == -1) UnsetHypertext(i);
}

SInt32 FindStyleInArray(const HypertextStyle* style) {
    return FindInPool(&gHypertextStyles, style);
}

SInt32 FindIncludeInArray(const HypertextInclude* include) {
    return FindInPool(&gHypertextIncludes, include);
}

// Returns 0 when link n has exactly these values, and also when there is no link n; 1 means a
// difference. A missing parameter and an empty one count as equal.
SInt16 CompareHypertextInfoToHypertextNumber(UInt16 type, UInt16 activation, SInt32 start, SInt32 end,
                                             const HypertextStyle* styles, const HypertextInclude* includes,
                                             Handle parameter, SInt32 n) {
    const HypertextLink* link = HypertextLinkAt(n);
    if (!link) return 0;
    if (link->type != type || link->activation != activation || link->start != start || link->end != end)
        return 1;
    for (SInt32 which = 0; which < 2; ++which)
        if (link->style[which] != FindStyleInArray(styles + which)) return 1;
    for (SInt32 which = 0; which < 2; ++which)
        if (link->include[which] != FindIncludeInArray(includes + which)) return 1;
    const Handle own = HypertextParameter(*link);
    const Size ownSize = own ? GetHandleSize(own) : 0;
    const Size givenSize = parameter ? GetHandleSize(parameter) : 0;
    if (ownSize != givenSize) return 1;
    return ownSize == 0 || std::memcmp(*own, *parameter, size_t(ownSize)) == 0 ? 0 : 1;
}

// Indices taken from either pool before this call may be out of date after it; only those in the
// list are renumbered.
void ConsolidateHypertextStyles() {
    if (Count() == 0) {
        FreePools();
        return;
    }
    ConsolidatePool<HypertextStyle>(gHypertextStyles, &HypertextLink::style);
    ConsolidatePool<HypertextInclude>(gHypertextIncludes, &HypertextLink::include);
}
