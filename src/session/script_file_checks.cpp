// Files refused as a script's text, and the one message that says why, from the texts in string list 160.
#include "session/script_file_checks.h"

#include "foundation/error_dialog.h"
#include "foundation/message_params.h"
#include "foundation/program_strings.h"
#include "platform/file_io.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/text_import.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Word-processor files are binary by nature; their converter reads them.
bool IsWordProcessorName(const std::string& path) {
    std::string ending = std::filesystem::path(path).extension().string();
    for (char& c : ending)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return ending == ".doc" || ending == ".cwk";
}

// A shape file (the outline the scrolling text flows in): its name's ending, or the 'Shap' mark it starts
// with in either byte order on bytes that are no text.
bool IsShapeFileStart(const std::string& path, std::span<const UInt8> start) {
    std::string ending = std::filesystem::path(path).extension().string();
    for (char& c : ending)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (ending == ".ovshap") return true;
    const std::string_view mark(reinterpret_cast<const char*>(start.data()),
                                std::min<size_t>(start.size(), 4));
    return (mark == "Shap" || mark == "pahS") && !LooksLikeText(start);
}

// A Word document of today's kind: its name's ending, on bytes that start as the packed archive it is.
bool IsWordDocument(const std::string& path, std::span<const UInt8> start) {
    std::string ending = std::filesystem::path(path).extension().string();
    for (char& c : ending)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    const bool named = ending == ".docx" || ending == ".docm" || ending == ".dotx" || ending == ".dotm";
    return named && start.size() >= 4 && start[0] == 'P' && start[1] == 'K' && start[2] == 3 && start[3] == 4;
}

// Whole megabytes, rounded up so that a file just over the limit does not read as the limit itself.
std::string Megabytes(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMegabyte = 1024 * 1024;
    return std::to_string((bytes + kMegabyte - 1) / kMegabyte);
}

} // namespace

OSErr CheckScriptFile(const std::string& path, bool asText) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return fnfErr;
    if (std::filesystem::is_fifo(status)) return kNamedPipeErr;
    if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status))
        return kSpecialFileErr;
    if (!std::filesystem::is_regular_file(status)) return kNotAFileErr;
    std::vector<UInt8> start;
    if (OSErr err = ReadFileStart(path, kTextProbeBytes, start); err != noErr) return err;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return ioErr;
    if (size > kMaxScriptFileBytes) return kScriptTooLargeErr;
    if (asText && IsShapeFileStart(path, start)) return kShapeFileErr;
    if (asText && IsWordDocument(path, start)) return kWordDocumentErr;
    if (asText && !IsWordProcessorName(path) && !LooksLikeText(start)) return kNotTextFileErr;
    return noErr;
}

bool ReportScriptFileProblem(const std::string& path, OSErr err) {
    SInt16 item = 0;
    switch (err) {
    case kNotAFileErr:
        item = kRefusedFolderText;
        break;
    case permErr:
        item = kRefusedNotAllowedText;
        break;
    case ioErr:
        item = kRefusedUnreadableText;
        break;
    case kScriptTooLargeErr:
        item = kRefusedTooLargeText;
        break;
    case kNotTextFileErr:
        item = kRefusedNotTextText;
        break;
    case kShapeFileErr:
        item = kRefusedShapeFileText;
        break;
    case kNamedPipeErr:
        item = kRefusedNamedPipeText;
        break;
    case kSpecialFileErr:
        item = kRefusedSpecialFileText;
        break;
    case kWordDocumentErr:
        item = kRefusedWordDocumentText;
        break;
    default:
        return false;
    }
    const std::string name = Utf8ToMacRoman(std::filesystem::path(path).filename().string());
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::string params[3] = {name, error ? std::string("?") : Megabytes(size),
                                   Megabytes(kMaxScriptFileBytes)};
    ReportRefusal(item, params, "\"" + name + "\" could not be opened.");
    return true;
}

std::string RefusalText(SInt16 item, const std::string (&params)[3], const std::string& fallback) {
    Str255 text;
    if (GetOrvalisString(kRefusedFileTexts, item, text) && text[0] > 0)
        return SubstituteMessageParams(std::string(PStringView(text)), params);
    return fallback;
}

void ReportRefusal(SInt16 item, const std::string (&params)[3], const std::string& fallback) {
    DoErrorMessageText(RefusalText(item, params, fallback));
}
