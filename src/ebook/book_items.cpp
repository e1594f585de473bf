// The constructors of the electronic book's items with their defaults, and copying and disposing them.
#include "ebook/ebook.h"
#include "ebook/item_defaults.h"
#include "ebook/page_elements.h"

#include "platform/memory.h"

#include <cstring>
#include <initializer_list>

// The defaults functions below are called twice for a found item: first (write false) to let go of what
// the item owns before it is cleared, then (write true) to write the defaults.

eBookItemList CreateNewSection(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                               SInt32 firstPageIndex, eBookSection* itemOut, Boolean force,
                               Boolean* createdOut) {
    // MakeItem does the searching, adding and clearing for each constructor here. A constructor
    // supplies only its record size in words and a callback that releases or fills one item.
    return MakeItem(list, matchID, id, matchKey, key, kSectionWords, itemOut, force, createdOut, nullptr,
                    [&](Handle s, bool write) {
                        // A section owns no handles, so the releasing call has nothing to do.
                        // Words 2 to 5 become 1 and word 6 takes the index of the section's first
                        // page in the book's page list.
                        if (write) SetWords(s, 2, {1, 1, 1, 1, firstPageIndex});
                    });
}

eBookItemList CreateNewPage(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                            SInt32 firstOffset, SInt32 lastOffset, SInt32, eBookPage* itemOut, Boolean force,
                            Boolean* createdOut) {
    return MakeItem(list, matchID, id, matchKey, key, kPageWords, itemOut, force, createdOut, nullptr,
                    [&](Handle page, bool write) {
                        // The page owns its element list. The elements have to go first, while the
                        // list handle can still be read, and the list itself last.
                        // DisposeeBookPage keeps the same order.
                        if (!write) {
                            eBookItemList elements = GetRecordHandle(page, kPageElements);
                            DeleteandRemoveElements(elements, 0, kAutomaticBookID);
                            DisposeBookHandle(elements);
                            return;
                        }
                        SetWords(page, kPageFirstOffset, {firstOffset, lastOffset, 4});
                        // Both ends of the layer order start at -1, before the page has an
                        // element. ValidateElementLayers runs only after the first element is in
                        // place.
                        SetRecordWord(page, kPageBottomElement, -1);
                        SetRecordWord(page, kPageTopElement, -1);
                        SetRecordColor(page, kPageColor, 0, {0xFFFF, 0xFFFF, 0xFFFF});
                        Boolean made = 0;
                        eBookElement element = nullptr;
                        // A null list makes the constructor start a new one. The list it returns
                        // must be stored in the page, which owns it from then on.
                        eBookItemList elements =
                            CreateNewElement(nullptr, 1, 0, 1, 1, page, 0, &element, 0, &made, nullptr);
                        SetRecordHandle(page, kPageElements, elements);
                        // The count becomes 1 only when an element was really made, so it does not
                        // promise an item that the list lacks.
                        if (made) {
                            SetRecordWord(page, kPageElementCount, 1);
                            ValidateElementLayers(nullptr, page, 0, -1);
                        }
                    });
}

eBookItemList CreateNewChapter(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey,
                               SInt32 firstOffset, SInt32 lastOffset, eBookChapter* itemOut, Boolean force,
                               Boolean* createdOut) {
    // The first offset is passed as the item's key, which is why the callback below writes only
    // the last offset.
    return MakeItem(list, matchID, id, matchKey, firstOffset, kChapterWords, itemOut, force, createdOut,
                    nullptr, [&](Handle chapter, bool write) {
                        // A chapter owns two handles, its name and its description. Both are
                        // released before the record is cleared, since clearing would lose the
                        // only references to them.
                        if (!write) {
                            DisposeBookHandle(GetRecordHandle(chapter, kChapterName));
                            DisposeBookHandle(GetRecordHandle(chapter, kChapterDescription));
                            return;
                        }
                        SetRecordWord(chapter, kChapterLastOffset, lastOffset);
                    });
}

