// The questions asked before unsaved text, an unsaved queue or the macro editor's unsaved text is closed,
// replaced or quit, and before a settings set replaces changed settings: Save, Cancel or Don't Save, always
// the operator's answer, whatever answer a running macro has set.
#include "foundation/app_paths.h"
#include "foundation/dialog_filters.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/window_references.h"
#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/modal_placement.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/preference_sets.h"
#include "prefs/settings_changes.h"
#include "resource_names.h"
#include "session/macro_state.h"
#include "session/preset_answers.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/held_queue_scripts.h"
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

// The item of each question that says what it asks.
SInt16 QuestionTextItem(SInt16 dialogID) {
    return dialogID == kQueueSaveQuestion ? kQueueSaveQuestionTextItem : kSaveQuestionTextItem;
}

// A question a running macro or a document's link brought up says so first, on a line of its own above the
// question as the operator's own reads: the operator did not ask for it.
void SayWhoAsks(DialogPtr dialog, SInt16 dialogID) {
    Str255 text;
    GetDialogItemText(dialog, QuestionTextItem(dialogID), text);
    const std::string asked =
        gLinkCommandRunning ? "A link in the document asks this.\n" : "A running macro asks this.\n";
    SetPString(text, asked + std::string(PStringView(text)));
    SetDialogItemText(dialog, QuestionTextItem(dialogID), text);
}

// The operator's answer, in the dialog: these questions are about the operator's own work, which a running
// macro's preset answer never answers (session/preset_answers.h). 0 when the dialog cannot be made. `named`
// names what the settings question is about, or a script other than the one open (UTF-8).
SInt16 TakeAnswer(SInt16 dialogID, const std::string& named = {}) {
    const WindowReference saved = GetPortReference();
    DialogPtr dialog = GetNewDialog(dialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) return 0;
    SetWRefCon(GetDialogWindow(dialog), dialogID);
    GetDialogRefandSetPort(dialog);
    // The script's name as the desktop has it: a name in letters Mac Roman lacks still reads as itself.
    if (const std::string& script = named.empty() ? gDocument.outName : named;
        dialogID == kTextSaveQuestion && !script.empty())
        SetDialogItemTextUtf8(dialog, kSaveQuestionNameItem, script);
    if (dialogID == kSettingsSaveQuestion) SetDialogItemTextUtf8(dialog, kSaveQuestionNameItem, named);
    if (dialogID == kMacroSaveQuestion) {
        Str255 name;
        SetPString(name, MacroTextSaveName());
        SetDialogItemText(dialog, kSaveQuestionNameItem, name);
    }
    gIGotCancelled = false;
    // Brought up by a macro or a link, Return gives the answer that changes nothing.
    const bool forStranger = gMacroRunning != 0 || gLinkCommandRunning;
    if (forStranger) SayWhoAsks(dialog, dialogID);
    SetDialogDefaultItem(dialog, forStranger ? kSaveQuestionCancelItem : kSaveQuestionSaveItem);
    SetDialogCancelItem(dialog, kSaveQuestionCancelItem);
    ++gInModal;
    SInt16 item = PresetAnswerFor(dialogID);
    if (item == 0) {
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

// Saves the script: in its own file when it has one, else under a name the user chooses. True when the
// caller may go on: the text is saved, or its save dialog is up (gSaveInProgress holds the caller back until
// it ends); false when it was not saved.
bool SaveText() {
    if (!gDocument.outName.empty() && !gOutPath.empty()) {
        // A save that failed has said why; what it would have saved is still unsaved, so nothing may close.
        return DoSave(-kSaveScript) == noErr;
    }
    // The save dialog keeps gSaveInProgress raised for as long as it shows as a sheet; a dialog that has
    // already ended either saved the text or left it unsaved.
    DoSave(kSaveScript);
    CreateWindowName(false);
    return gSaveInProgress || !gDocument.changed;
}

// Saves the queue under a name the user chooses.
bool SaveQueue() {
    if (DoSaveQueue(1) == noErr) return true;
    DoErrorMessageText("The queue could not be saved, so it stays open.");
    return false;
}

// Saves the macro editor's text through the save dialog, finished before this returns. True once the text
// is saved; a save that failed has said why.
bool SaveMacroText() {
    const bool modal = gNeedOpenModalDialog;
    gNeedOpenModalDialog = true;
    DoSaveMacroSource(kSaveMacroSource);
    gNeedOpenModalDialog = modal;
    return !MacroEditorTextChanged();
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
    return AskSaveDontSaveCancel(kMacroSaveQuestion, {}, SaveMacroText);
}

bool ReadyToReplaceSettings(const std::string& setName) {
    if (!SettingsChangedByOperator()) return true;
    if (gSaveQuestionUp) return false;
    // A store that failed has said why; the changed settings stay.
    return AskSaveDontSaveCancel(kSettingsSaveQuestion, setName,
                                 [] { return SavePreferencesNow() == noErr; });
}

bool DoSaveCancelDialog(SInt16 dialogID) {
    switch (TakeAnswer(dialogID)) {
    case kSaveQuestionSaveItem:
        return dialogID == kTextSaveQuestion ? SaveText() : SaveQueue();
    case kSaveQuestionDontSaveItem:
        if (dialogID == kTextSaveQuestion) {
            gUnsavedTextLetGo = gUnsavedTextLetGo || gDocument.changed;
            ClearDocumentChanged();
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
    if (gUnsavedTextLetGo) MarkDocumentChanged();
    gUnsavedTextLetGo = false;
}

void ForgetLetGoText() {
    gUnsavedTextLetGo = false;
}

bool ShellSide::ReadyToReplaceText() {
    if (!gDocument.changed) return true;
    if (gSaveQuestionUp) return false;
    // The question is answered here and now: a save dialog it opens is finished before the text goes.
    const bool modal = gNeedOpenModalDialog;
    gNeedOpenModalDialog = true;
    gSaveQuestionUp = true;
    const bool goOn = DoSaveCancelDialog(kTextSaveQuestion);
    gSaveQuestionUp = false;
    gNeedOpenModalDialog = modal;
    return goOn && !gSaveInProgress && !gDocument.changed;
}

bool AskAboutHeldScripts() {
    if (gSaveQuestionUp) return gHeldQueueScripts.empty();
    while (!gHeldQueueScripts.empty()) {
        const HeldQueueScript& held = gHeldQueueScripts.front();
        gSaveQuestionUp = true;
        // Asked on the operator's screen of the show that held the script.
        SetOperatorScreenBounds(gHeldScriptsScreen);
        const SInt16 answer = TakeAnswer(kTextSaveQuestion, held.name);
        SetOperatorScreenBounds(Rect{});
        gSaveQuestionUp = false;
        if (answer == kSaveQuestionSaveItem && WriteHeldScript(held) != noErr) return false;
        if (answer != kSaveQuestionSaveItem && answer != kSaveQuestionDontSaveItem) {
            gIGotCancelled = true;
            return false;
        }
        gHeldQueueScripts.erase(gHeldQueueScripts.begin());
    }
    return true;
}

bool ReadyToReplaceQueue() {
    // The scripts the queue went past with changes go with it: each is asked about first.
    if (!AskAboutHeldScripts()) return false;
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
    if (!gDocument.fileName.empty()) {
        SetDocumentName(gDocument.fileName);
        if (gOutPath.empty()) gOutPath = FolderOfSlot(kUserScriptsSlot);
        const OSErr status = DoSave(-kSaveScript);
        // The user said no to the save itself: no dialog comes up in its place.
        if (status == noErr || status == kSaveCancelled) return status;
    }
    return DoSave(kSaveScript);
}
