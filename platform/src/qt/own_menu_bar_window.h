// The menu bar's own window, for the dialogs that come up beside it. Private to platform/src/qt.
#pragma once

#include <QWidget>
#include <QWindow>

// The small window holding the menu bar while it stands apart from the program's windows; null otherwise.
QWidget* OwnMenuBarWindow();
// The window the menu bar stands in: its own small window, else the program's window that holds it; null
// while there is no menu bar.
QWidget* MenusWindow();

// The menus' own window belongs to the window the tool windows belong to (null: to none), as they do, so that
// the desktop stacks it among them: in front of them when it is pressed, behind one pressed after it. The
// desktop forgets whom it belongs to when the owner is shown anew (ownerShownAnew): it is then shown anew
// too.
void SetMenusWindowOwner(QWindow* owner, bool ownerShownAnew = false);

// A button pressed on the screen: on the menus' own window (onMenus), which then comes in front of the
// program's other windows and stays there through their restacking, or on another of the program's windows,
// which the window manager brings in front of it.
void NoteProgramWindowPressed(bool onMenus);

// Raises the menus' own window over the program's other windows when the last press was on it (or none came
// since it was put up); called once they are restacked.
void KeepMenusWindowInFront();
