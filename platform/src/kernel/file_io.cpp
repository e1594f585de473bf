// Whole-file reads and atomic writes on POSIX files, written where the file is, through symbolic links.
#include "platform/file_io.h"
#include "kernel_state.h"
#include "platform/file_links.h"
#include "platform/file_replacement.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

OSErr ErrorFromErrno(int e) {
    switch (e) {
    case ENOENT:
        return fnfErr;
    case ENOSPC:
        return dskFulErr;
    case ENOTDIR:
        return dirNFErr;
    case EACCES:
    case EPERM:
    case EROFS:
        return permErr;
    case ENAMETOOLONG:
        return bdNamErr;
    default:
        return ioErr;
    }
}

// Armed test faults: per step, the number of matching steps still to pass before one fails (-1 none).
int gFaultCountdown[5] = {-1, -1, -1, -1, -1};
bool gFaultArmed = false;

// A path whose reads fail as for a file the user may not read; empty for none.
std::string gUnreadablePath;

// What a test has run once the next copy beside a file is whole; empty for nothing.
std::function<void()> gWhenCopyWritten;

// Opens a file for reading, unless a test made it unreadable.
int OpenForReading(const std::string& path) {
    if (!gUnreadablePath.empty() && path == gUnreadablePath) {
        errno = EACCES;
        return -1;
    }
    // Without waiting: a named pipe opened for reading would otherwise wait for a writer, for ever.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

// Whether the open file is one whose bytes can be read as a file's: not a named pipe, a socket or a device,
// whose reads would wait for another program or never end.
bool IsPlainFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode));
}

bool FireArmedFault(FileFaultStep step) {
    int& countdown = gFaultCountdown[int(step)];
    if (countdown < 0 || countdown-- > 0) return false;
    gFaultArmed = false;
    for (int c : gFaultCountdown)
        gFaultArmed = gFaultArmed || c >= 0;
    switch (step) {
    case FileFaultStep::kOpen:
    case FileFaultStep::kRename:
        errno = EACCES;
        break;
    case FileFaultStep::kWrite:
        errno = ENOSPC;
        break;
    case FileFaultStep::kSync:
    case FileFaultStep::kEndBeforeRename:
        errno = EIO;
        break;
    }
    return true;
}

// True, with errno set as the real failure would set it, when an armed fault of this step fails it now.
inline bool FaultFires(FileFaultStep step) {
    return gFaultArmed && FireArmedFault(step);
}

bool WriteAll(int fd, const UInt8* p, size_t n) {
    while (n > 0) {
        ssize_t done = ::write(fd, p, n);
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += done;
        n -= size_t(done);
    }
    return true;
}

// The most symbolic links followed one after another, as the system follows them.
constexpr int kMostLinksFollowed = 40;

// The file a write of `path` replaces: `path` itself, or, when it is a symbolic link, the file it leads to
// through every link of a chain (a relative link counts from its own folder), whether that file exists
// yet or not. False, with errno ELOOP, for links that lead round in a circle.
bool FileWrittenFor(const std::string& path, std::string& written) {
    std::filesystem::path at(path);
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(at, error)) {
            written = at.string();
            return true;
        }
        const std::filesystem::path to = std::filesystem::read_symlink(at, error);
        if (error) {
            written = at.string();
            return true;
        }
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    errno = ELOOP;
    return false;
}

// Makes a rename into the folder of `path` durable.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

OSErr ReadWholeFile(const std::string& path, std::vector<UInt8>& out) {
    out.clear();
    int fd = OpenForReading(path);
    if (fd < 0) return ErrorFromErrno(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return S_ISDIR(info.st_mode) ? fnfErr : ioErr;
    }
    out.resize(size_t(info.st_size));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    if (got != out.size()) {
        out.clear();
        return ioErr;
    }
    return noErr;
}

