// The save dialog: the chosen folder and name become the save target, the saver of the purpose runs
// inside the dialog's answer, and a save that failed to a new name leaves nothing behind.
#include "foundation/file_dialogs.h"

#include "foundation/app_paths.h"
#include "foundation/file_types.h"
#include "foundation/program_strings.h"
#include "media/script_queue.h"
#include "media/scroll_export.h"
#include "platform/folders.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/script_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/side_file_paths.h"
#include "shell/desktop_events.h"
#include "shell/dialog_start_folder.h"
#include "shell/file_opening.h"
#include "shell/script_documents.h"

#include <algorithm>
#include <filesystem>

namespace {

// The format menu of a picture sequence: item 0 JPEG, item 1 PNG.
void SaveFormatChosen(FileDialogRef, SInt16 item) {
    gChosenSequenceType = item == 0 ? 3 : 1;
}

void SaveDialogTerminated(FileDialogRef dialog) {
    if (dialog == gOpenFileDialog) {
        gOpenFileDialog = nullptr;
        gSaveInProgress = false;
    }
    DisposeFileDialog(dialog);
}

// Plain-text files by the endings of the text table, without those read as rich text or word-processor
// files: a script is written as plain text unless it came as RTF or is saved under a name ending in ".rtf".
FileDialogFilter PlainTextFilter() {
    FileDialogFilter filter{"Text documents", {"*.txt", "*.text"}};
    SInt16 count = 0;
    GetThisFileTypeFileExt(kTextFileTypes, 0, &count);
    for (SInt16 i = 0; i < count; ++i) {
        const std::string ending =
            MacRomanToUtf8(PStringView(GetThisFileTypeFileExt(kTextFileTypes, i, nullptr)));
        const std::string pattern = "*" + ending;
        if (ending.empty() || ending == ".rtf" || ending == ".wri" || ending == ".doc" || ending == ".cwk" ||
            std::find(filter.patterns.begin(), filter.patterns.end(), pattern) != filter.patterns.end())
            continue;
        filter.patterns.push_back(pattern);
    }
    return filter;
}

// The type menu of a save dialog: the kind of file the save writes, then all files.
std::vector<FileDialogFilter> SaveFilters(SInt16 saveKind) {
    switch (saveKind) {
    case kSaveScript:
        // Either kind can be chosen; the one the script came as comes first.
        if (gDocument.fileFormat.encoding == TextFileEncoding::Rtf)
            return {{"Rich text", {"*.rtf"}}, PlainTextFilter()};
        return {PlainTextFilter(), {"Rich text", {"*.rtf"}}};
    case kSaveMacroSource:
        return {PlainTextFilter()};
    case kSaveMandala:
        return {{"Mandalas", {"*.text"}}, PlainTextFilter()};
    case kSaveOverlay:
        return {{"Overlays", {"*.text"}}, PlainTextFilter()};
    case kSaveQueue:
    case kSaveQueueFromQueueDialog:
        return {{"Queues", {"*.queue"}}};
    case kSaveMacro:
        return {{"Macros", {"*.macro"}}};
    case kSaveMovie:
        return {{"Movies", {"*.mov"}}};
    default:
        return {};
    }
}

// Where a kind of file is saved unless the user goes elsewhere: the script where it is, a queue where it was
// opened, a compiled macro in the macros folder, an export among the user's movies or pictures, a mandala
// or overlays among the user's documents; a kind whose own folder is not there (a queue not saved before,
// no videos folder) beside the script on air, else among the user's documents, else at home, never in the
// folder the program was started from.
std::string SaveFolderFor(SInt16 saveKind) {
    std::string folder;
    switch (saveKind) {
    case kSaveScript:
        break;
    case kSaveQueue:
        if (gQueue) folder = GetQueueFolder(gQueue);
        break;
    case kSaveQueueFromQueueDialog:
        if (gQueueForDialog) folder = GetQueueFolder(gQueueForDialog);
        break;
    case kSaveMacro:
        folder = GetAppPathFolder(kMacroFolderSlot);
        break;
    case kSaveMovie:
        folder = GetAppPathFolder(kMovieDocumentsSlot);
        break;
    case kSavePictureSequence:
        folder = GetAppPathFolder(kPictureDocumentsSlot);
        break;
    default:
        folder = GetAppPathFolder(kDocumentsSlot);
        break;
    }
    return DialogStartFolder(folder);
}

bool PathExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

OSStatus SaveFileDialog(WindowPtr parent, ConstStr255Param defaultName, OSType, OSType, SInt16 saveKind,
                        FileDialogRef* dialogOut) {
    gIGotCancelled = false;
    FileDialogOptions options;
    options.kind = FileDialogKind::Save;
    Str255 title = {0};
    GetOrvalisString(kSaveDialogTitles, saveKind, title);
    options.title = title[0] ? MacRomanToUtf8(PStringView(title)) : std::string(kDialogClientName);
    options.defaultName = defaultName ? MacRomanToUtf8(PStringView(defaultName)) : std::string();
    options.folder = SaveFolderFor(saveKind);
    options.parent = parent;
    options.applicationModal = gNeedOpenModalDialog || !parent;
    if (saveKind == kSavePictureSequence) {
        options.formats = {"JPEG", "PNG"};
        // The menu opens on its first item: the format is that one until another is chosen.
        gChosenSequenceType = 3;
    }
    options.filters = SaveFilters(saveKind);
    options.companionEnding = SideFilePath("");
    FileDialogCallbacks callbacks;
    callbacks.userAction = [saveKind](FileDialogRef dialog, const FileDialogAnswer& answer) {
        HandleNavUserAction(dialog, answer.action, saveKind);
    };
    callbacks.formatChosen = SaveFormatChosen;
    callbacks.terminated = SaveDialogTerminated;
    FileDialogRef dialog = CreateFileDialog(options, std::move(callbacks));
    if (dialogOut) *dialogOut = dialog;
    const OSStatus status = RunFileDialog(dialog);
    if (status != noErr) DisposeFileDialog(dialog);
    // An application-modal dialog is over when running returns; a sheet keeps its reference.
    if (dialogOut && (status != noErr || !IsFileDialogShowing(dialog))) *dialogOut = nullptr;
    if (status == noErr && IsFileDialogShowing(dialog)) gSaveInProgress = true;
    return status;
}

OSErr BeginSave(FileDialogRef dialog, SaveReply* replyOut, std::string* fileOut) {
    if (!dialog || !replyOut || !fileOut) return paramErr;
    const FileDialogAnswer* answer = GetFileDialogAnswer(dialog);
    if (!answer || answer->name.empty() || answer->folder.empty()) return paramErr;
    SetDocumentName(answer->name);
    gOutPath = answer->folder;
    if (gOutPath.back() != '/') gOutPath += '/';
    replyOut->file = gOutPath + gDocument.outName;
    // Whether the names are taken now, before the saver writes: only what the save itself created is
    // removed when it fails.
    replyOut->replacing = PathExists(replyOut->file);
    replyOut->replacingSideFile = PathExists(SideFilePath(replyOut->file));
    replyOut->valid = true;
    *fileOut = replyOut->file;
    return noErr;
}

OSErr CompleteSave(SaveReply* reply, const std::string& file, bool succeeded) {
    if (!reply || !reply->valid) return paramErr;
    if (!succeeded && !file.empty()) {
        std::error_code error;
        if (!reply->replacing) std::filesystem::remove(file, error);
        if (!reply->replacingSideFile) std::filesystem::remove(SideFilePath(file), error);
    }
    reply->valid = false;
    return noErr;
}
