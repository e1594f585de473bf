// The temporary bookmarks and the stack of places to return to, which the bookmark commands keep between
// calls.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

// A place to return to: a character offset in a document.
struct ReturnEntry {
    SInt32 offset;
    std::string name;
    std::string folder;
};

extern std::vector<SInt32> gTempBookmarks;
extern std::vector<ReturnEntry> gReturnStack;
