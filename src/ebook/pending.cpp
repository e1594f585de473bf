// What the electronic book's Parts not yet built provide to the rest of the program, in their least
// form. Each definition moves to its own file when its Part is built.

// The format palette has no fields yet, so its up/down buttons step nothing.
#include "ebook/format_palette.h"
void StepFormatPalField(SInt16, SInt16) {}
