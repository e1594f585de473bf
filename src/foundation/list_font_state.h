// The text state of the port saved by the outermost SetListFont, and how deep its calls are nested.
#pragma once

#include "platform/drawing.h"

struct SavedListFont {
    CGrafPtr port = nullptr;
    CGrafPtr previousPort = nullptr;
    GDHandle previousDevice = nullptr;
    PenState pen{};
    SInt16 face = 0;
    SInt16 size = 0;
    SInt16 font = 0;
    RGBColor color{};
};

extern SavedListFont gSavedListFont;
extern SInt16 gListFontCounter;
