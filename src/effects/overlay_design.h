// Design mode of the overlay editor: clicks in the prompter that place, select, cycle through and drag
// the overlays or pick a colour for an effect slot, and the arrow steps of the current overlay.
#pragma once

#include "effects/overlay_editor.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "resource_names.h"

// The editor's design settings: placing the current overlay, and picking the colour of slot 0 to 3.
inline constexpr SInt16 kOverlayDesignColor[4] = {
    kOverlaySlotPickItem, kOverlaySlotPickItem + kOverlaySlotRowItems,
    kOverlaySlotPickItem + 2 * kOverlaySlotRowItems, kOverlayLastSlotPickItem};

// A press held longer than this many ticks without moving is no click.
inline constexpr UInt32 kOverlayClickTicks = 29;

// The overlay whose drawn rectangle holds the point (local to the prompter): the current one first, then
// the first from the start; -1 for none.
SInt32 OverlayHitAt(Point where);
// The overlay after `from` (wrapping round) whose drawn rectangle holds the point; `from` itself when no
// other does.
SInt32 NextOverlayAt(Point where, SInt32 from);
// The overlay being dragged with the shift key (-1 none) and the tick its press began.
extern SInt32 gOverlayDragIndex;
extern UInt32 gOverlayDragStart;
// The end of a shift-press on an overlay: moved by two pixels or more it is a drag and the overlay stays
// where it was let go; a short press in place selects it, or the next overlay under the point when it was
// the current one already; a long press changes nothing.
void FinishOverlayDesignDrag(Point offset, Point where, UInt32 now);
