// The tool windows being opened or closed from their rows just now, so that a step of theirs that asks
// for the same window again does nothing.
#pragma once

#include "foundation/window_references.h"

extern bool gOpeningToolWindow[kWindowReferenceEnd];
extern bool gClosingToolWindow[kWindowReferenceEnd];
