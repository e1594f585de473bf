// The elements of a book page: their constructor, look-ups, the layer chain with its repairs, and removal.
#include "ebook/page_elements.h"

#include "ebook/item_defaults.h"
#include "foundation/error_dialog.h"
#include "foundation/program_strings.h"
#include "resource_names.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <vector>

namespace {

// Keeps a page's elements in a list sorted by ID, and their stacking order in a separate chain of
// down and up links with layer numbers from 0 at the bottom. The links and the page's top and
// bottom are list indexes, not IDs, so each insertion or removal in the list must be followed
// through the chain by ValidateElementLayers. Creation and deletion work on the list alone and
// leave the page's count and chain to the caller. CheckElementLayers tests the chain and reports a
// broken page once; RebuildElementLayers makes a new chain from the layer numbers.
SInt32 ElementCount(eBookPage page) {
    return std::max<SInt32>(0, GetRecordWord(page, kPageElementCount));
}

eBookItemList Elements(eBookPage page) {
    return GetRecordHandle(page, kPageElements);
}

// Bounded by the page's count here and by the list's length in GeteBookItem, so a link of -1 or a
// stale index gives null. The chain code relies on this to pass over missing neighbours.
eBookElement ElementAt(eBookPage page, SInt32 index) {
    if (index < 0 || index >= ElementCount(page)) return nullptr;
    return GeteBookItem(Elements(page), index);
}

void Report(const char* message) {
    DoErrorMessageText(message);
}

SInt32 Down(eBookElement e) {
    return GetRecordWord(e, kElementLinkDown);
}
SInt32 Up(eBookElement e) {
    return GetRecordWord(e, kElementLinkUp);
}
SInt32 Layer(eBookElement e) {
    return GetRecordWord(e, kElementLayer);
}

} // namespace

// Makes the element or resets a found one to the defaults. The page is stored as the owner but not
// changed: the caller must still raise its element count and call ValidateElementLayers with the
// new index.
eBookItemList CreateNewElement(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                               eBookPage owningPage, SInt32, eBookElement* elementOut, Boolean force,
                               Boolean* createdOut, SInt32* insertIndexOut) {
    if (id == kAutomaticBookID) {
        // Only the last entry is looked at, so the new ID is one above it and the element goes at the end.
        SInt32 highest = -1;
        // A null or empty list leaves the -1 in place, so its first automatic ID is
        // kTemplateElementCount. A last ID of 41 gives 42, unless that lies below
        // kTemplateElementCount; the lower IDs are never given out here.
        FindeBookItem(list, 0, kAutomaticBookID, 0, 0, nullptr, 0, nullptr, &highest);
        id = std::max(highest + 1, kTemplateElementCount);
    }
    SInt32 insertAt = -1;
    Boolean created = 0;
    list = MakeItem(
        list, matchID, id, matchKey, key, kElementWords, elementOut, force, &created, &insertAt,
        [&](Handle e, bool write) {
            if (!write) {
                // A found element's handles must go now, since MakeItem zeroes the record next and
                // their numbers would be lost.
                KillElementHandles(e);
                return;
            }
            // The values go into consecutive words from the named one on, so 1 lands in
            // kElementLocked and 10 two words after it. Moving a field in the record means moving
            // its value in these rows too.
            SetWords(e, kElementLocked, {1, 0, 10, 0, 0, 130, 1, 1, 0, 19, 1, 0, 0, 0, 0, 50, 1, 1});
            SetWords(e, kElementLinkKind, {1, 0, 8, 0, 4, 0, 3, 1, 0, 0, 3, 0, 0, 0, 3, 1, 0, 0});
            SetWords(e, kElementPulseKind, {6, 5, 0, 2, 0, 0x3fffffff, 1, 50, 0, 50, -1, -1, -1, 19});
            SetWords(e, kElementFade, {1, 8, 8, 3, 0, 19, 4, 0, 0, 3, -3});
            SetRecordRect(e, kElementRect, {0, 0, 50, 50});
            SetRecordWord(e, kElementVariant, 1);
            const SInt16 halves[14] = {1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0};
            // Two halves share a word: the sixth value, i = 5, goes into half 1 of word
            // kElementShapeOption + 2.
            for (SInt32 i = 0; i < 14; ++i)
                SetRecordHalf(e, kElementShapeOption + i / 2, i % 2, halves[i]);
            // Channels run to 0xFFFF, which makes these black, white, yellow, blue, red and green.
            const RGBColor colors[6] = {{0, 0, 0},      {0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0xFFFF, 0},
                                        {0, 0, 0xFFFF}, {0xFFFF, 0, 0},           {0, 0xFFFF, 0}};
            for (SInt32 i = 0; i < 6; ++i)
                SetRecordColor(e, kElementColors, i, colors[i]);
            SetRecordHandle(e, kElementPage, owningPage);
            SetRecordWord(e, kElementFit, 4);
            SetRecordRect(e, kElementSecondRect, {0, 0, 50, 50});
            eBookAction action = CreateNewAction(0, 2);
            SetRecordWord(action, kActionType, 1);
            SetWords(action, 47, {8, 9});
            SetRecordColor(action, kActionColors, 0, {0, 0, 0});
            SetRecordColor(action, kActionColors, 1, {1, 1, 1});
            SetRecordHandle(e, kElementAction, action);
            SetRecordString(e, kElementText, 256, "Default Text");
        });
    if (createdOut) {
        *createdOut = created;
        // For a found element the index is only where another one would go: a match for (5, 3) at
        // index 2 gives 3 when the key counts. It is therefore handed out for new elements alone,
        // and only to a caller that also asks whether one was created.
        if (insertIndexOut && created) *insertIndexOut = insertAt;
    }
    return list;
}

