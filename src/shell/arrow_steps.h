// The step functions of the arrow buttons, by their codes (foundation/arrow_codes.h): each code steps one
// field of one open dialog by one, never leaving the field's range, or one thing in the shape dialog.
#pragma once

#include "platform/types.h"

// Installed as the foundation's arrow function by InstallLayerHooks; codes nothing owns do nothing.
void StepArrowField(UInt16 code);
