// The room the text flow makes in the prompter's text for overlay pictures, which every text that goes
// back into the script leaves out.
#pragma once

#include "textengine/overlay_insertions.h"

#include <vector>

// Characters the prompter holds to make room for overlay pictures; the overlay code keeps the list.
extern std::vector<OverlayInsertion> gAAAAddedForOverlays;
