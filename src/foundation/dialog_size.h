// The size a dialog resource gives the window of a tool dialog built from it, and a dialog grown to show
// the whole of a long text.
#pragma once

#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "platform/types.h"

#include <initializer_list>

// The height (v) and width (h) of the dialog's bounds; `missing` when the resource is absent, too short
// or gives no area.
Point DialogResourceSize(ResID dialogID, Point missing);

// A text item that needs more lines than it holds grows down to show all of it: the items named in `below`
// move down by as much, and the window grows with them.
void GrowDialogToItemText(DialogPtr dialog, SInt16 textItem, std::initializer_list<SInt16> below);