eBookItemList CreateNewEvent(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32,
                             SInt32 eventNumber, eBookEvent* itemOut, Boolean force, Boolean* createdOut,
                             SInt32* insertIndexOut) {
    // Events are searched with key 0: their word 1 is the event number, not a sort key.
    return MakeItem(list, matchID, id, matchKey, 0, kEventWords, itemOut, force, createdOut, insertIndexOut,
                    [&](Handle event, bool write) {
                        // The action's text is reached through the action, so KillActionHandles
                        // must run before the action handle itself is disposed.
                        if (!write) {
                            eBookAction action = GetRecordHandle(event, kEventAction);
                            KillActionHandles(action);
                            DisposeBookHandle(action);
                            return;
                        }
                        // Eight words are written from the event number on, so with the number in
                        // word 1 they fill words 1 to 8.
                        SetWords(event, kEventNumber, {eventNumber, 13, 0, 0, 0, 1, 0, 4});
                        // 40000 is too large for a signed 16-bit value. The casts keep its bit
                        // pattern, 0x9C40, which reads as -25536 when signed, so a reader has to
                        // convert the half-word to unsigned to get 40000 back.
                        SetRecordHalf(event, 10, 0, SInt16(UInt16(40000)));
                        SetWords(event, 11, {1, 1});
                        // Each event gets an action of its own, of type 2. The event owns it, and
                        // the word is null when the action could not be allocated.
                        SetRecordHandle(event, kEventAction, CreateNewAction(0, 2));
                    });
}

eBookItemList CreateNewMedia(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                             eBookMediaKind kind, eBookMedia* itemOut, Boolean force, Boolean* createdOut) {
    return MakeItem(list, matchID, id, matchKey, key, kMediaWords, itemOut, force, createdOut, nullptr,
                    [&](Handle media, bool write) {
                        // The data handle is the one thing a media item owns, so it is let go here
                        // before the item is reused.
                        if (!write) {
                            DisposeBookHandle(GetRecordHandle(media, kMediaData));
                            return;
                        }
                        SetWords(media, 2, {128, kind});
                    });
}

eBookItemList CreateNewHighlight(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                                 Handle* itemOut, Boolean force, Boolean* createdOut) {
    return MakeItem(list, matchID, id, matchKey, key, kHighlightWords, itemOut, force, createdOut, nullptr,
                    [](Handle item, bool write) {
                        // Full red and full green without blue make yellow, the default highlight
                        // colour. A highlight owns no handles, so the releasing call does nothing.
                        if (write) SetRecordColor(item, 2, 0, {0xFFFF, 0xFFFF, 0});
                    });
}

eBookItemList CreateNewSettings(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                                Handle* itemOut, Boolean force, Boolean* createdOut) {
    return MakeItem(list, matchID, id, matchKey, key, kSettingsWords, itemOut, force, createdOut, nullptr,
                    [](Handle item, bool write) {
                        // The seven values fill words 2 to 8, so the 100 lands in word 7. Settings
                        // own no handles either.
                        if (write) SetWords(item, 2, {0, 1, 1, 1, 1, 100, 0});
                    });
}

namespace {

// Games, pull tabs and flaps: an ID and three zero words; their word 1 is no key and stays 0.
eBookItemList MakeSmallItem(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                            Handle* itemOut, Boolean force, Boolean* createdOut) {
    return MakeItem(list, matchID, id, matchKey, key, kSmallItemWords, itemOut, force, createdOut, nullptr,
                    [](Handle item, bool write) {
                        if (write) SetRecordWord(item, 1, 0);
                    });
}

} // namespace

eBookItemList CreateNewGame(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                            Handle* itemOut, Boolean force, Boolean* createdOut) {
    return MakeSmallItem(list, matchID, id, matchKey, key, itemOut, force, createdOut);
}

