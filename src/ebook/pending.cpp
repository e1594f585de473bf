// What the electronic book's Parts not yet built provide to the rest of the program, in their least
// form. Each definition moves to its own file when its Part is built.

// The format palette has no fields yet, so its up/down buttons step nothing.
#include "ebook/format_palette.h"
void StepFormatPalField(SInt16, SInt16) {}

// ---- The book panels' refreshers: the items keep the values they have ----
#include "ebook/palette_refreshers.h"
void ConsistifyeBookInfo(MyDialogHandle, UInt32) {}
void ConsistifyeBookOtherText(MyDialogHandle, UInt32) {}
void ConsistifyeBookChapters(MyDialogHandle, UInt32) {}
void ConsistifyeBookAddMedia(MyDialogHandle, UInt32) {}
void ConsistifyeBookViewMedia(MyDialogHandle, UInt32) {}
void ConsistifyeBookSectionsPages(MyDialogHandle, UInt32) {}
void ConsistifyeBookAddModify(MyDialogHandle, UInt32) {}
void ConsistifyeBookCustomize(MyDialogHandle, UInt32) {}
void ConsistifyeBookTextWidgets(MyDialogHandle, UInt32) {}
void ConsistifyeBookEffects(MyDialogHandle, UInt32) {}
void ConsistifyeBookEvents(MyDialogHandle, UInt32) {}
void ConsistifyeBookActions(MyDialogHandle, UInt32) {}