eBookElement GeteBookElement(eBookRecord, eBookRecord, eBookPage page, SInt32 index) {
    return ElementAt(page, index);
}

eBookElement GeteBookElementByID(eBookRecord, eBookPage page, SInt32 id, SInt32* indexOut) {
    // The smaller count guards against a page whose stored count and list disagree. If no element
    // matches, indexOut keeps its old value.
    const SInt32 count = std::min(ElementCount(page), CounteBookItems(Elements(page)));
    for (SInt32 i = 0; i < count; ++i) {
        eBookElement e = GeteBookItem(Elements(page), i);
        if (GetRecordWord(e, kElementID) == id) {
            if (indexOut) *indexOut = i;
            return e;
        }
    }
    return nullptr;
}

SInt32 GetElementID(eBookPage page, SInt32 index) {
    eBookElement e = ElementAt(page, index);
    return e ? GetRecordWord(e, kElementID) : -1;
}

// A missing element gives 0, which is also the layer of the bottom element, so check the index
// first where the difference matters.
SInt32 GetElementLayer(eBookPage page, SInt32 index) {
    eBookElement e = ElementAt(page, index);
    return e ? Layer(e) : 0;
}

bool CheckElementLayers(eBookPage page) {
    if (!page) return true;
    const SInt32 count = ElementCount(page);
    bool sound = true;
    if (count == 0) {
        // An empty page is sound only if neither end points at an element.
        sound = GetRecordWord(page, kPageTopElement) == -1 && GetRecordWord(page, kPageBottomElement) == -1;
    } else {
        // Walk down from the top; each element is visited at most once, so a link back into the chain (or
        // to the element itself) ends the walk instead of circling.
        std::vector<bool> seen(static_cast<size_t>(count), false);
        SInt32 index = GetRecordWord(page, kPageTopElement);
        SInt32 above = -1;
        SInt32 steps = 0;
        for (; index != -1 && sound; ++steps) {
            eBookElement e = ElementAt(page, index);
            // The test for null comes first because it also proves the index to be in range for
            // the seen table. Layers must fall by one per step from count - 1: with three elements
            // the walk has to read 2, 1, 0.
            if (!e || seen[size_t(index)] || Up(e) != above || Layer(e) != count - 1 - steps) {
                sound = false;
                break;
            }
            seen[size_t(index)] = true;
            above = index;
            index = Down(e);
        }
        // A chain that ends early passes each step but leaves elements out, which the number of
        // steps reveals. The last element visited must also be the page's bottom.
        sound = sound && steps == count && above == GetRecordWord(page, kPageBottomElement);
    }
    if (sound)
        gReportedBrokenPages.erase(BookHandleNumber(page));
    else
        ReportBrokenElementChain(page, "The layers of the elements on this page do not form one chain");
    return sound;
}

void ReportBrokenElementChain(eBookPage page, const char* message) {
    // The insertion succeeds only the first time, so a broken page gives one message however often
    // it is checked. A sound check or a rebuild takes the page off the set, and a later break is
    // reported again.
    if (page && gReportedBrokenPages.insert(BookHandleNumber(page)).second) Report(message);
}

