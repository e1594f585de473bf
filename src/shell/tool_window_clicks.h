// Clicks for the program's windows: the note every click makes first, the click steps of the script's
// windows, and the search field's focus.
#pragma once

#include "platform/events.h"
#include "platform/lists.h"

// What every click notes before it goes to its window: the edit field of another window loses the
// keyboard focus, the window clicked takes the keyboard when it takes typing, and a macro can read where
// the macro editor and the help window were clicked.
void NoteToolWindowClick(const PlatformEvent& event, Point point);
// A press on the window manager's frame of a window (its title bar or border) gives the keys to that
// window as a click in it does, its field or text showing the caret where it was; not while a question
// is up.
void WindowFrameClicked(WindowPtr window);

// The click steps of the script's windows (in the mouse dispatcher), the click's point in the window's
// content; the tool windows' click steps are in their own features' files.
void PrompterClick(const PlatformEvent& event, Point point);
void EditWindowContentClick(const PlatformEvent& event, Point point);
void BookmarkListClick(const PlatformEvent& event, Point point);
