// Held folders: a table of open folder descriptors, reached again by the system's path of a descriptor.
#include "platform/held_folders.h"
#include "kernel_state.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// The descriptor of each hold, at its number less one; -1 for a hold let go.
std::vector<int> gHeldFolders;

int DescriptorOf(FolderHold hold) {
    return hold > 0 && size_t(hold) <= gHeldFolders.size() ? gHeldFolders[size_t(hold) - 1] : -1;
}

FolderHold Keep(int fd) {
    if (fd < 0) return 0;
    for (size_t i = 0; i < gHeldFolders.size(); ++i)
        if (gHeldFolders[i] < 0) {
            gHeldFolders[i] = fd;
            return FolderHold(i + 1);
        }
    gHeldFolders.push_back(fd);
    return FolderHold(gHeldFolders.size());
}

std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

FolderHold HoldFolder(const std::string& folder) {
    // Only a path to it: the folder need not be readable for a file in it to be written.
    return Keep(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

FolderHold HoldFolderAgain(FolderHold hold) {
    const int fd = DescriptorOf(hold);
    return fd < 0 ? 0 : Keep(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

void LetFolderGo(FolderHold hold) {
    const int fd = DescriptorOf(hold);
    if (fd < 0) return;
    ::close(fd);
    gHeldFolders[size_t(hold) - 1] = -1;
}

std::string HeldFolderPath(FolderHold hold) {
    const int fd = DescriptorOf(hold);
    return fd < 0 ? std::string() : DescriptorPath(fd);
}

std::string WhereHeldFolderIsNow(FolderHold hold) {
    const int fd = DescriptorOf(hold);
    if (fd < 0) return {};
    char name[PATH_MAX];
    const ssize_t length = ::readlink(DescriptorPath(fd).c_str(), name, sizeof name - 1);
    if (length <= 0) return {};
    const std::string where(name, size_t(length));
    // The system marks a removed folder so.
    return where.ends_with(" (deleted)") ? std::string() : where;
}

bool FolderIsHeld(FolderHold hold, const std::string& folder) {
    const int fd = DescriptorOf(hold);
    struct stat held {
    }, now{};
    return fd >= 0 && ::fstat(fd, &held) == 0 && ::stat(folder.empty() ? "." : folder.c_str(), &now) == 0 &&
           held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

void ResetHeldFolders() {
    for (int fd : gHeldFolders)
        if (fd >= 0) ::close(fd);
    gHeldFolders.clear();
}