// Ignores the old links and trusts the layer numbers alone, so it also works on a chain that can
// no longer be walked.
void RebuildElementLayers(eBookPage page) {
    if (!page) return;
    const SInt32 count = std::min(ElementCount(page), CounteBookItems(Elements(page)));
    SetRecordWord(page, kPageElementCount, count);
    std::vector<SInt32> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Equal layers keep their list order. Layers 4, 0, 4 for elements 0, 1, 2 give the order 1, 0,
    // 2, so element 1 becomes the bottom and element 2 the top, with layers 0 to 2 and no gaps.
    std::stable_sort(order.begin(), order.end(), [&](SInt32 a, SInt32 b) {
        return Layer(ElementAt(page, a)) < Layer(ElementAt(page, b));
    });
    for (SInt32 layer = 0; layer < count; ++layer) {
        eBookElement e = ElementAt(page, order[size_t(layer)]);
        SetRecordWord(e, kElementLayer, layer);
        SetRecordWord(e, kElementLinkDown, layer > 0 ? order[size_t(layer - 1)] : -1);
        SetRecordWord(e, kElementLinkUp, layer + 1 < count ? order[size_t(layer + 1)] : -1);
    }
    SetRecordWord(page, kPageBottomElement, count > 0 ? order.front() : -1);
    SetRecordWord(page, kPageTopElement, count > 0 ? order.back() : -1);
    gReportedBrokenPages.erase(BookHandleNumber(page));
}

// Returns a list index, or -1 if no element has the layer. The step limit ends the walk on a
// circular chain, and the check after a miss reports the page if its chain is the cause.
SInt32 FindElementByLayer(eBookPage page, SInt32 layer) {
    const SInt32 count = ElementCount(page);
    SInt32 index = GetRecordWord(page, kPageTopElement);
    for (SInt32 steps = 0; index != -1 && steps < count; ++steps) {
        eBookElement e = ElementAt(page, index);
        if (!e) break;
        if (Layer(e) == layer) return index;
        index = Down(e);
    }
    CheckElementLayers(page);
    return -1;
}

// Exchanges an element with its neighbour in the chain; the list order stays as it is. Returns 0
// with nothing changed if there is no such neighbour, and 1 after the move.
SInt16 ChangeElementLayers(eBookRecord, eBookPage page, SInt32 index, SInt32 direction, SInt32* newLayerOut) {
    const SInt32 count = ElementCount(page);
    eBookElement moving = ElementAt(page, index);
    if (index == -1 || count < 2 || !moving) return 0;
    // Only one layer up or down: any other value used to swap two layer numbers behind the chain's back.
    if (direction != kLayerUp && direction != kLayerDown) return 0;
    SInt32 top = GetRecordWord(page, kPageTopElement);
    SInt32 bottom = GetRecordWord(page, kPageBottomElement);
    SInt32 other;
    if (direction == kLayerUp) {
        if (index == top || Layer(moving) >= count - 1) return 0;
        other = Up(moving);
    } else {
        if (index == bottom || Layer(moving) <= 0) return 0;
        other = Down(moving);
    }
    eBookElement partner = ElementAt(page, other);
    // No partner, or a link to itself, although the layer says there is a neighbour: the chain is
    // damaged, so it is checked instead of being changed.
    if (!partner || other == index) {
        CheckElementLayers(page);
        return 0;
    }
    // Name the lower and the upper of the two: they change places in the chain.
    const SInt32 lowerIndex = direction == kLayerUp ? index : other;
    const SInt32 upperIndex = direction == kLayerUp ? other : index;
    eBookElement lower = ElementAt(page, lowerIndex);
    eBookElement upper = ElementAt(page, upperIndex);
    // The outer neighbours are read before any link is written, as the writes below replace the
    // links that lead to them.
    const SInt32 below = Down(lower);
    const SInt32 above = Up(upper);
    // For a chain A, B, C from the bottom, moving B up makes A point up to C, C stand between A
    // and B, and B point up to -1. A neighbour of -1 is skipped.
    if (eBookElement e = ElementAt(page, below)) SetRecordWord(e, kElementLinkUp, upperIndex);
    if (eBookElement e = ElementAt(page, above)) SetRecordWord(e, kElementLinkDown, lowerIndex);
    SetRecordWord(upper, kElementLinkDown, below);
    SetRecordWord(upper, kElementLinkUp, lowerIndex);
    SetRecordWord(lower, kElementLinkDown, upperIndex);
    SetRecordWord(lower, kElementLinkUp, above);
    // The ends follow if the pair held one of them; in the example B becomes the top.
    if (bottom == lowerIndex) bottom = upperIndex;
    if (top == upperIndex) top = lowerIndex;
    SetRecordWord(page, kPageTopElement, top);
    SetRecordWord(page, kPageBottomElement, bottom);
    const SInt32 movingLayer = Layer(moving);
    SetRecordWord(moving, kElementLayer, Layer(partner));
    SetRecordWord(partner, kElementLayer, movingLayer);
    if (newLayerOut) *newLayerOut = Layer(moving);
    return 1;
}

