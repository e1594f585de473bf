// The script file's stamp as last read or written, and the question a save asks when the file changed since.
#include "shell/changed_on_disk.h"

#include "foundation/modal_run.h"
#include "platform/dialogs.h"
#include "resource_names.h"
#include "session/macro_state.h"

#include <filesystem>

bool ChangedOnDisk(const KnownScriptFile& known, const std::string& path) {
    return !known.path.empty() && known.path == path && StampOfFile(path) != known.stamp;
}

void NoteScriptFileRead(const std::string& path, const FileStamp& stamp) {
    gKnownScriptFile = {path, stamp};
}

void ForgetScriptFile() {
    gKnownScriptFile = {};
}

ChangedFileAnswer AskBeforeWritingOverChange(const std::string& path, FileStamp* accepted) {
    if (!gKnownScriptFile.path.empty() && gKnownScriptFile.path == path) {
        if (!ChangedOnDisk(gKnownScriptFile, path)) {
            *accepted = gKnownScriptFile.stamp;
            return ChangedFileAnswer::kWrite;
        }
        return AskAboutChange(path, accepted);
    }
    *accepted = StampOfFile(path);
    return ChangedFileAnswer::kWrite;
}

ChangedFileAnswer AskAboutChange(const std::string& path, FileStamp* accepted) {
    // The answer is given for the file as it stands when asked: one changed again meanwhile is asked of
    // again.
    *accepted = StampOfFile(path);
    const bool removed = !accepted->exists;
    SInt16 item = gAutoDialogAnswer;
    if (item == 0) {
        ModalRun run(removed ? kRemovedOnDiskQuestion : kChangedOnDiskQuestion);
        DialogPtr dialog = run.Dialog();
        if (!dialog) return ChangedFileAnswer::kCancel;
        SetDialogDefaultItem(dialog, kChangedOnDiskCancelItem);
        SetDialogCancelItem(dialog, kChangedOnDiskCancelItem);
        SetDialogItemTextUtf8(dialog, removed ? kRemovedOnDiskNameItem : kChangedOnDiskNameItem,
                              "“" + std::filesystem::path(path).filename().string() + "”");
        run.Show();
        do
            item = run.Next();
        while (item != kChangedOnDiskReplaceItem && item != kChangedOnDiskCancelItem &&
               (removed || item != kChangedOnDiskReloadItem));
    }
    if (item == kChangedOnDiskReplaceItem) return ChangedFileAnswer::kWrite;
    if (item == kChangedOnDiskReloadItem) return ChangedFileAnswer::kReload;
    return ChangedFileAnswer::kCancel;
}
