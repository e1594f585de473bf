// Names from documents and macros resolved inside the document's folder and the program's own folders:
// every candidate is compared with those folders after its links and ".." are resolved, so neither a
// full path, nor "../", nor a symbolic link reaches a file elsewhere.
#include "foundation/file_reach.h"

#include "foundation/file_finding.h"
#include "foundation/file_reach_state.h"
#include "platform/file_links.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The path with its links and dot components resolved as far as it exists, without a final separator.
std::string Resolved(const std::string& path) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::path(path), error);
    if (error) resolved = fs::path(path).lexically_normal();
    std::string text = resolved.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool IsWithin(const std::string& path, const std::string& folder) {
    if (folder.empty() || folder == "/") return false;
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

std::string AsFolder(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The folders a name is looked for in, in order: home, then the program's own folders.
std::vector<std::string> ReachFolders(const std::string& home) {
    std::vector<std::string> folders;
    if (!home.empty()) folders.push_back(AsFolder(home));
    for (AppPathSlot slot = 0; slot < kAppPathSlotCount; ++slot)
        if (IsProgramFolderSlot(slot) && !GetAppPathFolder(slot).empty())
            folders.push_back(AsFolder(GetAppPathFolder(slot)));
    return folders;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

bool IsProgramFolderSlot(AppPathSlot slot) {
    return (slot >= kApplicationSlot && slot < kDesktopSlot) ||
           (slot >= kFirstUserSupportSlot && slot < kAppPathSlotCount);
}

bool IsInsideReach(const std::string& path, const std::string& home) {
    if (path.empty()) return false;
    const std::string resolved = Resolved(path);
    for (const std::string& folder : ReachFolders(home))
        if (IsWithin(resolved, Resolved(folder))) return true;
    return false;
}

Reach FindFileInReach(const std::string& name, const std::string& home, std::string* path) {
    if (name.empty()) return Reach::kNotFound;
    if (name.front() == '/') {
        if (!IsInsideReach(name, home)) return Reach::kRefused;
        if (!IsFile(name)) return Reach::kNotFound;
        *path = name;
        return Reach::kFound;
    }
    // A relative name is tried in each folder in turn; once it leads out of every folder within reach
    // (with "..", or through a link) it is refused, even though a later folder might have held it.
    for (const std::string& folder : ReachFolders(home)) {
        const std::string candidate = folder + name;
        if (!IsInsideReach(candidate, home)) return Reach::kRefused;
        if (!IsFile(candidate)) continue;
        *path = candidate;
        return Reach::kFound;
    }
    return Reach::kNotFound;
}

std::string OutOfReachMessage(const std::string& what, const std::string& name) {
    return what + " \"" + name +
           "\" was not opened: it leads outside the document's folder and the program's own folders, "
           "and only files there may be opened this way.";
}

void SetScriptNameSource(ScriptNameSource source) {
    gScriptNameSource = source;
}

std::string ScriptHomeOf(const std::string& folder, const std::string& name) {
    if (folder.empty() || name.empty()) return folder;
    const std::string script = AsFolder(folder) + name;
    const std::string behind = FileNameLeadsTo(script);
    if (behind == script) return folder;
    const size_t slash = behind.rfind('/');
    return slash == std::string::npos ? folder : behind.substr(0, slash + 1);
}

std::string ScriptHome() {
    return ScriptHomeOf(gOutPath, gScriptNameSource ? gScriptNameSource() : std::string());
}
