// Finding a file to open or insert that is not where its path says: its name in the program's folders.
#pragma once

#include "foundation/app_paths.h"
#include "platform/types.h"

#include <span>
#include <string>

// The folders (by application path slot) searched for a file that is not where its path says.
extern const AppPathSlot kOpenSearchSlots[11];
extern const AppPathSlot kInsertSearchSlots[5];
// The path itself when it names an existing file, else its name in the first of the folders that holds
// it: 0 with the path found, or fnfErr.
OSErr LocateFile(const std::string& path, std::span<const AppPathSlot> slots, std::string& found);
// Splits an absolute path into its folder (ending in '/') and its name.
void SplitFilePath(const std::string& path, std::string& folder, std::string& name);
