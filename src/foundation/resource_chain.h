// The resource files searched for the program's own resources: the optional patch files first, then the
// program's resource file, and the file made current again after the search.
#pragma once

#include "platform/resources.h"

// The optional patch resource files (kNoResFile when not open), the program's own resource file, and the
// file made current again after a search of the patch files.
constexpr ResFileRefNum kNoResFile = ResFileRefNum(-1); // stored as 0xFFFF
constexpr int kPatchResFileCount = 10;
extern ResFileRefNum gPatchResFile[kPatchResFileCount];
extern ResFileRefNum gMainResFileNum;
extern ResFileRefNum gLastResFile;
