// The overlay editor window: its state, the record operations behind its buttons, pop-ups and fields, and
// the window functions the rest of the program calls.
#pragma once

#include "effects/overlay_editor_state.h"
#include "effects/overlays.h"
#include "foundation/window_translucency.h"
#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "resource_names.h"

struct MyDialogRec;

inline constexpr SInt16 kOverlayLastItem = kOverlayClearTextBoxItem;
// The four colour rows stand one under the other, ten items each.
inline constexpr SInt16 kOverlaySlotRowItems = 10;

// The editor's state is one record (overlay_editor_state.h); its translucency box with the record's.
struct EditorTranslucency;
EditorTranslucency OverlayTranslucency();

// Moves the current overlay to another place (clamped); it stays current and all are renumbered. False
// when there is no current overlay or it stays where it is.
bool MoveCurrentOverlay(SInt32 to);
// Swaps the current overlay with overlay number n (from 1); the moved overlay stays current.
bool SwapCurrentOverlayWith(SInt32 number);
// Adds default overlays or removes the last ones until there are count (below 1: nothing).
void SetOverlayCount(SInt32 count);
// The effect chosen for the record: 2 or more makes slot 0 active when none is, 0 or 1 turns every slot
// off first.
void ChooseOverlayEffect(OverlayRec* record, SInt32 effect);
// How many slot rows the editor shows active: 0 without a record or for effect 0 or 1, else the active
// slots counted from slot 0.
SInt16 ActiveOverlaySlotRows(const OverlayRec* record);
// A typed width (or height) for the record's picture: the other side follows in proportion when linked.
// False for a size below 1; sides are kept within the largest picture side.
bool CommitOverlaySize(OverlayRec* record, bool width, SInt32 value, bool linked);
// A typed colour component (0 red, 1 green, 2 blue) of a slot, kept within 0 to 255 and stored times 256.
void SetOverlaySlotComponent(OverlayRec* record, SInt16 slot, SInt16 component, SInt32 value);

// ---- The window ----
// Refreshes the controls for what changed (bits: 1 top row, 2 count, 4 list, 8 show-what, 16 toggles,
// 32 layer and number, 64 place, 128 effects).
void OverlaySetValues(MyDialogRec* dialog, SInt16 what);
// Makes the effect slot rows active for the current overlay, refreshes them and fits the window.
void HideShowOverlayControls();
void ExternalHideShowOverlayControls();
void OverlayWindowBiggerSmaller();
// A click at a local point of the window, or (item non-zero) the action of that item without tracking.
void MouseInOverlayWindow(const EventRecord* event, MyDialogRec* dialog, Point point, SInt16 item);
// A click in the open window, a secondary click taken as a control-click.
void OverlayWindowClick(const PlatformEvent& event, Point point);
// A typed field commits: 1 when handled (or there is no current overlay), 0 when it was not read.
SInt16 ExecuteOverlayEditControl(MyDialogRec* dialog, SInt16 item);
// A slot's percentage slider moved.
void OverlaySliderMoved(SInt16 item, SInt32 value);
