// The script file's stamp as last read or written, and the question a save asks when the file changed since.
#include "shell/changed_on_disk.h"

#include "foundation/dialog_size.h"
#include "foundation/modal_run.h"
#include "platform/dialogs.h"
#include "platform/file_links.h"
#include "platform/file_replacement.h"
#include "platform/geometry.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/preset_answers.h"

#include <filesystem>

bool ChangedOnDisk(const KnownScriptFile& known, const std::string& path) {
    return !known.path.empty() && known.path == path && StampOfFile(path) != known.stamp;
}

void NoteScriptFileRead(const std::string& path, const FileStamp& stamp, const SaveTarget* target) {
    LetFolderGo(gKnownScriptFile.folder);
    gKnownScriptFile = KnownScriptFile{};
    gKnownScriptFile.path = path;
    gKnownScriptFile.stamp = stamp;
    gKnownScriptFile.leadsTo = FileNameLeadsTo(path);
    if (target && target->folder != 0) {
        gKnownScriptFile.folder = HoldFolderAgain(target->folder);
        gKnownScriptFile.name = target->name;
        return;
    }
    const std::filesystem::path leadsTo(gKnownScriptFile.leadsTo);
    gKnownScriptFile.folder = HoldFolder(leadsTo.parent_path().string());
    gKnownScriptFile.name = leadsTo.filename().string();
}

void ForgetScriptFile() {
    LetFolderGo(gKnownScriptFile.folder);
    gKnownScriptFile = {};
}

std::string SaveTarget::Path() const {
    if (folder != 0) return HeldFolderPath(folder) + "/" + name;
    return folderPath.empty() ? name : folderPath + "/" + name;
}

SaveTarget TargetOfSave(const std::string& path) {
    SaveTarget target;
    if (!gKnownScriptFile.path.empty() && gKnownScriptFile.path == path) {
        target.folder = HoldFolderAgain(gKnownScriptFile.folder);
        target.name = gKnownScriptFile.name;
    }
    const std::filesystem::path now(FileNameLeadsTo(path));
    if (target.folder == 0) {
        target.folderPath = now.parent_path().string();
        target.name = now.filename().string();
        target.folder = HoldFolder(target.folderPath);
    }
    if (target.folder != 0 &&
        (now.filename() != target.name || !FolderIsHeld(target.folder, now.parent_path().string()))) {
        // Said as the whole path it leads to now, every link on its way followed.
        std::error_code error;
        const std::filesystem::path whole = std::filesystem::weakly_canonical(now, error);
        target.elsewhere = error ? now.string() : whole.string();
    }
    return target;
}

ChangedFileAnswer AskBeforeWritingOverChange(const std::string& path, const SaveTarget& target,
                                             FileStamp* accepted) {
    if (!gKnownScriptFile.path.empty() && gKnownScriptFile.path == path) {
        if (target.elsewhere.empty() && StampOfName(target.Path()) == gKnownScriptFile.stamp) {
            *accepted = gKnownScriptFile.stamp;
            return ChangedFileAnswer::kWrite;
        }
        return AskAboutChange(path, target, accepted);
    }
    *accepted = StampOfName(target.Path());
    return ChangedFileAnswer::kWrite;
}

namespace {

std::string Quoted(const std::string& path) {
    return "“" + std::filesystem::path(path).filename().string() + "”";
}

// What the question says of a name that now leads elsewhere than the file the script was read from.
std::string SaidOfElsewhere(const SaveTarget& target) {
    std::error_code error;
    const bool fileThere = std::filesystem::exists(target.elsewhere, error);
    std::string said =
        fileThere ? "Another program made this name lead to another file, “" + target.elsewhere + "”."
                  : "Another program made this name lead to another place, “" + target.elsewhere +
                        "”, where no file is.";
    const std::string folder = WhereHeldFolderIsNow(target.folder);
    said += " Replace saves the script in the folder it was read from";
    if (!folder.empty()) said += ", as “" + folder + "/" + target.name + "”";
    said += fileThere ? ", and leaves that file as it is; Reload reads that file in."
                      : ", and writes nothing there.";
    return said;
}

// A long text (two whole paths) takes more lines than the question holds: it grows down to show all of it,
// its buttons below.
void FitQuestionText(DialogPtr dialog) {
    GrowDialogToItemText(dialog, kChangedOnDiskTextItem,
                         {kChangedOnDiskReplaceItem, kChangedOnDiskCancelItem, kChangedOnDiskReloadItem});
}

} // namespace

ChangedFileAnswer AskAboutChange(const std::string& path, const SaveTarget& target, FileStamp* accepted) {
    // The answer is given for the name in the target as it stands when asked (a link there as the link it
    // is): one changed again meanwhile is asked of again.
    *accepted = StampOfName(target.Path());
    const bool removed = !accepted->exists && target.elsewhere.empty();
    // Whether to write over the file as another program left it is the operator's to answer, never a
    // running macro's preset answer.
    const SInt16 question = removed ? kRemovedOnDiskQuestion : kChangedOnDiskQuestion;
    SInt16 item = PresetAnswerFor(question);
    if (item == 0) {
        ModalRun run(question);
        DialogPtr dialog = run.Dialog();
        if (!dialog) return ChangedFileAnswer::kCancel;
        SetDialogDefaultItem(dialog, kChangedOnDiskCancelItem);
        SetDialogCancelItem(dialog, kChangedOnDiskCancelItem);
        SetDialogItemTextUtf8(dialog, removed ? kRemovedOnDiskNameItem : kChangedOnDiskNameItem,
                              Quoted(path));
        if (!target.elsewhere.empty()) {
            SetDialogItemTextUtf8(dialog, kChangedOnDiskTextItem, SaidOfElsewhere(target));
            FitQuestionText(dialog);
        }
        run.Show();
        do
            item = run.Next();
        while (item != kChangedOnDiskReplaceItem && item != kChangedOnDiskCancelItem &&
               (removed || item != kChangedOnDiskReloadItem));
    }
    // Replace puts the script under the name in the target, whatever stands there now; the file a link there
    // leads to stays as it is.
    if (item == kChangedOnDiskReplaceItem) return ChangedFileAnswer::kWrite;
    if (item == kChangedOnDiskReloadItem) return ChangedFileAnswer::kReload;
    return ChangedFileAnswer::kCancel;
}
