// What the overlay and mandala editors' arrow buttons do: move the selected overlay, or the selected
// points of a mandala path, and keep the program's timer running while a button is held.
#include "effects/effect_windows.h"

#include "controls/custom_controls.h"
#include "effects/effects.h"
#include "effects/mandala_editor.h"
#include "foundation/arrow_codes.h"
#include "platform/events.h"
#include "resource_names.h"
#include "session/shell_calls.h"

namespace {

// The mandala's path-point buttons: per path, the items that move its points left, up, right and down.
constexpr SInt16 PathButton(SInt16 slot, SInt16 centreItem) {
    return SInt16(centreItem + kSpiroPathItemOffset[slot]);
}
constexpr SInt16 kPathButtons[3][4] = {
    {PathButton(0, kSpiroPathMoveLeftItem), PathButton(0, kSpiroPathMoveUpItem),
     PathButton(0, kSpiroPathMoveRightItem), PathButton(0, kSpiroPathMoveDownItem)},
    {PathButton(1, kSpiroPathMoveLeftItem), PathButton(1, kSpiroPathMoveUpItem),
     PathButton(1, kSpiroPathMoveRightItem), PathButton(1, kSpiroPathMoveDownItem)},
    {PathButton(2, kSpiroPathMoveLeftItem), PathButton(2, kSpiroPathMoveUpItem),
     PathButton(2, kSpiroPathMoveRightItem), PathButton(2, kSpiroPathMoveDownItem)}};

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
