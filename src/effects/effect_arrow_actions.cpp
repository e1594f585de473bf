// What the overlay and mandala editors' arrow buttons do: move the selected overlay, or the selected
// points of a mandala path, and keep the program's timer running while a button is held.
#include "effects/effect_windows.h"

#include "controls/custom_controls.h"
#include "effects/effects.h"
#include "foundation/arrow_codes.h"
#include "platform/events.h"
#include "shell/shell.h"

namespace {

// The mandala's path-point buttons: per path, the items that move its points left, up, right and down.
constexpr SInt16 kPathButtons[3][4] = {{122, 119, 124, 123}, {205, 202, 207, 206}, {285, 282, 287, 286}};

} // namespace

void OverlayArrowAction(SInt16 item, SInt16 phase) {
    if (phase == kUpDownRelease) return;
    const SInt16 distance = (GetCurrentKeyModifiers() & optionKey) ? 10 : 1;
    switch (item) {
    case kOverlayMoveLeftItem:
        MoveSelectedOverlay(SInt16(-distance), 0);
        break;
    case kOverlayMoveUpItem:
        MoveSelectedOverlay(0, SInt16(-distance));
        break;
    case kOverlayMoveRightItem:
        MoveSelectedOverlay(distance, 0);
        break;
    case kOverlayMoveDownItem:
        MoveSelectedOverlay(0, distance);
        break;
    default:
        break;
    }
}

void MandalaArrowAction(SInt16 item, SInt16 phase) {
    // The press and each repeat move the points; the release only ends the hold.
    if (phase == kUpDownRelease) return;
    for (SInt16 path = 0; path < 3; ++path)
        for (int side = 0; side < 4; ++side)
            if (kPathButtons[path][side] == item)
                MoveSelectedSpirographPathPoints(path, side == 0, side == 1, side == 2, side == 3);
    ExternalSpirographSetValues(32);
    TimerAction();
}
