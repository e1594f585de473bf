// The opening place shared by the mandala and overlay editors.
#include "effects/editor_window_place.h"
#include "foundation/screen_rects.h"
#include "foundation/window_placement.h"
#include "prefs/prefs_changed.h"
#include "session/session_globals.h"

Rect EditorWindowPlace(WindowPtr window, WindowPlace slot, SInt16 width) {
    Rect place = GetWindowPlace(gPositionPreferences, slot);
    if (!EmptyRect(&place) && IsRectWithinADeviceRect(&place)) {
        place.right = SInt16(place.left + width);
    } else {
        // Against the right edge of the available area, so that no part lies under a panel or off the screen.
        const Rect screen = GetAvailableBounds(GetMainDevice());
        place = Rect{SInt16(screen.top + 24), SInt16(screen.right - width - 20), SInt16(screen.bottom - 4),
                     SInt16(screen.right - 20)};
        SetWindowPlace(gPositionPreferences, slot, place);
        MarkPlacesChanged();
    }
    return PlaceWindowInsideScreens(window, place);
}
