// The questions asked before unsaved text, an unsaved queue or the macro editor's unsaved text is closed,
// replaced or quit, and before a settings set replaces changed settings: Save, Cancel or Don't Save, taken
// from a running macro without being shown when it has set the answer.
#include "foundation/app_paths.h"
#include "foundation/dialog_filters.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "media/queue_records.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/preference_sets.h"
#include "prefs/settings_changes.h"
#include "resource_names.h"
#include "session/macro_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/macro_save_question.h"
#include "shell/periodic_timer.h"
#include "shell/queue_save_question.h"
#include "shell/script_documents.h"
#include "shell/settings_save_question.h"

#include "session/script_queue_state.h"
#include "shell/shell_side.h"

#include <functional>

namespace {

std::string FolderOfSlot(AppPathSlot slot) {
    std::string folder = GetAppPathFolder(slot);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The file name the macro editor's text is saved under: the one it was opened or saved as, else the one
// its name line gives; empty when it has neither (Mac Roman).
std::string MacroTextName() {
    if (!gMacroTextName.empty()) return gMacroTextName;
    GetNewMacroEditorText();
    if (!myMacroEditorText) return {};
    return MacroTextNameFromSource(
        std::string_view(*myMacroEditorText, size_t(GetHandleSize(myMacroEditorText))));
}

// The answer: the macro's when it set one, else the user's in the dialog. 0 when the dialog cannot be made.
// `named` names what the settings question is about (UTF-8).
SInt16 TakeAnswer(SInt16 dialogID, const std::string& named = {}) {
    const WindowReference saved = GetPortReference();
    DialogPtr dialog = GetNewDialog(dialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) return 0;
    SetWRefCon(GetDialogWindow(dialog), dialogID);
    GetDialogRefandSetPort(dialog);
    // The script's name as the desktop has it: a name in letters Mac Roman lacks still reads as itself.
    if (dialogID == kTextSaveQuestion && !gOutName.empty())
        SetDialogItemTextUtf8(dialog, kSaveQuestionNameItem, gOutName);
    if (dialogID == kSettingsSaveQuestion) SetDialogItemTextUtf8(dialog, kSaveQuestionNameItem, named);
    if (dialogID == kMacroSaveQuestion) {
        Str255 name;
        SetPString(name, MacroTextName());
        SetDialogItemText(dialog, kSaveQuestionNameItem, name);
    }
    gIGotCancelled = false;
    SetDialogDefaultItem(dialog, kSaveQuestionSaveItem);
    SetDialogCancelItem(dialog, kSaveQuestionCancelItem);
    ++gInModal;
    SInt16 item = 0;
    if (gAutoDialogAnswer) {
        item = gAutoDialogAnswer;
    } else {
        ShowWindow(GetDialogWindow(dialog));
        SelectWindow(GetDialogWindow(dialog));
        while (item != kSaveQuestionSaveItem && item != kSaveQuestionCancelItem &&
               item != kSaveQuestionDontSaveItem)
            MovableDialog(nullptr, &item);
    }
    --gInModal;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    return item;
}

// Saves the script: in its own file when it has one, else under a name the user chooses, or, when a macro
// answered, under the untitled name in the folder of scripts saved without a dialog. True when the caller
// may go on: the text is saved, or its save dialog is up (gSaveInProgress holds the caller back until it
// ends); false when it was not saved.
bool SaveText(bool automatic) {
    const bool hasFile = !gOutName.empty() && !gOutPath.empty();
    if (hasFile || automatic) {
        if (!hasFile) {
            if (gOutName.empty()) {
                Str255 untitled;
                GetOrvalisString(kProgramTexts, kUntitledNameItem, untitled);
                gOutName = MacRomanToUtf8(PStringView(untitled)) + ".text";
            }
            gOutPath = FolderOfSlot(kUserScriptsSlot);
            gIdflag = kSaveScript;
        }
        // A save that failed has said why; what it would have saved is still unsaved, so nothing may close.
        return DoSave(-kSaveScript) == noErr;
    }
    // The save dialog keeps gSaveInProgress raised for as long as it shows as a sheet; a dialog that has
    // already ended either saved the text or left it unsaved.
    DoSave(kSaveScript);
    CreateWindowName(false);
    return gSaveInProgress || !gDontQuitWithoutSaving;
}

// Saves the queue: under a name the user chooses, or, when a macro answered, to the queue's own file (or
// the folder of scripts saved without a dialog when it has none yet). gOutName and gOutPath name the open
// script then, so they are lent to the queue's save only and given back: the script is never overwritten.
bool SaveQueue(bool automatic) {
    OSErr err = noErr;
    if (automatic) {
        const std::string scriptName = gOutName, scriptFolder = gOutPath;
        gOutName = GetQueueFileName(gQueue);
        gOutPath = GetQueueFolder(gQueue);
        if (gOutPath.empty()) gOutPath = FolderOfSlot(kUserScriptsSlot);
        err = DoSaveQueue(-1);
        gOutName = scriptName;
        gOutPath = scriptFolder;
    } else {
        err = DoSaveQueue(1);
    }
    if (err == noErr) return true;
    DoErrorMessageText("The queue could not be saved, so it stays open.");
    return false;
}

// Saves the macro editor's text: through the save dialog, finished before this returns, or, when a macro
// answered, as a file of its name in the macros folder. gOutName and gOutPath name the script, so they are
// lent to this save only. True once the text is saved; a save that failed has said why.
bool SaveMacroText(bool automatic) {
    if (!automatic) {
        const bool modal = gNeedOpenModalDialog;
        gNeedOpenModalDialog = true;
        DoSaveMacroSource(kSaveMacroSource);
        gNeedOpenModalDialog = modal;
        return !MacroEditorTextChanged();
    }
    std::string name = MacroTextName();
    if (name.empty()) {
        Str255 untitled;
        GetOrvalisString(kProgramTexts, kUntitledNameItem, untitled);
        name = std::string(PStringView(untitled)) + ".text";
    }
    const std::string scriptName = gOutName, scriptFolder = gOutPath;
    gOutName = MacRomanToUtf8(name);
    gOutPath = FolderOfSlot(kMacroFolderSlot);
    const OSErr err = DoSaveMacroSource(-kSaveMacroSource);
    gOutName = scriptName;
    gOutPath = scriptFolder;
    return err == noErr;
}

// Asks a Save / Don't Save / Cancel question about a document other than the script: true to go on (saved
// by `save`, or not to be saved), false when cancelled or the save failed.
bool AskSaveDontSaveCancel(SInt16 dialogID, const std::string& named, const std::function<bool()>& save) {
    gSaveQuestionUp = true;
    bool goOn = false;
    switch (TakeAnswer(dialogID, named)) {
    case kSaveQuestionSaveItem:
        goOn = save();
        break;
    case kSaveQuestionDontSaveItem:
        goOn = true;
        break;
    case kSaveQuestionCancelItem:
        gIGotCancelled = true;
        break;
    default:
        break;
    }
    gSaveQuestionUp = false;
    return goOn;
}

} // namespace

bool ReadyToCloseMacroEditor() {
    if (!MacroEditorTextChanged()) return true;
    if (gSaveQuestionUp) return false;
    const bool automatic = gAutoDialogAnswer != 0;
    return AskSaveDontSaveCancel(kMacroSaveQuestion, {}, [automatic] { return SaveMacroText(automatic); });
}

bool ReadyToReplaceSettings(const std::string& setName) {
    if (!SettingsChangedByOperator()) return true;
    if (gSaveQuestionUp) return false;
    // A store that failed has said why; the changed settings stay.
    return AskSaveDontSaveCancel(kSettingsSaveQuestion, setName,
                                 [] { return SavePreferencesNow() == noErr; });
}

bool DoSaveCancelDialog(SInt16 dialogID) {
    const bool automatic = gAutoDialogAnswer != 0;
    switch (TakeAnswer(dialogID)) {
    case kSaveQuestionSaveItem:
        return dialogID == kTextSaveQuestion ? SaveText(automatic) : SaveQueue(automatic);
    case kSaveQuestionDontSaveItem:
        if (dialogID == kTextSaveQuestion) {
            gUnsavedTextLetGo = gUnsavedTextLetGo || gDontQuitWithoutSaving;
            gDontQuitWithoutSaving = false;
        } else
            gQueueIsDirty = false;
        return true;
    case kSaveQuestionCancelItem:
        gIGotCancelled = true;
        return false;
    default:
        return false;
    }
}

void KeepLetGoTextUnsaved() {
    if (gUnsavedTextLetGo) gDontQuitWithoutSaving = true;
    gUnsavedTextLetGo = false;
}

void ForgetLetGoText() {
    gUnsavedTextLetGo = false;
}

bool ShellSide::ReadyToReplaceText() {
    if (!gDontQuitWithoutSaving) return true;
    if (gSaveQuestionUp) return false;
    // The question is answered here and now: a save dialog it opens is finished before the text goes.
    const bool modal = gNeedOpenModalDialog;
    gNeedOpenModalDialog = true;
    gSaveQuestionUp = true;
    const bool goOn = DoSaveCancelDialog(kTextSaveQuestion);
    gSaveQuestionUp = false;
    gNeedOpenModalDialog = modal;
    return goOn && !gSaveInProgress && !gDontQuitWithoutSaving;
}

bool ReadyToReplaceQueue() {
    if (!gQueueIsDirty) return true;
    if (gSaveQuestionUp) return false;
    // Asked and answered here and now, as the text's question is: a cancel keeps the queue and the text.
    const bool modal = gNeedOpenModalDialog;
    gNeedOpenModalDialog = true;
    gSaveQuestionUp = true;
    const bool goOn = DoSaveCancelDialog(kQueueSaveQuestion);
    gSaveQuestionUp = false;
    gNeedOpenModalDialog = modal;
    return goOn && !gQueueIsDirty;
}

OSErr DoSaveInstant() {
    // A script with a name is written at once: to its own file, or, when it has no folder yet, to the
    // folder of scripts saved without a dialog. A script without a name, or one whose write failed (which
    // has said why), goes to the save dialog so that nothing is left unsaved silently.
    if (!gFileName.empty()) {
        gOutName = gFileName;
        if (gOutPath.empty()) gOutPath = FolderOfSlot(kUserScriptsSlot);
        const OSErr status = DoSave(-kSaveScript);
        // The user said no to the save itself: no dialog comes up in its place.
        if (status == noErr || status == kSaveCancelled) return status;
    }
    return DoSave(kSaveScript);
}
