// The yes/no confirmations the program asks before an edit, by their dialog's ID.
#pragma once

#include "platform/types.h"

// The confirmation of that dialog ID: true for item 1, false for item 2 or when the dialog cannot be
// made. A running macro's preset answer is taken without asking, but for a question about the operator's
// own work (session/preset_answers.h), which waits for the operator. With `keepByDefault`, for a question
// whose item 1 loses something, item 2 is the default, so that Return keeps it; the keys the dialog's
// 'Cmd#' table names still choose their items.
bool DoEditCustomWarning(SInt16 dialogID, bool keepByDefault = false);
