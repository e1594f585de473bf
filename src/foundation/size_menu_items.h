// The sizes the Size menu lists, by item.
#pragma once

#include "platform/types.h"

// The Size menu item (1-10) of a size, 0 for a size the menu does not list.
SInt16 TextSizetoSizeMenuChoice(SInt16 size);
