// The size a dialog resource gives the window of a tool dialog built from it.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

// The height (v) and width (h) of the dialog's bounds; `missing` when the resource is absent, too short
// or gives no area.
Point DialogResourceSize(ResID dialogID, Point missing);
