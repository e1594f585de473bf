// The menu bar's own window, for the dialogs that come up beside it. Private to platform/src/qt.
#pragma once

#include "platform/geometry.h"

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

// Where a modal dialog of the size of `bounds` (global, content only) comes up: centred across the operator's
// screen a third of the way down, then where the program's placer moves it, clear of what that screen must
// keep in sight (the talent's lines, the operator's other windows) where it has room.
Rect PlaceOnOperatorScreen(const Rect& bounds);
// Where a modal dialog asked for at `bounds` (global, content only) comes up instead: where the program's
// placer moves it, clear of what the operator's screen must keep in sight; `bounds` without a placer.
Rect PlaceModalDialog(const Rect& bounds);
// The height of the title bar the desktop puts over a window's content, as it framed the program's windows
// shown so far (0 before any was framed).
int DesktopTitleBar();
// Places a toolkit dialog about to be shown as PlaceOnOperatorScreen places the program's own, and brings
// it in front of the program's windows once shown.
void PlaceToolkitDialog(QWidget* dialog);
