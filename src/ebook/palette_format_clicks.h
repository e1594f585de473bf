// Clicks on the items of the palette's five text format panels (items 5 to 237).
#pragma once

#include "controls/control_records.h"
#include "platform/drawing.h"

// Performs the item's action after its control took the click; false for an item these panels do not act on.
bool FormatPanelClick(MyDialogHandle dialog, SInt16 item);
// The colour a colour pop-up's choice gives: a colour of the list or one picked in the colour dialog; false
// when the choice gives none (the list switch lengthens the colour lists instead).
bool FormatPalColorOfChoice(MyDialogHandle dialog, SInt16 popup, SInt16 choice, RGBColor* color);
