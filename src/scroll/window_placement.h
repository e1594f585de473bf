// Where the program's windows stand: kept on the screens there are now, fitted inside their usable areas
// below the prompter's menu bar, and put back at their remembered places when scrolling ends.
#pragma once

#include "platform/geometry.h"
#include "platform/windows.h"

#include <span>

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
// The window's content rectangle in global coordinates; a null window leaves *r alone.
void GetWindowRect(WindowPtr window, Rect* r);
// Puts the open tool windows back at their remembered places when scrolling ends; a place that lies on
// no screen any more comes back onto the main screen, and an empty one is ignored.
void SetOtherWindowsToNirmalLocation();
