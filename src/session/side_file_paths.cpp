// Where a document's side file of resources lies, now and in earlier versions.
#include "session/side_file_paths.h"

#include <utility>

namespace {

// The folder part (with its '/') and the name part of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

} // namespace

std::string SideFilePath(const std::string& documentPath) {
    return documentPath + ".rsrc";
}

std::string EarlierSideFilePath(const std::string& documentPath) {
    const auto [folder, name] = SplitPath(documentPath);
    const size_t dot = name.rfind('.');
    // A leading dot marks a hidden file, not an ending; such names and names without an ending were
    // already named as they are now.
    if (dot == std::string::npos || dot == 0) return std::string();
    const std::string earlier = folder + name.substr(0, dot + 1) + "rsrc";
    return earlier == documentPath ? std::string() : earlier;
}

std::string AppleDoublePath(const std::string& documentPath) {
    const auto [folder, name] = SplitPath(documentPath);
    return folder + "._" + name;
}
