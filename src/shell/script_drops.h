// Text dropped into one of the script's views (the prompter's text while editing, the edit window's).
#pragma once

#include "platform/drag.h"
#include "textengine/text_engine.h"

// Takes the drop into the text; when the text is the script's, the script takes the change as it does a
// paste: it is to be saved (and asked about before quitting), Undo brings back what was there, the other
// view and the bookmarks follow an insertion. Returns the text engine's answer.
OSErr DropIntoText(DragRef drag, WEReference text);
