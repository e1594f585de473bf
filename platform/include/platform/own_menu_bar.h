// The menu bar in a small window of its own, as a desktop's menu bar stands apart from the windows: the
// menus stay at hand on one screen while the window that held them covers another.
#pragma once

#include "platform/menus.h"

#include <string>

// Puts the bar in a small window of its own, titled with the program's name, whose frame's top-left corner
// stands at the global point; GetMenuBarWindow then answers null. SetMenuBarWindow puts the bar back at the
// top of a window and closes this one.
void SetMenuBarOwnWindow(Point topLeft);
bool IsMenuBarInOwnWindow();
// The frame (title bar included) of the bar's own window, in global coordinates, while it shows; false
// otherwise. No other window is set over it.
bool GetMenuBarOwnWindowFrame(Rect* frame);
// A line the bar's own window shows under the menus, for whoever sits at the screen it stands on (UTF-8,
// on one line; empty: none, the window back to the bar alone). Kept for a window put up later.
void SetMenuBarOwnWindowNote(const std::string& note);
// Whether a global point lies on the menu bar as a window shows it at its top (never while the bar stands
// in a window of its own).
bool IsPointOnMenuBar(Point global);
// Called after each press of the user's own (not one the program sends) on the bar at a window's top, once
// the bar has handled it: the window manager has raised that window by then.
using MenuBarPressProc = void (*)();
void SetMenuBarPressProc(MenuBarPressProc proc);
// Called once a menu of the bar has closed and no other of its menus took its place, after the command of
// the item chosen from it (if any) has run.
using MenuBarClosedProc = void (*)();
void SetMenuBarClosedProc(MenuBarClosedProc proc);
