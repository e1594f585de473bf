// Puts the open tool windows back at their remembered places when scrolling ends; a place that lies on
// no screen any more comes back onto the main screen, and an empty one is ignored.
#include "scroll/window_places.h"

#include "foundation/window_placement.h"
#include "foundation/window_registry.h"
#include "media/record_settings.h"
#include "prefs/companion_records.h"

void SetOtherWindowsToNirmalLocation() {
    // The tool windows, each at the rectangle its row names.
    for (WindowReference reference : kWindowReferences) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (!entry || entry->placement != WindowPlacement::kApartWhenShown || entry->place == 0) continue;
        WindowPtr window = RegisteredWindowPtr(reference);
        if (!window) continue;
        const Rect stored = GetWindowPlace(gPositionPreferences, WindowPlace(entry->place));
        if (EmptyRect(&stored)) continue;
        PlaceWindowInsideScreens(window, KeepRectOnScreen(stored));
    }
    if (RegisteredWindowPtr(kCueLightWindowReference)) PositionCueLightWindow();
}
