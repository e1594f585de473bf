// Where a save writes, and the last step of a save that must not write over another program's change.
// Every writer of platform/file_io.h writes where the file is: a name that is a symbolic link is written
// through it to the file it leads to (through a chain of links, a relative one counting from its own
// folder), the new copy made beside that file and renamed over it, so that the link stays a link; a rename
// onto another disk becomes a whole copy written beside the file and renamed over it.
#pragma once

#include "platform/file_io.h"
#include "platform/types.h"

#include <functional>
#include <string>

// `from` (written beside `to` by WriteFileBeside) takes the place of `to`, through a link as every writer,
// only while the file there is still the one `expected` describes (none there, when it did not exist).
// Where the disk can swap two names in one step, the file that stood there is compared as it leaves, so that
// no change made up to that moment is written over; elsewhere it is compared just before the rename. When
// another file stands there, or none does any more, nothing is replaced: *replaced false, noErr, `from` as
// it was.
OSErr ReplaceFileIfUnchanged(const std::string& from, const std::string& to, const FileStamp& expected,
                             bool* replaced);

// The same steps on the name itself, for a save that must put its file where the name is and never into a
// file a link there leads to: the stamp of the name (a link is stamped as the link it is), the new copy
// written beside the name, a rename over the name (a link there is replaced, as a rename does), and the
// comparing replacement of the name. Where the disk can swap two names in one step, what leaves the name is
// compared as it leaves, so that a file or link put there after the comparison gets its name back.
FileStamp StampOfName(const std::string& path);
OSErr WriteFileBesideName(const std::string& path, std::span<const UInt8> bytes, std::string& tempPath);
OSErr RenameOverName(const std::string& from, const std::string& to);
OSErr ReplaceNameIfUnchanged(const std::string& from, const std::string& to, const FileStamp& expected,
                             bool* replaced);

// For tests only: runs `action` once, as soon as the next new copy WriteFileBeside writes is whole, before
// anything takes a file's place: what another program does while a long save is being written. Cleared by
// ClearFileFaults.
void RunWhenNextCopyIsWritten(std::function<void()> action);
