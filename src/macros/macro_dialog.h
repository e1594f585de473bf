// The macro language's modal message dialog.
#pragma once

#include "platform/types.h"

#include <string>

struct MacroStruct;

// While the dialog is up with a time-out: the tick it closes itself at (0: no time-out) and the item it
// then answers (1 OK, 2 Cancel).
extern UInt32 gFinishMacroDialogTime;
extern SInt16 gAnswerMacroDialog;

// Shows the message (kinds 0-3: 0 OK only, 1 OK and Cancel, 2 OK and a field for typed text, 3 both
// buttons and the field; the field starts from `text`). OK copies the field back into `text` when one is
// given and returns 1; Cancel returns 2, as does a dialog that could not be made. With a time-out the
// dialog closes itself after that many seconds with the macro's dialog answer (OK when it has none).
// Escape (or Ctrl+.) and Ctrl+Backspace answer Cancel whatever the kind, and stop the macro (when one is
// given) that opened the dialog.
SInt16 DoMacroDialog(SInt16 kind, ConstStr255Param message, StringPtr text, SInt32 timeoutSeconds,
                     MacroStruct* macro);
// Whether the last macro dialog was ended by a key that stops macros.
bool MacroDialogStopped();

// A question before an act that opens an address, a file or a program, or deletes something: OK and
// Cancel, with Cancel the default, so that Return, Enter and Escape all refuse and only a click on OK
// agrees. No time-out and no preset answer: the question is the operator's alone. Escape (or Ctrl+.) and
// Ctrl+Backspace also stop the macro that asks, when one is given, as at the macro's own dialogs.
bool AskBeforeActing(ConstStr255Param message, MacroStruct* macro = nullptr);
// The same with a message in UTF-8, shown in full with the characters Mac Roman lacks (a file's name in its
// own letters).
bool AskBeforeActingUtf8(const std::string& message, MacroStruct* macro = nullptr);

// Set when the operator ended the message dialog with a key that stops macros.
extern bool gMacroDialogStopKeyPressed;
