// Offscreen worlds made at the depth the settings ask for.
#include "foundation/world_making.h"

#include "foundation/jpeg_pictures.h"

SInt16 WorldDepth() {
    return gMyBitWidth > 0 ? gMyBitWidth : 32;
}

GWorldPtr NewWorld(const Rect& bounds) {
    if (EmptyRect(&bounds)) return nullptr;
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, WorldDepth(), &bounds, nullptr, nullptr, 0) != noErr) return nullptr;
    return world;
}

void DisposeWorld(GWorldPtr* world) {
    if (*world) DisposeGWorld(*world);
    *world = nullptr;
}
