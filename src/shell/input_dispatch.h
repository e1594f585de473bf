// The keyboard and mouse dispatchers: a key or a click goes to the window it concerns.
#pragma once

#include "platform/events.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/text_engine_types.h"

// A key pressed (or repeating); noErr when it was used.
OSStatus DoKeyDown(const PlatformEvent& event);
// A click in a window's content.
void DoMouseDown(const PlatformEvent& event);
// The mouse moved with a button held: a design drag on the prompter follows it. True when one did.
bool DoMouseDragged(const PlatformEvent& event);

// Which text an arrow key with shift last moved a selection in (1 prompter, 2 edit window, 8 macro editor;
// 0 none): the timer speaks that selection once shift is let go.
extern SInt16 gArrowKeysDuringShift;
// Characters typed one after another into one view of the script, each where the one before left the caret,
// are one edit: Undo takes the run back whole. The view, where its caret stands after the last character,
// and the count of undo stores then (so that any other edit in between ends the run).
struct TypingRun {
    WEReference view = nullptr;
    SInt32 caret = -1;
    UInt32 stores = 0;
};
extern TypingRun gTypingRun;
// A key for the macro editor while it has the keyboard: typing and the caret's moves in its text, and the
// command keys of select all, copy, cut and paste on its text.
void MacroEditorKey(const PlatformEvent& event);
// Home, End, Page Up and Page Down in a window's view: a text scrolls (with option the caret goes to its
// start, end or middle), a list scrolls by rows.
void PrompterPageKey(UInt8 character, bool option);
void EditWindowPageKey(UInt8 character, bool option);
void MacroEditorPageKey(UInt8 character, bool option);
void BookmarkListPageKey(UInt8 character, bool option);
void FunctionsPageKey(UInt8 character, bool option);
void HypertextPageKey(UInt8 character, bool option);
