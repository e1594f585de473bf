// What follows a screen coming, going or changing its mode.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/types.h"

// After screens came, went or changed size: the prompter and the tool windows left on no screen come
// back onto one that exists, and a full-screen prompter covers its screens again.
void PrompterScreensChanged();

// The part of a screen that no other screen shows, the side of it holding most of `lost` (the screen that
// went): all of it when no other screen lies over it. When a monitor goes, the X server may lay a screen of
// its own over the whole display, the operator's monitor included.
Rect PartLeftToTheTalent(GDHandle device, const Rect& lost);

// Whether the full-screen prompter's screen is still there as the prompter covers it.
bool StillCoversItsScreen();

// Full screen over the screen the prompter stands on, its menu bar shown and the tool windows there left in
// sight in front of it: the talent's screen went away and the operator's is the one left.
SInt16 SetScrollWindowToFullScreenBesideTools();
