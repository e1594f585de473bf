// Where the open and save dialogs start, and the folder the last scripts for a queue came from.
#include "shell/dialog_start_folder.h"

#include "foundation/app_paths.h"
#include "platform/folders.h"
#include "session/session_globals.h"

#include <filesystem>

namespace {

bool IsFolder(const std::string& path) {
    // The error_code overload makes a path that can't be examined count as no folder instead of
    // throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// The path with links and dots resolved and no slash at its end, for comparing folders.
std::filesystem::path Resolved(const std::string& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    if (error) resolved = std::filesystem::path(path).lexically_normal();
    // "/a/b/" ends in an empty component that would match nothing in "/a/b/c"; parent_path turns
    // it into "/a/b".
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

// Compares whole components, so "/opt/app2" is not inside "/opt/app", while the folder itself
// counts as inside.
bool IsInside(const std::string& path, const std::string& folder) {
    // A path without components would match every other path and rule out all wanted folders.
    if (folder.empty()) return false;
    const std::filesystem::path inner = Resolved(path), outer = Resolved(folder);
    auto o = outer.begin();
    for (auto i = inner.begin(); o != outer.end(); ++i, ++o)
        if (i == inner.end() || *i != *o) return false;
    return true;
}

} // namespace

std::string ChooseDialogFolder(const std::vector<std::string>& wanted, const std::string& own,
                               const std::string& documents, const std::string& home) {
    for (const std::string& folder : wanted)
        if (IsFolder(folder) && !IsInside(folder, own)) return folder;
    // The documents folder is not tested against `own`, and home is returned without any check.
    return IsFolder(documents) ? documents : home;
}

std::string DialogStartFolder(const std::string& kindFolder) {
    // Naming the vector type selects the other overload; an empty string becomes an entry that
    // IsFolder rejects.
    return DialogStartFolder(std::vector<std::string>{kindFolder});
}

std::string DialogStartFolder(const std::vector<std::string>& kindFolders) {
    std::vector<std::string> wanted = kindFolders;
    // Added last, so it counts only when no folder in kindFolders qualifies.
    wanted.push_back(gOutPath);
    return ChooseDialogFolder(wanted, GetAppPathFolder(kApplicationSlot), GetAppPathFolder(kDocumentsSlot),
                              HomeFolder());
}
