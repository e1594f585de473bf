// Slot 0 of the round robin: a command that would replace the text, and quitting, run from the timer after
// the questions to save the text and the queue, never from inside the handler that asked for them.
#include "platform/events.h"
#include "resource_names.h"
#include "scroll/prompter_window.h"
#include "session/commands.h"
#include "session/handed_files.h"
#include "session/macro_state.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "shell/deferred_command_state.h"
#include "shell/desktop_events.h"
#include "shell/held_queue_scripts.h"
#include "shell/macro_save_question.h"
#include "shell/periodic_timer.h"
#include "shell/script_documents.h"

namespace {

// A question is a modal dialog whose loop goes on calling the timer; the flag keeps a call made from inside
// it from asking a second question over the first.
bool AskSaveQuestion(SInt16 dialogID) {
    gSaveQuestionUp = true;
    const bool goOn = DoSaveCancelDialog(dialogID);
    gSaveQuestionUp = false;
    (dialogID == kTextSaveQuestion ? gTextQuestionAnswered : gQueueQuestionAnswered) = goOn;
    return goOn;
}

bool SaveFellThrough() {
    return (gTextQuestionAnswered && gDocument.changed) || (gQueueQuestionAnswered && gQueueIsDirty);
}

void RunPendingCommand() {
    if (!gSaveInProgress) {
        if (!gAskedAboutText && gNeedToCheckText && gDocument.changed && !AskSaveQuestion(kTextSaveQuestion))
            gSavedMid = 0;
        gAskedAboutText = true;
        gNeedToCheckText = false;
        // The scripts a queue went past with changes are asked about before the queue goes.
        if (gSavedMid != 0 && !gSaveInProgress && gNeedToCheckQueue && !AskAboutHeldScripts()) gSavedMid = 0;
        if (gSavedMid != 0 && !gSaveInProgress) {
            if (!gAskedAboutQueue && gNeedToCheckQueue && gQueueIsDirty &&
                !AskSaveQuestion(kQueueSaveQuestion))
                gSavedMid = 0;
            gAskedAboutQueue = true;
            gNeedToCheckQueue = false;
        }
        if (gSavedMid != 0 && !gSaveInProgress && SaveFellThrough()) gSavedMid = 0;
        // A command called off after Don't Save was answered leaves the text as it is, changes and all.
        if (gSavedMid == 0) KeepLetGoTextUnsaved();
        if (gSavedMid != 0 && !gSaveInProgress) {
            const MenuCommand command = MakeMenuCommand(gSavedMid, gSavedMitem);
            gSavedMid = 0;
            gSavedMitem = 0;
            DoCommand(command);
        }
    }
    gForceCommandFromMacro = 0;
    gNeedOpenModalDialog = false;
    gGlobalSpecPtr = nullptr;
    gForceFileName[0] = 0;
    gIdflag = 0;
}

void RunPendingQuit() {
    if (gSaveInProgress) return;
    // The macro editor closes at the end: its unsaved text is asked about first.
    if (!gAskedAboutMacro && !ReadyToCloseMacroEditor()) gQuitting = false;
    gAskedAboutMacro = true;
    if (!gQuitting) return;
    if (!AskAboutHeldScripts()) gQuitting = false;
    if (!gQuitting) return;
    if (!gAskedAboutText && gDocument.changed && !AskSaveQuestion(kTextSaveQuestion)) gQuitting = false;
    gAskedAboutText = true;
    if (!gQuitting || gSaveInProgress) return;
    if (!gAskedAboutQueue && gQueueIsDirty && !AskSaveQuestion(kQueueSaveQuestion)) gQuitting = false;
    gAskedAboutQueue = true;
    if (gQuitting && !gSaveInProgress && SaveFellThrough()) gQuitting = false;
    if (!gQuitting) KeepLetGoTextUnsaved();
    if (gQuitting && !gSaveInProgress) QuitApplicationEventLoop();
}

// Once nothing waits for them, the questions are over: the next command or quit asks afresh, however soon it
// comes (and after a quit, a new start in the same process does too).
void ForgetAnswers() {
    gAskedAboutText = gAskedAboutQueue = gAskedAboutMacro = gTextQuestionAnswered = gQueueQuestionAnswered =
        false;
}

} // namespace

void RunDeferredCommand() {
    if (gSaveQuestionUp) return;
    if (gBookmarkPauseDue) {
        gBookmarkPauseDue = false;
        DoCommand(MakeMenuCommand(kScrollMenuID, kPauseToggleItem));
    }
    // A command that would take the script on the air off it waits for the show to stop: its questions
    // would come up over the show. A quit goes on.
    if (!gQuitting && ChoiceWaitsForShowEnd()) return;
    gAutoDialogAnswer = gSaveAutoDialogAnswer;
    if (gQuitting)
        RunPendingQuit();
    else if (gSavedMid != 0)
        RunPendingCommand();
    if ((!gQuitting && gSavedMid == 0) || IsApplicationEventLoopQuitPending()) ForgetAnswers();
    gSaveAutoDialogAnswer = 0;
    gAutoDialogAnswer = 0;
}
