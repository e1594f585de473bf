// The added windows' places past the position record, stored beside it in the preference file as a
// record of their own, so that a file written before they were kept reads as it did.
#pragma once

#include "platform/types.h"
#include "prefs/prefs_file.h"

// The record's kind and resource type. It is held in a Handle, as the spare block is: a 32-bit version,
// then each place's top, left, bottom and right, 16 bits each, all big-endian, in the places' order.
enum : SInt16 { kPrefsKindAddedPlaces = kPrefsKindShape + 1 };
constexpr ResType kAddedPlacesType = FourCC("aPrf");
constexpr Size kAddedPlacesHeaderSize = 4;
constexpr UInt32 kAddedPlacesVersion = 1;

// Reads the stored places into gAddedWindowPlaces; a file without them leaves it as it is, and stores it.
OSErr GetAddedWindowPlaces();
// Stores gAddedWindowPlaces.
OSErr PutAddedWindowPlaces();