OSErr ReadFileStartInto(const std::string& path, std::span<UInt8> buffer, size_t* got) {
    *got = 0;
    int fd = OpenForReading(path);
    if (fd < 0) return ErrorFromErrno(errno);
    if (!IsPlainFile(fd)) {
        ::close(fd);
        return ioErr;
    }
    int readErrno = 0;
    while (*got < buffer.size()) {
        ssize_t n = ::read(fd, buffer.data() + *got, buffer.size() - *got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readErrno = errno;
        if (n <= 0) break;
        *got += size_t(n);
    }
    ::close(fd);
    if (readErrno == 0) return noErr;
    *got = 0;
    // A folder opens but has no bytes to read.
    return readErrno == EISDIR ? OSErr(fnfErr) : OSErr(ioErr);
}

OSErr ReadFileStart(const std::string& path, size_t count, std::vector<UInt8>& out) {
    out.assign(count, 0);
    size_t got = 0;
    const OSErr err = ReadFileStartInto(path, out, &got);
    out.resize(got);
    return err;
}

namespace {

// The new copy beside `path`, or beside the file its links lead to when `follow`.
OSErr WriteCopyBeside(const std::string& name, std::span<const UInt8> bytes, std::string& tempPath,
                      bool follow) {
    tempPath.clear();
    std::string path = name;
    if (follow && !FileWrittenFor(name, path)) return ErrorFromErrno(errno);
    std::string temp = path + ".saving-XXXXXX";
    int fd = FaultFires(FileFaultStep::kOpen) ? -1 : ::mkstemp(temp.data());
    if (fd < 0) return errno == ENOENT ? OSErr(dirNFErr) : ErrorFromErrno(errno);

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    mode_t mode = 0666;
    if ((follow ? ::stat(path.c_str(), &old) : ::lstat(path.c_str(), &old)) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);

    bool ok;
    if (FaultFires(FileFaultStep::kWrite)) {
        // A disk filling up mid-way: part of the bytes reach the file.
        WriteAll(fd, bytes.data(), bytes.size() / 2);
        errno = ENOSPC;
        ok = false;
    } else {
        ok =
            WriteAll(fd, bytes.data(), bytes.size()) && !FaultFires(FileFaultStep::kSync) && ::fsync(fd) == 0;
    }
    int writeErrno = errno;
    if (::close(fd) != 0) {
        ok = false;
        writeErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return ErrorFromErrno(writeErrno);
    }
    tempPath = std::move(temp);
    if (gWhenCopyWritten) {
        const std::function<void()> action = std::move(gWhenCopyWritten);
        gWhenCopyWritten = nullptr;
        action();
    }
    return noErr;
}

} // namespace

OSErr WriteFileBeside(const std::string& name, std::span<const UInt8> bytes, std::string& tempPath) {
    return WriteCopyBeside(name, bytes, tempPath, true);
}

OSErr WriteFileBesideName(const std::string& name, std::span<const UInt8> bytes, std::string& tempPath) {
    return WriteCopyBeside(name, bytes, tempPath, false);
}

OSErr RenameOverName(const std::string& from, const std::string& to) {
    if (FaultFires(FileFaultStep::kRename) || ::rename(from.c_str(), to.c_str()) != 0)
        return ErrorFromErrno(errno);
    SyncFolderOf(to);
    return noErr;
}

namespace {

using StampReader = FileStamp (*)(const std::string&);

// `from` takes the name `to` only while `stamp` reads there what `expected` describes. Where the disk can
// swap two names in one step, what leaves the name is compared as it leaves and gets its name back when it
// is not what was expected, so that no change made up to that moment is written over.
OSErr ReplaceIfStillExpected(const std::string& from, const std::string& to, const FileStamp& expected,
                             StampReader stamp, bool* replaced) {
    if (stamp(to) != expected) return noErr;
    if (!expected.exists) {
        // Nothing stood there: a file that came since is not replaced.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            SyncFolderOf(to);
            *replaced = true;
            return noErr;
        }
        if (errno == EEXIST) return noErr;
    } else if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
        // The names are swapped: what stood there now has the new copy's name.
        if (stamp(from) == expected) {
            ::unlink(from.c_str());
            SyncFolderOf(to);
            *replaced = true;
            return noErr;
        }
        // Another program's file took the name after it was compared: it gets the name back.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0 ||
            ::rename(from.c_str(), to.c_str()) == 0)
            return noErr;
        return ErrorFromErrno(errno);
    } else if (errno == ENOENT && stamp(from).exists) {
        return noErr; // what stood there went after it was compared
    }
    // A disk that cannot swap names (or keep one from being taken) gets the rename just after a comparison.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return ErrorFromErrno(errno);
    if (stamp(to) != expected) return noErr;
    if (::rename(from.c_str(), to.c_str()) != 0) return ErrorFromErrno(errno);
    SyncFolderOf(to);
    *replaced = true;
    return noErr;
}

} // namespace

OSErr ReplaceNameIfUnchanged(const std::string& from, const std::string& to, const FileStamp& expected,
                             bool* replaced) {
    *replaced = false;
    if (FaultFires(FileFaultStep::kRename)) return ErrorFromErrno(errno);
    return ReplaceIfStillExpected(from, to, expected, StampOfName, replaced);
}

OSErr RenameFile(const std::string& from, const std::string& name) {
    std::string to;
    if (FaultFires(FileFaultStep::kRename) || !FileWrittenFor(name, to)) return ErrorFromErrno(errno);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        if (errno != EXDEV) return ErrorFromErrno(errno);
        // Another disk: a whole copy is written beside the file and renamed over it, then the original goes.
        std::vector<UInt8> bytes;
        if (OSErr err = ReadWholeFile(from, bytes); err != noErr) return err;
        std::string copy;
        if (OSErr err = WriteFileBeside(to, bytes, copy); err != noErr) return err;
        if (::rename(copy.c_str(), to.c_str()) != 0) {
            const int renameErrno = errno;
            ::unlink(copy.c_str());
            return ErrorFromErrno(renameErrno);
        }
        ::unlink(from.c_str());
    }
    SyncFolderOf(to);
    return noErr;
}

OSErr ReplaceFileIfUnchanged(const std::string& from, const std::string& name, const FileStamp& expected,
                             bool* replaced) {
    *replaced = false;
    std::string to;
    if (FaultFires(FileFaultStep::kRename) || !FileWrittenFor(name, to)) return ErrorFromErrno(errno);
    return ReplaceIfStillExpected(from, to, expected, StampOfFile, replaced);
}

