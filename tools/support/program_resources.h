// The look tools start the program as it starts itself: its resource file, beside the tool, opened first
// and made the main and the current one.
#pragma once

#include "foundation/app_paths.h"
#include "foundation/resource_chain.h"
#include "platform/resources.h"

// False when the resource file is missing or unreadable.
inline bool OpenProgramResources() {
    gMainResFileNum = OpenResFile(ApplicationFolder() + "/Orvalis.rsrc", fsRdPerm);
    if (gMainResFileNum < 0) return false;
    gLastResFile = gMainResFileNum;
    return true;
}
