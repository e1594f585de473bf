// Which item of a tool window's dialog a click lands on.
#pragma once

#include "controls/control_records.h"

// The first shown, enabled and active item whose hit rectangle holds the point; 0 for none.
SInt16 MyControlItemAt(MyDialogHandle dialog, Point point);
