// What the mandala background last drew, and the drawings of the frame being drawn.
#pragma once

#include "effects/mandalas.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/types.h"

#include <vector>

// What the port the mandalas were last drawn into holds, so that a frame that looks the same is not drawn
// again. The records drawn in order over the back colour: a run of records at the front whose looks did
// not change is kept, back and all, in a world of its own and copied in, and only the records after it
// are drawn.
struct MandalaPicture {
    CGrafPtr port = nullptr;
    Rect bounds{};
    RGBColor back{};
    std::vector<UInt64> looks; // of every record drawn last frame, in order
    GWorldPtr still = nullptr; // the back and the unchanged records at the front
    std::vector<UInt64> stillLooks;

    bool operator==(const MandalaPicture&) const = default;
};
extern MandalaPicture gMandalaPicture;

// Each drawn record's drawing of the frame, taken before the records move on; kept between frames for its
// room.
extern std::vector<SpirographFrame> gSpirographFrames;
// The closed polygons of the shapes that are resampled; kept between drawings for their room.
extern PointList gMandalaPolygon;
