// The Windows menu's items that come after the named ones of its resource.
#pragma once

#include "resource_names.h"

// Opens the nonverbal-cue window, or closes it when it is open.
constexpr SInt16 kNonverbalCuesItem = kMandalaEditorWindowItem + 1;
