// Where a file's name leads: to itself, or through symbolic links to another file; and taking a link away
// without touching the file it leads to.
#pragma once

#include "platform/types.h"

#include <string>

// The file a name leads to: the name itself, or the file at the end of the symbolic links it is; the name
// itself when the links go round.
std::string FileNameLeadsTo(const std::string& path);
// Removes the name when it is a symbolic link, never the file it leads to: noErr, or paramErr when the
// name is no link (nothing is removed).
OSErr RemoveSymbolicLink(const std::string& path);
