// What the mandala and overlay editors share beyond their item list (effects/item_list_editor.h): the keys
// into their fields, a slider's arrow step and an item's help line shown in a small pop-up menu.
#pragma once

#include "foundation/opened_window.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/types.h"

struct MyControlItem;
struct MyDialogRec;

// The window's key callback: the key goes to the field that has the focus.
void KeyInEditorField(const EventRecord* event, WindowReference reference, MyDialogRec* dialog, SInt32);

// A slider's value after a drag (`value` itself) or an arrow's step (one from its value, within its range).
double SliderValueAfter(const MyControlItem& slider, double value, SInt16 arrowStep);

// Where an editor's help lines and their menu are.
struct EditorHelp {
    WindowReference reference;
    SInt16 lines; // the string list, a line per item
    SInt16 menu;  // the pop-up menu the line is shown in
    const OpenedDialogWindow& opened;
};

// The item's help line in the pop-up menu at the point, `frame` (when given) drawn round the item in red
// meanwhile; the item when the line was chosen, else 0. An item without a line (none, or one that starts with
// a space) shows nothing.
SInt16 ItemHelpPopup(const EditorHelp& help, SInt16 item, Point point, const Rect* frame);
