// What the list items remember between events: type-select's prefix and the last click.
#pragma once

#include "platform/lists.h"

#include <string>

// What was typed lately for type-select, into which list, and when.
extern std::string gTypedListPrefix;
extern ListHandle gTypedList;
extern UInt32 gListLastTypedTick;
// The last click, to tell a double click.
extern ListHandle gListLastClickList;
extern SInt16 gListLastClickRow;
extern UInt32 gListLastClickTick;
