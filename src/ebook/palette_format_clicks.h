// Clicks on the items of the palette's five text format panels (items 5 to 237).
#pragma once

#include "controls/control_records.h"

// Performs the item's action after its control took the click; false for an item these panels do not act on.
bool FormatPanelClick(MyDialogHandle dialog, SInt16 item);
