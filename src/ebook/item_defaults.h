// What every constructor of book items shares: find or make the item, let a found one go of what it owns,
// clear it and write its ID, key and defaults.
#pragma once

#include "ebook/item_lists.h"

#include "platform/memory.h"

#include <cstring>
#include <initializer_list>

inline void SetWords(Handle record, SInt32 first, std::initializer_list<SInt32> values) {
    for (SInt32 value : values)
        SetRecordWord(record, first++, value);
}

// defaults(item, false) lets a found item go of what it owns before it is cleared; defaults(item, true)
// writes the defaults over the cleared item with its ID and key.
template <class Defaults>
eBookItemList MakeItem(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                       SInt32 words, Handle* itemOut, Boolean force, Boolean* createdOut, SInt32* insertAt,
                       Defaults defaults) {
    Handle item = nullptr;
    Boolean created = 0;
    list = FindorCreateeBookItem(list, matchID, id, matchKey, key, &item, words * 4, insertAt, force,
                                 &created, nullptr);
    if (item) {
        HLock(item);
        if (!created) {
            defaults(item, false);
            std::memset(*item, 0, size_t(GetHandleSize(item)));
        }
        SetRecordWord(item, 0, id);
        SetRecordWord(item, 1, key);
        defaults(item, true);
        HUnlock(item);
    }
    if (itemOut) *itemOut = item;
    if (createdOut) *createdOut = created;
    return list;
}
