// A tool window's place: where it was saved, while that still lies on a screen.
#include "prefs/saved_window_places.h"

#include "foundation/screen_rects.h"

Rect SavedOrCentredPlace(WindowPlace which, Point size) {
    Rect place = GetWindowPlace(gPositionPreferences, which);
    const bool saved = !EmptyRect(&place);
    place.right = SInt16(place.left + size.h);
    place.bottom = SInt16(place.top + size.v);
    if (saved && IsRectWithinADeviceRect(&place)) return place;
    const Rect screen = GetAvailableBounds(GetMainDevice());
    const SInt16 left = SInt16((screen.left + screen.right - size.h) / 2);
    const SInt16 top = SInt16((screen.top + screen.bottom - size.v) / 2);
    gPositionPrefsChanged = true;
    return Rect{top, left, SInt16(top + size.v), SInt16(left + size.h)};
}
