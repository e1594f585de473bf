// The first free ID of a list of resource IDs, for a new item saved beside the others.
#include "foundation/unused_ids.h"

SInt16 GetUnusedId(Handle ids, SInt16 start) {
    if (!ids || !*ids) return start;
    const Size count = GetHandleSize(ids) / Size(sizeof(SInt16));
    const auto* list = reinterpret_cast<const SInt16*>(*ids);
    for (SInt32 id = start; id < 32767; ++id) {
        bool taken = false;
        for (Size i = 0; i < count && !taken; ++i)
            taken = list[i] == id;
        if (!taken) return SInt16(id);
    }
    return 32767;
}
