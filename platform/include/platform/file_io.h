// Whole-file reading and the atomic save that every writer of the program goes through: the new file is
// written beside the old one and renamed over it only once it is complete, so a failed save loses nothing.
#pragma once

#include "platform/types.h"

#include <span>
#include <string>
#include <vector>

// fnfErr when the file does not exist, ioErr when it cannot be read.
OSErr ReadWholeFile(const std::string& path, std::vector<UInt8>& out);
// At most the first count bytes of a file (fewer when it is shorter), without reading the rest.
OSErr ReadFileStart(const std::string& path, size_t count, std::vector<UInt8>& out);
// The same into the caller's buffer (as many bytes as it holds at most); *got the bytes read.
OSErr ReadFileStartInto(const std::string& path, std::span<UInt8> buffer, size_t* got);
// dirNFErr when the folder does not exist, permErr when it cannot be written, ioErr otherwise.
OSErr WriteFileAtomically(const std::string& path, std::span<const UInt8> bytes);
// The same, and once the new file is whole, what earlier saves of it ended in the middle left beside it
// goes (RemoveWriteLeftovers): for the files whose every save goes through here.
OSErr WriteFileClearingLeftovers(const std::string& path, std::span<const UInt8> bytes);
// The first half of an atomic save, for saves that replace several files together: the bytes go into a new
// complete file beside `path` (with the permissions of the file it will replace), named in tempPath. The
// caller renames it over `path` with RenameFile, or deletes it.
OSErr WriteFileBeside(const std::string& path, std::span<const UInt8> bytes, std::string& tempPath);
// A whole copy of the file beside it, named in keptPath; noErr and an empty keptPath when there is no file.
// The original is never moved: a copy kept this way can become a backup while the file stays in place.
OSErr KeepCopy(const std::string& path, std::string& keptPath);
// The atomic save with an optional backup: when `backupPath` is not empty and a file is replaced, the old
// file is first copied to `backupPath` (replacing an older backup only once the copy is whole), so that at
// every moment `path` holds either the old file or the new one. A failed backup leaves `path` untouched.
OSErr WriteFileKeepingBackup(const std::string& path, std::span<const UInt8> bytes,
                             const std::string& backupPath);
// Deletes what saves of `path` left beside it when the program ended in the middle of one: the plain files
// named as the new copies above are ("<path>.saving-" and six letters or digits). The file itself was left
// as it was. A writer calls it once a save of its own is whole (or at start), so nothing stays for good.
void RemoveWriteLeftovers(const std::string& path);
// fnfErr when `from` does not exist, permErr when the folder cannot be written.
OSErr RenameFile(const std::string& from, const std::string& to);
OSErr DeleteFile(const std::string& path);
bool FileExists(const std::string& path);
// What tells one state of a file on disk from another without reading it: whether it exists, which file
// stands under the name (a file replaced by a rename is another one, with the same bytes or not), its size
// and the time it was last written, to the nanosecond where the file system keeps it.
struct FileStamp {
    bool exists = false;
    UInt64 device = 0;
    UInt64 inode = 0;
    UInt64 size = 0;
    SInt64 writtenSeconds = 0;
    SInt64 writtenNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file now; one that does not exist when there is none (or it cannot be looked at).
FileStamp StampOfFile(const std::string& path);
// A short English description of a file error, for messages of build tools and logs and for the reasons
// the program's messages give. A name too long for the disk (with the copy a save writes beside it) is
// bdNamErr.
const char* DescribeFileError(OSErr err);

// For tests only: makes a later step of the writes above fail as the disk would, so that the callers'
// failure paths can be run on any machine and as any user. Opening is the creation of the new file beside
// the old one (permErr), writing its bytes (dskFulErr, after half of them reached the file), syncing them
// (ioErr), and renaming a file (permErr). kEndBeforeRename is the program ended between writing an atomic
// save's new copy and renaming it over the file: the copy stays beside it under its temporary name, as a
// kill leaves it, and the save answers ioErr. Reads and deletions never fail this way. `skip` lets that many
// matching steps pass before the one that fails; after failing once the step works again. Costs one test
// of a flag when no fault is armed.
enum class FileFaultStep { kOpen, kWrite, kSync, kRename, kEndBeforeRename };
void InjectFileFault(FileFaultStep step, int skip = 0);
// For writers that rename several new files into place themselves: true when an armed kEndBeforeRename
// fault fires now, before their first rename; the writer then returns ioErr at once, leaving its new copies
// beside the files as a kill would.
bool SaveEndsBeforeRename();
// Disarms every fault not yet fired, and makes an unreadable file readable again.
void ClearFileFaults();
// For tests only: every read of this path fails as for a file the user may not read (permErr), until
// ClearFileFaults; tests run as a user who may read everything.
void MakeFileUnreadable(const std::string& path);
// Whether a fault is still armed, i.e. its step has not yet come often enough.
bool FileFaultPending();
