// The settings of the macro windows that the shell takes from the preferences and the text tools read
// and change: the key-equivalents window's colours and whether the command lists are sorted by type.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"

// Non-zero: the lists of commands show them sorted by type rather than by name.
extern UInt8 gTypeCommandsSorted;
// The key-equivalents window's colours: its list, its titles and its background.
extern RGBColor gKeyEquivListColor;
extern RGBColor gKeyEquivTitleColor;
extern RGBColor gKeyEquivBackColor;