namespace {

// Puts a new element on top of the chain. It must already be in the list and in the page's count,
// since a count of 1 is taken to mean that it is the first.
void AddToChain(eBookPage page, SInt32 added) {
    const SInt32 count = ElementCount(page);
    if (count == 1) {
        SetRecordWord(page, kPageTopElement, 0);
        SetRecordWord(page, kPageBottomElement, 0);
        eBookElement e = ElementAt(page, 0);
        // Three words in a row: link down, layer, link up.
        SetWords(e, kElementLinkDown, {-1, 0, -1});
        return;
    }
    SInt32 oldTop = GetRecordWord(page, kPageTopElement);
    eBookElement element = ElementAt(page, added);
    // At the end of the list no other index has moved, so linking it to the old top is enough.
    if (added == count - 1) {
        eBookElement previous = ElementAt(page, oldTop);
        if (!previous) Report("prev element missing");
        if (!element) Report("new element missing");
        if (!previous || !element) return;
        SetRecordWord(previous, kElementLinkUp, added);
        SetWords(element, kElementLinkDown, {oldTop, Layer(previous) + 1, -1});
        SetRecordWord(page, kPageTopElement, added);
        return;
    }
    if (oldTop == -1) {
        Report("last layer should not have been -1");
        return;
    }
    // Every stored index at or above the new one moves up by one: the page's ends and the links of the
    // elements down the chain. The walk is bounded so that a corrupt chain cannot hold it.
    auto raise = [added](SInt32 index) { return index >= added ? index + 1 : index; };
    SInt32 old = oldTop;
    for (SInt32 steps = 0; old != -1 && steps < count - 1; ++steps) {
        // The walk runs on old indexes while the list has already shifted. With a new element at
        // 1, the one stored as 1 is found at 2. The next link is read before it is raised, so that
        // the walk stays in the old numbering.
        eBookElement e = ElementAt(page, raise(old));
        if (!e) break;
        const SInt32 next = Down(e);
        SetRecordWord(e, kElementLinkDown, next == -1 ? -1 : raise(next));
        const SInt32 up = Up(e);
        SetRecordWord(e, kElementLinkUp, up == -1 ? -1 : raise(up));
        old = next;
    }
    oldTop = raise(oldTop);
    const SInt32 bottom = GetRecordWord(page, kPageBottomElement);
    if (bottom != -1) SetRecordWord(page, kPageBottomElement, raise(bottom));
    eBookElement top = ElementAt(page, oldTop);
    if (!top) {
        Report("where is the last element?");
        return;
    }
    // Linked only after the walk, which would otherwise raise the new index as if it were an old
    // one.
    SetRecordWord(top, kElementLinkUp, added);
    SetWords(element, kElementLinkDown, {oldTop, count - 1, -1});
    SetRecordWord(page, kPageTopElement, added);
}

// Must run while the element is still in the list and in the page's count, because its own links
// and layer are needed to close the gap.
void TakeOutOfChain(eBookPage page, SInt32 removed) {
    const SInt32 count = ElementCount(page);
    if (count == 1) {
        SetRecordWord(page, kPageTopElement, -1);
        SetRecordWord(page, kPageBottomElement, -1);
        return;
    }
    SInt32 top = GetRecordWord(page, kPageTopElement);
    SInt32 bottom = GetRecordWord(page, kPageBottomElement);
    eBookElement gone = ElementAt(page, removed);
    if (!gone) {
        Report(removed == top ? "prev layer should not be -1" : "missing element to be removed");
        return;
    }
    if (removed == top) top = Down(gone);
    if (removed == bottom) {
        if (Up(gone) == -1) {
            Report("should not be -1");
            return;
        }
        bottom = Up(gone);
    }
    // Gives the index after the removal: with 1 removed, 3 becomes 2 and 0 stays. The end mark -1
    // stays too, being below any removed index.
    auto lower = [removed](SInt32 index) { return index > removed ? index - 1 : index; };
    SetRecordWord(page, kPageTopElement, lower(top));
    SetRecordWord(page, kPageBottomElement, lower(bottom));
    // Every other element: a link to the removed one skips over it, links past it shift down with the
    // list, and the layers above it close the gap.
    for (SInt32 i = 0; i < count; ++i) {
        eBookElement e = ElementAt(page, i);
        if (!e || i == removed) continue;
        SInt32 down = Down(e);
        SInt32 up = Up(e);
        // With the chain 3, 1, 0, 2 from the top and 1 removed, element 3 now points down to 0,
        // and element 0 points up to 3, stored as 2. The removed element is skipped above, so its
        // links and layer stay readable throughout the loop.
        if (down == removed) down = Down(gone);
        if (up == removed) up = Up(gone);
        SetRecordWord(e, kElementLinkDown, lower(down));
        SetRecordWord(e, kElementLinkUp, lower(up));
        if (Layer(e) > Layer(gone)) SetRecordWord(e, kElementLayer, Layer(e) - 1);
    }
}

} // namespace

