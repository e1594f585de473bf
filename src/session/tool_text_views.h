// The text views of the tool windows that the prompter, the shell and the other features read: the help
// window's and the macro editor's, with the copy of the macro editor's text and the word data counted from
// it. The windows that own them write them.
#pragma once

#include "platform/types.h"
#include "textengine/text_engine_types.h"

// The help window's text; null while the window is closed.
extern WEReference HelpWEHandle;
// The macro editor's text; null while the editor is closed.
extern WEReference MacroEditWEHandle;
// A copy of the macro editor's text and the word data counted from it (null and 0 while there is none).
extern Handle myMacroEditorText;
extern Handle gMacroEditWordLineArray;
extern SInt32 gTotalMacroEditWords;
