// A frame of 32-bit pixels (0xAARRGGBB) turned into the three colour planes a movie's encoder takes: a
// brightness sample for every pixel and two colour-difference samples for every 2x2 block, in the studio
// range of standard-definition video (brightness 16 to 235, colour 16 to 240), as players read a movie that
// says nothing else.
#pragma once

#include "platform/types.h"

struct ColourPlanes {
    UInt8* luma;
    UInt8* blue;
    UInt8* red;
    SInt32 lumaRowBytes, chromaRowBytes;
};

// width and height are even; pixels holds height rows of `rowPixels` pixels.
void ConvertToColourPlanes(const UInt32* pixels, SInt32 rowPixels, SInt32 width, SInt32 height,
                           const ColourPlanes& planes);
