// The rainbow colours, read once from the program's resources, and the stripes' phase.
#pragma once

#include "foundation/offscreen_copy.h"

#include <vector>

extern std::vector<UInt32> gRainbowColors;
extern bool gRainbowColorsLoaded;
extern RainbowState gRainbow;
