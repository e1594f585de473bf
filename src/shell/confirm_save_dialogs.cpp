// The question whether to save changes before a document closes or the program quits: Save, Don't
// Save or Cancel. The document is the operator's, so the operator answers, whatever answer a running macro
// has set.
#include "foundation/file_dialogs.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"

#include <memory>

namespace {

// Clears the shared reference only when it names this dialog, so ending one dialog leaves
// another's reference in place.
void ConfirmDialogTerminated(FileDialogRef dialog) {
    if (dialog == gOpenFileDialog) gOpenFileDialog = nullptr;
    DisposeFileDialog(dialog);
}

} // namespace

// Returns the status of running the dialog, not the answer. The answer goes through the callback,
// and also through userActionOut if the dialog has closed by the time this returns.
OSStatus UniversalConfirmSaveDialog(WindowPtr parent, ConstStr255Param documentName, bool quitting,
                                    SInt16 saveKind, FileDialogRef* dialogOut, SInt16* userActionOut) {
    if (dialogOut) *dialogOut = nullptr;
    if (userActionOut) *userActionOut = kFileDialogNoAction;
    FileDialogOptions options;
    options.kind = FileDialogKind::ConfirmSave;
    options.title = kDialogClientName;
    options.message = documentName ? MacRomanToUtf8(PStringView(documentName)) : std::string();
    options.quitting = quitting;
    options.parent = parent;
    // With no parent window to attach to, the question blocks the whole application.
    options.applicationModal = !parent;
    // Shared with the callback, which can still run after this function has returned while the
    // dialog is showing.
    auto chosen = std::make_shared<SInt16>(kFileDialogNoAction);
    FileDialogCallbacks callbacks;
    callbacks.userAction = [saveKind, chosen](FileDialogRef dialog, const FileDialogAnswer& answer) {
        *chosen = answer.action;
        // A nonzero saveKind passes every answer to HandleNavUserAction; with 0 only Cancel leaves
        // a trace, in gIGotCancelled.
        if (saveKind)
            HandleNavUserAction(dialog, answer.action, saveKind);
        else if (answer.action == kFileDialogCancel)
            gIGotCancelled = true;
    };
    callbacks.terminated = ConfirmDialogTerminated;
    FileDialogRef dialog = CreateFileDialog(options, std::move(callbacks));
    const OSStatus status = RunFileDialog(dialog);
    if (status != noErr) {
        DisposeFileDialog(dialog);
        return status;
    }
    // Still showing means no answer yet: the caller gets the dialog, and userActionOut stays
    // kFileDialogNoAction.
    if (IsFileDialogShowing(dialog)) {
        if (dialogOut) *dialogOut = dialog;
    } else if (userActionOut) {
        *userActionOut = *chosen;
    }
    return noErr;
}

OSStatus ConfirmSaveDialog(WindowPtr parent, ConstStr255Param documentName, bool quitting, SInt16 saveKind,
                           FileDialogRef* dialogOut) {
    return UniversalConfirmSaveDialog(parent, documentName, quitting, saveKind, dialogOut, nullptr);
}

OSStatus ModalConfirmSaveDialog(ConstStr255Param documentName, bool quitting) {
    // A saveKind of 0 and null outputs leave gIGotCancelled as the caller's only sign of the
    // answer.
    return UniversalConfirmSaveDialog(nullptr, documentName, quitting, 0, nullptr, nullptr);
}
