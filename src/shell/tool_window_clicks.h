// Clicks and typed keys for the program's windows: the click steps of the windows that use the shell's
// pieces, as their rows in the registry of windows name them, the note every click makes first, and the keys
// of the tool windows that have no key handler of their own.
#pragma once

#include "platform/events.h"
#include "platform/lists.h"

#include <functional>
#include <string>
#include <string_view>

// What every click notes before it goes to its window: the edit field of another window loses the
// keyboard focus, the window clicked takes the keyboard when it takes typing, and a macro can read where
// the macro editor and the help window were clicked.
void NoteToolWindowClick(const PlatformEvent& event, Point point);
// A press on the window manager's frame of a window (its title bar or border) gives the keys to that
// window as a click in it does, its field or text showing the caret where it was; not while a question
// is up.
void WindowFrameClicked(WindowPtr window);

// The click steps of the windows whose clicks use the shell's pieces (its file dialogs, the text pop-up, the
// list rows below), the click's point in the window's content; the other tool windows' click steps are in
// their own features' files, beside their MouseIn…Window.
void FunctionsWindowClick(const PlatformEvent& event, Point point);
void MacroMonitorClick(const PlatformEvent& event, Point point);
void MacroEditorClick(const PlatformEvent& event, Point point);
void HelpWindowClick(const PlatformEvent& event, Point point);
void HypertextDrawerClick(const PlatformEvent& event, Point point);
void TextMergeWindowClick(const PlatformEvent& event, Point point);
// Those of the script's windows (in the mouse dispatcher).
void PrompterClick(const PlatformEvent& event, Point point);
void EditWindowContentClick(const PlatformEvent& event, Point point);
void BookmarkListClick(const PlatformEvent& event, Point point);

// The search field keeps the focus only while it exists and the list shows the search.
void ForgetStaleSearchFocus();

// ---- Pieces the clicks are made of ----

// The functions window's group pop-up: item 13 toggles the sorted order, another item chooses the group
// shown (item - 1); item 11 is the search.
void FunctionsGroupChosen(SInt16 item);

// The macro editor's text for the command window: the selection, or when it is empty the whole line
// holding the caret (without its line break).
std::string CommandTextFromSelection(std::string_view text, SInt32 start, SInt32 end);
// After a double click: a "[" just before the selection and a "]" just after it are taken in.
void WidenSelectionToBrackets(std::string_view text, SInt32* start, SInt32* end);