eBookItemList CreateNewPullTab(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                               Handle* itemOut, Boolean force, Boolean* createdOut) {
    return MakeSmallItem(list, matchID, id, matchKey, key, itemOut, force, createdOut);
}

eBookItemList CreateNewFlap(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                            Handle* itemOut, Boolean force, Boolean* createdOut) {
    return MakeSmallItem(list, matchID, id, matchKey, key, itemOut, force, createdOut);
}

// Builds an action record that the caller owns. The first argument is ignored and the second
// becomes word 0. The handle starts out zeroed, so words that no call below writes stay 0, and the
// action begins without a text handle.
eBookAction CreateNewAction(SInt32, SInt32 type) {
    eBookAction action = NewHandleClear(kActionWords * 4);
    if (!action) return nullptr;
    SetWords(action, 0, {type, 1, 13, 1, 1});
    SetRecordRect(action, kActionRect, {0, 0, 100, 100});
    SetWords(action, 9, {2, 15});
    SetWords(action, 15, {10, 3});
    SetWords(action, 24, {9, 15, 1, 10, 1, 75, 4});
    SetRecordHalf(action, 31, 0, 15);
    SetWords(action, 32, {8, 30, 3, 2, 0, 10});
    // Colour slot 0 is black and slot 1 is white. Each colour is three 16-bit parts, so the pair
    // takes 12 bytes, or three words.
    SetRecordColor(action, kActionColors, 0, {0, 0, 0});
    SetRecordColor(action, kActionColors, 1, {0xFFFF, 0xFFFF, 0xFFFF});
    // These thirteen values fill words 41 to 53. The next call starts at word 56, so 54 and 55
    // keep the zero from the cleared handle.
    SetWords(action, 41, {10, 2, 0, 13, 0, 0, 8, 8, 3, 2, 1, 5, 1});
    SetWords(action, 56, {1, 0, 1, 0, 1, 0});
    return action;
}

// Eleven bytes are copied: the ten digits and the closing zero of the literal. The handle's size
// is therefore one more than the number of visible characters. The caller owns the handle.
Handle CreateNewText() {
    Handle text = nullptr;
    PtrToHand("0123456789", &text, 11);
    return text;
}

// As in CreateNewText, the closing zero is copied too: sixteen digits make seventeen bytes.
Handle CreateNewUPC() {
    Handle text = nullptr;
    PtrToHand("0000111122223333", &text, 17);
    return text;
}

// HandToHand replaces the handle variable it is given with the new copy, so it works on a local
// variable and the source stays as it was. Null comes back both for a null source and for a failed
// copy, and a caller cannot tell the two apart.
Handle MyCopyHandle(Handle handle) {
    if (!handle) return nullptr;
    Handle copy = handle;
    if (HandToHand(&copy) != noErr) return nullptr;
    return copy;
}

// The copies below first let the destination go of what it owns: it is usually a fresh item with its own
// default action, which the copy replaces.
void CopyeBookAction(eBookAction source, eBookAction destination) {
    // Copying a record onto itself must stop here, because releasing the destination's text would
    // also destroy the source's.
    if (!source || !destination || source == destination) return;
    KillActionHandles(destination);
    // The smaller of the two sizes is used, so records of different lengths are neither read nor
    // written past their end.
    const Size bytes = std::min(GetHandleSize(source), GetHandleSize(destination));
    // The raw copy also brings over the source's text handle. The next line replaces it with a
    // duplicate, otherwise two actions would own one handle and it would be disposed twice.
    std::memcpy(*destination, *source, size_t(bytes));
    SetRecordHandle(destination, kActionText, MyCopyHandle(GetRecordHandle(source, kActionText)));
}

