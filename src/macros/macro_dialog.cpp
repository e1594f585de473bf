// The macro language's modal message dialog: a message with OK, optionally Cancel and a field for typed
// text, which can close itself after a time-out with the running macro's answer; and the same dialog as a
// question before an act, which only a click agrees to.
#include "macros/macro_dialog.h"

#include "foundation/dialog_filters.h"
#include "foundation/event_state.h"
#include "foundation/window_references.h"
#include "macros/macro_records.h"
#include "macros/macro_runtime.h"
#include "macros/macro_texts.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "resource_names.h"

#include <string>

namespace {

constexpr SInt16 kOKAnswer = 1;
constexpr SInt16 kCancelAnswer = 2;
constexpr UInt32 kTicksPerSecond = 60;

// Escape (or Ctrl+.) and Ctrl+Backspace end the dialog whatever buttons it shows, and stop the macro that
// opened it: a macro that shows a dialog in a loop is stopped by the keys that stop macros elsewhere.
bool IsStopKey(const EventRecord* event) {
    if (event->what != keyDown && event->what != autoKey) return false;
    const UInt8 ch = UInt8(event->message & charCodeMask);
    const bool command = (event->modifiers & cmdKey) != 0;
    return (ch == kEscapeCharCode && !command) || (command && (ch == '.' || ch == kBackspaceCharCode));
}

// Once the time-out has passed the dialog answers by itself; until then the usual keys decide.
bool MacroDialogFilter(DialogPtr dialog, EventRecord* event, SInt16* itemHit) {
    if (IsStopKey(event)) {
        gMacroDialogStopKeyPressed = true;
        *itemHit = kMacroDialogCancelItem;
        return true;
    }
    if (gFinishMacroDialogTime != 0 && TickCount() > gFinishMacroDialogTime) {
        *itemHit = gAnswerMacroDialog;
        return true;
    }
    return StandardFilter(dialog, event, itemHit);
}

// A question before an act: Return and Enter answer Cancel, as Escape does, so a key pressed for
// something else cannot agree to it.
bool MacroQuestionFilter(DialogPtr dialog, EventRecord* event, SInt16* itemHit) {
    if (event->what == keyDown || event->what == autoKey) {
        const UInt8 ch = UInt8(event->message & charCodeMask);
        if (ch == kReturnCharCode || ch == kEnterCharCode) {
            *itemHit = kMacroDialogCancelItem;
            return true;
        }
    }
    return MacroDialogFilter(dialog, event, itemHit);
}

SInt16 RunMacroDialog(SInt16 kind, ConstStr255Param message, StringPtr text, SInt32 timeoutSeconds,
                      MacroStruct* macro, bool question, const std::string* utf8Message = nullptr) {
    const WindowReference saved = GetPortReference();
    InitCursor();
    DialogPtr dialog = GetNewDialog(kMacroDialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SetPortByReference(saved);
        return kCancelAnswer;
    }
    SetWRefCon(GetDialogWindow(dialog), kMacroDialogID);
    GetDialogRefandSetPort(dialog);
    SetDialogDefaultItem(dialog, question ? kMacroDialogCancelItem : kMacroDialogOKItem);
    SetDialogCancelItem(dialog, kMacroDialogCancelItem);

    const bool withCancel = kind == 1 || kind == 3;
    const bool withText = kind == 2 || kind == 3;
    if (!withCancel) HideDialogItem(dialog, kMacroDialogCancelItem);
    if (withText) {
        static const UInt8 kNoText[1] = {0};
        SetDialogItemText(dialog, kMacroDialogTextItem, text ? text : kNoText);
        SelectDialogItemText(dialog, kMacroDialogTextItem, 0, 255);
    } else {
        HideDialogItem(dialog, kMacroDialogTextItem);
    }
    if (utf8Message)
        SetDialogItemTextUtf8(dialog, kMacroDialogMessageItem, *utf8Message);
    else if (message)
        SetDialogItemText(dialog, kMacroDialogMessageItem, message);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    DrawDialog(dialog);

    if (timeoutSeconds > 0) {
        gFinishMacroDialogTime = TickCount() + UInt32(timeoutSeconds) * kTicksPerSecond;
        const SInt32 answer = macro ? macro->dialogAnswer : 0;
        // The loop ends on OK or Cancel only: any other answer would leave the dialog up for good, so it
        // is taken as OK.
        gAnswerMacroDialog = answer == kCancelAnswer ? kCancelAnswer : kOKAnswer;
    } else {
        gFinishMacroDialogTime = 0;
    }

    ++gInModal;
    gMacroDialogStopKeyPressed = false;
    SInt16 item = 0;
    while (item != kMacroDialogOKItem && item != kMacroDialogCancelItem)
        ModalDialog(question ? MacroQuestionFilter : MacroDialogFilter, &item);
    const SInt16 result = item == kMacroDialogOKItem ? kOKAnswer : kCancelAnswer;
    if (result == kOKAnswer && text && withText) GetDialogItemText(dialog, kMacroDialogTextItem, text);
    --gInModal;
    gFinishMacroDialogTime = 0;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    return result;
}

} // namespace

SInt16 DoMacroDialog(SInt16 kind, ConstStr255Param message, StringPtr text, SInt32 timeoutSeconds,
                     MacroStruct* macro) {
    const SInt16 answer = RunMacroDialog(kind, message, text, timeoutSeconds, macro, false);
    // The dialog's loop may have ended the macro already; only one still running is stopped here.
    if (gMacroDialogStopKeyPressed && macro && MacroStillRuns(macro)) FinishMacro(macro);
    return answer;
}

bool MacroDialogStopped() {
    return gMacroDialogStopKeyPressed;
}

bool AskBeforeActing(ConstStr255Param message, MacroStruct* macro) {
    // The macro's preset answer is not passed on: the question is the operator's alone.
    const bool agreed = RunMacroDialog(1, message, nullptr, 0, nullptr, true) == kOKAnswer;
    if (gMacroDialogStopKeyPressed && macro && MacroStillRuns(macro)) FinishMacro(macro);
    return agreed;
}

bool AskBeforeActingUtf8(const std::string& message, MacroStruct* macro) {
    const bool agreed = RunMacroDialog(1, nullptr, nullptr, 0, nullptr, true, &message) == kOKAnswer;
    if (gMacroDialogStopKeyPressed && macro && MacroStillRuns(macro)) FinishMacro(macro);
    return agreed;
}
