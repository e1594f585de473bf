// The Edit menu and its text submenus acting on the script in whichever of its views has the focus, with
// the bookmarks and the edit window's soft returns kept in step and one level of undo.
#pragma once

#include "platform/types.h"
#include "resource_names.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/text_engine_types.h"

// The view of the script the edit commands act on: the prompter's text, or the edit window's when that
// window is in front; null while the script is not editable or another window has the keyboard.
WEReference FocusedTextView();
// The text of the field that holds the keys in the tool window with the keyboard (the functions window's
// search, an edit field of a window built from item lists); null when no such field has them.
WEReference KeysFieldText();
// The text the Edit menu's items act on: the macro editor's while it has the keyboard, else the field of
// the tool window with the keyboard, else the script's focused view.
WEReference EditedTextView();
// An Edit menu item (cut, copy, paste, clear, select all) on the macro editor's text, the script left
// alone; -1 for another item.
SInt32 MacroEditorEditCommand(SInt16 item);
// The same items on the field of the tool window with the keyboard, done as their keys do them there (clear
// as Delete over the selection); -1 for another item or when no field has the keys.
SInt32 KeysFieldEditCommand(SInt16 item);

// The text transforms (upper, lower and swapped case, joining lines, removing blank lines, plain characters
// only) on the script in both views, styles, bookmarks and soft returns kept.
SInt32 DoTextTransform(SInt16 item);
// Sorts the script as the sort dialog chooses, with one undo step; -1 without an editable script view.
SInt32 DoSortCommand();
