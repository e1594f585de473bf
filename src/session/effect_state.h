// What the prompter and the features read of the visual effects, which write it: the current shape and the
// made shape the text flows in, the star field's colour and speed as loaded, and whether a mandala or an
// overlay is being designed with the mouse on the prompter.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"
#include "prefs/companion_records.h"

// The current shape's definition and name, and whether it was changed since it was chosen.
extern UInt8 gRecentShape[kShapeRecordMaxSize];
extern Str255 gShapeName;
extern bool gShapeChanged;
// The made shape the text flows in, null when none.
extern Handle specialshapeinfo;
// The colour and speed of the star field as loaded.
extern RGBColor gSaveStarBackColor;
extern SInt32 gSaveStarSpeed;
// A mandala design is being drawn with the mouse on the prompter.
extern bool gPerformingSpiroDesign;
// An overlay is being placed or dragged with the mouse on the prompter; the mouse-up clears it.
extern bool gPerformingOverlayDesign;
