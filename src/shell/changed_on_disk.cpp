// The script file's stamp as last read or written, and the question a save asks when the file changed since.
#include "shell/changed_on_disk.h"

#include "foundation/error_dialog.h"
#include "foundation/modal_run.h"
#include "platform/dialogs.h"
#include "platform/file_links.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/preset_answers.h"

#include <filesystem>

bool ChangedOnDisk(const KnownScriptFile& known, const std::string& path) {
    return !known.path.empty() && known.path == path && StampOfFile(path) != known.stamp;
}

void NoteScriptFileRead(const std::string& path, const FileStamp& stamp) {
    gKnownScriptFile = {path, stamp, FileNameLeadsTo(path)};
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

namespace {

// The file the script's name leads to now when another program made the name a symbolic link to a file
// other than the one it led to when the script was read or last written there; empty otherwise.
std::string NowLeadsElsewhere(const std::string& path) {
    if (gKnownScriptFile.path != path || gKnownScriptFile.leadsTo.empty()) return {};
    const std::string leadsTo = FileNameLeadsTo(path);
    return leadsTo != gKnownScriptFile.leadsTo ? leadsTo : std::string();
}

std::string Quoted(const std::string& path) {
    return "“" + std::filesystem::path(path).filename().string() + "”";
}

} // namespace

ChangedFileAnswer AskAboutChange(const std::string& path, FileStamp* accepted) {
    // The answer is given for the file as it stands when asked: one changed again meanwhile is asked of
    // again.
    *accepted = StampOfFile(path);
    const std::string elsewhere = NowLeadsElsewhere(path);
    const bool removed = !accepted->exists && elsewhere.empty();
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
        if (!elsewhere.empty())
            SetDialogItemTextUtf8(dialog, kChangedOnDiskTextItem,
                                  "Another program made this name lead to another file, " +
                                      Quoted(elsewhere) +
                                      ". Replace puts the script under this name in place of the link and "
                                      "leaves that file as it is; Reload reads that file in.");
        run.Show();
        do
            item = run.Next();
        while (item != kChangedOnDiskReplaceItem && item != kChangedOnDiskCancelItem &&
               (removed || item != kChangedOnDiskReloadItem));
    }
    if (item == kChangedOnDiskReplaceItem) {
        // The script goes where its name is: the link is taken away, and the file it led to stays as it is.
        if (!elsewhere.empty()) {
            if (RemoveSymbolicLink(path) != noErr && FileNameLeadsTo(path) != path) {
                DoErrorMessageText("The link " + Utf8ToMacRoman(Quoted(path)) +
                                   " could not be taken away, so the script was not saved; the file it leads "
                                   "to is as it was.");
                return ChangedFileAnswer::kCancel;
            }
            *accepted = StampOfFile(path);
        }
        return ChangedFileAnswer::kWrite;
    }
    if (item == kChangedOnDiskReloadItem) return ChangedFileAnswer::kReload;
    return ChangedFileAnswer::kCancel;
}
