// The side resources of the loaded document that no part of the program turned into live data.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

// A side resource of the loaded document that no part of the program turned into live data: it is
// written back unchanged by the next save, so opening and saving loses nothing.
struct KeptSideResource {
    ResType type = 0;
    ResID id = 0;
    bool hasName = false;
    std::string name; // Mac Roman
    std::vector<UInt8> data;
};
extern std::vector<KeptSideResource> gKeptSideResources;
// The kept resource of that type and ID, or null.
const KeptSideResource* FindKeptSideResource(ResType type, ResID id);
