// The rectangle the prompter will have while scrolling: full screen over the screens it touches, a set
// screen size, or its own content, less the strips it shows.
#include "scroll/scroll_engine.h"

#include "foundation/rect_rotation.h"
#include "foundation/screen_rects.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"

namespace {

Rect GlobalContent() {
    Rect r{};
    if (ScrollWindow()) GetWindowBounds(ScrollWindow(), kWindowContentRgn, &r);
    return r;
}

// Takes the screen that holds the largest part of the window, or the main screen when there is no
// window.
Rect WindowScreen() {
    Rect global = GlobalContent();
    return GetDeviceBounds(ScrollWindow() ? GetMaxDevice(&global) : GetMainDevice());
}

// The rectangle chosen from the record alone: set screen size, full screen or the stored scrolling place.
Rect ChooseScrollingRect(bool lessScrollBarForLookUp, SInt16* count, Rect* rects) {
    const PrefsRecord& p = gThePreferences;
    const bool setSize = GetPref(p, kPrefSetScreenSize) != 0;
    // Zeroed first because only the full screen branch without a set size fills in the screens.
    if (count) *count = 0;
    if (!GetPref(p, kPrefFullScreen)) {
        const Rect stored = GetWindowPlace(gPositionPreferences, kPlacePrompterScrolling);
        Rect screens{}, common{};
        GetAllScreensBounds(&screens);
        // A stored place that meets no screen, as after a monitor was unplugged, is passed over
        // for the window's present content.
        if (setSize && !EmptyRect(&stored) && SectRect(&stored, &screens, &common)) return stored;
        return ScrollWindow() ? GlobalContent() : WindowScreen();
    }
    if (!setSize) {
        Rect lookUp = ScrollWindow() ? GlobalContent() : WindowScreen();
        // Without this, a window whose scroll bar alone reaches onto the next screen would count
        // that screen as touched.
        if (lessScrollBarForLookUp) lookUp.right -= kScrollBarStrip;
        Rect total{};
        GetTotalDeviceRectForRect(&lookUp, &total, count, rects);
        return total;
    }
    const SInt32 width = GetPref(p, kPrefScreenWidth), height = GetPref(p, kPrefScreenHeight);
    // Rect holds 16-bit coordinates, so a larger size would wrap; zero, negative or oversized
    // values fall through to the window's screen.
    if (width > 0 && height > 0 && width <= 32767 && height <= 32767)
        return Rect{0, 0, SInt16(height), SInt16(width)};
    return WindowScreen();
}

} // namespace

void PrompterSide::GetWindowRectIfScrolling(Rect* out, SInt16* count, Rect* rects) {
    if (!out) return;
    const PrefsRecord& p = gThePreferences;
    SInt16 found = 0;
    Rect r = ChooseScrollingRect(true, &found, rects);
    if (count) *count = found;
    // The strips come off before the turn, while right and bottom are still the unturned edges.
    if (!GetPref(p, kPrefFullScreen) || GetPref(p, kPrefKeepScrollBar)) r.right -= kScrollBarStrip;
    if (GetPref(p, kPrefShowInformation)) r.bottom -= kInfoStrip;
    const SInt16 rotation = GetPref(p, kPrefRotation);
    r = RotateRect(nullptr, r, rotation, 1);
    // Taken before r moves, since the screens below need the same shift: a left of -1920 gives
    // 1920 for both, which keeps them aligned with the result.
    const SInt16 dh = SInt16(-r.left), dv = SInt16(-r.top);
    OffsetRect(&r, dh, dv);
    for (SInt16 i = 0; rects && i < found; ++i) {
        rects[i] = RotateRect(nullptr, rects[i], rotation, 1);
        OffsetRect(&rects[i], dh, dv);
    }
    *out = r;
}

// Unlike GetWindowRectIfScrolling, this takes off no strips and applies no rotation; it only moves
// the chosen rectangle to the origin.
void GetWindowBoundsIfScrolling(Rect* out) {
    if (!out) return;
    Rect r = ChooseScrollingRect(false, nullptr, nullptr);
    OffsetRect(&r, SInt16(-r.left), SInt16(-r.top));
    *out = r;
}
