// What the program's own controls keep between calls: the shared table of button pictures, the text style
// the dial's sample replaced, and the dial's last angle.
#pragma once

#include "platform/drawing.h"

#include <vector>

// The button pictures, read once from the program's resources (LoadButtonPicts).
extern std::vector<PicHandle> gButtonPicts;

// The prompter's text style while the dial writes its sample in its own.
struct RadialStyle {
    RGBColor dropColor;
    float dropBlur;
    Fixed dropWidth, dropHeight;
    RGBColor strikeColor, underlineColor;
    SInt16 strikeCount, underlineCount;
};
extern RadialStyle gSavedRadialStyle;

// The angle of a zero vector: the last one the dial pointed at.
extern double gLastDialAngle;
