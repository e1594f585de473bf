// Measuring a label as the controls draw it.
#pragma once

#include "platform/types.h"

// The width of the text in the interface font at its size and plain face, in the current port; the port's
// own font, size and face are left as they were.
SInt16 InterfaceTextWidth(ConstStr255Param text);
