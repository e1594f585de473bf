// Whole-file reads and atomic writes on POSIX files.
#include "platform/file_io.h"
#include "kernel_state.h"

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

OSErr WriteFileBeside(const std::string& path, std::span<const UInt8> bytes, std::string& tempPath) {
    tempPath.clear();
    std::string temp = path + ".saving-XXXXXX";
    int fd = FaultFires(FileFaultStep::kOpen) ? -1 : ::mkstemp(temp.data());
    if (fd < 0) return errno == ENOENT ? OSErr(dirNFErr) : ErrorFromErrno(errno);

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    mode_t mode = 0666;
    if (::stat(path.c_str(), &old) == 0) {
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
    return noErr;
}

OSErr RenameFile(const std::string& from, const std::string& to) {
    if (FaultFires(FileFaultStep::kRename) || ::rename(from.c_str(), to.c_str()) != 0)
        return ErrorFromErrno(errno);
    // Make the rename itself durable.
    std::string folder = std::filesystem::path(to).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return noErr;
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

void RemoveWriteLeftovers(const std::string& path) {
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

FileStamp StampOfFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return {true,
            UInt64(info.st_dev),
            UInt64(info.st_ino),
            UInt64(info.st_size),
            SInt64(info.st_mtim.tv_sec),
            SInt64(info.st_mtim.tv_nsec)};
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
}
