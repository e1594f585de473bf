// The drawing state SaveRestoreQDEnvironment saved, and how deep its saves are nested.
#pragma once

#include "platform/drawing.h"

struct SavedEnvironment {
    CGrafPtr world = nullptr;
    GDHandle device = nullptr;
    PenState pen{};
    SInt16 font = 0, face = 0, size = 0, mode = 0;
    bool withColor = false;
    RGBColor fore{};
};

extern SavedEnvironment gSavedDrawingEnvironment;
extern SInt16 gDrawingEnvironmentSaveCount;
