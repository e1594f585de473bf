// Where a document's side file of resources lies, now and in earlier versions.
#include "session/side_file_paths.h"

#include "platform/text_encoding.h"
#include "platform/types.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

namespace {

// The folder part (with its '/') and the name part of a path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The most symbolic links followed one after another, as the system follows them.
constexpr int kMostLinksFollowed = 40;

} // namespace

std::string DocumentBehindName(const std::string& documentPath) {
    std::filesystem::path at(documentPath);
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        std::error_code error;
        if (at.empty() || !std::filesystem::is_symlink(at, error)) return at.string();
        const std::filesystem::path to = std::filesystem::read_symlink(at, error);
        if (error) return at.string();
        // A relative link counts from the folder it lies in.
        at = (to.is_absolute() ? to : at.parent_path() / to).lexically_normal();
    }
    return documentPath;
}

std::string SideFilePath(const std::string& documentPath) {
    return DocumentBehindName(documentPath) + ".rsrc";
}

std::string EarlierSideFilePath(const std::string& documentPath) {
    const std::string document = DocumentBehindName(documentPath);
    const auto [folder, name] = SplitPath(document);
    const size_t dot = name.rfind('.');
    // A leading dot marks a hidden file, not an ending; such names and names without an ending were
    // already named as they are now.
    if (dot == std::string::npos || dot == 0) return std::string();
    const std::string earlier = folder + name.substr(0, dot + 1) + "rsrc";
    return earlier == document ? std::string() : earlier;
}

std::string AppleDoublePath(const std::string& documentPath) {
    const auto [folder, name] = SplitPath(DocumentBehindName(documentPath));
    return folder + "._" + name;
}

size_t LongestSavableName(bool withSideFile) {
    // ".saving-" and six letters: the temporary copy every whole-file write makes beside its file.
    constexpr size_t kTemporary = std::string_view(".saving-XXXXXX").size();
    constexpr size_t kSide = std::string_view(".rsrc").size();
    constexpr size_t kBuilding = std::string_view(".saving").size();
    const size_t room = withSideFile ? kSide + kBuilding + kTemporary : kTemporary;
    return kLongestFileName - room;
}

std::string NameTooLongMessage(const std::string& name, bool withSideFile) {
    // The first 40 bytes, not cutting a character in two, so that the reason always shows.
    size_t cut = std::min<size_t>(name.size(), 40);
    while (cut > 0 && cut < name.size() && (UInt8(name[cut]) & 0xC0) == 0x80)
        --cut;
    const std::string shown = Utf8ToMacRoman(cut == name.size() ? name : name.substr(0, cut) + "...");
    return "\"" + shown +
           "\" was not saved: its name is too long. A save writes files named after it with a few "
           "more characters, and a file name may have at most " +
           std::to_string(kLongestFileName) + " bytes; choose a name of at most " +
           std::to_string(LongestSavableName(withSideFile)) + " bytes.";
}
