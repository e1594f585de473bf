// Which screens a rectangle lies on, and the area all screens cover together.
#include "foundation/screen_rects.h"

#include "platform/geometry.h"

// Walks the device list afresh on each call and keeps no state between calls. Looking up screens
// for a rectangle falls back to the main screen when none matches, while the plain overlap test
// answers false. The area of all screens is united from their available bounds, not the full ones.
bool GetTotalDeviceRectForRect(const Rect* global, Rect* total, SInt16* count, Rect* rects) {
    Rect all{};
    SInt16 found = 0;
    bool mainAmong = false;
    for (GDHandle device = GetDeviceList(); device && global; device = GetNextDevice(device)) {
        const Rect bounds = GetDeviceBounds(device);
        Rect common{};
        if (!SectRect(&bounds, global, &common)) continue;
        if (found == 0)
            all = bounds;
        else
            UnionRect(&all, &bounds, &all);
        // Screens past the sixteenth still widen the union: 18 touched screens fill 16 entries and
        // give a count of 16.
        if (rects && found < kMaxScreenRects) rects[found] = bounds;
        ++found;
        mainAmong = mainAmong || device == GetMainDevice();
    }
    // A null or off-screen rectangle gets the main screen alone, and the answer is true.
    if (found == 0) {
        all = GetDeviceBounds(GetMainDevice());
        mainAmong = true;
        if (rects) rects[0] = all;
        found = 1;
    }
    if (total) *total = all;
    if (count) *count = SInt16(found < kMaxScreenRects ? found : kMaxScreenRects);
    return mainAmong;
}

bool IsRectWithinADeviceRect(const Rect* global, Rect* overlap) {
    if (!global) return false;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        const Rect bounds = GetDeviceBounds(device);
        Rect common{};
        if (!SectRect(&bounds, global, &common)) continue;
        // On a false answer the caller's overlap is left as it was.
        if (overlap) *overlap = common;
        return true;
    }
    return false;
}

GDHandle GetRectDevice(const Rect* global) {
    if (!global) return GetMainDevice();
    // Point takes v before h; top 10 and bottom 41 give v 25.
    const Point centre{SInt16((global->top + global->bottom) / 2),
                       SInt16((global->left + global->right) / 2)};
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        const Rect bounds = GetDeviceBounds(device);
        if (PtInRect(centre, &bounds)) return device;
    }
    return GetMainDevice();
}

void GetAllScreensBounds(Rect* out) {
    if (!out) return;
    *out = Rect{};
    // The first screen is copied, so the zeroed rectangle never enters the union.
    bool first = true;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        const Rect bounds = GetAvailableBounds(device);
        if (first)
            *out = bounds;
        else
            UnionRect(out, &bounds, out);
        first = false;
    }
}
