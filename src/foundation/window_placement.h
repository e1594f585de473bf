// Where the program's windows stand: kept on the screens there are now and fitted inside their usable areas
// below the prompter's menu bar.
#pragma once

#include "platform/geometry.h"
#include "platform/windows.h"

#include <span>

// The height taken at the top of the main screen by the desktop's bar.
SInt16 GetMenuBarHeight();
// Where the program's menu bar ends, in global coordinates: below the prompter's menu bar while the
// prompter shows it on the main screen, else at the top of the main screen's usable area.
SInt16 GetMenuBarBottom();

// Where a window stored at place should go given the screens' usable rectangles (main screen first): the
// place itself when a screen shows enough of it to grab, else a place of the same size (no larger than
// the main screen) on the main screen.
Rect KeepRectOnScreens(const Rect& place, std::span<const Rect> screens);
// The same with the screens there are now.
Rect KeepRectOnScreen(const Rect& place);

// Where a window whose content would stand at place goes so that the whole window, its frame included
// (margins: the frame's thickness on each side, as GetWindowFrameMargins gives it), lies inside one of the
// screens' usable areas (main screen first): the area its frame overlaps most, or the main screen's when
// it overlaps none. It moves no further than it must and is made smaller only where it is larger than the
// area.
Rect FitFrameInsideAreas(const Rect& place, const Rect& margins, std::span<const Rect> areas);
// Keeps a window stored at place inside the screens there are now (its frame on the area it overlaps most):
// sizes and moves the window there and returns its content rectangle.
Rect PlaceWindowInsideScreens(WindowPtr window, const Rect& place);
// While the menus stand in their own window (the prompter covering the talent's screen, the menus on the
// operator's), a tool window set apart each time it is shown, made and not yet shown, moves to the menus'
// screen at the same distance from that screen's corner as from the corner of the screen it was placed on
// (the one holding most of it), and that screen becomes its screen: shown first on the talent's screen and
// moved afterwards, it would flash over the talent's lines. Any other window (the cues, which go over the
// prompter) stays. The one step every window opening on the operator's screen takes.
void OpenOnMenusScreen(WindowPtr window);
// The window's content rectangle in global coordinates; a null window leaves *r alone.
void GetWindowRect(WindowPtr window, Rect* r);
