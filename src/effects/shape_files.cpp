// Shape files (".ovshap"): read from anywhere and checked before use, written big-endian into the shapes
// folder under a name the user types, replacing an older file only once the new one is whole.
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/folder_files.h"
#include "foundation/mac_roman_case.h"
#include "foundation/message_params.h"
#include "foundation/program_strings.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/prompter_calls.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Reading takes at most kShapeRecordMaxSize bytes, has TakeShapeBytes check them and hands the
// caller a new handle to release; null means failure, and only a failed check puts up a message
// here. Writing runs from the typed name through CleanShapeName to a path in the shapes folder,
// and its naming, folder and write errors go through Failed, which beeps, reports and returns the
// code. SaveShapeByName puts the name prompt in front of that.
constexpr AppPathSlot kShapesFolderSlot = 19;

std::string FileNameOf(const std::string& path) {
    return Utf8ToMacRoman(path.substr(path.rfind('/') + 1));
}

void ReportShapeFile(SInt16 item, const std::string& name, const std::string& reason = {}) {
    Str255 text;
    GetOrvalisString(kShapeFileTexts, item, text);
    const std::string params[3] = {name, reason, {}};
    DoErrorMessageText(SubstituteMessageParams(std::string(PStringView(text)), params));
}

// Lowers the whole name before searching, so an extension typed in capitals is found and
// WriteShapeFile adds no second one.
bool ContainsExtension(ConstStr255Param name) {
    std::string lower;
    for (UInt8 c : PStringView(name))
        lower += char(MacRomanToLower(c));
    return lower.find(kShapeFileExtension) != std::string::npos;
}

OSErr Failed(OSErr err, const std::string& fileName) {
    SysBeep(1);
    ReportShapeFile(kShapeNotSavedText, fileName, DescribeFileError(err));
    return err;
}

} // namespace

Handle ReadShapeFile(const std::string& path) {
    // No shape needs more than its largest size; a longer file is read no further.
    std::vector<UInt8> bytes;
    if (ReadFileStart(path, size_t(kShapeRecordMaxSize), bytes) != noErr) return nullptr;
    if (!TakeShapeBytes(bytes)) {
        ReportShapeFile(kNotAShapeText, FileNameOf(path));
        return nullptr;
    }
    Handle h = NewHandle(Size(bytes.size()));
    if (h) std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

void CleanShapeName(StringPtr name) {
    UInt8 kept = 0;
    for (UInt8 i = 1; i <= name[0]; ++i) {
        const UInt8 c = name[i];
        if (c < 0x20 || c == 0x7F || c == '/' || c == ':' || c == '\\') continue;
        // Compacts in place: kept never gets ahead of i, so no character is overwritten before it
        // is read. "a/b:c" of length 5 becomes "abc" of length 3.
        name[++kept] = c;
    }
    name[0] = kept;
    // A name of dots alone would name a folder, not a file.
    if (PStringView(name).find_first_not_of('.') == std::string_view::npos) name[0] = 0;
}

OSErr WriteShapeFile(ConstStr255Param typed, const UInt8* spec) {
    if (!spec) return fnfErr;
    Str255 name;
    CopyPString(typed, name);
    CleanShapeName(name);
    std::string fileName(PStringView(name));
    if (!ContainsExtension(name)) fileName += kShapeFileExtension;
    Str255 file;
    // The length is tested with the extension already added, because file is a Str255 and holds no
    // more than 255 bytes.
    if (name[0] == 0 || fileName.size() > 255) return Failed(bdNamErr, fileName);
    SetPString(file, fileName);
    const std::string path = PathInFolder(GetAppPathFolder(kShapesFolderSlot), file);
    if (path.empty()) return Failed(dirNFErr, fileName);

    const bool backup = GetPref(gThePreferences, kPrefMakeBackups) != 0;
    if (OSErr err =
            WriteFileKeepingBackup(path, ShapeFileBytes(spec), backup ? path + ".bak" : std::string());
        err != noErr)
        return Failed(err, fileName);
    RemoveWriteLeftovers(path);
    return noErr;
}

OSErr SaveShapeByName(StringPtr nameBuffer, const UInt8* spec) {
    if (!spec) return fnfErr;
    // Cancelling returns without a beep or message. The prompt works on the caller's buffer while
    // WriteShapeFile cleans a copy, so the buffer keeps the name uncleaned and without an added
    // extension.
    if (!GetFontSetName(nameBuffer, kSaveShapeDialogID)) return userCanceledErr;
    return WriteShapeFile(nameBuffer, spec);
}