std::string FileNameLeadsTo(const std::string& path) {
    std::string leadsTo;
    if (!FileWrittenFor(path, leadsTo)) return path;
    return std::filesystem::path(leadsTo).lexically_normal().string();
}

OSErr RemoveSymbolicLink(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return ErrorFromErrno(errno);
    if (!S_ISLNK(info.st_mode)) return paramErr;
    return ::unlink(path.c_str()) == 0 ? OSErr(noErr) : ErrorFromErrno(errno);
}

OSErr DeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? OSErr(noErr) : ErrorFromErrno(errno);
}

OSErr WriteFileAtomically(const std::string& path, std::span<const UInt8> bytes) {
    return WriteFileKeepingBackup(path, bytes, std::string());
}

OSErr WriteFileClearingLeftovers(const std::string& path, std::span<const UInt8> bytes) {
    const OSErr err = WriteFileAtomically(path, bytes);
    if (err == noErr) RemoveWriteLeftovers(path);
    return err;
}

OSErr KeepCopy(const std::string& path, std::string& keptPath) {
    keptPath.clear();
    if (!FileExists(path)) return noErr;
    std::vector<UInt8> bytes;
    if (OSErr err = ReadWholeFile(path, bytes); err != noErr) return err;
    return WriteFileBeside(path, bytes, keptPath);
}

OSErr WriteFileKeepingBackup(const std::string& path, std::span<const UInt8> bytes,
                             const std::string& backupPath) {
    std::string temp;
    if (OSErr err = WriteFileBeside(path, bytes, temp); err != noErr) return err;
    if (!backupPath.empty() && FileExists(path)) {
        std::string kept;
        OSErr err = KeepCopy(path, kept);
        if (err == noErr) err = RenameFile(kept, backupPath);
        if (err != noErr) {
            if (!kept.empty()) ::unlink(kept.c_str());
            ::unlink(temp.c_str());
            return err;
        }
    }
    if (FaultFires(FileFaultStep::kEndBeforeRename)) return ioErr;
    if (OSErr err = RenameFile(temp, path); err != noErr) {
        ::unlink(temp.c_str());
        return err;
    }
    return noErr;
}

bool SaveEndsBeforeRename() {
    return FaultFires(FileFaultStep::kEndBeforeRename);
}

void RemoveWriteLeftovers(const std::string& name) {
    std::string path;
    if (!FileWrittenFor(name, path)) return;
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".saving-";
    if (prefix.size() == std::string_view(".saving-").size()) return;
    constexpr size_t kLetters = 6;
    std::error_code error;
    std::vector<std::filesystem::path> leftovers;
    for (const auto& entry :
         std::filesystem::directory_iterator(file.has_parent_path() ? file.parent_path() : ".", error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + kLetters || !name.starts_with(prefix)) continue;
        if (!std::all_of(name.begin() + long(prefix.size()), name.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
            continue;
        // Only plain files of those names; a link or a folder is somebody else's.
        if (entry.is_regular_file(error) && !entry.is_symlink(error)) leftovers.push_back(entry.path());
    }
    for (const std::filesystem::path& leftover : leftovers)
        std::filesystem::remove(leftover, error);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

namespace {

FileStamp StampOf(const struct stat& info) {
    return {true,
            UInt64(info.st_dev),
            UInt64(info.st_ino),
            UInt64(info.st_size),
            SInt64(info.st_mtim.tv_sec),
            SInt64(info.st_mtim.tv_nsec)};
}

} // namespace

FileStamp StampOfName(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {};
    return StampOf(info);
}

FileStamp StampOfFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return StampOf(info);
}

const char* DescribeFileError(OSErr err) {
    switch (err) {
    case noErr:
        return "no error";
    case fnfErr:
        return "no such file";
    case dirNFErr:
        return "no such folder";
    case permErr:
        return "permission denied";
    case dskFulErr:
        return "the disk is full";
    case bdNamErr:
        return "its name is too long: a save first writes a copy named after it with 14 more bytes, and a "
               "file name may have at most 255 bytes";
    default:
        return "input/output error";
    }
}

void InjectFileFault(FileFaultStep step, int skip) {
    gFaultCountdown[int(step)] = skip < 0 ? 0 : skip;
    gFaultArmed = true;
}

void ClearFileFaults() {
    for (int& c : gFaultCountdown)
        c = -1;
    gFaultArmed = false;
    gUnreadablePath.clear();
    gWhenCopyWritten = nullptr;
}

void RunWhenNextCopyIsWritten(std::function<void()> action) {
    gWhenCopyWritten = std::move(action);
}

void MakeFileUnreadable(const std::string& path) {
    gUnreadablePath = path;
}

bool FileFaultPending() {
    return gFaultArmed;
}

void ResetFileFaults() {
    for (int& countdown : gFaultCountdown)
        countdown = -1;
    gFaultArmed = false;
    gUnreadablePath.clear();
    gWhenCopyWritten = nullptr;
}
