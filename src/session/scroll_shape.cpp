// The made shape the scrolled text flows in, kept the height of the prompter's rectangle.
#include "session/scroll_shape.h"

#include "platform/memory.h"
#include "prefs/shape_definitions.h"
#include "session/effect_state.h"

void CheckShapeInfoSize(const Rect* rect) {
    if (!specialshapeinfo || !rect) return;
    const SInt32 height = SInt32(rect->bottom) - rect->top;
    if (ShapeEntryCount(reinterpret_cast<const UInt8*>(*specialshapeinfo)) == height) return;
    DisposeHandle(specialshapeinfo);
    specialshapeinfo = MakeShapeFromSpec(gRecentShape, rect);
}

void RemakeScrollShape(const Rect* rect) {
    if (specialshapeinfo) DisposeHandle(specialshapeinfo);
    specialshapeinfo = MakeShapeFromSpec(gRecentShape, rect);
}