// Give one index and -1 for the other. Call it after an element was inserted and counted, but
// before one is removed from list and count. Several removals go one at a time, since each leaves
// the links in the numbering of the shortened list.
void ValidateElementLayers(eBookRecord, eBookPage page, SInt32 addedIndex, SInt32 removedIndex) {
    if (!page) return;
    if (addedIndex >= 0 && removedIndex == -1)
        AddToChain(page, addedIndex);
    else if (addedIndex == -1 && removedIndex >= 0)
        TakeOutOfChain(page, removedIndex);
    if (ElementCount(page) >= 2 && GetRecordWord(page, kPageTopElement) == -1)
        Report("last layer should not be -1");
}

// Removes first to last inclusive, cutting last to the end of the list. Page count and layer chain
// are not touched, so the chain must be updated beforehand.
SInt16 DeleteandRemoveElements(eBookItemList list, SInt32 first, SInt32 last) {
    const SInt32 count = CounteBookItems(list);
    if (count == 0 || first < 0 || first >= count) return 0;
    last = std::min(last, count - 1);
    // Going backwards keeps the indexes still to be removed valid.
    for (SInt32 i = last; i >= first; --i) {
        eBookElement e = GeteBookItem(list, i);
        // Out of the list first, so that it never holds the number of a disposed element.
        RemoveeBookItem(list, i);
        // The element goes with what it owns: nothing else holds it once it leaves its list.
        KillElementHandles(e);
        DisposeBookHandle(e);
    }
    return 1;
}

eBookMedia GeteBookMedia(eBookRecord book, eBookMediaKind kind, SInt32 index) {
    // The kind is added to a word offset below, so one out of range would read some other field of
    // the book as a count or list.
    if (!book || kind < 0 || kind >= kMediaKindCount || index < 0) return nullptr;
    if (index >= GetRecordWord(book, kBookMediaCounts + kind)) return nullptr;
    return GeteBookItem(GetRecordHandle(book, kBookMediaLists + kind), index);
}

// Lets pages already reported as broken be reported again at their next check.
void ForgetLayerReports() {
    gReportedBrokenPages.clear();
}

// Joins file name and kind name: "sea.jpg" of a kind called "Picture" becomes "sea.jpg-Picture".
// Without a file name it returns 0 and leaves nameOut alone.
SInt16 GetMediaName(eBookMedia media, eBookMediaKind kind, std::string* nameOut) {
    const std::string file = GetRecordString(media, kMediaFileName);
    if (file.empty()) return 0;
    Str255 kindName = {0};
    // Kinds count from 0 but the texts from 1. The name is a Pascal string, its length in byte 0
    // and its characters from byte 1 on.
    GetOrvalisString(kMediaKindNames, SInt16(kind + 1), kindName);
    if (nameOut)
        *nameOut = file + "-" + std::string(reinterpret_cast<const char*>(kindName + 1), kindName[0]);
    return 1;
}
