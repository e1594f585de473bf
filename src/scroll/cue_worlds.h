// The cue marker's small worlds, kept between redraws and made again only when the icon's size or the depth
// changes: what lies under the spot, the marker upright, and the marker as the output shows it.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"

enum CueWorldSlot { kUnderSpot, kUpright, kAsOutput, kCueWorldSlots };
struct CueWorld {
    GWorldPtr world = nullptr;
    Rect bounds{};
    SInt16 depth = 0;
};
extern CueWorld gCueWorlds[kCueWorldSlots];
