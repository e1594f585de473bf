// The media folders dialog and the answers of the folder dialogs it opens.
#include "foundation/media_folders_dialog.h"
#include "foundation/dialog_filters.h"

#include "foundation/dialog_items.h"
#include "foundation/event_state.h"
#include "foundation/file_dialogs.h"
#include "foundation/folder_files.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/folders.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"

namespace {

// Runs the dialog in which the user picks the music, picture and movie folders. The dialog's own
// path lines hold the working state: GetNewPathsDialog fills them from the caller's strings and
// copies them back only on OK. A choose button calls GetFileName with its line's purpose, and the
// folder comes in through CompleteGettingFolder, which finds the dialog by gMediaFoldersDialog and
// the line by gIdflag. That answer is therefore accepted only while the dialog is up.
struct FolderLine {
    SInt16 pathItem;
    SInt16 chooseItem;
    SInt16 purpose;
    SInt16 prompt; // item of the program texts
};
// The order music, pictures, movies must match the paths array in GetNewPathsDialog, because one
// index is used for both.
constexpr FolderLine kLines[] = {
    {kMusicFolderPathItem, kMusicFolderChooseItem, kChooseMusicFolder, kMusicFolderPrompt},
    {kPictureFolderPathItem, kPictureFolderChooseItem, kChoosePictureFolder, kPictureFolderPrompt},
    {kMovieFolderPathItem, kMovieFolderChooseItem, kChooseMovieFolder, kMovieFolderPrompt},
};

void ShowPath(DialogPtr dialog, SInt16 item, const std::string& path) {
    Str255 text;
    SetPString(text, Utf8ToMacRoman(path));
    SetDialogItemText(dialog, item, text);
}

std::string ShownPath(DialogPtr dialog, SInt16 item) {
    Str255 text;
    GetDialogItemText(dialog, item, text);
    return MacRomanToUtf8(PStringView(text));
}

} // namespace

bool GetNewPathsDialog(std::string& music, std::string& pictures, std::string& movies) {
    const WindowReference saved = GetPortReference();
    InitCursor();
    DialogPtr dialog = GetNewDialog(kMediaFoldersDialogID, nullptr, kFirstWindowOfClass);
    // Leaving here is possible because gInModal and gMediaFoldersDialog have not been touched yet.
    if (!dialog) return false;
    SetWRefCon(GetDialogWindow(dialog), kMediaFoldersDialogID);
    GetDialogRefandSetPort(dialog);
    std::string* paths[] = {&music, &pictures, &movies};
    for (size_t i = 0; i < 3; ++i)
        ShowPath(dialog, kLines[i].pathItem, *paths[i]);
    SetDialogDefaultItem(dialog, kMediaFoldersOKItem);
    SetDialogCancelItem(dialog, kMediaFoldersCancelItem);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    DrawDialog(dialog);
    // Set before the loop starts, since CompleteGettingFolder refuses every answer while this is
    // null.
    gMediaFoldersDialog = dialog;
    ++gInModal;

    bool accepted = false;
    for (SInt16 item = 0; item != kMediaFoldersOKItem && item != kMediaFoldersCancelItem;) {
        MovableDialog(nullptr, &item);
        for (const FolderLine& line : kLines) {
            if (item != line.chooseItem) continue;
            Str255 prompt;
            GetOrvalisString(kProgramTexts, line.prompt, prompt);
            const Str255 noDefaultName = {0};
            GetFileName(prompt, noDefaultName, FourCC("Dir "), line.purpose);
        }
        if (item == kMediaFoldersOKItem) {
            // The lines are read back as text, so a path comes home through Mac Roman, with the
            // closing slash CompleteGettingFolder gave it.
            for (size_t i = 0; i < 3; ++i)
                *paths[i] = ShownPath(dialog, kLines[i].pathItem);
            accepted = true;
        }
    }

    --gInModal;
    // Cleared before the dialog is disposed of, so that a late answer gets paramErr instead of
    // reaching a dead dialog.
    gMediaFoldersDialog = nullptr;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    return accepted;
}

OSErr CompleteGettingFolder(const std::string& chosen) {
    if (!gMediaFoldersDialog) return paramErr;
    for (const FolderLine& line : kLines) {
        if (gIdflag != line.purpose) continue;
        if (!FolderExists(chosen)) return fnfErr;
        std::string path = chosen;
        // The slash is added before the length test, so it counts: a path of 255 Mac Roman bytes
        // without one becomes 256 and is refused.
        if (path.back() != '/') path += '/';
        // The line holds Mac Roman text of at most 255 bytes: a path it would mangle is not shown.
        if (!FitsPString(path)) return bdNamErr;
        ShowPath(gMediaFoldersDialog, line.pathItem, path);
        DrawDialog(gMediaFoldersDialog);
        return noErr;
    }
    return paramErr;
}
