// The sorted item lists of the electronic book: packed handle numbers, kept in ascending order of ID and,
// among equal IDs, of the second key.
#pragma once

#include "ebook/book_records.h"

// The ID that asks for an automatic one: the search then looks at the last entry alone.
constexpr SInt32 kAutomaticBookID = 0x7fffffff;

// Entries in the list (0 for null) and the item at an index (null outside the list).
SInt32 CounteBookItems(eBookItemList list);
Handle GeteBookItem(eBookItemList list, SInt32 index);

SInt32 FindeBookItem(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                     Handle* itemOut, SInt32 itemSize, SInt32* insertAt, SInt32* highestID);
void InserteBookItem(eBookItemList list, Handle item, SInt32 index);
eBookItemList FindorCreateeBookItem(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey,
                                    SInt32 key, Handle* itemOut, SInt32 itemSize, SInt32* insertAt,
                                    Boolean force, Boolean* createdOut, SInt32* highestID);
// 1 after removing the entry (the item stays allocated); 0 for a null or empty list or an index outside it.
SInt16 RemoveeBookItem(eBookItemList list, SInt32 index);
