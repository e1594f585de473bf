// The tool windows' remembered places, taken up again when scrolling ends.
#pragma once

// Puts the open tool windows back at their remembered places when scrolling ends; a place that lies on
// no screen any more comes back onto the main screen, and an empty one is ignored.
void SetOtherWindowsToNirmalLocation();
