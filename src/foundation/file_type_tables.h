// The tables of file endings, each read once from the program's resources and detached from its file, so
// it stays valid for the whole run; and the buffer an entry is handed out in.
#pragma once

#include "platform/types.h"

inline constexpr SInt16 kFileTypeTableCount = 12;
inline constexpr Size kFileTypeEntrySize = 8;

extern Handle gFileTypeTables[kFileTypeTableCount];
extern UInt8 gFileTypeString[kFileTypeEntrySize];
