// The windows a macro's OpenWindow opens, and its SizeWindow 0 by 0 closes, otherwise than by the open and
// close steps of their rows in the window registry (foundation/window_registry.h): the rows name these.
#pragma once

// The prompter only comes to the front. The edit window, the bookmark list and the scroll monitor are
// settings as well, turned on as they open; the functions window opens with its search cleared. Each comes
// to the front when open. (The find and help windows' own are the text tools': MacroOpensFindReplace,
// MacroOpensHelp.)
void MacroRaisesPrompter();
void MacroOpensEditWindow();
void MacroOpensBookmarks();
void MacroOpensScrollMonitor();
void MacroOpensFunctions();
void MacroOpensMacroEditor();
// The bookmark list's and the scroll monitor's settings turn off as they close; the toolbar's stays; the
// macro editor asks first about changes not saved.
void MacroClosesBookmarks();
void MacroClosesScrollMonitor();
void MacroClosesToolbar();
void MacroClosesMacroEditor();
