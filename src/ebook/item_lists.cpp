// Search, insertion and removal in the electronic book's sorted item lists.
#include "ebook/item_lists.h"

#include "platform/memory.h"

#include <cstring>

namespace {

UInt32 EntryAt(eBookItemList list, SInt32 index) {
    UInt32 number = 0;
    std::memcpy(&number, *list + index * 4, 4);
    return number;
}

// Where an item with this ID and key belongs: before the first entry with a higher ID, and among equal
// IDs before the first entry with a higher key when the key counts, else before them all.
bool InsertsBefore(Handle entry, SInt32 id, Boolean matchKey, SInt32 key) {
    const SInt32 entryID = GetRecordWord(entry, 0);
    if (entryID > id) return true;
    return entryID == id && (!matchKey || key < GetRecordWord(entry, 1));
}

} // namespace

SInt32 CounteBookItems(eBookItemList list) {
    return list ? SInt32(GetHandleSize(list) / 4) : 0;
}

Handle GeteBookItem(eBookItemList list, SInt32 index) {
    if (index < 0 || index >= CounteBookItems(list)) return nullptr;
    return BookHandleOfNumber(EntryAt(list, index));
}

SInt32 FindeBookItem(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                     Handle* itemOut, SInt32, SInt32* insertAt, SInt32* highestID) {
    if (!list) return -1;
    const SInt32 count = CounteBookItems(list);
    SInt32 insertion = -1;
    SInt32 highest = -1;
    SInt32 found = -1;
    const SInt32 first = id == kAutomaticBookID && count > 0 ? count - 1 : 0;
    SInt32 i = first;
    for (; i < count; ++i) {
        Handle entry = GeteBookItem(list, i);
        const SInt32 entryID = GetRecordWord(entry, 0);
        if (entryID > highest) highest = entryID;
        if (insertion < 0 && InsertsBefore(entry, id, matchKey, key)) insertion = i;
        if ((!matchID || entryID == id) && (!matchKey || GetRecordWord(entry, 1) == key)) {
            found = i;
            if (itemOut) *itemOut = entry;
            break;
        }
    }
    // The search stops at the match, but an item forced in beside it still goes where the list order puts
    // it: with key search after every entry of the same ID whose key is not above its own, so a forced
    // (5, 3) lands between (5, 3) and (5, 4). The highest ID stays that of the entries searched.
    for (SInt32 j = i + 1; insertion < 0 && j < count; ++j)
        if (InsertsBefore(GeteBookItem(list, j), id, matchKey, key)) insertion = j;
    if (insertAt) *insertAt = insertion < 0 ? count : insertion;
    if (highestID) *highestID = highest;
    return found;
}

void InserteBookItem(eBookItemList list, Handle item, SInt32 index) {
    if (!list || !item) return;
    const SInt32 count = CounteBookItems(list);
    if (index < 0) index = 0;
    if (index > count) index = count;
    const UInt32 number = BookHandleNumber(item);
    SpliceHandle(list, index * 4, 0, &number, 4);
}

eBookItemList FindorCreateeBookItem(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey,
                                    SInt32 key, Handle* itemOut, SInt32 itemSize, SInt32* insertAt,
                                    Boolean force, Boolean* createdOut, SInt32* highestID) {
    Handle item = nullptr;
    if (createdOut) *createdOut = 0;
    if (!list) {
        item = NewHandleClear(itemSize);
        if (itemOut) *itemOut = item;
        if (!item) return nullptr;
        list = NewHandle(0);
        if (!list) {
            DisposeHandle(item);
            if (itemOut) *itemOut = nullptr;
            return nullptr;
        }
        InserteBookItem(list, item, 0);
        if (insertAt) *insertAt = 0;
        if (highestID) *highestID = -1;
        if (createdOut) *createdOut = 1;
        return list;
    }
    SInt32 insertion = 0;
    const SInt32 found =
        FindeBookItem(list, matchID, id, matchKey, key, &item, itemSize, &insertion, highestID);
    if (insertAt) *insertAt = insertion;
    if (found < 0 || force) {
        item = NewHandleClear(itemSize);
        if (item) {
            const SInt32 before = CounteBookItems(list);
            InserteBookItem(list, item, insertion);
            if (CounteBookItems(list) == before) { // the list could not grow
                DisposeBookHandle(item);
                item = nullptr;
            } else if (createdOut) {
                *createdOut = 1;
            }
        }
    }
    if (itemOut) *itemOut = item;
    return list;
}

SInt16 RemoveeBookItem(eBookItemList list, SInt32 index) {
    const SInt32 count = CounteBookItems(list);
    if (count == 0 || index < 0 || index >= count) return 0;
    SpliceHandle(list, index * 4, 4, nullptr, 0);
    return 1;
}
