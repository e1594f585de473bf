// Folders held open from the time a file in them was read, so that a later save reaches that same folder
// whatever another program renames, or puts in its place, meanwhile; and what a name in it now stands for.
#pragma once

#include "platform/file_io.h"
#include "platform/types.h"

#include <string>

// A folder held open; 0 for none. Every hold is let go by LetFolderGo (or by the platform's reset).
using FolderHold = SInt32;

// Holds the folder `folder` leads to now (its links followed); 0 when it cannot be opened.
FolderHold HoldFolder(const std::string& folder);
// A second hold of the same folder, let go on its own; 0 for 0.
FolderHold HoldFolderAgain(FolderHold hold);
void LetFolderGo(FolderHold hold);
// A path that reaches the held folder itself, whatever its name is now (no '/' at its end); empty for none.
std::string HeldFolderPath(FolderHold hold);
// The held folder's name now, for messages; empty when it was removed or there is no hold.
std::string WhereHeldFolderIsNow(FolderHold hold);
// Whether `folder` now leads (through its links) to the held folder: the same device and inode.
bool FolderIsHeld(FolderHold hold, const std::string& folder);
