// The mandala editor window: its state, its slider table with zoomable ranges, the list rows, and the
// record operations behind its buttons and pop-ups. The window parts (sliders with zoom buttons, help
// pop-ups, colour pop-ups) are shaped to serve the overlay editor too.
#pragma once

#include "effects/mandala_editor_state.h"
#include "effects/mandalas.h"
#include "foundation/window_translucency.h"
#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "resource_names.h"

#include <string>
#include <vector>

struct MyDialogRec;

inline constexpr SInt16 kSpiroLastItem = kSpiroEndRuleItem;
// The items of the three path slots (centre, radius, offset) stand in the same order: an item of slot n is
// the centre path's item plus slot n's offset.
inline constexpr SInt16 kSpiroPathItemOffset[3] = {0, kSpiroRadiusPathSection - kSpiroCenterPathSection,
                                                   kSpiroOffsetPathSection - kSpiroCenterPathSection};

// One slider of the editor: its item, the parameter and slot it sets, whether it takes whole numbers,
// and its ranges. A normal maximum with kSpiroAddWidth or kSpiroAddHeight set adds the prompter
// picture's width or height to the number in its low bits.
enum : SInt32 { kSpiroAddWidth = 1 << 30, kSpiroAddHeight = 1 << 29, kSpiroLimitMask = (1 << 28) - 1 };
struct SpiroSlider {
    SInt16 item = 0;
    SInt16 param = 0;
    SInt16 slot = 0;
    bool whole = false;
    SInt32 normalMin = 0, normalMax = 0;
    SInt32 zoomSpan = 0;
    SInt32 fullMin = 0, fullMax = 0;
};
// Slider index i's entry (null outside 0-46), and the index of a slider item (-1 for another item).
const SpiroSlider* SpiroSliderAt(SInt16 index);
SInt16 SpiroSliderIndex(SInt16 item);

// The Translucent box's parts, fields of the editor's record.
// The editor's translucency box with the state above.
struct EditorTranslucency;
EditorTranslucency SpiroTranslucency();

// A window-relative limit decoded against gMandalaEditorState.maxWindowRect.
SInt32 GetZoomValue(SInt32 encoded);
// Steps the slider's zoom state (0 → 1 → 2 → 3 → 0) when clicked, then gives its range for the value:
// states 2 and 3 the full range, 0 and 1 the normal one, and 1 and 3 a window of the zoom span around
// the value inside that range.
void DoZoomClick(bool clicked, SInt16 index, double value, SInt32* maximum, SInt32* minimum);

// Whether a click applies to every record: Alt, or Shift where the window manager takes Alt-clicks.
bool SpiroAppliesToAll(UInt16 modifiers);

// The text of one list row.
std::string GetStringFromSpirograph(const MandalaRec& record);
// A typed start rotation in 16.16 degrees as stored tenths, rounded and kept within 0 to 3600.
SInt32 SpiroDegreesToTenths(Fixed degrees);

// Moves the current record to another place (clamped to the records); the current record follows it and
// the records are renumbered. False when there is no current record or it stays where it is.
bool MoveCurrentSpirograph(SInt32 to);
// Adds random records or removes the last ones until there are count (below 1: as many as now); false
// when a record could not be added.
bool SetSpirographCount(SInt32 count);
// The path end action and end extra after choosing item `choice` of their pop-ups; false when the choice
// sets nothing.
bool SpiroEndActionChoice(SInt32 value, SInt16 choice, SInt32* result);
bool SpiroEndExtraChoice(UInt32 value, SInt16 choice, UInt32* result);

// ---- The window ----
// Refreshes the window's controls for what changed (bits: 1 top row, 2 count, 4 list, 8 show-what, 16 zoom
// and design toggles, 32 the current mandala's values).
void SpirographSetValues(MyDialogRec* dialog, SInt16 what);
// Lays the column out for the open section and the current mandala's path types; true when anything
// moved, showed or hid. Fitting the window to it redraws the items.
bool HideShowSpirographControls();
void SpirographWindowBiggerSmaller();
void ExternalSpirographWindowBiggerSmaller();
// The keyword text of a mandala (null: none) into the text section's field while that section is open.
void SetCurrentSpiroString(const MandalaRec* record);
void ExternalSetCurrentSpiroString();
// A click at a local point of the window, or (item non-zero) the action of that item without tracking.
// Control (or the secondary button) pops up the item's help line first.
void MouseInSpirographWindow(const EventRecord* event, MyDialogRec* dialog, Point point, SInt16 item);
// A click in the open window, a secondary click taken as a control-click.
void SpirographWindowClick(const PlatformEvent& event, Point point);
bool SpiroHelpClick(UInt16 modifiers);
// A typed field commits: 1 when the item is one of the editor's fields, else 0.
SInt16 ExecuteSpirographEditControl(MyDialogRec* dialog, SInt16 item);
// The slider index whose zoom button the item is, -1 for another item.
SInt16 SpiroZoomButtonSlider(SInt16 item);
// A slider dragged: the value it stands for now goes to the mandala (or all of them) at once.
void SpiroSliderMoved(SInt16 item, double value);