// Copies the contents of an event but not its identity: the destination keeps its own ID and ends
// with its own copy of the action.
void CopyeBookEvent(eBookEvent source, eBookEvent destination) {
    if (!source || !destination || source == destination) return;
    // The old action has to be released before the raw copy below overwrites the only reference to
    // it.
    eBookAction old = GetRecordHandle(destination, kEventAction);
    KillActionHandles(old);
    DisposeBookHandle(old);
    const SInt32 id = GetRecordWord(destination, 0);
    const Size bytes = std::min(GetHandleSize(source), GetHandleSize(destination));
    std::memcpy(*destination, *source, size_t(bytes));
    SetRecordWord(destination, 0, id);
    eBookAction sourceAction = GetRecordHandle(source, kEventAction);
    eBookAction copy = nullptr;
    // The new action is zeroed, so CopyeBookAction finds no old text to release in it. When the
    // source has no action or the allocation fails, the destination ends with a null action and
    // never shares the source's.
    if (sourceAction) {
        copy = NewHandleClear(GetHandleSize(sourceAction));
        if (copy) CopyeBookAction(sourceAction, copy);
    }
    SetRecordHandle(destination, kEventAction, copy);
}

// Works like CopyeBookEvent for an element, which owns three data handles and an action: it
// releases the old ones, copies the record, restores the ID and then duplicates each owned handle.
void CopyElement(eBookElement source, eBookElement destination) {
    if (!source || !destination || source == destination) return;
    KillElementHandles(destination);
    const SInt32 id = GetRecordWord(destination, 0);
    const Size bytes = std::min(GetHandleSize(source), GetHandleSize(destination));
    std::memcpy(*destination, *source, size_t(bytes));
    SetRecordWord(destination, 0, id);
    // After the raw copy these words still hold the source's handles. Each is replaced with a
    // duplicate, or with null where the source has none.
    for (SInt32 word : {kElementFirstData, kElementSecondData, kElementThirdData})
        SetRecordHandle(destination, word, MyCopyHandle(GetRecordHandle(source, word)));
    // Duplicating the action copies its text word as it stands, so the new action points at the
    // source's text until the next line gives it a copy.
    eBookAction action = MyCopyHandle(GetRecordHandle(source, kElementAction));
    if (action) SetRecordHandle(action, kActionText, MyCopyHandle(GetRecordHandle(action, kActionText)));
    SetRecordHandle(destination, kElementAction, action);
}

// Releases what the action owns but not the action itself, which the caller disposes or reuses.
// Zeroing the word keeps a later call from disposing the same text again.
void KillActionHandles(eBookAction action) {
    if (!action) return;
    DisposeBookHandle(GetRecordHandle(action, kActionText));
    SetRecordWord(action, kActionText, 0);
}

// Leaves the element record itself in place with its four owned words at zero, so it can be
// refilled, as CopyElement does. Unlike KillActionHandles, it disposes the action handle as well
// as the action's text.
void KillElementHandles(eBookElement element) {
    if (!element) return;
    for (SInt32 word : {kElementFirstData, kElementSecondData, kElementThirdData}) {
        DisposeBookHandle(GetRecordHandle(element, word));
        SetRecordWord(element, word, 0);
    }
    eBookAction action = GetRecordHandle(element, kElementAction);
    KillActionHandles(action);
    DisposeBookHandle(action);
    SetRecordWord(element, kElementAction, 0);
}

// Works from the inside out: the action's text, the action, then the event, because each handle
// can be found only through the one that holds it. The event's list is not changed.
void DisposeeBookEvent(eBookEvent event) {
    if (!event) return;
    eBookAction action = GetRecordHandle(event, kEventAction);
    KillActionHandles(action);
    DisposeBookHandle(action);
    DisposeBookHandle(event);
}

// Frees the page with its elements but does not take it out of the book's page list. DisposeList
// uses it while it is disposing the whole list.
void DisposeeBookPage(eBookPage page) {
    if (!page) return;
    eBookItemList elements = GetRecordHandle(page, kPageElements);
    DeleteandRemoveElements(elements, 0, kAutomaticBookID);
    DisposeBookHandle(elements);
    DisposeBookHandle(page);
}
