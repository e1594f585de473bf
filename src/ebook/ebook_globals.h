// The format palette's selection state that the electronic book reads.
#pragma once

#include "ebook/format_palette_state.h"
#include "platform/types.h"

extern SInt16 gAddModifySwitch;
extern SInt16 gAddModifyEventSwitch;
extern Handle gElementToAdd;
extern SInt16 gAddModifyNameIDMenuIs;
// The customize panel's polygon drawing: on, and the kind of polygon.
struct PolygonShapeState {
    SInt16 on = 0;
    SInt16 kind = 0;
};
extern PolygonShapeState gPolygonShape;
