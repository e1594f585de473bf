// The small dialogs that ask for one value of a window's text format (size, line spacing); the size
// dialog is asked for through session/prompter_calls.h.
#pragma once

#include "platform/dialogs.h"
#include "platform/windows.h"

// The common filter of these dialogs: Return and Enter choose item 1, command-period item 2.
bool GenericFilter(DialogPtr dialog, EventRecord* event, SInt16* itemHit);
// Besides the value field (kSizeValueItem, kSpacingValueItem), both dialogs have Apply and the arrows that
// step the value up and down.
enum : SInt16 { kTextFormatApplyItem = 5, kTextFormatUpItem = 6, kTextFormatDownItem = 7 };
// Asks for the line spacing (per cent) of the prompter or the edit window; Apply shows it at once. 0 when
// nothing was chosen; after Apply, Cancel returns the spacing the window had, for the caller to put back.
SInt16 DoSpacingDialog(WindowPtr window);
