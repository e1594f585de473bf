// Finding a side resource kept from the loaded document.
#include "session/kept_side_resources.h"

const KeptSideResource* FindKeptSideResource(ResType type, ResID id) {
    for (const KeptSideResource& kept : gKeptSideResources)
        if (kept.type == type && kept.id == id) return &kept;
    return nullptr;
}
